#include "app/veltorine_form.h"

#include "app/topic_slots.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "platform/yield.h"
#include "view/tree_view.h"

#include <algorithm>

namespace {

constexpr std::int32_t kConfirmDelete = 10004;

void reportTooManyTopics()
{
    GeneralConst::gErrorString = QStringLiteral("TOO MANY TOPICS.  The document holds at most %1 topics.")
                                     .arg(HelpDocument::MaxTopics);
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseConflictDialog();
    GeneralConst::gConflictType = 0;
}

} // namespace

// The new topic goes right behind the selected one at its level, so the selected topic's
// children become the new topic's; without a selection it is appended at the top level.
void VeltorineForm::NewBtnClick()
{
    NewBtn.setDefault(false);
    SaveTopic();
    if (m_doc->fTopicCount >= HelpDocument::MaxTopics) {
        reportTooManyTopics();
        return;
    }
    // Named before the list grows: the slot it takes may still hold a removed topic's title.
    const QString title = GetUniqueTopicName();
    const platform::NoYieldScope atomic;
    const std::int32_t s = SelectedTopicIndex();
    const std::int32_t slot = s == 0 ? m_doc->fTopicCount + 1 : s + 1;
    insertTopic(*m_doc, slot, s == 0 ? 0 : m_doc->fTopicLevel[s], title);
    selectOutlineTopic(slot);
    NameEdit.setFocus();
    NameEdit.setSelStart(0);
    NameEdit.setSelLength(static_cast<int>(NameEdit.text().size()));
}

// The question looks at the Body field, not at the stored body: the group delete empties
// the field to delete without asking. The topic is not stored first: its unsaved edits go
// with it.
void VeltorineForm::DeleteBtnClick()
{
    TTreeView &outline = *fTopicTreeView;
    if (outline.fSelected != 0 && (BodyMemo.text().isEmpty() || ViewConst::YesNoDialog(kConfirmDelete))) {
        const platform::NoYieldScope atomic;
        const std::int32_t i = SelectedTopicIndex();
        const std::int32_t row = outline.fSelected;
        outline.fSelected = 0;
        if (i != 0)
            removeTopic(*m_doc, i);
        RebuildTree(outline);
        SetEditState(false);
        outline.fSelected = std::min(row, outline.fCount);
        LoadTopic();
        outline.ForceRedraw();
    }
    NewBtn.setDefault(true);
    if (!BodyLabelCheckBox.value())
        NewBtn.setFocus();
}

// The outline follows the title as it is typed; links naming the old title are renamed
// when the topic is stored.
void VeltorineForm::NameEditChange()
{
    const std::int32_t t = SelectedTopicIndex();
    if (t == 0)
        return;
    m_doc->fTopicTitle[t] = NameEdit.text();
    fTopicTreeView->ForceRedraw();
}

QString VeltorineForm::GetUniqueTopicName()
{
    for (std::int32_t n = 1;; ++n) {
        const QString title = QStringLiteral("Untitled-") + QString::number(n);
        if (GetTopicIndex(title) == 0)
            return title;
        platform::yield();
    }
}
