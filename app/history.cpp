#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/tree_view.h"

namespace {

constexpr std::int32_t kBackTool = 1;
constexpr std::int32_t kForwardTool = 2;

} // namespace

void VeltorineForm::AddTopicToHistory(THistoryRec &history, const QString &title, const QString &keyword)
{
    if (history.fEnabled) {
        if (history.fSelectedID >= THistoryRec::kMaxEntries) {
            // Full: the oldest entry makes room and the position stays on the last slot.
            for (std::int32_t n = 1; n < THistoryRec::kMaxEntries; ++n) {
                history.fTopics[n] = history.fTopics[n + 1];
                history.fKeywords[n] = history.fKeywords[n + 1];
                history.fFileName[n] = history.fFileName[n + 1];
                platform::yield();
            }
            history.fSelectedID = THistoryRec::kMaxEntries;
        } else {
            ++history.fSelectedID;
        }
        history.fCount = history.fSelectedID;
        history.fTopics[history.fCount] = title;
        history.fKeywords[history.fCount] = keyword;
        history.fFileName[history.fCount] = m_doc->fHelpFileName;
    }
    SetUpHistoryBtns(history);
}

void VeltorineForm::ClearHistory(THistoryRec &history)
{
    history.fEnabled = true;
    history.fSelectedID = 0;
    history.fCount = 0;
    if (history.fForContents) {
        m_contents->fContentsTreeView->fSelected = 0;
        m_contents->forgetShownTopic();
    } else {
        m_index->clearChoice();
    }
    const std::int32_t page = PageControl.value();
    if (page == 0 || page == 1)
        ShowContentsTopic(QString(), history.fForContents);
    SetUpHistoryBtns(history);
}

void VeltorineForm::SetUpHistoryBtns(THistoryRec &history)
{
    SpeedBtnPalette.SetEnable(kBackTool, history.fSelectedID > 1);
    SpeedBtnPalette.SetEnable(kForwardTool, history.fSelectedID < history.fCount);
}

void VeltorineForm::GoBackInHistory(THistoryRec &history) { stepInHistory(history, -1); }

void VeltorineForm::GoForwardInHistory(THistoryRec &history) { stepInHistory(history, 1); }

void VeltorineForm::BackBtnClick() { GoBackInHistory(PageControl.value() == 0 ? fContentsHistory : fIndexHistory); }

void VeltorineForm::ForwardBtnClick() { GoForwardInHistory(PageControl.value() == 0 ? fContentsHistory : fIndexHistory); }

void VeltorineForm::stepInHistory(THistoryRec &history, std::int32_t step)
{
    // The tools can show another history's state than the one the page steps in: a step
    // with no entry in its direction stays where it is.
    const std::int32_t from = history.fSelectedID;
    const std::int32_t to = from + step;
    if (to < 1 || to > history.fCount) {
        SetUpHistoryBtns(history);
        return;
    }
    history.fSelectedID = to;
    history.fEnabled = false;
    const QString title = history.fTopics[to];
    const QString file = history.fFileName[to];

    if (!platform::equalsIgnoringCase(file, m_doc->fHelpFileName)) {
        const bool onContents = PageControl.value() == 0;
        // A document gone since (reported with its path) or one that could not be written
        // first keeps the reader where they were.
        if (!m_owner->switchDocument(DocumentRoad::History, ViewConst::ChangeFileExt(file, QString()), QString())) {
            history.fSelectedID = from;
            SetUpHistoryBtns(history);
            history.fEnabled = true;
            return;
        }
        // The other document may show a topic of the same title: the entry's is shown anew.
        if (onContents)
            m_contents->forgetShownTopic();
        else
            m_index->forgetShownTopic();
    }

    if (history.fForContents) {
        m_contents->fContentsTreeView->SelectByTitle(title);
    } else {
        m_index->showHistoryEntry(history.fKeywords[to], title);
    }
    SetUpHistoryBtns(history);
    history.fEnabled = true;
}
