#include "app/outline_commands.h"

#include "app/default_topic_id.h"
#include "app/edit_page.h"
#include "app/move_topic_dlg.h"
#include "app/outline_subtree.h"
#include "app/topic_levels.h"
#include "app/topic_move.h"
#include "app/topic_slots.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/list_sorting.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "platform/push_button.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/tree_view.h"

#include <algorithm>

namespace {

constexpr std::int32_t kConfirmDelete = 10004;
constexpr std::int32_t kCannotMoveTopics = 332;
constexpr std::int32_t kCreateDefaultIDs = 10018;

void reportTooManyTopics()
{
    GeneralConst::gErrorString = QStringLiteral("TOO MANY TOPICS.  The document holds at most %1 topics.")
                                     .arg(HelpDocument::MaxTopics);
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseConflictDialog();
    GeneralConst::gConflictType = 0;
}

} // namespace

OutlineCommands::OutlineCommands(EditPage &page, platform::PushButton &newBtn, platform::EditField &title,
                                 platform::CheckBox &bodyOnly)
    : m_page(page), m_newBtn(newBtn), m_title(title), m_bodyOnly(bodyOnly)
{
}

// The new topic goes right behind the selected one at its level, so the selected topic's
// children become the new topic's; without a selection it is appended at the top level.
void OutlineCommands::NewBtnClick()
{
    HelpDocument &doc = m_page.doc();
    m_newBtn.setDefault(false);
    m_page.SaveTopic();
    if (doc.fTopicCount >= HelpDocument::MaxTopics) {
        reportTooManyTopics();
        return;
    }
    // Named before the list grows: the slot it takes may still hold a removed topic's title.
    const QString title = m_page.host().GetUniqueTopicName();
    const platform::NoYieldScope atomic;
    const std::int32_t s = m_page.host().SelectedTopicIndex();
    const std::int32_t slot = s == 0 ? doc.fTopicCount + 1 : s + 1;
    insertTopic(doc, slot, s == 0 ? 0 : doc.fTopicLevel[s], title);
    m_page.selectOutlineTopic(slot);
    m_title.setFocus();
    m_title.setSelStart(0);
    m_title.setSelLength(static_cast<int>(m_title.text().size()));
}

// The question looks at the Body field, not at the stored body: the group delete empties
// the field to delete without asking. The topic is not stored first: its unsaved edits go
// with it.
void OutlineCommands::DeleteBtnClick()
{
    TTreeView &outline = *m_page.fTopicTreeView;
    if (outline.fSelected != 0 && (m_page.editor().body().isEmpty() || ViewConst::YesNoDialog(kConfirmDelete))) {
        const platform::NoYieldScope atomic;
        const std::int32_t i = m_page.host().SelectedTopicIndex();
        const std::int32_t row = outline.fSelected;
        outline.fSelected = 0;
        if (i != 0)
            removeTopic(m_page.doc(), i);
        m_page.RebuildTree();
        m_page.SetEditState(false);
        outline.fSelected = std::min(row, outline.fCount);
        m_page.LoadTopic();
        outline.ForceRedraw();
    }
    m_newBtn.setDefault(true);
    if (!m_bodyOnly.value())
        m_newBtn.setFocus();
}

// The edit palette's Left, Right, Down and Up: the edited topic is stored, the step is
// taken on the selected topic, and the outline is rebuilt with that topic still selected
// where it now stands. A step that does not apply changes nothing else.
void OutlineCommands::runLevelCommand(std::int32_t (*step)(HelpDocument &, std::int32_t))
{
    m_page.SaveTopic();
    // An exchange passes through the scratch slot: no event may store into the slots midway.
    const platform::NoYieldScope atomic;
    const std::int32_t now = step(m_page.doc(), m_page.host().SelectedTopicIndex());
    if (now != 0)
        m_page.selectOutlineTopic(now);
}

void OutlineCommands::LeftBtnClick() { runLevelCommand(&outdentTopic); }
void OutlineCommands::RightBtnClick() { runLevelCommand(&indentTopic); }
void OutlineCommands::DownBtnClick() { runLevelCommand(&moveTopicDown); }
void OutlineCommands::UpBtnClick() { runLevelCommand(&moveTopicUp); }

// The dialog's subtree box and level buttons keep what the author chose last time; the
// order and both lists are set anew, each list on the selected topic.
void OutlineCommands::MoveBtnClick()
{
    HelpDocument &doc = m_page.doc();
    EditPageHost &host = m_page.host();
    m_page.SaveTopic();
    const std::int32_t selected = host.SelectedTopicIndex();
    const QString title = selected == 0 ? QString() : doc.fTopicTitle[selected];

    MoveTopicDlg &dialog = host.moveTopicDlg();
    dialog.NaturalBtn.setValue(doc.fNaturalTopicOrder);
    dialog.AlphabeticalBtn.setValue(!doc.fNaturalTopicOrder);
    dialog.NaturalOrder();
    if (!doc.fNaturalTopicOrder)
        dialog.AlphabeticalOrder();
    dialog.FromPopup.setListIndex(ViewConst::IndexOfPopup(dialog.FromPopup, title));
    dialog.ToPopup.setListIndex(ViewConst::IndexOfPopup(dialog.ToPopup, title));
    dialog.setMenuBarVisible(true);
    dialog.fBtnName.clear();
    platform::runModal(dialog);
    if (!platform::equalsIgnoringCase(dialog.fBtnName, QLatin1String("OKBtn")))
        return;

    const std::int32_t offset = dialog.levelOffset();
    const std::int32_t from = m_page.GetTopicIndex(dialog.FromPopup.text());
    const std::int32_t to = m_page.GetTopicIndex(dialog.ToPopup.text());
    const std::int32_t children = dialog.MoveSubtreeCheckBox.value() ? CountMyChildren(doc, from) : 0;

    const platform::NoYieldScope atomic;
    const bool enable = host.topicChangeEnabled();
    host.setTopicChangeEnabled(false);
    const TopicMoveResult result = moveTopics(doc, from, to, children, offset);
    host.setTopicChangeEnabled(enable);
    if (result == TopicMoveResult::IntoItself) {
        GeneralConst::gConflictType = kCannotMoveTopics;
        GeneralLib::PoseConflictDialog();
        GeneralConst::gConflictType = 0;
        return;
    }
    if (result == TopicMoveResult::Moved)
        m_page.selectOutlineTopic(selected == 0 ? 0 : slotAfterMove(selected, from, to, children));
}

void OutlineCommands::DefaultIDBtnClick()
{
    if (!ViewConst::YesNoDialog(kCreateDefaultIDs))
        return;
    HelpDocument &doc = m_page.doc();
    // An ID just typed for the topic being edited is its ID: stored first, it is kept.
    m_page.SaveTopic();
    const std::int32_t edited = m_page.host().SelectedTopicIndex();
    for (std::int32_t t = 1; t <= std::min(doc.fTopicCount, HelpDocument::MaxTopics); ++t) {
        if (doc.fTopicID[t].isEmpty()) {
            const QString id = IDforTitle(doc.fTopicTitle[t]);
            if (t == edited)
                m_page.editor().setId(id);
            else
                doc.fTopicID[t] = id;
        }
        platform::yield();
    }
}
