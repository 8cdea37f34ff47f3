/*
 * Builds the topic editing page and keeps two halves in step: the outline, whose selected row
 * names a topic, and the fields, which show that topic for editing. LoadTopic fills the fields
 * from the document and SaveTopic stores them back; both do nothing without a selected row or
 * while topic changes are switched off. Field events and keys arrive through handlers bound once
 * in the constructor, and commands such as New and Delete go out to the host. The outline is sized
 * only after bindOutline, and one marked stale is relisted when the page shows or ensureOutline is
 * called.
 */
#include "app/edit_page.h"

#include "app/link_grid.h"
#include "app/page_controls.h"
#include "app/t_button_palette.h"
#include "app/view_canvas.h"
#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "foundation/edit_field_helpers.h"
#include "foundation/error_report.h"
#include "foundation/report_boxes.h"
#include "foundation/text_helpers.h"
#include "platform/bevel_button.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/page_panel.h"
#include "platform/push_button.h"
#include "platform/resource_pictures.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/system_timing.h"
#include "platform/window.h"
#include "platform/yield.h"
#include "view/link_validity.h"
#include "view/tree_view.h"
#include "view/view_host.h"

#include <algorithm>

namespace {

constexpr int kEditPage = static_cast<int>(ViewHost::Page::Edit);
constexpr std::int32_t kLinkGridRows = 50;
constexpr char16_t kEnterKey = 3;
constexpr char16_t kForwardDeleteKey = 127;
constexpr std::int32_t kNoTopicSelected = 10015;

// A key that would change the text of a field: a typed character, Backspace or forward delete.
bool editsText(char16_t key) { return key == 8 || key >= 0x20; }

// Takes the full length as an argument because the message gives both numbers: how much the field
// can show and how much the text really holds.
QString tooLongToEdit(qsizetype characters)
{
    return QStringLiteral("This field shows only the first %1 of the %2 characters it holds, and cannot edit "
                          "them: an edit would lose the rest. The text is kept whole.")
        .arg(platform::EditField::kLongestShownLine)
        .arg(characters);
}

// A field that shows only the start of its text takes no edit; the author is told why.
void refuseEdit(const platform::EditField &field)
{
    // PoseInfoDialog takes no arguments, so the text and the conflict type have to be in these
    // globals before the call.
    GeneralConst::gErrorString = tooLongToEdit(field.text().size());
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseInfoDialog();
}

// Creates a control in the window and enters it on the Edit page of the panel in one step. The
// arguments after the height go on to the control's own constructor, such as the trailing true of
// BodyMemo or the 2 of StringGrid.
template <class T, class... Args>
T &onEditPage(platform::Window &window, platform::PagePanel &panel, const char *name, int left, int top, int width,
              int height, Args &&...args)
{
    T &control = window.add<T>(QString::fromLatin1(name), left, top, width, height, std::forward<Args>(args)...);
    panel.addToPage(control, kEditPage);
    return control;
}

// The tag command that edits a tag of each kind InsideImageActionTableTag reports.
QString tagCommandFor(std::int32_t kind)
{
    switch (kind) {
    case 10:
        return QStringLiteral("IMAGE %$[image properties]");
    case 11:
        return QStringLiteral("ACTION %A[action text]");
    case 13:
        return QStringLiteral("List %L[list properties]");
    // Kind 12 has no case of its own: every value but 10, 11 and 13 gets the table command.
    default:
        return QStringLiteral("TABLE %T[table text]");
    }
}

} // namespace

// Turns the member's name into the control's name as well, so the two cannot drift apart. It
// relies on the constructor's parameters window and panel being in scope, hence the #undef right
// after its use.
#define EDIT_CONTROL(T, name, ...) onEditPage<T>(window, panel, #name, __VA_ARGS__)

// Members are built in the order the class declares them, whatever the order written here. The
// control references therefore have to stay declared before m_editor, m_tags and m_outline, which
// are handed them. The helpers given *this receive a page still under construction, so their
// constructors must not use members declared after them.
EditPage::EditPage(platform::Window &window, platform::PagePanel &panel, HelpDocument &doc, ViewHost &views,
                   EditPageHost &host)
    : fTopicTreeView(std::make_unique<TTreeView>(doc, views, TTreeView::Kind::EditOutline)), m_window(window),
      m_panel(panel), m_doc(doc), m_host(host),
      NameLabel(EDIT_CONTROL(platform::StaticText, NameLabel, 180, 36, 31, 20)),
      NameEdit(EDIT_CONTROL(platform::EditField, NameEdit, 222, 35, 411, 22)),
      BodyMemo(EDIT_CONTROL(platform::EditField, BodyMemo, 180, 90, 453, 71, true)),
      KeywordMemo(EDIT_CONTROL(platform::EditField, KeywordMemo, 180, 299, 242, 70, true)),
      ConditionEdit(EDIT_CONTROL(platform::EditField, ConditionEdit, 314, 63, 286, 22)),
      IDEdit(EDIT_CONTROL(platform::EditField, IDEdit, 454, 321, 239, 21)),
      BodyLabelCheckBox(EDIT_CONTROL(platform::CheckBox, BodyLabelCheckBox, 180, 65, 59, 20)),
      TagsBtn(EDIT_CONTROL(platform::BevelButton, TagsBtn, 612, 63, 22, 22)),
      LinksLabel(EDIT_CONTROL(platform::StaticText, LinksLabel, 180, 170, 442, 20)),
      StringGrid(EDIT_CONTROL(platform::ListBox, StringGrid, 180, 189, 453, 87, 2)),
      KeywordsLabel(EDIT_CONTROL(platform::StaticText, KeywordsLabel, 180, 281, 194, 20)),
      IDLabel(EDIT_CONTROL(platform::StaticText, IDLabel, 431, 321, 24, 20)),
      NewBtn(EDIT_CONTROL(platform::PushButton, NewBtn, 454, 348, 49, 20)),
      DeleteBtn(EDIT_CONTROL(platform::PushButton, DeleteBtn, 512, 348, 57, 20)),
      MoveBtn(EDIT_CONTROL(platform::PushButton, MoveBtn, 578, 348, 51, 20)),
      EditSplitter(EDIT_CONTROL(platform::Canvas, EditSplitter, 169, 190, 8, 20)),
      TopicView(EDIT_CONTROL(platform::Canvas, TopicView, 0, 29, 148, 396)),
      TopicScrollBar(EDIT_CONTROL(platform::ScrollBar, TopicScrollBar, 149, 29, 15, 396)),
      EditPalette(EDIT_CONTROL(TButtonPalette, EditPalette, 454, 296, 126, 19)),
      ConditionLabel(EDIT_CONTROL(platform::StaticText, ConditionLabel, 243, 66, 71, 20)),
      GroupBtn(EDIT_CONTROL(platform::PushButton, GroupBtn, 637, 348, 56, 20)),
      m_editor({NameEdit, ConditionEdit, BodyMemo, StringGrid, KeywordMemo, IDEdit}, doc, host),
      m_tags(*this, BodyMemo), m_outline(*this, NewBtn, NameEdit, BodyLabelCheckBox), m_group(*this), m_links(*this)
{
    // Runs before bindEvents so that the prompt put in the title field finds no text handler and
    // is not taken for a typed title.
    setUpControls();
    bindEvents();
}

#undef EDIT_CONTROL

// Defined here, where TTreeView is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete the tree.
EditPage::~EditPage() = default;

void EditPage::setUpControls()
{
    ::splitterGrip(EditSplitter);
    verticalScrollBar(TopicScrollBar, TTreeView::RowHeight);
    NameLabel.setText(QStringLiteral("Title:"));
    NameEdit.setText(QStringLiteral("Click the New button to create a topic!"));
    BodyLabelCheckBox.setCaption(QStringLiteral("Body"));
    TagsBtn.setIcon(platform::resourcePicture(QStringLiteral("tooltagon")));
    LinksLabel.setText(QStringLiteral("Links (marked in body with syntax %@[matching words]):"));
    KeywordsLabel.setText(QStringLiteral("Index Words (1 per line):"));
    IDLabel.setText(QStringLiteral("ID:"));
    ConditionLabel.setText(QStringLiteral("Condition:"));
    NewBtn.setCaption(QStringLiteral("New"));
    DeleteBtn.setCaption(QStringLiteral("Delete"));
    MoveBtn.setCaption(QStringLiteral("Move"));
    GroupBtn.setCaption(QStringLiteral("Group"));
}

// The handlers capture this, so they are good only while the page stays alive at the same address;
// the class forbids copying for its part.
void EditPage::bindEvents()
{
    StringGrid.setColumnWidths(QStringLiteral("50%,50%"));
    NameEdit.onTextChange = [this] { NameEdit_TextChange(); };
    NameEdit.onLostFocus = [this] { NameEdit_LostFocus(); };
    BodyMemo.onMouseDown = [this](int x, int y) { return BodyMemo_MouseDown(x, y); };
    BodyMemo.onGotFocus = [this] { BodyMemo_GotFocus(); };
    BodyMemo.onLostFocus = [this] { BodyMemo_LostFocus(); };
    BodyLabelCheckBox.onAction = [this] { BodyLabelCheckBox_Action(); };
    TagsBtn.onMouseDown = [this](int x, int y) { return m_tags.TagsBtn_MouseDown(x, y); };
    m_tags.TagPopup.onAction = [this](const QString &item) { m_tags.TagPopup_Action(item); };
    // The lambdas copy the pointer field instead of referring to the loop variable, which no
    // longer exists when a key arrives. StringGrid is a list box and is not among the fields
    // served here.
    for (platform::EditField *field : {&NameEdit, &BodyMemo, &KeywordMemo, &ConditionEdit, &IDEdit}) {
        field->onKeyDown = [this, field](const QString &key) { return ShortcutKeys(field, key); };
        field->onEditRefused = [field] { refuseEdit(*field); };
    }
    // A click gives the outline the focus, so forward delete can tell it from the fields.
    TopicView.setTakesFocus(true);
    // The outline draws on any page. Loading the clicked topic put the focus in its title;
    // the outline takes it back, so the keys typed next (Delete) act on the outline.
    bindViewCanvas<TTreeView>(
        TopicView, TopicScrollBar, [this] { return fTopicTreeView.get(); }, [] { return true; },
        [this] { TopicView.setFocus(); });
}

bool EditPage::pageShows() const { return m_panel.value() == kEditPage; }

void EditPage::bindOutline()
{
    fTopicTreeView->Init(&TopicView, &TopicScrollBar);
    // layout and setTextFont test this flag before they call AdjustSize, so it is set only once
    // Init has given the tree its canvas and scroll bar.
    m_outlineBound = true;
}

// The leading :: is needed because the member of the same name hides the free function inside the
// class.
void EditPage::prepareLinkGrid() { ::prepareLinkGrid(StringGrid, kLinkGridRows); }

void EditPage::LoadTopic()
{
    if (!fTopicTreeView || fTopicTreeView->fSelected == 0 || !m_host.topicChangeEnabled())
        return;
    const std::int32_t n = m_host.SelectedTopicIndex();
    if (n <= 0 || n > m_doc.fTopicCount)
        return;
    // Lives to the end of the function, so the title that load puts in the field is not passed on
    // by NameEdit_TextChange as if it had been typed.
    TopicEditor::FillingEditor filling(m_editor);
    NameEdit.setFocus();
    // Read-only is lifted before the topic is loaded. Passing true also leaves the fields'
    // contents alone, where false would empty them.
    SetEditState(true);
    m_editor.load(n);
}

void EditPage::SaveTopic()
{
    if (!fTopicTreeView || fTopicTreeView->fSelected == 0 || !m_host.topicChangeEnabled())
        return;
    const std::int32_t selected = fTopicTreeView->fSelected;
    // The selection is a row number, and a row past the end of the list would make the lookup
    // below read outside it.
    if (selected >= std::int32_t(fTopicTreeView->fList.size()))
        return;
    // The topic comes from the outline's own list and not from SelectedTopicIndex, which answers
    // for the Contents tree while that page shows. The fields belong to the outline's topic, so
    // that is the slot to store into.
    const std::int32_t n = fTopicTreeView->fList[std::size_t(selected)];
    if (n <= 0 || n > m_doc.fTopicCount)
        return;
    m_editor.store(n);
}

// Passing false also empties the editor, so unsaved text has to be stored first. With three topics
// and none selected, for example, Move and Delete are disabled while Group and palette tool 5 stay
// enabled, since those two depend only on topics existing.
void EditPage::SetEditState(bool editable)
{
    m_editor.setReadOnly(!editable);
    if (!editable)
        m_editor.empty();

    const bool topicsExist = m_doc.fTopicCount > 0;
    const bool bodyOnly = BodyLabelCheckBox.value();
    MoveBtn.setEnabled(topicsExist && editable && !bodyOnly);
    GroupBtn.setEnabled(topicsExist);
    DeleteBtn.setEnabled(editable);
    DeleteBtn.setVisible(!bodyOnly);
    NewBtn.setVisible(!bodyOnly);

    EditPalette.setVisible(!bodyOnly);
    if (!bodyOnly) {
        for (std::int32_t tool = 1; tool <= 4; ++tool)
            EditPalette.SetEnable(tool, editable);
        EditPalette.SetEnable(5, topicsExist);
    }
    // Depends on the body's focus, which is why both body focus handlers set the flag first and
    // then come back here through showEditState.
    TagsBtn.setVisible(editable && fBodyHasFocus);
    StringGrid.setEnabled(editable);
    m_host.SetBtnState();
}

// The outline found no row for the title: the editor shows no topic.
void EditPage::EmptyTopicEditor() { m_editor.empty(); }

void EditPage::showEditState() { SetEditState(fTopicTreeView->fSelected != 0); }

std::int32_t EditPage::GetTopicIndex(const QString &title) const
{
    return m_doc.GetTopicIndex(title);
}

// The outline follows the title as it is typed; links naming the old title are renamed
// when the topic is stored.
void EditPage::NameEditChange()
{
    const std::int32_t t = m_host.SelectedTopicIndex();
    if (t == 0)
        return;
    // Only the title in the document changes at this point, so that the redraw below shows it; a
    // result of 0 above means there is no topic to name.
    m_doc.fTopicTitle[t] = NameEdit.text();
    fTopicTreeView->ForceRedraw();
}

// Tries numbers from 1 up and takes the first that no topic uses, so gaps are filled: with
// Untitled-1 and Untitled-3 present the result is Untitled-2. The yield lets other work proceed
// during a long search.
QString EditPage::GetUniqueTopicName()
{
    for (std::int32_t n = 1;; ++n) {
        const QString title = QStringLiteral("Untitled-") + QString::number(n);
        if (GetTopicIndex(title) == 0)
            return title;
        platform::yield();
    }
}

void EditPage::RebuildTree()
{
    m_outlineStale = false;
    // The former setting is put back at the end, not simply true, so a caller that had already
    // switched topic changes off finds them still off. While they are off, LoadTopic and SaveTopic
    // return at once.
    const bool enable = m_host.topicChangeEnabled();
    m_host.setTopicChangeEnabled(false);
    fTopicTreeView->RebuildTree();
    fTopicTreeView->ForceRedraw();
    m_host.setTopicChangeEnabled(enable);
}

void EditPage::outlineChanged()
{
    // Set before the page is tested, so a hidden page remembers that its list is out of date;
    // RebuildTree clears the mark.
    m_outlineStale = true;
    if (pageShows())
        ensureOutline();
}

void EditPage::ensureOutline()
{
    if (m_outlineStale)
        RebuildTree();
}

// By slot rather than by title: of two topics with one title, the one the command worked on
// stays selected.
void EditPage::selectOutlineTopic(std::int32_t t)
{
    TTreeView &outline = *fTopicTreeView;
    // Parents are opened before the rebuild because the list searched below is the one the rebuild
    // makes. The range test keeps a slot outside the document from reaching ExpandParentTopics.
    if (t >= 1 && t <= m_doc.fTopicCount)
        ExpandParentTopics(m_doc, t);
    RebuildTree();
    // The old row number means nothing in the new list. Clearing it first leaves 0, no selection,
    // when the loop finds no row for the topic.
    outline.fSelected = 0;
    for (std::int32_t r = 1; r <= outline.fCount; ++r) {
        if (outline.fList[static_cast<std::size_t>(r)] == t) {
            outline.fSelected = r;
            break;
        }
    }
    outline.ScrollIntoView();
    if (outline.fSelected != 0)
        LoadTopic();
    else
        EmptyTopicEditor();
    outline.ForceRedraw();
}

void EditPage::showOutline(const QString &title)
{
    RebuildTree();
    fTopicTreeView->SelectByTitle(title);
    EditPalette.setTop(m_panel.height() - 70);
}

bool EditPage::outlineHasFocus() const { return TopicView.hasFocus(); }

void EditPage::NameEdit_TextChange()
{
    if (!m_editor.filling())
        m_host.NameEditChange();
}

// A title left empty gets a free default one.
void EditPage::NameEdit_LostFocus()
{
    if (fTopicTreeView->fSelected != 0 && NameEdit.text().isEmpty()) {
        {
            // The guard covers only this block. The default title is set without the text handler
            // acting on it, and the host is then told exactly once, after the guard has ended.
            TopicEditor::FillingEditor filling(m_editor);
            NameEdit.setText(m_host.GetUniqueTopicName());
        }
        m_host.NameEditChange();
    }
}

// The second press of a double click anywhere in the body, with the caret inside an image,
// action, table or list tag, opens that tag's editor; the click then goes on as usual.
bool EditPage::BodyMemo_MouseDown(std::int32_t, std::int32_t)
{
    fBodyHasFocus = true;
    const std::int32_t now = platform::tickCount();
    const std::int32_t elapsed = platform::ticksBetween(fLastTickInBody, now);
    // Stored on every press, so the interval is measured from the press just before. With a limit
    // of 30 ticks, presses at 100, 120 and 140 make both the second and the third count as double.
    fLastTickInBody = now;
    if (elapsed < ViewConst::API_GetDblTime()) {
        std::int32_t kind = 0;
        if (m_tags.InsideImageActionTableTag(kind))
            m_tags.DoTagsCmd(tagCommandFor(kind));
    }
    return false;
}

void EditPage::BodyMemo_GotFocus()
{
    fBodyHasFocus = true;
    showEditState();
}

void EditPage::BodyMemo_LostFocus()
{
    fBodyHasFocus = false;
    showEditState();
}

// Nothing is stored here: layout and SetEditState read the box itself to decide which controls
// show.
void EditPage::BodyLabelCheckBox_Action() { m_host.FormResize(); }

// Enter is the page's New wherever its focus is, a text field included. Forward delete is
// its Delete only on the outline: in a field it deletes the character after the caret, as
// in every text field here. A field is read-only while no topic is selected, or while it
// shows only the start of a text too long for it; typing there says why, and so do Undo, Cut
// and Paste by their keys in the second.
bool EditPage::ShortcutKeys(platform::EditField *field, const QString &key)
{
    const char16_t c = key.isEmpty() ? 0 : key.at(0).unicode();
    if (pageShows() && c == kEnterKey) {
        m_host.NewBtnClick();
        return true;
    }
    if (pageShows() && c == kForwardDeleteKey && !field && outlineHasFocus()) {
        m_host.DeleteBtnClick();
        return true;
    }
    // Has to come before the read-only test: such a field is read-only too, and the branch below
    // would replace its long text with an empty one. Keys that change nothing are left to the
    // field.
    if (field && field->showsPart()) {
        if (!editsText(c))
            return false;
        refuseEdit(*field);
        return true;
    }
    if (field && field->isReadOnly()) {
        field->setText(QString());
        GeneralConst::gConflictType = kNoTopicSelected;
        GeneralLib::PoseInfoDialog();
    }
    return false;
}

QString EditPage::shownTitle() const { return NameEdit.text(); }

void EditPage::printBody() { GeneralLib::PrintMemo(BodyMemo); }

void EditPage::setTextFont(const QString &family, std::int32_t size)
{
    if (pageShows() && m_outlineBound)
        fTopicTreeView->AdjustSize();
    for (platform::Control *c :
         std::initializer_list<platform::Control *>{&BodyMemo, &StringGrid, &KeywordMemo, &NameEdit, &IDEdit})
        c->setTextFont(family, size);
}

// Heights and tops are measured from the page's bottom edge, widths from its right. On a page 700
// wide, a title field at left 222 becomes 471 wide and ends at 693, 7 short of the edge.
void EditPage::layout(int pw, int ph)
{
    TopicView.setHeight(ph);
    TopicScrollBar.setHeight(ph);
    NameEdit.setWidth(pw - NameEdit.left() - 7);
    ConditionEdit.setWidth(pw - ConditionEdit.left() - 40);
    TagsBtn.setLeft(pw - 29);
    BodyMemo.setWidth(pw - BodyMemo.left() - 7);
    StringGrid.setWidth(pw - StringGrid.left() - 7);
    EditSplitter.setTop(ph / 2 + 16);

    const bool bodyOnly = BodyLabelCheckBox.value();
    for (platform::Control *c : std::initializer_list<platform::Control *>{
             &LinksLabel, &StringGrid, &KeywordsLabel, &KeywordMemo, &EditPalette, &IDLabel, &IDEdit, &NewBtn,
             &DeleteBtn, &MoveBtn, &GroupBtn})
        c->setVisible(!bodyOnly);

    LinksLabel.setTop(ph - 192);
    StringGrid.setTop(ph - 172);
    KeywordsLabel.setTop(ph - 80);
    KeywordMemo.setTop(ph - 62);
    EditPalette.setTop(ph - 70);
    IDLabel.setTop(ph - 40);
    IDEdit.setTop(ph - 41);
    for (platform::PushButton *b : {&NewBtn, &DeleteBtn, &MoveBtn, &GroupBtn})
        b->setTop(ph - 13);
    // Needs the splitter and the index words field at their current left edges, and sets the lower
    // right controls from them.
    placeLowerRight(pw);

    // With the body at top 90 and a page height of 500, the body is 210 high and ends at 300, just
    // above the links label at 308. In body-only mode it is 418 high, taking the room of the
    // hidden controls.
    BodyMemo.setHeight(bodyOnly ? ph - BodyMemo.top() + 8 : ph - BodyMemo.top() - 200);
    if (m_outlineBound)
        fTopicTreeView->AdjustSize();
}

// Fields whose width layout stretches go through shiftBy, the labels and the index words through
// moveBy. The tags button is left out because layout places it from the right edge. The splitter
// and the index words must move before placeLowerRight, which reads their positions.
void EditPage::AdjustTopicSlider(std::int32_t d)
{
    moveBy(EditSplitter, d);
    TopicView.setWidth(TopicView.width() + d);
    moveBy(TopicScrollBar, d);
    moveBy(NameLabel, d);
    shiftBy(NameEdit, d);
    moveBy(ConditionLabel, d);
    shiftBy(ConditionEdit, d);
    moveBy(BodyLabelCheckBox, d);
    shiftBy(BodyMemo, d);
    moveBy(LinksLabel, d);
    shiftBy(StringGrid, d);
    moveBy(KeywordsLabel, d);
    moveBy(KeywordMemo, d);
    placeLowerRight(m_panel.width());
    m_window.redraw();
}

void EditPage::placeLowerRight(int pw)
{
    struct Designed
    {
        platform::Control *control;
        int left;
    };
    const Designed block[] = {{&EditPalette, 454}, {&IDLabel, 431}, {&IDEdit, 454}, {&NewBtn, 454},
                              {&DeleteBtn, 512},   {&MoveBtn, 578},  {&GroupBtn, 637}};
    constexpr int kDesignedSplit = 169;
    constexpr int kDesignedRight = 693; // of the ID field and the Group button
    constexpr int kRightMargin = 7;     // as the stretching fields keep
    constexpr int kKeywordWidth = 242;
    constexpr int kKeywordGap = 9; // between the index words and the ID label
    // Positions are worked out from the designed ones each time, so repeated calls do not add up.
    // With the splitter at 209 the split is 40; on a page 700 wide, over is 693 + 40 + 7 - 700 =
    // 40, and the controls stay at their designed places. At 740 wide, over is 0 and they move the
    // full 40.
    const int split = EditSplitter.left() - kDesignedSplit;
    const int over = std::max(0, kDesignedRight + split + kRightMargin - pw);
    for (const Designed &d : block)
        d.control->setLeft(d.left + split - over);
    // Comes after the loop because it uses the ID label's new place. In the 700 wide example the
    // label is at 431 and the field at 220, giving 202; the clamp stops at 242 and never goes
    // below 0.
    KeywordMemo.setWidth(std::clamp(IDLabel.left() - kKeywordGap - KeywordMemo.left(), 0, kKeywordWidth));
}

platform::Control &EditPage::splitterPane() { return TopicView; }
