#pragma once

#include "actions/action_host.h"
#include "actions/action_list_opener.h"
#include "actions/action_runner.h"
#include "app/application_main_window.h"
#include "app/contents_page.h"
#include "app/control_file.h"
#include "app/document_owner.h"
#include "app/edit_page.h"
#include "app/general_page.h"
#include "app/host_commands.h"
#include "app/index_page.h"
#include "app/navigation.h"
#include "app/splitter.h"
#include "app/t_button_palette.h"
#include "conditions/verify_host.h"
#include "document/document_host.h"
#include "find_print/find_host.h"
#include "find_print/book_host.h"
#include "images/image_host.h"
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
#include "styles/defaults_host.h"
#include "tables/table_host.h"
#include "view/view_host.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class HelpDocument;
class MoveTopicDlg;
class LinkDefnDlg;
class ImageDefnDlg;
class ImageLibraryDlg;
class PrintPDFDlg;
class TTopicView;
class TTreeView;
struct FindWindows;
class VerifyCommand;

// Frees the find windows where their types are known.
struct FindWindowsDeleter
{
    void operator()(FindWindows *windows) const;
};
class TableWindows;
class StylesWindows;

// Frees the verify command where its type is known.
struct VerifyCommandDeleter
{
    void operator()(VerifyCommand *command) const;
};

// The program's one document window: four pages (Contents, Index, Edit, General) under a
// control bar. The window lays out and wires its controls; each page's behaviour lives in
// its own file. Its operations work whether or not the window is shown.
class VeltorineForm : public platform::Window,
                      public DocumentHost,
                      public DocumentOwnerHost,
                      public IndexPageHost,
                      public EditPageHost,
                      public ActionHost,
                      public ActionListOpener,
                      public TableHost,
                      public ViewHost,
                      public ApplicationMainWindow,
                      public HostCommandTarget,
                      public ControlFileTarget,
                      public NavigationHost,
                      public FindHost,
                      public BookHost,
                      public DefaultsHost,
                      public VerifyHost,
                      public ImageHost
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

    // The pages
    ContentsPage &contents() { return *m_contents; }
    const ContentsPage &contents() const { return *m_contents; }
    IndexPage &index() { return *m_index; }
    const IndexPage &index() const { return *m_index; }
    EditPage &edit() { return *m_edit; }

    GeneralPage &general() { return *m_general; }
    Navigation &navigation() { return *m_navigation; }

    // Window events
    // The set-up with the first document (see FormCreate); then no control holds the focus.
    void Event_Open(const QString &namedDocument) override;
    void Event_Activate();
    void Event_Resized();
    // True: the close is taken care of (the program ends, or the user went back).
    bool Event_Close();
    void Timer1_Action();

    // Life cycle
    // A document named on the command line (its path text) is the first document.
    void FormCreate(const QString &namedDocument = QString());
    void FormClose();
    // The base path of the first document from the preferences and the application folder.
    QString ChooseFirstDocument() const;

    // Layout
    void FormResize() override;

    // Splitters
    // The guide line of a drag, at x in window coordinates; hidden when not dragging.
    bool guideLineShown() const;
    std::int32_t guideLineX() const;

    // Opening documents
    void OpenHelpAndOrGotoTopic(const QString &request) override;
    // The same request as a link makes it (DocumentRoad::OwnEvent): nothing is created.
    void openHelpAsLink(const QString &request) override;
    void OpenFileBtnClick();
    void NewFileBtnClick();
    void ReopenBtnClick();

    // Window placement from the document's settings
    void PlaceWindow();

    // Closing: the open document written when it must be; true when the program may quit.
    bool saveBeforeQuitting();
    // Save As: asks for a new file and writes the document there. False when cancelled or
    // not written.
    bool SaveAsFile();

    // Printing what the page shows
    void PrintTopic(std::int32_t page);
    // The window sized so that the topic canvas of a page is `area` wide and, when area's
    // height is above 0, that high: a printed topic is laid out at the printer's size.
    void fitTopicArea(platform::Canvas &canvas, QSize area);

    // Pages
    void SetPageControl(std::int32_t page) override;
    void RebuildTree(TTreeView &tree);

    // Showing topics, as the pages, the views and the application reach it.
    void ShowContentsTopic(const QString &title, bool forContents) override;
    void ShowContentsSlot(std::int32_t slot) override;
    void GotoTopicID(const QString &topicID) override;
    void EmptyContentsTopic() override;

    // The Edit page's editor as the window's views, document and commands reach it.
    std::int32_t SelectedTopicIndex() const override;
    void SaveTopic() override;
    void LoadTopic() override;
    void EmptyTopicEditor() override;

    // Image tag definition: the image dialog on an image tag's attributes. False, the text
    // unchanged, when cancelled.
    bool DoImageDefinition(QString &attributes) override;

    // The action, table and list dialogs' steps, whose own work comes with those dialogs.
    bool DoActionReference(QString &content) override;
    bool DoTableReference(QString &content) override;
    bool DoListDefinition(QString &definition) override;

    // The Edit page's host: its dialogs, and what the window shares with it.
    void NameEditChange() override;
    QString GetUniqueTopicName() override;
    bool DoLinkDefinition(QString &words) override;
    // The one link definition dialog, made on first use.
    LinkDefnDlg &linkDefinitionDialog() override;
    MoveTopicDlg &moveTopicDlg() override;
    std::unique_ptr<TGroupDlg> groupDlg() override;
    bool topicChangeEnabled() const override { return fEnableChangeTopic; }
    void setTopicChangeEnabled(bool enabled) override { fEnableChangeTopic = enabled; }
    void renameTopicReferences(const QString &oldTitle, const QString &newTitle) override;
    void showGlobalLink(std::int32_t i) override;

    // Parameter file
    void ForceReadParameterFile() override;
    void ReadParameterFile();

    // Pages and button states
    void SetBtnState() override;
    void SetReadWriteState();

    // The commands of the tools, buttons and keys, bound and dispatched by the table of
    // commands. They can be overridden, so a test sees which one a click or key reached.
    virtual void GuidesBtn_Action();
    virtual void FindBtnClick();
    virtual void FindTopicBtnClick();
    virtual void ListBtnClick();
    void DoAboutDlg() override;
    virtual void FontBtnClick();

    // A key typed where no field took it. True when the key was consumed.
    bool Event_KeyDown(const QString &key);

    // Outline commands
    void NewBtnClick() override;
    void DeleteBtnClick() override;
    virtual void MoveBtnClick();
    virtual void LeftBtnClick();
    virtual void RightBtnClick();
    virtual void DownBtnClick();
    virtual void UpBtnClick();

    // Group commands and default IDs
    virtual void GroupBtnClick();
    virtual void DefaultIDBtnClick();

    // Commands of the windows that come later
    virtual void ImagesBtnClick();
    virtual void DefineConditionals();
    virtual void DoDefaults();
    virtual void DoBook();
    virtual void DoActionListDlg(QString &actionName);
    virtual void DoTableListDlg(QString &tableName);
    virtual void VerifyBtnClick();

    // Navigation, printing and import commands
    virtual void BackBtnClick();
    virtual void ForwardBtnClick();
    virtual void PrintBtnClick();
    virtual void ImportBtnClick();

    // Running an action of the document, its windows centred on the screen point (x, y).
    void DoAction(std::int32_t n, std::int32_t x, std::int32_t y) override;
    ActionRunner &actions() { return m_actions; }

    // The control file channel, as opening, the timer and closing reach it.
    void ReadVeltorineControlFile() { m_controlFile.ReadVeltorineControlFile(); }
    void ScanVeltorineControlFile() { m_controlFile.ScanVeltorineControlFile(); }
    void DeleteVeltorineControlFile() { m_controlFile.DeleteVeltorineControlFile(); }
    ControlFileReader &controlFile() { return m_controlFile; }

    // Host commands, from the application's events and the control file.
    QString DoCommand(const QString &command) override { return m_hostCommands.DoCommand(command); }

    // Document fonts
    void SetFontAndSize();

    // DocumentHost
    void SetReadWriteState(HelpDocument &doc) override;
    void setIndexButtonVisible(bool visible) override;
    std::int32_t splitterLeft(Splitter splitter) const override;
    void adjustSplitter(Splitter splitter, std::int64_t delta) override;
    void startPictureLoader(HelpDocument &doc) override;
    void SaveTopic(HelpDocument &doc) override;
    void SaveGlobalTopicLinks(HelpDocument &doc) override;
    void LoadGlobalTopicLinks(HelpDocument &doc) override;
    QString GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode) override;
    void progressStart(const QString &label) override;
    void progressUpdate(const QString &text) override;
    void progressClose() override;
    std::int32_t windowHeight() const override;
    std::int32_t windowWidth() const override;
    std::int32_t windowTop() const override;
    std::int32_t windowLeft() const override;

    // IndexPageHost
    void setChangeTopicEnabled(bool enabled) override;
    // ActionHost
    HelpDocument &actionDocument() override;
    ViewHost::Page actionPage() const override;
    bool openExternalTopic(ViewHost::Page page, QString &target) override;
    void selectContentsTopic(const QString &title) override;
    void showIndexTopic(const QString &title) override;
    // ActionListOpener
    void openActionList(QString &title, std::int32_t &slot) override;

    // The parameter file's editor, as the document defaults' Edit button opens it: an empty
    // name becomes the default one. True when the file was written.
    bool EditParameterFile(QString &parameterFileName);

    // TableHost
    HelpDocument &tableDocument() override;
    AppOptions &tablePreferences() override;
    std::int32_t pickLibraryPicture(std::int32_t selected) override;
    // DocumentOwnerHost
    void storeEditedTopic() override;
    void showDocumentReading(const QString &basePath) override;
    void showOpenedDocument(const QString &topicID, bool reads) override;
    QString chooseDocumentFile() override;
    void showDocumentSavedAs(const QString &path) override;
    void reportMissing(const QString &path) override;
    void reportUnstorable(const QString &path) override;
    CannotSaveAnswer askCannotSave(const QString &path) override;
    // ViewHost: a view reaches another document only by a link or an action, roads on which
    // a missing document is reported rather than created.
    bool OpenHelpFile(const QString &fileName, const QString &topicID) override;
    bool WriteHelpFile() override;
    std::int32_t currentPage() const override;
    void SelectContentsByTitle(const QString &title) override;
    // ApplicationMainWindow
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
    // FindHost
    HelpDocument &findDocument() override;
    ViewHost::Page findPage() const override;
    void showFoundTopic(std::int32_t slot) override;
    void saveEditedTopic() override;
    void bringUpTopic(std::int32_t t) override;
    std::int32_t editedTopic() const override;
    platform::EditField &bodyEditor() override;
    // VerifyHost
    HelpDocument &verifyDocument() override { return *m_doc; }
    DocumentHost &verifyDocumentHost() override { return *this; }
    void setVerifyEnabled(bool enabled) override;
    void setWaitCursor(bool wait) override;
    std::int32_t verifiedEditTopic() const override;
    void reloadEditTopic() override;
    // The Verify and Conditionals commands with their windows, made on first use.
    VerifyCommand &verifyCommand();
    // BookHost
    HelpDocument &bookDocument() override { return *m_doc; }
    std::unique_ptr<platform::PageSink> openBookPrinter() override;
    void beginBookLayout(QSize area) override;
    BookTopic showBookTopic(std::int32_t slot) override;
    void endBookLayout() override;
    // DefaultsHost
    HelpDocument &defaultsDocument() override { return *m_doc; }
    AppOptions &defaultsPreferences() override;
    void applyReadWriteState() override { SetReadWriteState(); }
    void showIndexButton(bool visible) override { setIndexButtonVisible(visible); }
    bool writeDocumentSettings() override;
    void editParameterFile(QString &parameterFileName) override { EditParameterFile(parameterFileName); }
    void chooseMacintoshFont() override { FontBtnClick(); }
    // ImageHost
    HelpDocument &imageDocument() override { return *m_doc; }
    ImageLibraryDlg &imageLibraryDlg() override;
    void setImageLibraryDlgActive(bool active) override { fImageLibraryDlgActive = active; }
    void setImageDefnDlgActive(bool active) override { fImageDefnDlgActive = active; }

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
    // Which picture window is the active one: the picture loader refreshes only those.
    bool fImageLibraryDlgActive = false;
    bool fImageDefnDlgActive = false;

private:
    void CreateControls();
    void bindEvents();
    void prepareLinkGrids();
    // The splitters of the Contents, Index and Edit pages, in the document's order of splits.
    void createSplitters();
    std::unique_ptr<PaneSplitter> m_splitters[3];
    // "document/topic", "document" or "name/topic" on the road given.
    void openRequested(const QString &request, DocumentRoad road);
    // The parts of a page switch.
    QString outgoingTitle() const;
    void enterEditing(const QString &title);
    void leaveEditing();
    void enterIndexPage();
    // The image dialog, made on first use and kept for the window's life.
    ImageDefnDlg &imageDefnDlg();
    std::unique_ptr<ImageDefnDlg> m_imageDefnDlg;
    // The image library window, made on first use.
    std::unique_ptr<ImageLibraryDlg> m_imageLibraryDlg;
    // What shows pictures, redrawn once the picture loader is done.
    void refreshDecodedPictures();
    // The text to import, from the source the user picks; empty for none.
    QString importSourceText();
    // The topic of the contents tree's first row on the Contents page; none when it has no row.
    void showFirstContentsTopic();

    // Clicks and keys that come during an operation wait for it: what they start could switch
    // or rewrite the document it is using.
    platform::UserInputWaitsInYieldsScope m_inputWaitsInYields;
    std::unique_ptr<DocumentOwner> m_owner;
    HostCommands m_hostCommands{*this, *m_owner};
    ControlFileReader m_controlFile{*this, *m_owner};
    // The owner's document, the same one for the window's life.
    HelpDocument *m_doc;
    std::unique_ptr<ContentsPage> m_contents;
    std::unique_ptr<IndexPage> m_index;
    std::unique_ptr<EditPage> m_edit;
    std::unique_ptr<GeneralPage> m_general;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<LinkDefnDlg> m_linkDefnDlg;
    ActionRunner m_actions{*this};
    // The table windows, each made on first use.
    std::unique_ptr<TableWindows> m_tables;
    // The list item dialog and the Defaults window, each made on first use.
    std::unique_ptr<StylesWindows> m_styles;
    // The views are bound to their canvases (FormCreate); before that nothing lays them out.
    bool m_viewsBound = false;
    std::unique_ptr<MoveTopicDlg> m_moveTopicDlg;
    // The find, list, About and guides windows, made on first use.
    FindWindows &findWindows();
    void showFindTopics();
    void runFindReplace();
    void runListTopics();
    void runAbout();
    void openGuides();
    std::unique_ptr<FindWindows, FindWindowsDeleter> m_findWindows;
    std::unique_ptr<VerifyCommand, VerifyCommandDeleter> m_verify;
    // The book dialog, made on first use; the window's size before a book run.
    std::unique_ptr<PrintPDFDlg> m_bookDlg;
    QSize m_sizeBeforeBook;
};
