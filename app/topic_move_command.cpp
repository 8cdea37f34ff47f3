/*
 * Carries the move command from click to result. MoveBtnClick saves the topic, fills the one
 * reused dialog from the document, runs it modally and turns its answers into the slots, child
 * count and level offset that moveTopics takes. It then reports a refused move or selects the same
 * topic at its new slot.
 */
#include "app/veltorine_form.h"

#include "app/move_topic_dlg.h"
#include "app/outline_subtree.h"
#include "app/topic_move.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/list_sorting.h"
#include "foundation/report_boxes.h"
#include "platform/modal.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

namespace {

constexpr std::int32_t kCannotMoveTopics = 332;

} // namespace

MoveTopicDlg &VeltorineForm::moveTopicDlg()
{
    if (!m_moveTopicDlg)
        m_moveTopicDlg = std::make_unique<MoveTopicDlg>(*m_doc);
    return *m_moveTopicDlg;
}

// The dialog's subtree box and level buttons keep what the author chose last time; the
// order and both lists are set anew, each list on the selected topic.
void VeltorineForm::MoveBtnClick()
{
    SaveTopic();
    const std::int32_t selected = SelectedTopicIndex();
    const QString title = selected == 0 ? QString() : m_doc->fTopicTitle[selected];

    MoveTopicDlg &dialog = moveTopicDlg();
    dialog.NaturalBtn.setValue(m_doc->fNaturalTopicOrder);
    dialog.AlphabeticalBtn.setValue(!m_doc->fNaturalTopicOrder);
    dialog.NaturalOrder();
    if (!m_doc->fNaturalTopicOrder)
        dialog.AlphabeticalOrder();
    dialog.FromPopup.setListIndex(ViewConst::IndexOfPopup(dialog.FromPopup, title));
    dialog.ToPopup.setListIndex(ViewConst::IndexOfPopup(dialog.ToPopup, title));
    dialog.setMenuBarVisible(true);
    // The dialog object outlives each run, so an OKBtn left from last time would make a cancelled
    // run look confirmed.
    dialog.fBtnName.clear();
    platform::runModal(dialog);
    if (!platform::equalsIgnoringCase(dialog.fBtnName, QLatin1String("OKBtn")))
        return;

    const std::int32_t offset = dialog.levelOffset();
    const std::int32_t from = GetTopicIndex(dialog.FromPopup.text());
    const std::int32_t to = GetTopicIndex(dialog.ToPopup.text());
    const std::int32_t children = dialog.MoveSubtreeCheckBox.value() ? CountMyChildren(*m_doc, from) : 0;

    const platform::NoYieldScope atomic;
    const bool enable = fEnableChangeTopic;
    // Off only for the move; the earlier value is put back afterwards, so a caller that had it off
    // keeps it off.
    fEnableChangeTopic = false;
    const TopicMoveResult result = moveTopics(*m_doc, from, to, children, offset);
    fEnableChangeTopic = enable;
    if (result == TopicMoveResult::IntoItself) {
        GeneralConst::gConflictType = kCannotMoveTopics;
        GeneralLib::PoseConflictDialog();
        GeneralConst::gConflictType = 0;
        return;
    }
    // NoTopic ends here without a message. With from 2, to 6 and one child, topics 2 and 3 land at
    // 4 and 5, so a selected 2 becomes 4.
    if (result == TopicMoveResult::Moved)
        selectOutlineTopic(selected == 0 ? 0 : slotAfterMove(selected, from, to, children));
}
