#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "foundation/list_sorting.h"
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
        fContentsTreeView->fSelected = 0;
        ContentsTitleLabel.setText(QString());
    } else {
        IndexTreeView.setListIndex(-1);
        IndexTitleLabel.setText(QString());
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
        platform::StaticText &shownLabel = PageControl.value() == 0 ? ContentsTitleLabel : IndexTitleLabel;
        // A document gone since (reported with its path) or one that could not be written
        // first keeps the reader where they were.
        if (!m_owner->switchDocument(DocumentRoad::History, ViewConst::ChangeFileExt(file, QString()), QString())) {
            history.fSelectedID = from;
            SetUpHistoryBtns(history);
            history.fEnabled = true;
            return;
        }
        // The other document may show a topic of the same title: the entry's is shown anew.
        shownLabel.setText(QString());
    }

    if (history.fForContents) {
        fContentsTreeView->SelectByTitle(title);
    } else {
        const std::int32_t keywordRow = ViewConst::IndexOfListBox(&IndexTreeView, history.fKeywords[to]);
        if (keywordRow >= 0 && !IndexTreeView.isExpanded(keywordRow))
            IndexTreeView.setExpanded(keywordRow, true);
        const std::int32_t row = ViewConst::IndexOfListBox(&IndexTreeView, title);
        if (row < 0) {
            // The list no longer holds it (rebuilt since): the topic is shown, no row chosen.
            IndexTreeView.setListIndex(-1);
            ShowContentsTopic(title, false);
        } else if (row == IndexTreeView.listIndex())
            IndexTreeViewChange();
        else
            IndexTreeView.setListIndex(row);
    }
    SetUpHistoryBtns(history);
    history.fEnabled = true;
}
