/*
 * Offers the same topic titles in two pop-ups, one for the topic to move and one for its
 * destination, and reorders both together when an order button is clicked. NaturalOrder reads the
 * titles from the document, while AlphabeticalOrder sorts the rows already listed, so after titles
 * have changed the first must run before the second. No topic is moved here: the opener reads the
 * controls, fBtnName and levelOffset once the dialog is hidden.
 */
#include "app/move_topic_dlg.h"

#include "app/level_buttons.h"
#include "document/help_document.h"
#include "foundation/list_sorting.h"
#include "platform/dialog_controls.h"
#include "platform/yield.h"

#include <algorithm>
#include <utility>

namespace {

// Needed after each refill or sort, when a row number may stand for a different title.
void selectTitle(platform::PopupMenu &popup, const QString &title)
{
    popup.setListIndex(ViewConst::IndexOfPopup(popup, title));
}

} // namespace

// Initialisation follows the header's declaration order, so GroupBox1 must stay declared before
// the seven level buttons, which take it as an argument.
MoveTopicDlg::MoveTopicDlg(HelpDocument &doc)
    : platform::Window(Frame::MovableModal, QStringLiteral("Move Topics"), 420, 230),
      StaticText1(platform::addLabel(*this, QStringLiteral("StaticText1"), QStringLiteral("From Topic:"), 20, 14, 75)),
      StaticText2(platform::addLabel(*this, QStringLiteral("StaticText2"), QStringLiteral("To Topic:"), 20, 39, 75)),
      FromPopup(add<platform::PopupMenu>(QStringLiteral("FromPopup"), 101, 14, 302, 20)),
      ToPopup(add<platform::PopupMenu>(QStringLiteral("ToPopup"), 101, 39, 302, 20)),
      StaticText3(platform::addLabel(*this, QStringLiteral("StaticText3"), QStringLiteral("Topic Selection Order:"), 101, 71, 134)),
      NaturalBtn(platform::captioned(add<platform::RadioButton>(QStringLiteral("NaturalBtn"), 239, 71, 68, 20),
                           QStringLiteral("Natural"))),
      AlphabeticalBtn(platform::captioned(add<platform::RadioButton>(QStringLiteral("AlphabeticalBtn"), 309, 71, 104, 20),
                                QStringLiteral("Alphabetical"))),
      MoveSubtreeCheckBox(platform::captioned(add<platform::CheckBox>(QStringLiteral("MoveSubtreeCheckBox"), 101, 95, 246, 20),
                                    QStringLiteral("Move Subtree Under From Topic"))),
      GroupBox1(platform::captioned(add<platform::GroupBox>(QStringLiteral("GroupBox1"), 20, 127, 383, 55),
                          QStringLiteral("Change Nesting Level"))),
      Minus3Btn(levelButton(*this, GroupBox1, "Minus3Btn", "-3", 27, 150)),
      Minus2Btn(levelButton(*this, GroupBox1, "Minus2Btn", "-2", 79, 150)),
      Minus1Btn(levelButton(*this, GroupBox1, "Minus1Btn", "-1", 131, 150)),
      ZeroBtn(levelButton(*this, GroupBox1, "ZeroBtn", "0", 183, 150)),
      Plus1Btn(levelButton(*this, GroupBox1, "Plus1Btn", "+1", 234, 150)),
      Plus2Btn(levelButton(*this, GroupBox1, "Plus2Btn", "+2", 286, 150)),
      Plus3Btn(levelButton(*this, GroupBox1, "Plus3Btn", "+3", 338, 150)),
      OKBtn(platform::captioned(add<platform::PushButton>(QStringLiteral("OKBtn"), 334, 194, 69, 20), QStringLiteral("OK"))),
      CancelBtn(platform::captioned(add<platform::PushButton>(QStringLiteral("CancelBtn"), 253, 194, 69, 20),
                          QStringLiteral("Cancel"))),
      m_doc(doc)
{
    // A first opening thus proposes no level change. The order buttons get no state here; the
    // opener sets them from the document.
    ZeroBtn.setValue(true);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    NaturalBtn.onAction = [this] { NaturalBtn_Action(); };
    AlphabeticalBtn.onAction = [this] { AlphabeticalBtn_Action(); };
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
}

void MoveTopicDlg::NaturalBtn_Action() { ChangeTopicOrder(); }
void MoveTopicDlg::AlphabeticalBtn_Action() { ChangeTopicOrder(); }

// The name stored is the one given at creation, "OKBtn", which the opener compares with. The
// opener clears fBtnName before each run, so a dialog closed without either button does not count
// as confirmed.
void MoveTopicDlg::OKBtn_Action()
{
    hide();
    fBtnName = OKBtn.name();
}

void MoveTopicDlg::CancelBtn_Action()
{
    hide();
    fBtnName = CancelBtn.name();
}

void MoveTopicDlg::NaturalOrder()
{
    // Both texts are taken before either list is emptied, since they are all that identifies the
    // two choices afterwards.
    const QString from = FromPopup.text();
    const QString to = ToPopup.text();
    FromPopup.deleteAllRows();
    ToPopup.deleteAllRows();
    // Keeps the slots read within 1 to MaxTopics; a count of -1 becomes 0 and both lists stay
    // empty.
    const std::int32_t last = std::clamp(m_doc.fTopicCount, 0, HelpDocument::MaxTopics);
    for (std::int32_t i = 1; i <= last; ++i) {
        FromPopup.addRow(m_doc.fTopicTitle[i]);
        ToPopup.addRow(m_doc.fTopicTitle[i]);
        platform::yield();
    }
    selectTitle(FromPopup, from);
    selectTitle(ToPopup, to);
}

void MoveTopicDlg::AlphabeticalOrder()
{
    // Each pop-up has its own choice to restore. With rows "Zoo", "Apple", From on "Zoo" and To on
    // "Apple", sorting gives "Apple", "Zoo": From ends on the second row and To on the first.
    for (platform::PopupMenu *popup : {&FromPopup, &ToPopup}) {
        const QString chosen = popup->text();
        GeneralLib::AlphabetizePopupList(*popup, false);
        selectTitle(*popup, chosen);
    }
}

void MoveTopicDlg::ChangeTopicOrder()
{
    // NaturalBtn alone decides; if it is off, the order is alphabetical.
    m_doc.fNaturalTopicOrder = NaturalBtn.value();
    if (m_doc.fNaturalTopicOrder)
        NaturalOrder();
    else
        AlphabeticalOrder();
}

int MoveTopicDlg::levelOffset() const
{
    // The buttons go in rising order, -3 first and +3 last. The value is worked out from them at
    // each call, so no copy can fall out of step.
    return levelOffsetOf({&Minus3Btn, &Minus2Btn, &Minus1Btn, &ZeroBtn, &Plus1Btn, &Plus2Btn, &Plus3Btn});
}
