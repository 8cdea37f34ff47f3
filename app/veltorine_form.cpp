/*
 * Assembles the main window and routes its events. The constructor makes the document owner, then
 * the pages, then the hosts that refer to them, all sharing the owner's one document through
 * m_doc. CreateControls then sets the look of the controls, and bindEvents connects the platform's
 * callbacks to the Event_ methods. These pass the work on to the life cycle, the layout, the
 * control file scan or the page that shows.
 */
#include "app/veltorine_form.h"

#include "app/command_table.h"
#include "document/help_document.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <QColor>

namespace {

void pageButton(platform::BevelButton &button, const char *value)
{
    button.setCaption(QString::fromUtf8(value));
    button.setToggle(true);
}

} // namespace

VeltorineForm::VeltorineForm()
    : VeltorineForm([](VeltorineForm &form) { return std::make_unique<FormEditPageHost>(form); })
{
}

// Members are initialized in the order the header declares them, not in the order of this list:
// m_documentHost and m_ownerHost must stand before m_owner, and m_owner before m_doc, which points
// into it. The page buttons are 90 wide at steps of 89, so neighbours overlap by one pixel. The
// pages start at 28, below the control bar, and 28 + 397 gives the initial height of 425.
VeltorineForm::VeltorineForm(EditPageHostMaker makeEditPageHost)
    : platform::Window(platform::Window::Frame::Document, QStringLiteral("Veltorine"), kInitialWidth, kInitialHeight),
      PageControl(add<platform::PagePanel>(QStringLiteral("PageControl"), 0, 28, 722, 397, 4)),
      ContentsBtn(add<platform::BevelButton>(QStringLiteral("ContentsBtn"), 0, -1, 90, 28)),
      IndexBtn(add<platform::BevelButton>(QStringLiteral("IndexBtn"), 89, -1, 90, 28)),
      EditBtn(add<platform::BevelButton>(QStringLiteral("EditBtn"), 178, -1, 90, 28)),
      GeneralBtn(add<platform::BevelButton>(QStringLiteral("GeneralBtn"), 267, -1, 90, 28)),
      SpeedBtnPalette(add<TButtonPalette>(QStringLiteral("SpeedBtnPalette"), 363, -1, 149, 26)),
      BtnSeparator(add<platform::Canvas>(QStringLiteral("BtnSeparator"), 0, 26, 724, 1)),
      SplitterGuide(add<platform::Canvas>(QStringLiteral("SplitterGuide"), 0, 0, 1, 1)),
      m_owner(std::make_unique<DocumentOwner>(m_ownerHost, m_documentHost)), m_editPageHost(makeEditPageHost(*this)),
      m_doc(&m_owner->doc())
{
    // Each object is made after those it dereferences here: the navigation needs the Contents and
    // Index pages, the image host needs the Edit page's default image properties, and the table
    // host needs the image host.
    m_contents = std::make_unique<ContentsPage>(*this, PageControl, *m_doc, m_viewHost);
    m_index = std::make_unique<IndexPage>(*this, PageControl, *m_doc, m_viewHost, m_viewHost);
    m_edit = std::make_unique<EditPage>(*this, PageControl, *m_doc, m_viewHost, *m_editPageHost);
    m_general = std::make_unique<GeneralPage>(*this, PageControl, *m_doc);
    m_navigation = std::make_unique<Navigation>(*m_owner, *m_contents, *m_index, *this);
    m_imageHost = std::make_unique<FormImageHost>(*m_doc, m_edit->fDefaultImageProperties);
    m_tableHost = std::make_unique<FormTableHost>(*m_doc, *m_imageHost);
    m_defaultsHost = std::make_unique<FormDefaultsHost>(*m_doc, m_documentHost, m_edit->fDefaultListItemProperties, *this);
    m_findHost = std::make_unique<FormFindHost>(FormFindHost::Parts{
        *m_doc, *this, PageControl, *m_contents, *m_edit, *m_navigation, [this](TTreeView &tree) { RebuildTree(tree); }});
    m_verifyHost = std::make_unique<FormVerifyHost>(*m_doc, m_documentHost, *m_edit, *this);
    m_bookHost = std::make_unique<FormBookHost>(*m_doc, *this, *m_contents, *m_navigation);
    m_actionHost = std::make_unique<FormActionHost>(*m_doc, PageControl, *m_contents, *m_index, *m_navigation);
    CreateControls();
    bindEvents();
}

// Members go in reverse order of declaration, so the hosts end before the pages, and both before
// m_owner, whose document they refer to.
VeltorineForm::~VeltorineForm() = default;

void VeltorineForm::CreateControls()
{
    setMinimumSize(750, 400);
    setMaximumSize(32000, 32000);
    setMenuBarVisible(true);
    setBackgroundColor(QColor(255, 255, 255));

    pageButton(ContentsBtn, "Contents");
    pageButton(IndexBtn, "Index");
    pageButton(EditBtn, "Edit");
    pageButton(GeneralBtn, "General");
    ContentsBtn.setValue(true);
    Timer1.setPeriod(500);
    Timer1.setMode(platform::Timer::Mode::Multiple);

    // The size is read when painting, so the line spans whatever width the canvas has by then.
    BtnSeparator.onPaint = [this](platform::Graphics &g) {
        g.fillRect(QRect(0, 0, BtnSeparator.width(), 1), QColor(160, 160, 160));
    };
    SplitterGuide.onPaint = [this](platform::Graphics &g) {
        g.fillRect(QRect(0, 0, 1, SplitterGuide.height()), QColor(0, 0, 0));
    };
    SplitterGuide.setVisible(false);
}

void VeltorineForm::bindEvents()
{
    onResized = [this] { Event_Resized(); };
    onActivate = [this] { Event_Activate(); };
    onCloseRequest = [this] { return Event_Close(); };
    Timer1.onAction = [this] { Timer1_Action(); };

    createSplitters();
    bindCommandRows(*this);
    onKeyDown = [this](const QString &key) { return Event_KeyDown(key); };
}

void VeltorineForm::Event_Open(const QString &namedDocument)
{
    FormCreate(namedDocument);
    takeFocus();
}

void VeltorineForm::Event_Activate() { takeFocus(); }

void VeltorineForm::Event_Resized() { FormResize(); }

// FormClose reports nothing back, so the answer is true even when the window stays open.
bool VeltorineForm::Event_Close()
{
    FormClose();
    return true;
}

void VeltorineForm::Timer1_Action() { ScanVeltorineControlFile(); }

// The Edit page decides itself whether it consumed the key. On the Contents page the key goes to
// the tree but still counts as not consumed, as it does on the other pages.
bool VeltorineForm::Event_KeyDown(const QString &key)
{
    const std::int32_t page = PageControl.value();
    if (page == static_cast<std::int32_t>(ViewHost::Page::Edit))
        return m_edit->ShortcutKeys(nullptr, key);
    if (page == static_cast<std::int32_t>(ViewHost::Page::Contents))
        m_contents->fContentsTreeView->MoveByArrow(key);
    return false;
}

// What shows pictures, redrawn once the picture loader is done.
void VeltorineForm::refreshDecodedPictures()
{
    // Before the views are bound only the image host is refreshed; the two topic views are left
    // alone until they can be laid out.
    if (m_viewsBound) {
        m_contents->fContentsTopicView->AdjustSize();
        m_index->fIndexTopicView->AdjustSize();
    }
    m_imageHost->refreshDecodedPictures();
}
