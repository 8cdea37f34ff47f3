/*
 * Finds a topic by title, slot or ID and puts it on the Contents or Index page. Title and slot
 * requests end in showTopicAt, which also records the step in that page's history; ID requests and
 * Contents history entries go to the tree view as a selection. The titles the pages report as
 * shown, together with m_contentsSlot, decide whether a request is a repeat to be skipped. As host
 * of both histories, the class also brings back their entries, opening another document first if
 * the entry belongs to one.
 */
#include "app/navigation.h"

#include "app/contents_page.h"
#include "app/document_fonts.h"
#include "app/document_owner.h"
#include "app/index_page.h"
#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "styles/custom_titles.h"
#include "view/tree_view.h"

#include <algorithm>
#include <optional>

namespace {

// What the Index page shows when no topic is chosen, unless the document has its own
// caption for the search label.
QString indexInstructions()
{
    // The bracket opened in the first piece closes in the last, so the two must be kept together
    // when the wording changes.
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("%H[To quickly locate a keyword, start typing") + cr + QStringLiteral("its name in the Search field.") + cr + cr
        + QStringLiteral("Click on the arrow to the left of a keyword") + cr + QStringLiteral("to expose a list of related topics.") + cr
        + cr + QStringLiteral("Now click any topic title to view it.]") + cr;
}

// When this is true, ShowContentsTopic leaves the Index page without the instructions.
bool hasCustomSearchCaption(const HelpDocument &doc) { return !CustomTitles::Field(doc.fCustomTitles, 3).isEmpty(); }

// The loops and the slot test below rely on this to stay inside the topic arrays: a negative count
// gives 0, one above MaxTopics gives MaxTopics.
std::int32_t topicCount(const HelpDocument &doc) { return std::clamp(doc.fTopicCount, 0, HelpDocument::MaxTopics); }

} // namespace

// All four objects are held by reference and must outlive the navigation.
Navigation::Navigation(DocumentOwner &owner, ContentsPage &contents, IndexPage &index, NavigationHost &host)
    : m_owner(owner), m_contents(contents), m_index(index), m_host(host)
{
}

void Navigation::ShowContentsTopic(const QString &title, bool forContents)
{
    HelpDocument &doc = m_owner.doc();
    const QString shown = forContents ? m_contents.shownTitle() : m_index.shownTitle();
    if (title.isEmpty()) {
        if (forContents) {
            m_contents.showTopic(QString(), QString());
            m_contentsSlot = 0;
        } else {
            m_index.showTopic(QString(), hasCustomSearchCaption(doc) ? QString() : indexInstructions());
        }
    } else if (!platform::equalsIgnoringCase(shown, title)) {
        const std::int32_t count = topicCount(doc);
        // A topic whose condition is off is passed over, not taken as the answer. If slots 4 and 7
        // share the title and slot 4 is off, slot 7 is shown. With no match the page keeps what it
        // had.
        for (std::int32_t i = 1; i <= count; ++i) {
            platform::yield();
            // The running platform's conditions: what the reader sees on this machine.
            if (!platform::equalsIgnoringCase(doc.fTopicTitle[i], title) || !ConditionState(doc, i))
                continue;
            showTopicAt(i, title, forContents);
            break;
        }
    }
    m_host.topicShown();
}

void Navigation::ShowContentsSlot(std::int32_t slot)
{
    const HelpDocument &doc = m_owner.doc();
    // ShowContentsTopic notifies the host itself, hence the return before the call at the end.
    if (slot < 1 || slot > topicCount(doc)) {
        ShowContentsTopic(QString(), true);
        return;
    }
    const QString &title = doc.fTopicTitle[slot];
    // Both tests are needed. Going from slot 3 to slot 5 when both are titled "Printing", only the
    // slot differs; when the same slot has since received another title, only the title does.
    if (slot != m_contentsSlot || !platform::equalsIgnoringCase(m_contents.shownTitle(), title))
        showTopicAt(slot, title, true);
    m_host.topicShown();
}

void Navigation::showTopicAt(std::int32_t t, const QString &title, bool forContents)
{
    HelpDocument &doc = m_owner.doc();
    // Only the page label goes through AmpersandAdd; the history and the keyword search get the
    // title as the caller gave it.
    const QString label = AmpersandAdd(doc.fTopicTitle[t]);
    if (forContents) {
        m_contents.showTopic(label, doc.fTopicBody[t].text());
        m_contentsSlot = t;
        fContentsHistory.AddTopicToHistory(title, QString(), doc.fHelpFileName);
        return;
    }
    m_index.showTopic(label, doc.fTopicBody[t].text());
    // An Index entry needs a keyword to be shown again later, so a title without a keyword row is
    // displayed but not recorded.
    if (const std::optional<QString> keyword = m_index.keywordRowFor(title))
        fIndexHistory.AddTopicToHistory(title, *keyword, doc.fHelpFileName);
}

void Navigation::GotoTopicID(const QString &topicID)
{
    const HelpDocument &doc = m_owner.doc();
    const QString wanted = topicID.toUpper();
    const std::int32_t count = topicCount(doc);
    for (std::int32_t t = 1; t <= count; ++t) {
        platform::yield();
        if (doc.fTopicID[t].toUpper() != wanted)
            continue;
        // The page is turned before the selection is made, and only for an ID that was found.
        if (m_host.shownPage() != ViewHost::Page::Contents)
            m_host.turnToPage(ViewHost::Page::Contents);
        m_contents.fContentsTreeView->SelectByTitle(doc.fTopicTitle[t]);
        return;
    }
}

// Unlike ShowContentsTopic with an empty title, this does not notify the host.
void Navigation::EmptyContentsTopic()
{
    m_contents.showTopic(QString(), QString());
    m_contentsSlot = 0;
}

void Navigation::SelectContentsByTitle(const QString &title) { m_contents.fContentsTreeView->SelectByTitle(title); }

void Navigation::ClearHistory(TopicHistory &history)
{
    history.ClearHistory();
    // The page's choice is dropped too; otherwise asking for the same topic again would count as a
    // repeat and be skipped.
    if (history.fForContents) {
        m_contents.fContentsTreeView->fSelected = 0;
        m_contents.forgetShownTopic();
    } else {
        m_index.clearChoice();
    }
    // The page blanked is the one the history belongs to, not necessarily the one in front:
    // clearing the Index history from Contents blanks Index.
    const ViewHost::Page page = m_host.shownPage();
    if (page == ViewHost::Page::Contents || page == ViewHost::Page::Index)
        ShowContentsTopic(QString(), history.fForContents);
}

TopicHistory &Navigation::pageHistory()
{
    return m_host.shownPage() == ViewHost::Page::Contents ? fContentsHistory : fIndexHistory;
}

void Navigation::BackBtnClick() { pageHistory().GoBackInHistory(); }

void Navigation::ForwardBtnClick() { pageHistory().GoForwardInHistory(); }

void Navigation::rebuildContentsTree()
{
    // The earlier setting is put back instead of true, so recording that was already off stays
    // off.
    const bool recording = fContentsHistory.fEnabled;
    fContentsHistory.fEnabled = false;
    m_contents.fContentsTreeView->RebuildTree();
    fContentsHistory.fEnabled = recording;
}

void Navigation::setHistoryTools(bool backOn, bool forwardOn) { m_host.setHistoryTools(backOn, forwardOn); }

bool Navigation::showHistoryEntry(const THistoryRec &history, std::int32_t entry)
{
    const QString title = history.fTopics[entry];
    const QString file = history.fFileName[entry];
    if (!platform::equalsIgnoringCase(file, m_owner.doc().fHelpFileName)) {
        // Noted before the switch, so the page whose topic is forgotten is the one the step
        // started from, whichever page is in front afterwards.
        const bool onContents = m_host.shownPage() == ViewHost::Page::Contents;
        // A document gone since (reported with its path) or one that could not be written
        // first keeps the reader where they were.
        if (!m_owner.switchDocument(DocumentRoad::History, ViewConst::ChangeFileExt(file, QString()), QString()))
            return false;
        // The other document may show a topic of the same title: the entry's is shown anew.
        if (onContents)
            m_contents.forgetShownTopic();
        else
            m_index.forgetShownTopic();
    }
    // From here the history's own kind decides, not the page in front; only Index entries use the
    // stored keyword.
    if (history.fForContents)
        m_contents.fContentsTreeView->SelectByTitle(title);
    else
        m_index.showHistoryEntry(history.fKeywords[entry], title);
    // True means the entry's document is open and the selection was requested, not that the topic
    // was found.
    return true;
}
