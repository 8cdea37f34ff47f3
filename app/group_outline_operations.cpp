#include "app/group_operations.h"

#include "app/edit_page.h"
#include "app/outline_subtree.h"
#include "conditions/parent_topic.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/tree_view.h"

namespace {

constexpr std::int32_t kGroupDeleteQuestion = 10019;
constexpr std::int32_t kInvalidNesting = 10020;
constexpr std::int32_t kAlphabetizeDisabled = 10021;

void showGroupMessage(std::int32_t message)
{
    GeneralConst::gConflictType = message;
    GeneralLib::PoseConflictDialog();
}

// The topic of the outline's selected row; 0 for none.
std::int32_t groupOutlineSelection(const TTreeView &tree)
{
    if (tree.fSelected < 1 || tree.fSelected > tree.fCount)
        return 0;
    return tree.fList[static_cast<std::size_t>(tree.fSelected)];
}

bool groupTitleSortsAfter(const QString &a, const QString &b)
{
    return platform::compareIgnoringCase(a.toLower(), b.toLower()) > 0;
}

} // namespace

GroupOperations::GroupOperations(EditPage &page, std::int32_t first, std::int32_t last)
    : m_page(page), m_first(first), m_last(last)
{
}

HelpDocument &GroupOperations::doc() const { return m_page.doc(); }

// By place, never by title: the topic the command works on stays selected.
void GroupOperations::selectTopic(std::int32_t t) { m_page.selectOutlineTopic(t); }

void GroupOperations::showRangeAgain() { selectTopic(m_first); }

// Topics are taken from the last to the first: a deletion never moves a topic still to go,
// so each is found by its place, never by a title another topic may share.
void GroupOperations::deleteTopics()
{
    const HelpDocument &d = doc();
    const QChar quote(u'"');
    GeneralConst::gErrorString = Strings::MyGetString(kGroupDeleteQuestion) + quote + d.fTopicTitle[m_first] + quote +
        QStringLiteral(" to ") + quote + d.fTopicTitle[m_last] + quote + QStringLiteral(".  Continue?");
    if (!ViewConst::YesNoDialog(-1))
        return;
    for (std::int32_t t = std::min(m_last, d.fTopicCount); t >= m_first; --t) {
        selectTopic(t);
        if (groupOutlineSelection(*m_page.fTopicTreeView) != t)
            continue;
        // An empty body asks no further question.
        m_page.editor().setBody(QString());
        m_page.host().DeleteBtnClick();
    }
}

void GroupOperations::changeLevel(std::int32_t offset)
{
    m_page.SaveTopic();
    if (m_first <= 1)
        return;
    HelpDocument &d = doc();
    bool fits = false;
    if (offset < 0) {
        // No topic of the range may go above the top level, the first included.
        std::int32_t shallowest = d.fTopicLevel[m_first];
        for (std::int32_t t = m_first; t <= m_last; ++t)
            shallowest = std::min(shallowest, d.fTopicLevel[t]);
        fits = -offset <= shallowest;
    } else {
        fits = d.fTopicLevel[m_first] + offset <= d.fTopicLevel[m_first - 1] + 1;
    }
    if (!fits) {
        showGroupMessage(kInvalidNesting);
        return;
    }

    for (std::int32_t t = m_first; t <= m_last; ++t) {
        d.fTopicLevel[t] += offset;
        platform::yield();
    }
    // What followed the range deeper than one level below its last topic comes up to that.
    if (offset < 0 && m_last < d.fTopicCount) {
        const std::int32_t wanted = d.fTopicLevel[m_last] + 1;
        const std::int32_t found = d.fTopicLevel[m_last + 1];
        if (wanted < found)
            ShiftSubtree(d, m_last + 1, wanted - found);
    }
    showRangeAgain();
}

void GroupOperations::alphabetize()
{
    HelpDocument &d = doc();
    for (std::int32_t t = m_first + 1; t <= m_last; ++t) {
        if (d.fTopicLevel[t] != d.fTopicLevel[m_first]) {
            showGroupMessage(kAlphabetizeDisabled);
            return;
        }
    }

    // Whole topics move through slot 0; the editor must not store into a moving slot.
    const bool enabled = m_page.host().topicChangeEnabled();
    m_page.host().setTopicChangeEnabled(false);
    for (std::int32_t i = m_first + 1; i <= m_last; ++i) {
        std::int32_t j = m_first;
        while (j < i && !groupTitleSortsAfter(d.fTopicTitle[j], d.fTopicTitle[i])) {
            ++j;
            platform::yield();
        }
        if (j < i) {
            d.CopyTopic(0, i);
            for (std::int32_t k = i; k > j; --k)
                d.CopyTopic(k, k - 1);
            d.CopyTopic(j, 0);
        }
        platform::yield();
    }
    m_page.host().setTopicChangeEnabled(enabled);
    showRangeAgain();
}
