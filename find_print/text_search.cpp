/*
 * Searches topic bodies, replaces text and sorts topic slots by title. Matching ignores case by
 * comparing lowered copies, and lowered keeps the length so that a position found in the copy also
 * fits the original. findTopics goes through findOccurrence, while replaceAllIn runs its own loop
 * because its whole-word test must see text already replaced.
 */
#include "find_print/text_search.h"

#include "conditions/condition_language.h"
#include "conditions/conditional_blocks.h"
#include "document/help_document.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>

namespace FindPrint {

QString lowered(const QString &text)
{
    QString lower = text.toLower();
    if (lower.size() == text.size())
        return lower;
    lower = text;
    for (QChar &c : lower)
        c = c.toLower();
    return lower;
}

bool isWholeWordAt(QStringView text, qsizetype p, qsizetype n)
{
    // The ends of the text count as word edges. In "cat5" the occurrence "cat" fails because of
    // the 5; in "cat_" it passes.
    if (p > 0 && isWordCharacter(text[p - 1]))
        return false;
    if (p + n < text.size() && isWordCharacter(text[p + n]))
        return false;
    return true;
}

qsizetype findOccurrence(QStringView text, QStringView s, qsizetype from, bool wholeWords)
{
    if (s.isEmpty())
        return -1;
    // A negative start would count from the end of the text, so it is raised to 0.
    qsizetype p = text.indexOf(s, std::max<qsizetype>(0, from));
    while (p >= 0 && wholeWords && !isWholeWordAt(text, p, s.size())) {
        platform::yield();
        p = text.indexOf(s, p + 1);
    }
    return p;
}

std::vector<std::int32_t> findTopics(HelpDocument &doc, const QString &text, bool wholeWords)
{
    std::vector<std::int32_t> found;
    const QString s = lowered(text);
    if (s.isEmpty())
        return found;
    for (std::int32_t i = 1; i <= doc.fTopicCount; ++i) {
        platform::yield();
        if (!IsParentState(doc, i))
            continue;
        QString body = lowered(doc.fTopicBody[i].text());
        // Removing a block can join the texts around it, so only a body without blocks is
        // passed over unresolved.
        if (!body.contains(s) && !body.contains(QLatin1String("#ifcondition")))
            continue;
        StripConditionalText(doc, body);
        if (findOccurrence(body, s, 0, wholeWords) >= 0)
            found.push_back(i);
    }
    return found;
}

QString replaceAllIn(const QString &text, const QString &s, const QString &replacement, bool wholeWords,
                     std::int32_t &count)
{
    const qsizetype n = s.size();
    if (n == 0)
        return text;
    const QString lower = lowered(text);
    qsizetype p = lower.indexOf(s);
    if (p < 0)
        return text;
    QString result;
    qsizetype copied = 0;
    // Take "-a" replaced by "." in "-a-a" with whole words on. The second hit now follows the
    // inserted dot, not the replaced letter a, so it passes too and the result is "..".
    while (p >= 0) {
        // The character before the occurrence as the text stands now: the replacement's last
        // one when the occurrence follows the previous hit directly.
        const bool beforeIsWord = p == copied && copied > 0 ? !result.isEmpty() && isWordCharacter(result.back())
                                                            : p > 0 && isWordCharacter(lower[p - 1]);
        const bool afterIsWord = p + n < lower.size() && isWordCharacter(lower[p + n]);
        if (wholeWords && (beforeIsWord || afterIsWord)) {
            platform::yield();
            // A rejected hit leaves copied where it was, so its text goes out unchanged with the
            // next piece.
            p = lower.indexOf(s, p + 1);
            continue;
        }
        // The pieces come from text, not from lower, which keeps their capitals.
        result.append(QStringView(text).mid(copied, p - copied));
        result.append(replacement);
        copied = p + n;
        ++count;
        p = lower.indexOf(s, copied);
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

void sortSlotsByTitle(const HelpDocument &doc, std::vector<std::int32_t> &topics)
{
    std::stable_sort(topics.begin(), topics.end(), [&doc](std::int32_t a, std::int32_t b) {
        return platform::compareIgnoringCase(doc.fTopicTitle[a], doc.fTopicTitle[b]) < 0;
    });
}

} // namespace FindPrint
