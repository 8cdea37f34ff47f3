/*
 * Fills in keywords, IDs and global links from the titles of the range, and links matching words
 * in the topic bodies. Each operation walks from m_first to m_last and yields on the way. Where a
 * keyword, ID or body belongs to the topic being edited, the result goes into the form's field,
 * otherwise into the model. Linking reads the same global link table that globalLinkPerTitle
 * extends, so links added first take part in it.
 */
#include "app/group_operations.h"

#include "app/default_topic_id.h"
#include "app/matching_word_linking.h"
#include "app/veltorine_form.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

namespace {

// Shown by number alone when the global link table is full.
constexpr std::int32_t kNoGlobalLinkLeft = 10003;
// Text put before the title when its words already link to a different topic.
constexpr std::int32_t kMismatchingLink = 10022;

} // namespace

void GroupOperations::copyTitleToIndex()
{
    HelpDocument &d = doc();
    const std::int32_t edited = m_form.SelectedTopicIndex();
    for (std::int32_t t = m_first; t <= m_last; ++t) {
        const QString &title = d.fTopicTitle[t];
        // A keyword list ends at its first empty cell.
        std::int32_t freeCell = 0;
        bool present = false;
        // The scan ends at a match or at the first empty cell. With the cells Print, Setup and an
        // empty third, the title setup matches cell 2 and adds nothing, while Fonts ends with
        // freeCell 3.
        for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !present; ++j) {
            const QString &keyword = d.fTopicKeywords[t][j];
            if (keyword.isEmpty()) {
                freeCell = j;
                break;
            }
            present = platform::equalsIgnoringCase(keyword, title);
            platform::yield();
        }
        // When every cell is taken by other keywords, freeCell is still 0 and the title is not
        // added.
        if (!present && freeCell != 0) {
            if (t == edited) {
                const QString keywords = m_form.KeywordMemo.text();
                // The memo holds one keyword a line, so a separator is needed only when it already
                // has text.
                m_form.KeywordMemo.setText(keywords.isEmpty() ? title : keywords + ViewConst::gCR + title);
            } else {
                d.fTopicKeywords[t][freeCell] = title;
            }
        }
        platform::yield();
    }
}

void GroupOperations::defaultIDs()
{
    HelpDocument &d = doc();
    const std::int32_t edited = m_form.SelectedTopicIndex();
    for (std::int32_t t = m_first; t <= m_last; ++t) {
        // An ID already in the model is kept; only topics without one get an ID made from their
        // title.
        if (d.fTopicID[t].isEmpty()) {
            const QString id = IDforTitle(d.fTopicTitle[t]);
            if (t == edited)
                m_form.IDEdit.setText(id);
            else
                d.fTopicID[t] = id;
        }
        platform::yield();
    }
}

void GroupOperations::globalLinkPerTitle()
{
    HelpDocument &d = doc();
    for (std::int32_t t = m_first; t <= m_last; ++t) {
        const QString title = d.fTopicTitle[t];
        QString target;
        // A result of 0 leads to a new link; otherwise target is compared to see where the
        // existing link goes.
        if (d.HasGlobalTopicLink(title, target) == 0) {
            if (d.fGlobalLinkCount < HelpDocument::MaxGlobalLinks) {
                // Slots count from 1, so the raised count is also the new link's index: with 4
                // links present, the new one goes into slot 5.
                const std::int32_t i = ++d.fGlobalLinkCount;
                d.fGlobalLinksMatchingWord[i] = title;
                d.fGlobalLinksTopicTitle[i] = title;
                // The General page's grid is stored back into the model: it must hold the link too.
                m_form.general().showGlobalLink(d, i);
            } else {
                // The loop goes on after this message, so later titles are still checked against
                // their existing links.
                GeneralConst::gConflictType = kNoGlobalLinkLeft;
                GeneralLib::PoseConflictDialog();
            }
        } else if (!platform::equalsIgnoringCase(target, title)) {
            // The existing link is left as it is and only reported.
            GeneralConst::gErrorString = Strings::MyGetString(kMismatchingLink) + title;
            GeneralConst::gConflictType = -1;
            GeneralLib::PoseConflictDialog();
        }
        platform::yield();
    }
}

// Links apply in their order: a link whose words hold a later link's takes the text first,
// and the later one then finds it inside a tag and leaves it.
void GroupOperations::linkMatchingWords(bool firstOnly)
{
    HelpDocument &d = doc();
    const std::int32_t edited = m_form.SelectedTopicIndex();
    // The cursor is kept so that the one in use before comes back at the end.
    const platform::Window::Cursor cursor = m_form.cursor();
    m_form.setCursor(platform::Window::Cursor::Wait);
    for (std::int32_t t = m_first; t <= m_last; ++t) {
        // All links work on this one copy, each seeing the tags set by those before it. The model
        // is written only if the text differs in the end.
        QString body = d.fTopicBody[t];
        for (std::int32_t k = 1; k <= std::min(d.fGlobalLinkCount, HelpDocument::MaxGlobalLinks); ++k) {
            // A topic gets no link on its own title, which would lead back to itself.
            if (!platform::equalsIgnoringCase(d.fGlobalLinksMatchingWord[k], d.fTopicTitle[t]))
                LinkWordInTopic(d.fGlobalLinksMatchingWord[k], body, firstOnly);
            platform::yield();
        }
        if (t == edited)
            m_form.BodyMemo.setText(body);
        else if (body != d.fTopicBody[t])
            d.fTopicBody[t] = body;
    }
    m_form.setCursor(cursor);
}
