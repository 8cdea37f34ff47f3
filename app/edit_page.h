#pragma once

#include "app/group_command.h"
#include "app/link_definition.h"
#include "app/outline_commands.h"
#include "app/tag_insertion.h"
#include "app/topic_editor.h"

#include <QString>
#include <cstdint>
#include <memory>

class DocumentHost;
class HelpDocument;
class LinkDefnDlg;
class MoveTopicDlg;
class TButtonPalette;
class TGroupDlg;
class TTreeView;
class ViewHost;

namespace platform {
class BevelButton;
class Canvas;
class CheckBox;
class Control;
class EditField;
class ListBox;
class PagePanel;
class PushButton;
class ScrollBar;
class StaticText;
class Window;
} // namespace platform

// What the Edit page asks of the window around it: the dialogs it opens, the commands the
// window's buttons reach (a test may answer or record them), and the state the pages share.
class EditPageHost
{
public:
    virtual ~EditPageHost() = default;

    virtual bool DoLinkDefinition(QString &words) = 0;
    virtual bool DoImageDefinition(QString &attributes) = 0;
    virtual bool DoActionReference(QString &content) = 0;
    virtual bool DoTableReference(QString &content) = 0;
    virtual bool DoListDefinition(QString &definition) = 0;
    virtual void NameEditChange() = 0;
    virtual QString GetUniqueTopicName() = 0;
    virtual void NewBtnClick() = 0;
    virtual void DeleteBtnClick() = 0;
    virtual LinkDefnDlg &linkDefinitionDialog() = 0;
    // Made on first use, keeping the author's choices.
    virtual MoveTopicDlg &moveTopicDlg() = 0;
    // A new one for each group command.
    virtual std::unique_ptr<TGroupDlg> groupDlg() = 0;

    // The topic chosen on the page showing: the Contents tree's there, else the outline's.
    virtual std::int32_t SelectedTopicIndex() const = 0;
    virtual bool topicChangeEnabled() const = 0;
    virtual void setTopicChangeEnabled(bool enabled) = 0;
    // Every link and topic action naming the old title names the new one.
    virtual void renameTopicReferences(const QString &oldTitle, const QString &newTitle) = 0;
    // The General page's grid shows global link i of the document (from 1).
    virtual void showGlobalLink(std::int32_t i) = 0;
    virtual void SetBtnState() = 0;
    virtual void FormResize() = 0;
};

// The author's page: the outline of the topics on the left, the editor of the selected
// topic on the right. It owns its controls, its layout and its splitter's move.
class EditPage
{
public:
    EditPage(platform::Window &window, platform::PagePanel &panel, HelpDocument &doc, ViewHost &views,
             EditPageHost &host);
    ~EditPage();
    EditPage(const EditPage &) = delete;
    EditPage &operator=(const EditPage &) = delete;

    EditPageHost &host() { return m_host; }
    HelpDocument &doc() { return m_doc; }
    platform::Window &window() { return m_window; }
    TopicEditor &editor() { return m_editor; }
    TagInsertion &tags() { return m_tags; }
    OutlineCommands &outline() { return m_outline; }
    GroupCommand &group() { return m_group; }
    LinkDefinition &links() { return m_links; }
    bool pageShows() const;

    // The outline drawn on its canvas with its scroll bar; until then nothing lays it out.
    void bindOutline();
    // The link grid's rows, made once.
    void prepareLinkGrid();

    // The editor and the outline's selected topic.
    void SaveTopic();
    void LoadTopic();
    void SetEditState(bool editable);
    void EmptyTopicEditor();
    // The state of the editor for the outline's selection as it is.
    void showEditState();
    std::int32_t GetTopicIndex(const QString &title) const;
    void NameEditChange();
    QString GetUniqueTopicName();

    // The outline listed anew; a rebuild loads no topic.
    void RebuildTree();
    // The document's topics were replaced: the outline is listed anew now when the page
    // shows, else on its first need (ensureOutline).
    void outlineChanged();
    // The outline lists the document's topics as they are; called by every road that reads
    // it while the page may not show.
    void ensureOutline();
    // The outline rebuilt with topic t selected (its parents opened) and loaded for editing;
    // no row selected when t has none.
    void selectOutlineTopic(std::int32_t t);
    // Entering the author's pages: the outline rebuilt with the row of title selected.
    void showOutline(const QString &title);
    bool outlineHasFocus() const;

    // The field events.
    void NameEdit_TextChange();
    void NameEdit_LostFocus();
    bool BodyMemo_MouseDown(std::int32_t x, std::int32_t y);
    void BodyMemo_GotFocus();
    void BodyMemo_LostFocus();
    void BodyLabelCheckBox_Action();
    // A key typed on the page, in one of its fields or (field none) on the outline. True
    // when it was consumed.
    bool ShortcutKeys(platform::EditField *field, const QString &key);

    // The title the editor shows.
    QString shownTitle() const;
    void printBody();
    void setTextFont(const QString &family, std::int32_t size);

    void layout(int pageWidth, int pageHeight);
    void AdjustTopicSlider(std::int32_t d);
    platform::Canvas &splitterGrip() { return EditSplitter; }
    platform::Control &splitterPane();

    std::unique_ptr<TTreeView> fTopicTreeView;
    bool fBodyHasFocus = false;
    std::int32_t fLastTickInBody = 0;
    QString fDefaultListItemProperties;
    QString fDefaultImageProperties;

private:
    void setUpControls();
    void bindEvents();
    // The lower right controls follow the split as designed, yet never come closer to the
    // page's right edge than the stretching fields do, so they show whole at any width a
    // document stores; the index words field then ends where they begin.
    void placeLowerRight(int pageWidth);

    platform::Window &m_window;
    platform::PagePanel &m_panel;
    HelpDocument &m_doc;
    EditPageHost &m_host;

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
    TButtonPalette &EditPalette;
    platform::StaticText &ConditionLabel;
    platform::PushButton &GroupBtn;

    TopicEditor m_editor;
    TagInsertion m_tags;
    OutlineCommands m_outline;
    GroupCommand m_group;
    LinkDefinition m_links;
    bool m_outlineBound = false;
    bool m_outlineStale = false;
};
