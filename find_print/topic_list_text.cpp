/*
 * Turns chosen topics into one text. topicListText walks the slot list, passes each stored body
 * through RemoveTags and hands the result to appendTopicRecord, which adds it to the end of the
 * output. RemoveTags is a single scan that carries its state in a few local flags, so nothing is
 * kept between topics.
 */
#include "find_print/topic_list_text.h"

#include "document/help_document.h"
#include "platform/yield.h"

namespace FindPrint {

namespace {

constexpr char16_t kCR = u'\r';

// X is not among them: "%X[" starts an escape declaration, which RemoveTags matches separately.
bool isTagLetter(QChar c)
{
    static const QString letters = QStringLiteral("HIUB@PGRY$ATL123456789");
    return letters.contains(c.toUpper());
}

// The tags whose content goes with them when all tags are removed: image, action, table
// and list item.
bool dropsContent(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    return u == u'$' || u == u'A' || u == u'T' || u == u'L';
}

} // namespace

QString RemoveTags(const QString &text, TagOption option)
{
    if (option == TagOption::IncludeAll)
        return text;
    const bool removeAll = option == TagOption::RemoveAll;
    const qsizetype length = text.size();
    QString result;
    result.reserve(length);
    // Set by an opener that was left out; the next "]" is then left out too and clears it. For
    // "%B[bold]" under RemoveAll the three opener characters are skipped, "bold" is copied and the
    // "]" disappears.
    bool pendingClose = false;
    bool dropping = false;
    QChar escape;
    bool hasEscape = false;
    qsizetype p = 0;
    while (p < length) {
        const QChar c = text[p];
        if (c == u'%' && p + 2 < length && isTagLetter(text[p + 1]) && text[p + 2] == u'[') {
            const QChar letter = text[p + 1];
            if (letter == u'@') {
                pendingClose = true;
            } else if (!removeAll) {
                result.append(QStringView(text).mid(p, 3));
            } else {
                pendingClose = true;
                if (dropsContent(letter))
                    dropping = true;
            }
            p += 3;
            continue;
        }
        if (c == u'%' && p + 4 < length && text[p + 1].toUpper() == u'X' && text[p + 2] == u'[' &&
            text[p + 4] == u']') {
            escape = text[p + 3];
            hasEscape = true;
            if (!removeAll)
                result.append(QStringView(text).mid(p, 5));
            p += 5;
            continue;
        }
        if (c == u']') {
            if (pendingClose)
                pendingClose = false;
            else
                result.append(c);
            dropping = false;
            ++p;
            continue;
        }
        if (!dropping)
            result.append(c);
        ++p;
    }
    // Runs on the finished result, so a "]" made here is never taken for the end of a tag. The
    // last declared character counts, in either letter case: "%X[q]a Q b" gives "a ] b".
    if (removeAll && hasEscape) {
        const QChar lower = escape.toLower();
        const QChar upper = escape.toUpper();
        for (QChar &r : result) {
            if (r == lower || r == upper || r == escape)
                r = u']';
        }
    }
    return result;
}

void appendTopicRecord(QString &out, const QString &title, const QString &body)
{
    out += QLatin1String("%TOPIC ");
    out += title;
    out += kCR;
    out += kCR;
    out += body;
    out += kCR;
    out += kCR;
}

QString topicListText(const HelpDocument &doc, const std::vector<std::int32_t> &topics, TagOption option)
{
    QString out;
    for (const std::int32_t t : topics) {
        platform::yield();
        // Slots count from 1, so 0 is skipped like a negative number.
        if (t < 1 || t > doc.fTopicCount)
            continue;
        appendTopicRecord(out, doc.fTopicTitle[t], RemoveTags(doc.fTopicBody[t].text(), option));
    }
    return out;
}

} // namespace FindPrint
