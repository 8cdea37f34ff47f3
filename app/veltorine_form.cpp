#include "app/veltorine_form.h"

#include "app/movie_window.h"
#include "app/popup_message_window.h"
#include "app/move_topic_dlg.h"
#include "app/link_defn_dlg.h"
#include "app/image_defn_dlg.h"
#include "document/help_document.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

namespace {

// Puts a control on a page of the page panel; page -1 leaves it on the window.
template <class T>
T &onPage(platform::PagePanel &panel, T &control, int page)
{
    panel.addToPage(control, page);
    return control;
}

} // namespace

#define VF_ON(page, expr) onPage(PageControl, expr, page)

VeltorineForm::VeltorineForm()
    : platform::Window(platform::Window::Frame::Document, QStringLiteral("Veltorine"), kInitialWidth, kInitialHeight),
      PageControl(add<platform::PagePanel>(QStringLiteral("PageControl"), 0, 28, 722, 397, 4)),
      ContentsSplitter(VF_ON(0, add<platform::Canvas>(QStringLiteral("ContentsSplitter"), 169, 190, 8, 20))),
      ContentsScrollBar(VF_ON(0, add<platform::ScrollBar>(QStringLiteral("ContentsScrollBar"), 624, 63, 16, 280))),
      SearchTitle(VF_ON(1, add<platform::StaticText>(QStringLiteral("SearchTitle"), 7, 32, 161, 20))),
      IndexSearchEdit(VF_ON(1, add<platform::EditField>(QStringLiteral("IndexSearchEdit"), 7, 55, 161, 22))),
      IndexTreeView(VF_ON(1, add<platform::ListBox>(QStringLiteral("IndexTreeView"), 7, 82, 161, 343))),
      IndexTopicImage(VF_ON(1, add<platform::Canvas>(QStringLiteral("IndexTopicImage"), 180, 62, 442, 280))),
      IndexScrollBar(VF_ON(1, add<platform::ScrollBar>(QStringLiteral("IndexScrollBar"), 624, 63, 16, 280))),
      IndexSplitter(VF_ON(1, add<platform::Canvas>(QStringLiteral("IndexSplitter"), 169, 190, 8, 20))),
      NameLabel(VF_ON(2, add<platform::StaticText>(QStringLiteral("NameLabel"), 180, 36, 31, 20))),
      NameEdit(VF_ON(2, add<platform::EditField>(QStringLiteral("NameEdit"), 222, 35, 411, 22))),
      BodyMemo(VF_ON(2, add<platform::EditField>(QStringLiteral("BodyMemo"), 180, 90, 453, 71, true))),
      KeywordMemo(VF_ON(2, add<platform::EditField>(QStringLiteral("KeywordMemo"), 180, 299, 242, 70, true))),
      ConditionEdit(VF_ON(2, add<platform::EditField>(QStringLiteral("ConditionEdit"), 314, 63, 286, 22))),
      IDEdit(VF_ON(2, add<platform::EditField>(QStringLiteral("IDEdit"), 454, 321, 239, 21))),
      BodyLabelCheckBox(VF_ON(2, add<platform::CheckBox>(QStringLiteral("BodyLabelCheckBox"), 180, 65, 59, 20))),
      TagsBtn(VF_ON(2, add<platform::BevelButton>(QStringLiteral("TagsBtn"), 612, 63, 22, 22))),
      LinksLabel(VF_ON(2, add<platform::StaticText>(QStringLiteral("LinksLabel"), 180, 170, 442, 20))),
      StringGrid(VF_ON(2, add<platform::ListBox>(QStringLiteral("StringGrid"), 180, 189, 453, 87, 2))),
      KeywordsLabel(VF_ON(2, add<platform::StaticText>(QStringLiteral("KeywordsLabel"), 180, 281, 194, 20))),
      IDLabel(VF_ON(2, add<platform::StaticText>(QStringLiteral("IDLabel"), 431, 321, 24, 20))),
      NewBtn(VF_ON(2, add<platform::PushButton>(QStringLiteral("NewBtn"), 454, 348, 49, 20))),
      DeleteBtn(VF_ON(2, add<platform::PushButton>(QStringLiteral("DeleteBtn"), 512, 348, 57, 20))),
      MoveBtn(VF_ON(2, add<platform::PushButton>(QStringLiteral("MoveBtn"), 578, 348, 51, 20))),
      EditSplitter(VF_ON(2, add<platform::Canvas>(QStringLiteral("EditSplitter"), 169, 190, 8, 20))),
      TopicView(VF_ON(2, add<platform::Canvas>(QStringLiteral("TopicView"), 0, 29, 148, 396))),
      TopicScrollBar(VF_ON(2, add<platform::ScrollBar>(QStringLiteral("TopicScrollBar"), 149, 29, 15, 396))),
      ContentsTreeView(VF_ON(0, add<platform::Canvas>(QStringLiteral("ContentsTreeView"), 0, 29, 148, 392))),
      ContentsTreeScrollBar(VF_ON(0, add<platform::ScrollBar>(QStringLiteral("ContentsTreeScrollBar"), 151, 28, 15, 393))),
      IndexTopicMemo(VF_ON(1, add<platform::EditField>(QStringLiteral("IndexTopicMemo"), 181, 63, 431, 280, true))),
      ContentsTopicImage(VF_ON(0, add<platform::Canvas>(QStringLiteral("ContentsTopicImage"), 180, 62, 443, 280))),
      ContentsLabelPanel(VF_ON(0, add<platform::StaticText>(QStringLiteral("ContentsLabelPanel"), 180, 29, 460, 25))),
      ContentsTitleLabel(VF_ON(0, add<platform::StaticText>(QStringLiteral("ContentsTitleLabel"), 185, 29, 437, 25))),
      ContentsTopicMemo(VF_ON(0, add<platform::EditField>(QStringLiteral("ContentsTopicMemo"), 180, 63, 432, 280, true))),
      IndexLabelPanel(VF_ON(1, add<platform::StaticText>(QStringLiteral("IndexLabelPanel"), 181, 29, 458, 25))),
      IndexTitleLabel(VF_ON(1, add<platform::StaticText>(QStringLiteral("IndexTitleLabel"), 185, 29, 437, 25))),
      EditPalette(VF_ON(2, add<TButtonPalette>(QStringLiteral("EditPalette"), 454, 296, 126, 19))),
      ConditionLabel(VF_ON(2, add<platform::StaticText>(QStringLiteral("ConditionLabel"), 243, 66, 71, 20))),
      GroupBtn(VF_ON(2, add<platform::PushButton>(QStringLiteral("GroupBtn"), 637, 348, 56, 20))),
      ContentsBtn(add<platform::BevelButton>(QStringLiteral("ContentsBtn"), 0, -1, 90, 28)),
      IndexBtn(add<platform::BevelButton>(QStringLiteral("IndexBtn"), 89, -1, 90, 28)),
      EditBtn(add<platform::BevelButton>(QStringLiteral("EditBtn"), 178, -1, 90, 28)),
      GeneralBtn(add<platform::BevelButton>(QStringLiteral("GeneralBtn"), 267, -1, 90, 28)),
      SpeedBtnPalette(add<TButtonPalette>(QStringLiteral("SpeedBtnPalette"), 363, -1, 149, 26)),
      BtnSeparator(add<platform::Canvas>(QStringLiteral("BtnSeparator"), 0, 26, 724, 1)),
      SplitterGuide(add<platform::Canvas>(QStringLiteral("SplitterGuide"), 0, 0, 1, 1)),
      m_doc(std::make_unique<HelpDocument>()), m_viewHost(*this)
{
    m_general = std::make_unique<GeneralPage>(*this, PageControl, *m_doc);
    CreateControls();
    createViews();
    bindEvents();
}

#undef VF_ON

VeltorineForm::~VeltorineForm() = default;

void VeltorineForm::createViews()
{
    fTopicTreeView = std::make_unique<TTreeView>(*m_doc, m_viewHost, TTreeView::Kind::EditOutline);
    fContentsTreeView = std::make_unique<TTreeView>(*m_doc, m_viewHost, TTreeView::Kind::ContentsTree);
    fContentsTopicView =
        std::make_unique<TTopicView>(*m_doc, m_viewHost, ViewHost::Page::Contents, ContentsTitleLabel);
    fIndexTopicView = std::make_unique<TTopicView>(*m_doc, m_viewHost, ViewHost::Page::Index, IndexTitleLabel);
    fContentsTopicView->isPageShowing = [this] { return PageControl.value() == 0; };
    fIndexTopicView->isPageShowing = [this] { return PageControl.value() == 1; };
}

void VeltorineForm::Event_Open()
{
    FormCreate();
    takeFocus();
}

void VeltorineForm::Event_Activate() { takeFocus(); }

void VeltorineForm::Event_Resized() { FormResize(); }

bool VeltorineForm::Event_Close()
{
    FormClose();
    return true;
}

void VeltorineForm::Timer1_Action() { ScanVeltorineControlFile(); }
