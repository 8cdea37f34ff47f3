/*
 * Runs a modal dialog that edits an action tag: its display text in one field, its action picked
 * from a pop-up of titled slots. RunActionReference splits the tag text, fills the pop-up before
 * selecting a row, then waits in the modal run. The OK and Cancel buttons just record their name
 * and hide the window, and that name decides whether s is rewritten. Slot numbers, carried as row
 * tags, tie the rows to the document, because untitled slots make row and slot numbers drift
 * apart.
 */
#include "actions/action_defn_dlg.h"

#include "actions/action_list_dlg.h"
#include "actions/action_list_opener.h"
#include "actions/action_tag_text.h"
#include "document/help_document.h"
#include "platform/modal.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>

namespace {

template <class T>
T &defnControl(platform::Window &w, const char *name, int left, int top, int width, int height)
{
    auto &c = w.add<T>(QString::fromLatin1(name), left, top, width, height);
    c.setTextFont(QStringLiteral("System"), 12);
    return c;
}

// A titled slot of the document's actions.
bool isAction(const HelpDocument &doc, std::int32_t n)
{
    // The range test comes first, so a tag number of 0 or one past the count never indexes
    // fActionTitle; the clamp keeps that true even for a stored count above MaxAction.
    return n >= 1 && n <= std::clamp(doc.fActionCount, 0, ActionSlots::MaxAction) && !doc.fActionTitle[n].isEmpty();
}

} // namespace

ActionDefnDlg::ActionDefnDlg(HelpDocument &doc, ActionListOpener &opener)
    : platform::Window(Frame::MovableModal, QStringLiteral("Action Definition"), 444, 120),
      StaticText1(defnControl<platform::StaticText>(*this, "StaticText1", 20, 14, 44, 20)),
      TextEdit(defnControl<platform::EditField>(*this, "TextEdit", 68, 13, 358, 22)),
      StaticText2(defnControl<platform::StaticText>(*this, "StaticText2", 20, 46, 44, 20)),
      ActionPopup(defnControl<platform::PopupMenu>(*this, "ActionPopup", 68, 47, 358, 20)),
      ActionListBtn(defnControl<platform::PushButton>(*this, "ActionListBtn", 20, 79, 80, 20)),
      CancelBtn(defnControl<platform::PushButton>(*this, "CancelBtn", 276, 79, 69, 20)),
      OKBtn(defnControl<platform::PushButton>(*this, "OKBtn", 357, 79, 69, 20)),
      m_doc(doc),
      fHelpForm(opener)
{
    CreateControls();
}

void ActionDefnDlg::CreateControls()
{
    StaticText1.setText(QStringLiteral("Text:"));
    StaticText2.setText(QStringLiteral("Action:"));
    ActionListBtn.setCaption(QStringLiteral("Action List"));
    CancelBtn.setCaption(QStringLiteral("Cancel"));
    CancelBtn.setCancel(true);
    OKBtn.setCaption(QStringLiteral("OK"));
    OKBtn.setDefault(true);
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    ActionListBtn.onAction = [this] { ActionListBtn_Action(); };
}

void ActionDefnDlg::OKBtn_Action()
{
    fBtnName = QStringLiteral("OKBtn");
    hide();
}

void ActionDefnDlg::CancelBtn_Action()
{
    fBtnName = QStringLiteral("CancelBtn");
    hide();
}

void ActionDefnDlg::ActionListBtn_Action() { ActionListBtnClick(); }

void ActionDefnDlg::fillActionPopup()
{
    ActionPopup.deleteAllRows();
    const std::int32_t count = std::clamp(m_doc.fActionCount, 0, ActionSlots::MaxAction);
    for (std::int32_t n = 1; n <= count; ++n) {
        // With titles in slots 1 and 3 only, rows 0 and 1 get the tags 1 and 3, so a row index
        // cannot stand in for a slot.
        if (!m_doc.fActionTitle[n].isEmpty()) {
            ActionPopup.addRow(m_doc.fActionTitle[n]);
            ActionPopup.setRowTag(ActionPopup.listCount() - 1, n);
        }
        platform::yield();
    }
}

void ActionDefnDlg::selectSlot(std::int32_t slot)
{
    for (int row = 0; row < ActionPopup.listCount(); ++row) {
        if (slot != 0 && ActionPopup.rowTag(row).toInt() == slot) {
            ActionPopup.setListIndex(row);
            return;
        }
    }
    ActionPopup.setListIndex(-1);
}

std::int32_t ActionDefnDlg::selectedSlot() const
{
    const int row = ActionPopup.listIndex();
    return row < 0 ? 0 : ActionPopup.rowTag(row).toInt();
}

void ActionDefnDlg::ActionListBtnClick()
{
    const int row = ActionPopup.listIndex();
    QString title = row < 0 ? QString() : ActionPopup.list(row);
    std::int32_t slot = selectedSlot();
    fHelpForm.openActionList(title, slot);
    // The visit can add, retitle or delete actions, so the rows are rebuilt and the slot is tested
    // afresh; a slot that lost its title there ends with no row selected.
    fillActionPopup();
    selectSlot(isAction(m_doc, slot) ? slot : 0);
}

bool RunActionReference(HelpDocument &doc, ActionListOpener &opener, QString &s)
{
    const ActionTagText tag = ReadActionTagText(s);
    ActionDefnDlg dialog(doc, opener);
    dialog.TextEdit.setText(tag.display);
    dialog.fillActionPopup();
    dialog.selectSlot(isAction(doc, tag.number) ? tag.number : 0);
    platform::runModal(dialog);
    // If neither button was used, fBtnName is still empty, which counts as Cancel and leaves s
    // alone.
    if (!platform::equalsIgnoringCase(dialog.fBtnName, QLatin1String("OKBtn")))
        return false;
    // With no row selected, the number written is 0.
    s = WriteActionTagText(dialog.TextEdit.text(), dialog.selectedSlot());
    return true;
}
