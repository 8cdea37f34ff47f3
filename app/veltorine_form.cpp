#include "app/veltorine_form.h"

#include "app/move_topic_dlg.h"
#include "find_print/print_pdf_dlg.h"
#include "app/link_defn_dlg.h"
#include "images/image_defn_dlg.h"
#include "images/image_library_dlg.h"
#include "document/help_document.h"
#include "styles/styles_windows.h"
#include "tables/table_windows.h"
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
      ContentsBtn(add<platform::BevelButton>(QStringLiteral("ContentsBtn"), 0, -1, 90, 28)),
      IndexBtn(add<platform::BevelButton>(QStringLiteral("IndexBtn"), 89, -1, 90, 28)),
      EditBtn(add<platform::BevelButton>(QStringLiteral("EditBtn"), 178, -1, 90, 28)),
      GeneralBtn(add<platform::BevelButton>(QStringLiteral("GeneralBtn"), 267, -1, 90, 28)),
      SpeedBtnPalette(add<TButtonPalette>(QStringLiteral("SpeedBtnPalette"), 363, -1, 149, 26)),
      BtnSeparator(add<platform::Canvas>(QStringLiteral("BtnSeparator"), 0, 26, 724, 1)),
      SplitterGuide(add<platform::Canvas>(QStringLiteral("SplitterGuide"), 0, 0, 1, 1)),
      m_owner(std::make_unique<DocumentOwner>(*this, *this)), m_doc(&m_owner->doc())
{
    m_contents = std::make_unique<ContentsPage>(*this, PageControl, *m_doc, *this);
    m_index = std::make_unique<IndexPage>(*this, PageControl, *m_doc, *this, *this);
    m_edit = std::make_unique<EditPage>(*this, PageControl, *m_doc, *this, *this);
    m_general = std::make_unique<GeneralPage>(*this, PageControl, *m_doc);
    m_navigation = std::make_unique<Navigation>(*m_owner, *m_contents, *m_index, *this);
    m_tables = std::make_unique<TableWindows>(*this);
    m_styles = std::make_unique<StylesWindows>(*this);
    CreateControls();
    bindEvents();
}

#undef VF_ON

VeltorineForm::~VeltorineForm() = default;

void VeltorineForm::Event_Open(const QString &namedDocument)
{
    FormCreate(namedDocument);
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
