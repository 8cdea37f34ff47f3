/*
 * Lists the document's titled actions and lets the user add, edit and delete them in place. Draw
 * fills the rows and tags each with its slot, and SelectedID turns the current row back into a
 * slot for the buttons. Edits pass through one ActionDlg, created on first use and reused, which
 * editSlot loads from the document and copies back after OK. Slots are not moved when others are
 * deleted, so the numbers held by action tags stay valid. Done trims the count, and RunActionList
 * then reports the selection to its caller.
 */
#include "actions/action_list_dlg.h"

#include "actions/action_dlg.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/list_sorting.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "foundation/text_helpers.h"
#include "platform/modal.h"
#include "platform/yield.h"

#include <algorithm>

namespace {

constexpr std::int32_t kDeleteQuestion = 10023;
// A carriage return is the line separator expected in the editor's text.
const QString kLineBreak = QString(QChar(13));
const QString kBar = QStringLiteral("|");

template <class T>
T &listControl(platform::Window &w, const char *name, int left, int top, int width, int height)
{
    return w.add<T>(QString::fromLatin1(name), left, top, width, height);
}

std::int32_t usedCount(const HelpDocument &doc) { return std::clamp(doc.fActionCount, 0, ActionSlots::MaxAction); }

// Field 1 in the editor: only a Message keeps its lines joined by "|", so only there do they
// become line breaks; any other kind shows its text as stored.
QString field1ForEditor(const QString &stored, std::int32_t kind)
{
    return kind == ActionKind::Message ? ViewConst::ReplaceCh1WithCh2(stored, kBar, kLineBreak) : stored;
}

// Field 1 back from the editor: a Message joins its lines with "|", any other kind keeps
// the first line.
QString field1FromEditor(const QString &typed, std::int32_t kind)
{
    // A message typed as two lines, "a" and "b", is stored as "a|b"; the same text for a URL is
    // stored as "a".
    if (kind == ActionKind::Message)
        return ViewConst::ReplaceCh1WithCh2(typed, kLineBreak, kBar);
    const qsizetype brk = typed.indexOf(kLineBreak);
    return brk < 0 ? typed : typed.left(brk);
}

} // namespace

ActionListDlg::ActionListDlg(HelpDocument &doc)
    : platform::Window(Frame::MovableModal, QStringLiteral("Action List"), 528, 348),
      List(listControl<platform::ListBox>(*this, "List", 20, 20, 390, 308)),
      AddBtn(listControl<platform::PushButton>(*this, "AddBtn", 430, 20, 80, 20)),
      EditBtn(listControl<platform::PushButton>(*this, "EditBtn", 430, 52, 80, 20)),
      DeleteBtn(listControl<platform::PushButton>(*this, "DeleteBtn", 430, 84, 80, 20)),
      DoneBtn(listControl<platform::PushButton>(*this, "DoneBtn", 430, 308, 80, 20)),
      StaticText1(listControl<platform::StaticText>(*this, "StaticText1", 425, 124, 95, 80)),
      m_doc(doc)
{
    CreateControls();
}

ActionListDlg::~ActionListDlg() = default;

void ActionListDlg::CreateControls()
{
    List.setMultipleSelection(true);
    List.setTextFont(QStringLiteral("System"), 12);
    AddBtn.setCaption(QStringLiteral("Add"));
    EditBtn.setCaption(QStringLiteral("Edit"));
    DeleteBtn.setCaption(QStringLiteral("Delete"));
    DoneBtn.setCaption(QStringLiteral("Done"));
    DoneBtn.setDefault(true);
    setEscapeCloses(&DoneBtn);
    StaticText1.setMultiline(true);
    StaticText1.setText(QStringLiteral("Use Shift or Cmd to select multiple items for delete."));

    List.onChange = [this] { EnableBtns(); };
    List.onDoubleClick = [this] {
        EnableBtns();
        EditBtnClick();
    };
    AddBtn.onAction = [this] { AddBtnClick(); };
    EditBtn.onAction = [this] { EditBtnClick(); };
    DeleteBtn.onAction = [this] { DeleteBtnClick(); };
    DoneBtn.onAction = [this] { DoneBtnClick(); };
}

// Creates the editor on first need, so a visit that edits nothing never builds it. Being reused,
// it still holds the previous action's values when editSlot starts.
ActionDlg &ActionListDlg::actionDlg()
{
    if (!m_editor)
        m_editor = std::make_unique<ActionDlg>(m_doc);
    return *m_editor;
}

void ActionListDlg::Draw()
{
    List.deleteAllRows();
    const std::int32_t count = usedCount(m_doc);
    for (std::int32_t n = 1; n <= count; ++n) {
        if (!m_doc.fActionTitle[n].isEmpty()) {
            List.addRow(m_doc.fActionTitle[n]);
            List.setRowTag(List.listCount() - 1, n);
        }
        platform::yield();
    }
}

// The slot is tried first because titles may repeat. The title decides only when slot is 0 or less
// or has no row.
void ActionListDlg::SelectAction(const QString &title, std::int32_t slot)
{
    if (slot > 0) {
        for (int row = 0; row < List.listCount(); ++row) {
            if (List.rowTag(row).toInt() == slot) {
                List.setListIndex(row);
                return;
            }
        }
    }
    List.setListIndex(ViewConst::IndexOfListBox(&List, title));
}

std::int32_t ActionListDlg::SelectedID() const
{
    const int row = List.listIndex();
    if (row < 0)
        return 0;
    const std::int32_t n = List.rowTag(row).toInt();
    // Checks the tag against the current count, which Done may have lowered since the rows were
    // drawn.
    return n >= 1 && n <= usedCount(m_doc) ? n : 0;
}

void ActionListDlg::EnableBtns()
{
    const bool any = SelectedID() != 0;
    EditBtn.setEnabled(any);
    DeleteBtn.setEnabled(any);
}

// Reuses the lowest untitled slot before growing the count: with titles in 1 and 3 and a count of
// 3, the new action gets slot 2; with all three titled, it gets slot 4 and the count becomes 4.
void ActionListDlg::AddBtnClick()
{
    std::int32_t n = 0;
    const std::int32_t count = usedCount(m_doc);
    for (std::int32_t i = 1; i <= count && n == 0; ++i) {
        if (m_doc.fActionTitle[i].isEmpty())
            n = i;
        platform::yield();
    }
    if (n == 0) {
        if (count >= ActionSlots::MaxAction) {
            GeneralConst::gErrorString =
                QStringLiteral("TOO MANY ACTIONS.  The document holds at most 1000 actions.");
            GeneralConst::gConflictType = -1;
            GeneralLib::PoseInfoDialog();
            return;
        }
        m_doc.fActionCount = n = count + 1;
    }
    // The placeholder title must be set before Draw, which skips untitled slots and would give
    // SelectAction no row to find.
    m_doc.fActionTitle[n] = QStringLiteral("Untitled-") + QString::number(n);
    Draw();
    SelectAction(QString(), n);
    EnableBtns();
    EditBtnClick();
}

void ActionListDlg::EditBtnClick()
{
    const std::int32_t n = SelectedID();
    if (n != 0)
        editSlot(n);
}

void ActionListDlg::editSlot(std::int32_t n)
{
    using Variant = ActionDlg::Variant;
    ActionDlg &dlg = actionDlg();
    dlg.TitleEdit.setText(m_doc.fActionTitle[n]);
    dlg.TitleEdit.setSelStart(0);
    // Selects the whole title, so typing replaces it.
    dlg.TitleEdit.setSelLength(int(m_doc.fActionTitle[n].size()));
    dlg.setKind(Variant::MacOSX, m_doc.fActionMacOSXAction[n]);
    dlg.MacOSXEdit1.setText(field1ForEditor(m_doc.fActionMacOSXEdit1[n], m_doc.fActionMacOSXAction[n]));
    dlg.MacOSXEdit2.setText(m_doc.fActionMacOSXEdit2[n]);
    dlg.MacOSXEdit3.setText(m_doc.fActionMacOSXEdit3[n]);
    dlg.MacOSXEdit4.setText(m_doc.fActionMacOSXEdit4[n]);
    dlg.setKind(Variant::Windows, m_doc.fActionWindowsAction[n]);
    dlg.WindowsEdit1.setText(field1ForEditor(m_doc.fActionWindowsEdit1[n], m_doc.fActionWindowsAction[n]));
    dlg.WindowsEdit2.setText(m_doc.fActionWindowsEdit2[n]);
    dlg.WindowsEdit3.setText(m_doc.fActionWindowsEdit3[n]);
    dlg.WindowsEdit4.setText(m_doc.fActionWindowsEdit4[n]);
    dlg.TabPanel1.setValue(0);
    // The editor is reused, so a leftover "OKBtn" would make a run closed without a button count
    // as accepted.
    dlg.fBtnName.clear();

    const int row = List.listIndex();
    platform::runModal(dlg);
    if (dlg.fBtnName != QLatin1String("OKBtn"))
        return;

    m_doc.fActionTitle[n] = dlg.TitleEdit.text();
    // The kind is read before field 1, whose conversion depends on the new kind: a message changed
    // to a URL keeps its first line only. With no button on, the stored kind stays as it was.
    dlg.selectedKind(Variant::MacOSX, m_doc.fActionMacOSXAction[n]);
    m_doc.fActionMacOSXEdit1[n] = field1FromEditor(dlg.MacOSXEdit1.text(), m_doc.fActionMacOSXAction[n]);
    m_doc.fActionMacOSXEdit2[n] = dlg.MacOSXEdit2.text();
    m_doc.fActionMacOSXEdit3[n] = dlg.MacOSXEdit3.text();
    m_doc.fActionMacOSXEdit4[n] = dlg.MacOSXEdit4.text();
    dlg.selectedKind(Variant::Windows, m_doc.fActionWindowsAction[n]);
    m_doc.fActionWindowsEdit1[n] = field1FromEditor(dlg.WindowsEdit1.text(), m_doc.fActionWindowsAction[n]);
    m_doc.fActionWindowsEdit2[n] = dlg.WindowsEdit2.text();
    m_doc.fActionWindowsEdit3[n] = dlg.WindowsEdit3.text();
    m_doc.fActionWindowsEdit4[n] = dlg.WindowsEdit4.text();
    if (row >= 0)
        List.setCell(row, 0, m_doc.fActionTitle[n]);
}

void ActionListDlg::DeleteBtnClick()
{
    if (!ViewConst::YesNoDialog(kDeleteQuestion))
        return;
    // The selection is copied first because setListIndex in the loop changes it. The rows
    // themselves stay until Draw, so the copied indexes remain valid throughout.
    std::vector<int> rows = List.selectedRows();
    std::reverse(rows.begin(), rows.end());
    for (const int row : rows) {
        List.setListIndex(row);
        const std::int32_t n = SelectedID();
        if (n != 0)
            m_doc.InitAction(n);
        platform::yield();
    }
    List.setListIndex(-1);
    Draw();
    EnableBtns();
}

// Lowers the count to the last titled slot: titles in 1 and 3 with a count of 5 give 3, and no
// titles give 0. The gap at 2 stays, because closing it would renumber action 3.
void ActionListDlg::DoneBtnClick()
{
    std::int32_t last = 0;
    const std::int32_t count = usedCount(m_doc);
    for (std::int32_t n = 1; n <= count; ++n) {
        if (!m_doc.fActionTitle[n].isEmpty())
            last = n;
        platform::yield();
    }
    m_doc.fActionCount = last;
    hide();
}

void RunActionList(HelpDocument &doc, QString &title, std::int32_t &slot)
{
    ActionListDlg list(doc);
    list.Draw();
    list.SelectAction(title, slot);
    list.EnableBtns();
    platform::runModal(list);
    // The list is still alive after the modal run, so its selection can be read. With none, title
    // and slot keep the caller's values.
    const std::int32_t n = list.SelectedID();
    if (n != 0) {
        title = doc.fActionTitle[n];
        slot = n;
    }
}
