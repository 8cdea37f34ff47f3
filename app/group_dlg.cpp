/*
 * Builds the group dialog and keeps what the author picks in it until the group command reads it.
 * The constructor binds every control reference while it adds the controls, then sets the defaults
 * and button handlers. NaturalOrder fills both pop-up menus from the document and may be called
 * again when the outline has changed. Pressing OK or Cancel records the button's name and hides
 * the window; no topic is changed here.
 */
#include "app/group_dlg.h"

#include "app/level_buttons.h"
#include "document/help_document.h"
#include "foundation/list_sorting.h"
#include "platform/yield.h"

#include <array>

namespace {

// Every control made through this helper is 20 high, so callers give only position and width. The
// type must offer setCaption, which is why the labels have a helper of their own.
template <class T>
T &groupDialogControl(platform::Window &w, const char *name, const char *caption, int left, int top, int width)
{
    T &control = w.add<T>(QString::fromLatin1(name), left, top, width, 20);
    control.setCaption(QString::fromLatin1(caption));
    return control;
}

// Labels share the left edge 15 and take their words through setText instead of a caption.
platform::StaticText &groupDialogLabel(platform::Window &w, const char *name, const char *text, int top, int width)
{
    auto &label = w.add<platform::StaticText>(QString::fromLatin1(name), 15, top, width, 20);
    label.setText(QString::fromLatin1(text));
    return label;
}

// Selects the row carrying the text again (the last such row), or none.
void reselectGroupRow(platform::PopupMenu &popup, const QString &text)
{
    popup.setListIndex(ViewConst::IndexOfPopup(popup, text));
}

} // namespace

// Controls are made in their tab order.
TGroupDlg::TGroupDlg(const HelpDocument &doc)
    : platform::Window(Frame::MovableModal, QStringLiteral("Group Commands"), 418, 299),
      StaticText1(groupDialogLabel(*this, "StaticText1", "Starting Topic:", 19, 92)),
      StaticText2(groupDialogLabel(*this, "StaticText2", "Ending Topic:", 44, 83)),
      FromPopup(add<platform::PopupMenu>(QStringLiteral("FromPopup"), 110, 19, 288, 20)),
      ToPopup(add<platform::PopupMenu>(QStringLiteral("ToPopup"), 110, 44, 288, 20)),
      AlphabetizeCheckBox(groupDialogControl<platform::CheckBox>(*this, "AlphabetizeCheckBox", "Alphabetize Topics", 15, 76, 176)),
      GroupBox1(add<platform::GroupBox>(QStringLiteral("GroupBox1"), 14, 192, 383, 55)),
      Minus3Btn(levelButton(*this, GroupBox1, "Minus3Btn", "-3", 21, 215)),
      Minus2Btn(levelButton(*this, GroupBox1, "Minus2Btn", "-2", 73, 215)),
      Minus1Btn(levelButton(*this, GroupBox1, "Minus1Btn", "-1", 125, 215)),
      ZeroBtn(levelButton(*this, GroupBox1, "ZeroBtn", "0", 177, 215)),
      Plus1Btn(levelButton(*this, GroupBox1, "Plus1Btn", "+1", 228, 215)),
      Plus2Btn(levelButton(*this, GroupBox1, "Plus2Btn", "+2", 280, 215)),
      Plus3Btn(levelButton(*this, GroupBox1, "Plus3Btn", "+3", 332, 215)),
      OKBtn(groupDialogControl<platform::PushButton>(*this, "OKBtn", "OK", 328, 259, 69)),
      CancelBtn(groupDialogControl<platform::PushButton>(*this, "CancelBtn", "Cancel", 247, 259, 69)),
      DeleteCheckBox(groupDialogControl<platform::CheckBox>(*this, "DeleteCheckBox", "Delete Topics", 15, 96, 140)),
      CopyTitleToIndexCheckBox(
          groupDialogControl<platform::CheckBox>(*this, "CopyTitleToIndexCheckBox", "Copy Title To Index", 254, 76, 151)),
      GenerateDefaultIDCheckBox(
          groupDialogControl<platform::CheckBox>(*this, "GenerateDefaultIDCheckBox", "Generate Default ID", 254, 96, 151)),
      MakeGlobalLinkForTopicTitleCheckBox(groupDialogControl<platform::CheckBox>(
          *this, "MakeGlobalLinkForTopicTitleCheckBox", "Make Global Link For Topic Title", 15, 118, 237)),
      LinkMatchingWordsThroughGlobalLinksCheckBox(groupDialogControl<platform::CheckBox>(
          *this, "LinkMatchingWordsThroughGlobalLinksCheckBox", "Link Matching Words Through Global Links", 15, 138, 352)),
      ListIDToDiskCheckBox(
          groupDialogControl<platform::CheckBox>(*this, "ListIDToDiskCheckBox", "List ID To Disk", 254, 118, 143)),
      LinkFirstOccurranceOnlyCheckBox(groupDialogControl<platform::CheckBox>(
          *this, "LinkFirstOccurranceOnlyCheckBox", "Link First Occurrance Only", 15, 160, 265)),
      m_doc(doc)
{
    // Runs last because it works through the references bound in the initializer list above.
    CreateControls();
}

void TGroupDlg::CreateControls()
{
    GroupBox1.setCaption(QStringLiteral("Change Nesting Level"));
    // With this button on from the start, levelOffset gives 0 and no level changes unless the
    // author picks another.
    ZeroBtn.setValue(true);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    // Both handlers capture this, so they are valid only as long as this dialog object exists.
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
}

void TGroupDlg::OKBtn_Action()
{
    // The name is stored before the window hides, so code that goes on once the dialog is gone
    // already finds the answer.
    fBtnName = QStringLiteral("OKBtn");
    hide();
}

void TGroupDlg::CancelBtn_Action()
{
    fBtnName = QStringLiteral("CancelBtn");
    hide();
}

void TGroupDlg::NaturalOrder()
{
    // The chosen titles are read before the rows are deleted, since the selection cannot be read
    // back from an emptied menu. Titles are kept instead of row numbers because a topic may have
    // moved to another row.
    const QString from = FromPopup.text();
    const QString to = ToPopup.text();
    FromPopup.deleteAllRows();
    ToPopup.deleteAllRows();
    // Topics are numbered from 1, and the count is capped at MaxTopics so that the loop stays
    // within the title table. Both menus get the same rows in the same order.
    for (std::int32_t i = 1; i <= std::min(m_doc.fTopicCount, HelpDocument::MaxTopics); ++i) {
        FromPopup.addRow(m_doc.fTopicTitle[i]);
        ToPopup.addRow(m_doc.fTopicTitle[i]);
        platform::yield();
    }
    // The search runs over the new rows, so it has to wait until the menus are filled.
    reselectGroupRow(FromPopup, from);
    reselectGroupRow(ToPopup, to);
}

std::int32_t TGroupDlg::levelOffset() const
{
    // The buttons are passed in the order of their offsets, -3 first and +3 last.
    return levelOffsetOf({&Minus3Btn, &Minus2Btn, &Minus1Btn, &ZeroBtn, &Plus1Btn, &Plus2Btn, &Plus3Btn});
}
