// Link definitions: the words of a link tag name a target through the topic's own (local)
// definitions or the document's global ones. Words match as a whole text, ignoring case.
#include "document/links.h"

#include "document/document_host.h"
#include "document/help_document.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>

// Returns the 1-based cell of the first match, so of duplicate words the earlier wins. The first
// empty cell ends the list. A miss, or a topic number outside 1 to MaxTopics, returns 0 with
// target empty.
std::int32_t HelpDocument::HasLocalTopicLink(std::int32_t t, const QString &words, QString &target) const
{
    target.clear();
    if (t <= 0 || t > MaxTopics)
        return 0;
    for (std::int32_t j = 1; j <= MaxTopicCells && !fTopicLinksMatchingWord[t][j].isEmpty(); ++j) {
        if (platform::equalsIgnoringCase(words, fTopicLinksMatchingWord[t][j])) {
            target = fTopicLinksTopicTitle[t][j];
            return j;
        }
    }
    return 0;
}

// The walk ends at the count or at an empty matching word, whichever comes first, so filled slots
// must lie without gaps; SaveGlobalTopicLinks packs them that way.
std::int32_t HelpDocument::HasGlobalTopicLink(const QString &words, QString &target) const
{
    target.clear();
    for (std::int32_t i = 1; i <= std::min(fGlobalLinkCount, MaxGlobalLinks) && !fGlobalLinksMatchingWord[i].isEmpty();
         ++i) {
        if (platform::equalsIgnoringCase(words, fGlobalLinksMatchingWord[i])) {
            target = fGlobalLinksTopicTitle[i];
            return i;
        }
    }
    return 0;
}

std::int32_t HelpDocument::GetTopicIndex(const QString &title) const
{
    const std::int32_t last = std::min(fTopicCount, MaxTopics);
    for (std::int32_t i = 1; i <= last; ++i) {
        // Events may run here at each topic, so a caller cannot rely on the document standing
        // still during the lookup.
        platform::yield();
        if (platform::equalsIgnoringCase(fTopicTitle[i], title))
            return i;
    }
    return 0;
}

QString PlainGlobalLinkGrid::cell(std::int32_t row, std::int32_t column) const
{
    return inGrid(row, column) ? m_cells[std::size_t(row) * 2 + std::size_t(column)] : QString();
}

void PlainGlobalLinkGrid::setCell(std::int32_t row, std::int32_t column, const QString &text)
{
    if (inGrid(row, column))
        m_cells[std::size_t(row) * 2 + std::size_t(column)] = text;
}

void LoadGlobalTopicLinks(const HelpDocument &doc, GlobalLinkGrid &grid)
{
    const std::int32_t count = std::clamp(doc.fGlobalLinkCount, 0, HelpDocument::MaxGlobalLinks);
    for (std::int32_t row = 0; row < GlobalLinkGrid::Rows; ++row) {
        // Row 0 shows slot 1. Rows past the count are blanked, or texts of an earlier, longer list
        // would stay in the grid.
        const bool used = row < count;
        grid.setCell(row, GlobalLinkGrid::MatchingWords, used ? doc.fGlobalLinksMatchingWord[row + 1] : QString());
        grid.setCell(row, GlobalLinkGrid::TopicTitle, used ? doc.fGlobalLinksTopicTitle[row + 1] : QString());
        platform::yield();
    }
}

// Rebuilds the list from the grid and closes gaps: rows 0 and 2 filled become slots 1 and 2. A row
// with a title but no matching words is dropped.
void SaveGlobalTopicLinks(HelpDocument &doc, const GlobalLinkGrid &grid)
{
    doc.fGlobalLinkCount = 0;
    for (std::int32_t row = 0; row < GlobalLinkGrid::Rows; ++row) {
        const QString words = grid.cell(row, GlobalLinkGrid::MatchingWords);
        if (!words.isEmpty() && doc.fGlobalLinkCount < HelpDocument::MaxGlobalLinks) {
            const std::int32_t i = ++doc.fGlobalLinkCount;
            doc.fGlobalLinksMatchingWord[i] = words;
            doc.fGlobalLinksTopicTitle[i] = grid.cell(row, GlobalLinkGrid::TopicTitle);
        }
        platform::yield();
    }
}

// Points global links, local links and topic actions at the new title. oldTitle is a reference and
// must not refer to a link title inside doc: the first match would overwrite it, and later
// comparisons would look for the new text.
void RenameTopicReferences(HelpDocument &doc, const QString &oldTitle, const QString &newTitle, DocumentHost &host)
{
    // An empty matching word ends a lookup, not this walk: every slot up to the count.
    bool globalChanged = false;
    for (std::int32_t i = 1; i <= std::min(doc.fGlobalLinkCount, HelpDocument::MaxGlobalLinks); ++i) {
        if (platform::equalsIgnoringCase(doc.fGlobalLinksTopicTitle[i], oldTitle)) {
            doc.fGlobalLinksTopicTitle[i] = newTitle;
            globalChanged = true;
        }
        platform::yield();
    }

    for (std::int32_t t = 1; t <= std::min(doc.fTopicCount, HelpDocument::MaxTopics); ++t) {
        // Local definitions are followed only to the first empty word; HasLocalTopicLink looks no
        // further either.
        for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !doc.fTopicLinksMatchingWord[t][j].isEmpty(); ++j) {
            if (platform::equalsIgnoringCase(doc.fTopicLinksTopicTitle[t][j], oldTitle))
                doc.fTopicLinksTopicTitle[t][j] = newTitle;
            platform::yield();
        }
        platform::yield();
    }

    // SaveGlobalTopicLinks takes its titles from the grid, so a grid still holding the old title
    // would undo the rename at the next save.
    if (globalChanged)
        host.LoadGlobalTopicLinks(doc);

    // The Mac OS 9 and Linux variants keep their targets.
    for (std::int32_t a = 1; a <= std::min(doc.fActionCount, ActionSlots::MaxAction); ++a) {
        // Each platform's kind is tested separately, and text of a kind other than Topic stays as
        // it is even where it equals the old title.
        if (!doc.fActionTitle[a].isEmpty()) {
            if (doc.fActionMacOSXAction[a] == ActionKind::Topic)
                ActionSlots::RenameActionTopic(doc.fActionMacOSXEdit1[a], oldTitle, newTitle);
            if (doc.fActionWindowsAction[a] == ActionKind::Topic)
                ActionSlots::RenameActionTopic(doc.fActionWindowsEdit1[a], oldTitle, newTitle);
        }
        platform::yield();
    }
}
