/*
 * Turns the words of a link or the target of an action into a topic title and looks that title up
 * in the document. ConditionalState passes a link through matchingWords, linkTarget and
 * topicIndexByTitle, while ConditionalAction takes its title from the action's own fields and ends
 * in the same lookup. Topic indices start at 1, so a result of 0 has to be tested before it is
 * used on fTopicState. Nothing is kept between calls.
 */
#include "view/link_validity.h"

#include "actions/parameters.h"
#include "document/help_document.h"
#include "foundation/text_helpers.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>

namespace LinkValidity {

QString matchingWords(const QString &text, std::int32_t start, std::int32_t stop)
{
    QString words;
    // The count is at least 1 when it is first compared with stop - 1, so a stop of 1 or less
    // would never be met and the loop would not end.
    if (stop <= 1)
        return words;
    // Positions past the end of the text count as empty characters, so the walk ends.
    std::int32_t count = 0;
    for (qsizetype k = 0;; ++k) {
        if (k < text.size()) {
            const QChar c = text[k];
            if (c == QChar(13) || c == QChar(10))
                continue;
            ++count;
            if (count > start)
                words += c;
        } else {
            ++count;
        }
        platform::yield();
        if (count == stop - 1)
            break;
    }
    return words;
}

QString ampersandOut(const QString &label)
{
    QString title = label;
    title.replace(QLatin1String("&&"), QLatin1String("&"));
    return title;
}

std::int32_t topicIndexByTitle(const HelpDocument &doc, const QString &title)
{
    const std::int32_t last = std::min(doc.fTopicCount, HelpDocument::MaxTopics);
    for (std::int32_t i = 1; i <= last; ++i) {
        platform::yield();
        if (platform::equalsIgnoringCase(doc.fTopicTitle[i], title))
            return i;
    }
    return 0;
}

bool linkTarget(const HelpDocument &doc, const QString &titleLabel, const QString &words, QString &target)
{
    const std::int32_t current = topicIndexByTitle(doc, ampersandOut(titleLabel));
    // The global definitions are asked only when the topic's own ones give no match, so a local
    // definition wins over a global one for the same words.
    return doc.HasLocalTopicLink(current, words, target) != 0 || doc.HasGlobalTopicLink(words, target) != 0;
}

bool ConditionalState(const HelpDocument &doc, const QString &titleLabel, const QString &text,
                      std::int32_t start, std::int32_t stop)
{
    QString target;
    if (!linkTarget(doc, titleLabel, matchingWords(text, start, stop), target))
        return false;
    if (target.contains(QLatin1Char('[')))
        return true;
    const std::int32_t t = topicIndexByTitle(doc, target);
    return t != 0 && doc.fTopicState[t];
}

bool ConditionalAction(const HelpDocument &doc, std::int32_t actionID)
{
    if (actionID < 1 || actionID > std::min(doc.fActionCount, ActionSlots::MaxAction))
        return false;
    if (doc.fActionMacOSXAction[actionID] != ActionKind::Topic)
        return true;
    QString target = doc.fActionMacOSXEdit1[actionID];
    ParameterReplacement(doc, target);
    const std::int32_t close = ViewConst::Pos(QStringLiteral("]"), target);
    QString file;
    QString title = target;
    if (close > 0) {
        // For "[Guide]Intro" the bracket is at 7, so file is "Guide" (5 characters from index 1)
        // and title is "Intro". The max keeps a target that starts with "]" from passing -1 to
        // mid, which would take the whole rest as the file.
        file = target.mid(1, std::max(0, close - 2));
        title = target.mid(close);
    }
    if (!file.isEmpty())
        return true;
    const std::int32_t t = topicIndexByTitle(doc, title);
    return t != 0 && doc.fTopicState[t];
}

} // namespace LinkValidity
