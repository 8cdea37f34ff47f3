#pragma once

#include "app/form_view_host.h"
#include "app/general_page.h"
#include "app/host_commands_parse.h"
#include "app/splitter.h"
#include "app/t_button_palette.h"
#include "document/document_host.h"
#include "foundation/history_rec.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/contextual_menu.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/page_panel.h"
#include "platform/push_button.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class HelpDocument;
class MovieDlg;
class PopupMessageDlg;
class MoveTopicDlg;
class LinkDefnDlg;
class ImageDefnDlg;
class TTopicView;
class TTreeView;

// The roads by which another document replaces the open one. They differ in whether the
// open document is written first and whether a missing document may be created.
enum class DocumentRoad {
    StartUp,     // the first document, created when missing
    Open,        // the Open button or tool
    New,         // the New button: always a new file
    Reopen,      // the open document read again
    History,     // a back or forward step into another document
    Link,        // a link of a topic to another document
    ActionTopic, // an action of kind Topic naming another document
    HostFile,    // the host command naming a document and topic
    ControlFile, // the control file's document/topic line
    OpenAndGoto, // the open-document and topic-request events
    OwnEvent,    // those events sent by the program itself (a document's Event action)
};

// The program's one document window: four pages (Contents, Index, Edit, General) under a
// control bar. The window lays out and wires its controls; each page's behaviour lives in
// its own file. Its operations work whether or not the window is shown.
class VeltorineForm : public platform::Window, public DocumentHost
{
public:
    static constexpr int kInitialWidth = 724;
    static constexpr int kInitialHeight = 425;
    static constexpr int kControlBarHeight = 28;

    VeltorineForm();
    ~VeltorineForm() override;

    HelpDocument &doc() { return *m_doc; }
    const HelpDocument &doc() const { return *m_doc; }

    GeneralPage &general() { return *m_general; }

    // Window events
    void Event_Open();
    void Event_Activate();
    void Event_Resized();
    // True: the close is taken care of (the program ends, or the user went back).
    bool Event_Close();
    void Timer1_Action();

    // Life cycle (form_life_cycle.cpp)
    // A document named on the command line (its path text) is the first document.
    void FormCreate(const QString &namedDocument = QString());
    void FormClose();
    // The base path of the first document from the preferences and the application folder.
    QString ChooseFirstDocument() const;

    // Layout (form_resize.cpp)
    void FormResize();

    // Splitters (splitters.cpp)
    void AdjustContentsSlider(std::int32_t d);
    void AdjustIndexSlider(std::int32_t d);
    void AdjustTopicSlider(std::int32_t d);
    // The guide line of a drag, at x in window coordinates; hidden when not dragging.
    bool guideLineShown() const;
    std::int32_t guideLineX() const;

    // Opening documents (document_opening.cpp)
    void OpenHelpFile(const QString &path, const QString &topicID);
    void OpenHelpAndOrGotoTopic(const QString &request);
    // The same request as a link makes it (DocumentRoad::OwnEvent): nothing is created.
    void openHelpAsLink(const QString &request);
    void OpenFileBtnClick();
    void NewFileBtnClick();
    void ReopenBtnClick();
    // Replaces the open document by the one at basePath following the road's rule: the
    // edited topic stored, the open document written where the road writes it, a missing
    // document created only where the road may create it (else reported). False when
    // nothing changed.
    bool switchDocument(DocumentRoad road, const QString &basePath, const QString &topicID);
    // The open document written unless it is read-only (the file it failed to read from is
    // refused by the writer, with its message). False when it was not written.
    bool writeOpenDocument();
    bool mayWriteOpenDocument() const;
    // Writes the open document, when it may be written, before something replaces it; false
    // when the write of a changed document failed (reported), and the document must stay. An
    // unchanged document's failed write is not reported and stops nothing.
    bool writeBeforeReplacing();

    // Window placement from the document's settings (window_placement.cpp)
    void PlaceWindow();

    // Closing (close_saving.cpp): the open document written when it must be; true when the
    // program may quit.
    bool saveBeforeQuitting();
    // Save As (save_as.cpp): asks for a new file and writes the document there. False when
    // cancelled or not written.
    bool SaveAsFile();

    // Topic import from a text file or the clipboard (topic_import.cpp; ImportBtnClick below)

    // Printing what the page shows (print_topic.cpp; PrintBtnClick below)
    void PrintTopic(std::int32_t page);

    // Contents page (contents_page.cpp)
    void SetPageControl(std::int32_t page);
    void RebuildTree(TTreeView &tree);

    // Topic display (topic_display.cpp)
    void ShowContentsTopic(const QString &title, bool forContents);
    void GotoTopicID(const QString &topicID);
    void EmptyContentsTopic();

    // The canvases of the views (view_events.cpp)
    bool ContentsTopicImage_MouseDown(std::int32_t x, std::int32_t y);
    bool IndexTopicImage_MouseDown(std::int32_t x, std::int32_t y);
    bool ContentsTreeView_MouseDown(std::int32_t x, std::int32_t y);
    bool TopicView_MouseDown(std::int32_t x, std::int32_t y);
    void ContentsTopicImage_Paint();
    void IndexTopicImage_Paint();
    void ContentsTreeView_Paint();
    void TopicView_Paint();

    // Back and forward histories (history.cpp)
    void AddTopicToHistory(THistoryRec &history, const QString &title, const QString &keyword);
    void ClearHistory(THistoryRec &history);
    void SetUpHistoryBtns(THistoryRec &history);
    void GoBackInHistory(THistoryRec &history);
    void GoForwardInHistory(THistoryRec &history);

    // Index page (index_page.cpp)
    void BuildKeywordTree();
    void PreCompiledKeywordTree();
    void ExpandRowOfListbox(platform::ListBox &list, std::int32_t row);
    void IndexTreeView_ExpandRow(std::int32_t row);
    void IndexTreeView_CollapseRow(std::int32_t row);
    void IndexTreeViewChange();
    void IndexSearchEditChange();

    // Topic editor (topic_editor.cpp, topic_editor_events.cpp, edit_page.cpp)
    std::int32_t SelectedTopicIndex() const;
    std::int32_t GetTopicIndex(const QString &title) const;
    void SaveTopic();
    void LoadTopic();
    void SetEditState(bool editable);
    void EmptyTopicEditor();
    void NameEdit_TextChange();
    void NameEdit_LostFocus();
    bool BodyMemo_MouseDown(std::int32_t x, std::int32_t y);
    void BodyMemo_GotFocus();
    void BodyMemo_LostFocus();
    void BodyLabelCheckBox_Action();

    // Tag popup and tag insertion (tag_popup.cpp, tag_insertion.cpp)
    bool TagsBtn_MouseDown(std::int32_t x, std::int32_t y);
    void BuildTagsPopup();
    void TagPopup_Action(const QString &item);
    void DoTagsCmd(const QString &item);

    // Tag-aware selection in the body (tag_selection.cpp)
    bool DoSmartSelectionTagStart(const QString &text, std::int32_t p) const;
    bool DoSmartSelection();
    bool InsideImageActionTableTag(std::int32_t &kind);

    // Image tag definition (image_definition.cpp): the image dialog on an image tag's
    // attributes. False, the text unchanged, when cancelled.
    virtual bool DoImageDefinition(QString &attributes);

    // The action, table and list dialogs' steps, whose own work comes with those dialogs
    // (authoring_stand_ins.cpp).
    virtual bool DoActionReference(QString &content);
    virtual bool DoTableReference(QString &content);
    virtual bool DoListDefinition(QString &definition);

    // Outline edits (topic_creation.cpp; the commands are declared below). None marks the
    // document changed: entering the Edit page did.
    virtual void NameEditChange();
    virtual QString GetUniqueTopicName();
    // The outline rebuilt with topic t selected (its parents opened) and loaded for editing;
    // no row selected when t has none.
    void selectOutlineTopic(std::int32_t t);

    // Link definitions (link_definition.cpp): the words of a new link tag get a definition
    // when they have none; false when the author cancelled.
    virtual bool DoLinkDefinition(QString &words);
    // The one link definition dialog, made on first use.
    LinkDefnDlg &linkDefinitionDialog();

    // Parameter file (parameter_reread.cpp)
    void ForceReadParameterFile();
    void ReadParameterFile();

    // Pages and button states (pages.cpp, button_states.cpp)
    void SetBtnState();
    void SetReadWriteState();

    // The commands of the tools, buttons and keys, bound and dispatched by the table of
    // commands. They can be overridden, so a test sees which one a click or key reached.
    virtual void GuidesBtn_Action();
    virtual void FindBtnClick();
    virtual void FindTopicBtnClick();
    virtual void ListBtnClick();
    virtual void DoAboutDlg();
    virtual void FontBtnClick();

    // Shortcut keys (shortcut_keys.cpp): field is the Edit page field the key was typed in,
    // or none. True when the key was consumed.
    bool ShortcutKeys(platform::EditField *field, const QString &key);
    bool Event_KeyDown(const QString &key);

    // Outline commands (topic_creation.cpp, topic_level_commands.cpp, topic_move_command.cpp)
    virtual void NewBtnClick();
    virtual void DeleteBtnClick();
    virtual void MoveBtnClick();
    virtual void LeftBtnClick();
    virtual void RightBtnClick();
    virtual void DownBtnClick();
    virtual void UpBtnClick();

    // Group commands and default IDs (group_command.cpp, default_ids_command.cpp)
    virtual void GroupBtnClick();
    virtual void DefaultIDBtnClick();

    // Commands of the windows that come later (command_stand_ins.cpp)
    virtual void ImagesBtnClick();
    virtual void DefineConditionals();
    virtual void DoDefaults();
    virtual void DoBook();
    virtual void DoActionListDlg(QString &actionName);
    virtual void DoTableListDlg(QString &tableName);
    virtual void VerifyBtnClick();

    // Navigation, printing and import commands (history.cpp, print_topic.cpp, topic_import.cpp)
    virtual void BackBtnClick();
    virtual void ForwardBtnClick();
    virtual void PrintBtnClick();
    virtual void ImportBtnClick();

    // Running an action of the document (action_execution.cpp, its windows in
    // action_windows.cpp): its Mac OS X variant, windows centred on the screen point (x, y).
    void DoAction(std::int32_t n, std::int32_t x, std::int32_t y);
    void LaunchCompiledScript(const QString &path);
    // The note of Message actions and the window of movies, made on first use.
    PopupMessageDlg &popupMessageDlg();
    MovieDlg &movieDlg();

    // Control file (control_file.cpp)
    void ReadVeltorineControlFile();
    void ScanVeltorineControlFile();
    void ProcessVeltorineControlFile(const QString &text);
    // At close: the control file deleted when the channel is armed.
    void DeleteVeltorineControlFile();
    bool controlFileArmed() const { return m_controlFileArmed; }

    // Host commands (host_commands.cpp, host_commands_window.cpp)
    QString DoCommand(const QString &command);
    QString SelectedTopicID();

    // Document fonts (document_fonts_window.cpp)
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

    // Controls, in the order they are created.
    platform::PagePanel &PageControl;
    platform::Canvas &ContentsSplitter;
    platform::ScrollBar &ContentsScrollBar;
    platform::StaticText &SearchTitle;
    platform::EditField &IndexSearchEdit;
    platform::ListBox &IndexTreeView;
    platform::Canvas &IndexTopicImage;
    platform::ScrollBar &IndexScrollBar;
    platform::Canvas &IndexSplitter;
    platform::StaticText &NameLabel;
    platform::EditField &NameEdit;
    platform::EditField &BodyMemo;
    platform::EditField &KeywordMemo;
    platform::EditField &ConditionEdit;
    platform::EditField &IDEdit;
    platform::CheckBox &BodyLabelCheckBox;
    platform::BevelButton &TagsBtn;
    platform::StaticText &LinksLabel;
    platform::ListBox &StringGrid;
    platform::StaticText &KeywordsLabel;
    platform::StaticText &IDLabel;
    platform::PushButton &NewBtn;
    platform::PushButton &DeleteBtn;
    platform::PushButton &MoveBtn;
    platform::Canvas &EditSplitter;
    platform::Canvas &TopicView;
    platform::ScrollBar &TopicScrollBar;
    platform::Canvas &ContentsTreeView;
    platform::ScrollBar &ContentsTreeScrollBar;
    platform::EditField &IndexTopicMemo;
    platform::Canvas &ContentsTopicImage;
    platform::StaticText &ContentsLabelPanel;
    platform::StaticText &ContentsTitleLabel;
    platform::EditField &ContentsTopicMemo;
    platform::StaticText &IndexLabelPanel;
    platform::StaticText &IndexTitleLabel;
    TButtonPalette &EditPalette;
    platform::StaticText &ConditionLabel;
    platform::PushButton &GroupBtn;
    platform::BevelButton &ContentsBtn;
    platform::BevelButton &IndexBtn;
    platform::BevelButton &EditBtn;
    platform::BevelButton &GeneralBtn;
    TButtonPalette &SpeedBtnPalette;
    platform::Timer Timer1;
    platform::ContextualMenu TagPopup{QStringLiteral("TagPopup")};
    platform::Canvas &BtnSeparator;
    // The guide line of a splitter drag, drawn over the page.
    platform::Canvas &SplitterGuide;

    // Window-only state
    THistoryRec fContentsHistory;
    THistoryRec fIndexHistory;
    std::unique_ptr<TTreeView> fTopicTreeView;
    std::unique_ptr<TTreeView> fContentsTreeView;
    std::unique_ptr<TTopicView> fContentsTopicView;
    std::unique_ptr<TTopicView> fIndexTopicView;
    bool fFirstHelpFileOpened = false;
    bool fEnableChangeTopic = true;
    QString fOriginalTitle;
    bool fBodyHasFocus = false;
    std::int32_t fLastTickInBody = 0;
    bool fRebuildIndex = false;
    std::int32_t fLastActivePage = 0;
    std::int32_t fSimulatedPlatform = 0;
    QString fDefaultListItemProperties;
    QString fDefaultImageProperties;
    QString fVeltorineControl;
    // Milliseconds since the epoch; none until the control file is first read.
    std::optional<std::int64_t> fControlFileModificationDate;

private:
    void CreateControls();
    void bindEvents();
    void prepareLinkGrids();
    void createViews();
    // The splitters of the Contents, Index and Edit pages, in the document's order of splits.
    void createSplitters();
    std::unique_ptr<PaneSplitter> m_splitters[3];
    void showNotFound(const QString &path);
    // "document/topic", "document" or "name/topic" on the road given.
    void openRequested(const QString &request, DocumentRoad road);
    // The parts of a page switch (pages.cpp).
    QString outgoingTitle() const;
    void enterEditing(const QString &title);
    void leaveEditing();
    void enterIndexPage();
    void bindShortcutKeys();
    void bindTopicEditor();
    // The parts of storing the editor (topic_editor.cpp).
    void storeLinkGrid(std::int32_t n);
    void storeKeywords(std::int32_t n);
    void renameReferences(const QString &oldTitle, const QString &newTitle);
    void emptyLinkGrid();
    // While code fills the editor's fields, a change of the title field is no rename.
    class FillingEditor
    {
    public:
        explicit FillingEditor(VeltorineForm &form);
        ~FillingEditor();
        FillingEditor(const FillingEditor &) = delete;
        FillingEditor &operator=(const FillingEditor &) = delete;

    private:
        VeltorineForm &m_form;
        bool m_was;
    };
    bool m_fillingEditor = false;
    // The image dialog, made on first use and kept for the window's life.
    ImageDefnDlg &imageDefnDlg();
    std::unique_ptr<ImageDefnDlg> m_imageDefnDlg;
    // The save dialog of New and Save As: the chosen path with ".vtrn", confirmed when that
    // reaches an existing file the dialog did not ask about; empty when cancelled.
    QString chooseDocumentFile();
    // The text to import, from the source the user picks; empty for none.
    QString importSourceText();
    // A fill of the Index list asked for while one runs (from an event during its yields)
    // waits for it to end, so two fills never interleave their rows.
    enum class IndexFill { None, Live, Stored };
    bool beginIndexFill(IndexFill fill);
    void endIndexFill();
    bool m_fillingIndex = false;
    IndexFill m_pendingFill = IndexFill::None;
    // One step of a history, -1 back or +1 forward; a step past either end does nothing.
    void stepInHistory(THistoryRec &history, std::int32_t step);
    // Reads the document at fHelpFileName (created first when missing) into the model.
    void readOpenDocument();
    // The topic of the contents tree's first row on the Contents page; none when it has no row.
    void showFirstContentsTopic();
    // The title of the topic chosen on the Contents or Index page; empty for none.
    QString selectedTopicTitle() const;
    // A host's Top, Left, Width or Height, held where the window stays reachable.
    void placeWindowFromHost(HostCommand::Kind edge, std::int32_t value);
    // A host's title, cut to 255 characters.
    void setTitleFromHost(const QString &title);
    bool m_controlFileArmed = false;
    bool m_processingControlFile = false;

    // The parts of DoAction. Each takes its own copies of the action's texts and replaces
    // their parameters there: an action may replace the document it came from.
    void showActionMessage(QString message, QString size, std::int32_t x, std::int32_t y);
    void sendActionEvent(QString eventClass, QString eventID, QString creator, QString text);
    void playActionMovie(QString path, std::int32_t x, std::int32_t y);
    void showActionTopic(QString target);
    void openActionAddress(QString address);
    // One step of the edit palette on the selected topic: the new slot, or 0 when refused.
    void runLevelCommand(std::int32_t (*step)(HelpDocument &, std::int32_t));
    // The move dialog, made on first use and kept with the author's choices.
    MoveTopicDlg &moveTopicDlg();

    std::unique_ptr<HelpDocument> m_doc;
    std::unique_ptr<GeneralPage> m_general;
    std::unique_ptr<LinkDefnDlg> m_linkDefnDlg;
    FormViewHost m_viewHost;
    std::unique_ptr<PopupMessageDlg> m_popupMessageDlg;
    std::unique_ptr<MovieDlg> m_movieDlg;
    // The views are bound to their canvases (FormCreate); before that nothing lays them out.
    bool m_viewsBound = false;
    std::unique_ptr<MoveTopicDlg> m_moveTopicDlg;
};
