#include "app/veltorine_form.h"

#include "app/move_topic_dlg.h"
#include "app/link_defn_dlg.h"
#include "images/image_defn_dlg.h"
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
      FileLabel(VF_ON(3, add<platform::StaticText>(QStringLiteral("FileLabel"), 7, 32, 627, 20))),
      StaticText2(VF_ON(3, add<platform::StaticText>(QStringLiteral("StaticText2"), 7, 63, 123, 20))),
      StaticText3(VF_ON(3, add<platform::StaticText>(QStringLiteral("StaticText3"), 215, 64, 426, 22))),
      NewFileBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("NewFileBtn"), 13, 87, 90, 20))),
      OpenFileBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("OpenFileBtn"), 13, 117, 90, 20))),
      VerifyBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("VerifyBtn"), 109, 269, 90, 20))),
      ImportBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("ImportBtn"), 109, 178, 90, 20))),
      ReopenBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("ReopenBtn"), 13, 147, 90, 20))),
      SaveFileBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("SaveFileBtn"), 109, 87, 90, 20))),
      SaveAsBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("SaveAsBtn"), 109, 117, 90, 20))),
      ListBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("ListBtn"), 13, 178, 90, 20))),
      GlobalStringGrid(VF_ON(3, add<platform::ListBox>(QStringLiteral("GlobalStringGrid"), 215, 88, 424, 316, 2))),
      ImagesBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("ImagesBtn"), 13, 207, 90, 20))),
      ConditionalBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("ConditionalBtn"), 13, 237, 90, 20))),
      DefaultIDBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("DefaultIDBtn"), 109, 147, 90, 20))),
      TopicCountLabel(VF_ON(3, add<platform::StaticText>(QStringLiteral("TopicCountLabel"), 13, 326, 186, 20))),
      TableBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("TableBtn"), 109, 237, 90, 20))),
      ActionsBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("ActionsBtn"), 109, 207, 90, 20))),
      DefaultsBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("DefaultsBtn"), 13, 269, 90, 20))),
      BookBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("BookBtn"), 13, 301, 90, 20))),
      GuidesBtn(VF_ON(3, add<platform::PushButton>(QStringLiteral("GuidesBtn"), 109, 301, 90, 20))),
      ContentsBtn(add<platform::BevelButton>(QStringLiteral("ContentsBtn"), 0, -1, 90, 28)),
      IndexBtn(add<platform::BevelButton>(QStringLiteral("IndexBtn"), 89, -1, 90, 28)),
      EditBtn(add<platform::BevelButton>(QStringLiteral("EditBtn"), 178, -1, 90, 28)),
      GeneralBtn(add<platform::BevelButton>(QStringLiteral("GeneralBtn"), 267, -1, 90, 28)),
      SpeedBtnPalette(add<TButtonPalette>(QStringLiteral("SpeedBtnPalette"), 363, -1, 149, 26)),
      BtnSeparator(add<platform::Canvas>(QStringLiteral("BtnSeparator"), 0, 26, 724, 1)),
      SplitterGuide(add<platform::Canvas>(QStringLiteral("SplitterGuide"), 0, 0, 1, 1)),
      m_owner(std::make_unique<DocumentOwner>(*this, *this)), m_doc(&m_owner->doc()), m_viewHost(*this)
{
    m_contents = std::make_unique<ContentsPage>(*this, PageControl, *m_doc, m_viewHost);
    m_index = std::make_unique<IndexPage>(*this, PageControl, *m_doc, m_viewHost, *this);
    m_edit = std::make_unique<EditPage>(*this, PageControl, *m_doc, m_viewHost, *this);
    CreateControls();
    bindEvents();
}

#undef VF_ON

VeltorineForm::~VeltorineForm() = default;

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

bool VeltorineForm::Event_KeyDown(const QString &key)
{
    const std::int32_t page = PageControl.value();
    if (page == static_cast<std::int32_t>(ViewHost::Page::Edit))
        return m_edit->ShortcutKeys(nullptr, key);
    if (page == static_cast<std::int32_t>(ViewHost::Page::Contents))
        m_contents->fContentsTreeView->MoveByArrow(key);
    return false;
}
