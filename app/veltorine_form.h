#pragma once

#include "app/application_main_window.h"
#include "app/contents_page.h"
#include "app/control_file.h"
#include "app/document_owner.h"
#include "app/edit_page.h"
#include "app/form_action_host.h"
#include "app/form_book_host.h"
#include "app/form_defaults_host.h"
#include "app/form_document_host.h"
#include "app/form_document_owner_host.h"
#include "app/form_edit_page_host.h"
#include "app/form_find_host.h"
#include "app/form_image_host.h"
#include "app/form_table_host.h"
#include "app/form_verify_host.h"
#include "app/form_view_host.h"
#include "app/general_page.h"
#include "app/host_commands.h"
#include "app/index_page.h"
#include "app/navigation.h"
#include "app/splitter.h"
#include "app/t_button_palette.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/page_panel.h"
#include "platform/push_button.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "platform/yield.h"

#include <QString>
#include <cstdint>
#include <memory>

class HelpDocument;
class TTreeView;

// The program's one document window: four pages (Contents, Index, Edit, General) under a
// control bar. The window makes its pages and the hosts through which the pages, the open
// document and the subsystems' windows reach it, lays them out and wires them; it keeps its
// life cycle, its page switching and the commands of its control bar. Its operations work
// whether or not the window is shown.
class VeltorineForm : public platform::Window,
                      public ApplicationMainWindow,
                      public HostCommandTarget,
                      public ControlFileTarget,
                      public NavigationHost
{
public:
    static constexpr int kInitialWidth = 724;
    static constexpr int kInitialHeight = 425;
    static constexpr int kControlBarHeight = 28;

    VeltorineForm();
    ~VeltorineForm() override;

    HelpDocument &doc() { return m_owner->doc(); }
    const HelpDocument &doc() const { return m_owner->doc(); }
    DocumentOwner &owner() { return *m_owner; }

    // The pages, and the showing of topics on the Contents and Index pages.
    ContentsPage &contents() { return *m_contents; }
    const ContentsPage &contents() const { return *m_contents; }
    IndexPage &index() { return *m_index; }
    const IndexPage &index() const { return *m_index; }
    EditPage &edit() { return *m_edit; }
    GeneralPage &general() { return *m_general; }
    Navigation &navigation() { return *m_navigation; }

    // The hosts: of the pages' views and the Index page, of the Edit page, of the open
    // document's reader and writer and of its owner, and of the subsystems' windows.
    FormViewHost &viewHost() { return m_viewHost; }
    FormEditPageHost &editPageHost() { return *m_editPageHost; }
    FormDocumentHost &documentHost() { return m_documentHost; }
    FormDocumentOwnerHost &ownerHost() { return m_ownerHost; }
    FormImageHost &imageHost() { return *m_imageHost; }
    FormTableHost &tableHost() { return *m_tableHost; }
    FormDefaultsHost &defaultsHost() { return *m_defaultsHost; }
    FormFindHost &findHost() { return *m_findHost; }
    FormVerifyHost &verifyHost() { return *m_verifyHost; }
    FormBookHost &bookHost() { return *m_bookHost; }
    FormActionHost &actionHost() { return *m_actionHost; }

    // Window events
    // The set-up with the first document (see FormCreate); then no control holds the focus.
    void Event_Open(const QString &namedDocument) override;
    void Event_Activate();
    void Event_Resized();
    // True: the close is taken care of (the program ends, or the user went back).
    bool Event_Close();
    void Timer1_Action();
    // A key typed where no field took it. True when the key was consumed.
    bool Event_KeyDown(const QString &key);

    // Life cycle
    // A document named on the command line (its path text) is the first document.
    void FormCreate(const QString &namedDocument = QString());
    void FormClose();
    // The base path of the first document from the preferences and the application folder.
    QString ChooseFirstDocument() const;

    // Layout
    void FormResize();
    // Window placement from the document's settings.
    void PlaceWindow();
    // The guide line of a splitter drag, at x in window coordinates; hidden when not dragging.
    bool guideLineShown() const;
    std::int32_t guideLineX() const;
    // The window sized so that the topic canvas of a page is `area` wide and, when area's
    // height is above 0, that high: a printed topic is laid out at the printer's size.
    void fitTopicArea(platform::Canvas &canvas, QSize area);

    // Pages and the control bar
    void SetPageControl(std::int32_t page);
    void RebuildTree(TTreeView &tree);
    void SetBtnState();
    void SetReadWriteState();

    // Opening documents
    void OpenHelpAndOrGotoTopic(const QString &request) override;
    // The same request as a link makes it (DocumentRoad::OwnEvent): nothing is created.
    void openHelpAsLink(const QString &request) override;
    void GotoTopicID(const QString &topicID) override { m_navigation->GotoTopicID(topicID); }
    void OpenFileBtnClick();
    void NewFileBtnClick();
    void ReopenBtnClick();
    // Save As: asks for a new file and writes the document there. False when cancelled or
    // not written.
    bool SaveAsFile();
    // Closing: the open document written when it must be; true when the program may quit.
    bool saveBeforeQuitting();

    // Parameter file
    void ForceReadParameterFile() override;
    void ReadParameterFile();

    // Document fonts
    void SetFontAndSize();
    void FontBtnClick();

    // Printing what the page shows, and importing topics.
    void PrintBtnClick();
    void PrintTopic(std::int32_t page);
    void ImportBtnClick();

    // The control file channel, as opening, the timer and closing reach it.
    void ReadVeltorineControlFile() { m_controlFile.ReadVeltorineControlFile(); }
    void ScanVeltorineControlFile() { m_controlFile.ScanVeltorineControlFile(); }
    void DeleteVeltorineControlFile() { m_controlFile.DeleteVeltorineControlFile(); }
    ControlFileReader &controlFile() { return m_controlFile; }

    // Host commands, from the application's events and the control file.
    QString DoCommand(const QString &command) override { return m_hostCommands.DoCommand(command); }

    // ApplicationMainWindow
    void DoAboutDlg() override { m_findHost->DoAboutDlg(); }
    QString helpFileName() const override;
    void showAtStart() override { show(); }
    void closeAsUser() override { FormClose(); }
    platform::Window &window() override { return *this; }
    platform::Canvas &firstTopicCanvas() override;
    QString firstTopicTitle() const override;
    // HostCommandTarget
    QString selectedTopicTitle() const override;
    // NavigationHost
    ViewHost::Page shownPage() const override;
    void turnToPage(ViewHost::Page page) override;
    void topicShown() override;
    void setHistoryTools(bool backOn, bool forwardOn) override;

    // Controls, in the order they are created.
    platform::PagePanel &PageControl;
    platform::BevelButton &ContentsBtn;
    platform::BevelButton &IndexBtn;
    platform::BevelButton &EditBtn;
    platform::BevelButton &GeneralBtn;
    TButtonPalette &SpeedBtnPalette;
    platform::Timer Timer1;
    platform::Canvas &BtnSeparator;
    // The guide line of a splitter drag, drawn over the page.
    platform::Canvas &SplitterGuide;

    // Window-only state
    bool fFirstHelpFileOpened = false;
    bool fEnableChangeTopic = true;
    std::int32_t fLastActivePage = 0;
    std::int32_t fSimulatedPlatform = 0;

protected:
    // The host the Edit page reaches, made before the page: a subclass may give its own (a test
    // scripts the dialogs).
    using EditPageHostMaker = std::unique_ptr<FormEditPageHost> (*)(VeltorineForm &form);
    explicit VeltorineForm(EditPageHostMaker makeEditPageHost);

private:
    void CreateControls();
    void bindEvents();
    void createSplitters();
    // "document/topic", "document" or "name/topic" on the road given.
    void openRequested(const QString &request, DocumentRoad road);
    // The parts of a page switch.
    QString outgoingTitle() const;
    void enterEditing(const QString &title);
    void leaveEditing();
    void enterIndexPage();
    // What shows pictures, redrawn once the picture loader is done.
    void refreshDecodedPictures();
    // The text to import, from the source the user picks; empty for none.
    QString importSourceText();

    // Clicks and keys that come during an operation wait for it: what they start could switch
    // or rewrite the document it is using.
    platform::UserInputWaitsInYieldsScope m_inputWaitsInYields;
    // The splitters of the Contents, Index and Edit pages, in the document's order of splits.
    FormDocumentHost::Splitters m_splitters;
    // The hosts the owner of the document and the pages are made with.
    FormDocumentHost m_documentHost{*this, m_splitters, [this] { refreshDecodedPictures(); }};
    FormDocumentOwnerHost m_ownerHost{*this};
    std::unique_ptr<DocumentOwner> m_owner;
    FormViewHost m_viewHost{*this};
    std::unique_ptr<FormEditPageHost> m_editPageHost;
    HostCommands m_hostCommands{*this, *m_owner};
    ControlFileReader m_controlFile{*this, *m_owner};
    // The owner's document, the same one for the window's life.
    HelpDocument *m_doc;
    std::unique_ptr<ContentsPage> m_contents;
    std::unique_ptr<IndexPage> m_index;
    std::unique_ptr<EditPage> m_edit;
    std::unique_ptr<GeneralPage> m_general;
    std::unique_ptr<Navigation> m_navigation;
    // The hosts of the subsystems' windows, each window made on first use.
    std::unique_ptr<FormImageHost> m_imageHost;
    std::unique_ptr<FormTableHost> m_tableHost;
    std::unique_ptr<FormDefaultsHost> m_defaultsHost;
    std::unique_ptr<FormFindHost> m_findHost;
    std::unique_ptr<FormVerifyHost> m_verifyHost;
    std::unique_ptr<FormBookHost> m_bookHost;
    std::unique_ptr<FormActionHost> m_actionHost;
    // The views are bound to their canvases (FormCreate); before that nothing lays them out.
    bool m_viewsBound = false;
};
