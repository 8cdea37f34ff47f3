#include "document/topic_import.h"

#include "document/help_document.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <unordered_map>

namespace {

const QString kMarker = QStringLiteral("%TOPIC ");

bool isTrimmed(QChar c) { return c == u'\r' || c == u'\n' || c == u'\t' || c == u' '; }

qsizetype findMarker(const QString &text, qsizetype from)
{
    return text.indexOf(kMarker, from, Qt::CaseInsensitive);
}

// The titles of the document, each found without regard to letter case; the first slot of a
// title wins, as a search from the first topic finds it.
class TitleIndex
{
public:
    explicit TitleIndex(const HelpDocument &doc)
    {
        const std::int32_t count = std::min(doc.fTopicCount, HelpDocument::MaxTopics);
        for (std::int32_t t = 1; t <= count; ++t)
            add(doc.fTopicTitle[t]);
    }
    bool contains(const QString &title) const
    {
        const auto it = m_byKey.find(title.toCaseFolded());
        if (it == m_byKey.end())
            return false;
        for (const QString &known : it->second) {
            if (platform::equalsIgnoringCase(known, title))
                return true;
        }
        return false;
    }
    void add(const QString &title) { m_byKey[title.toCaseFolded()].append(title); }

private:
    // Folded case is only the bucket: the program's one case rule decides within it.
    std::unordered_map<QString, QStringList> m_byKey;
};

// The complete blocks (a marker with a CR after it) from the marker at `at` on, counted as
// the scan walks them: the next marker is looked for after the title line.
std::int32_t countBlocks(const QString &text, qsizetype at)
{
    std::int32_t blocks = 0;
    while (at >= 0) {
        const qsizetype titleEnd = text.indexOf(u'\r', at + kMarker.size());
        if (titleEnd < 0)
            break;
        ++blocks;
        at = findMarker(text, titleEnd + 1);
    }
    return blocks;
}

} // namespace

QString CleanStr(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && isTrimmed(s[first])) {
        ++first;
        platform::yield();
    }
    while (last > first && isTrimmed(s[last - 1])) {
        --last;
        platform::yield();
    }
    QString cleaned = s.mid(first, last - first);
    for (QChar &c : cleaned) {
        if (c == u'\t')
            c = u' ';
        platform::yield();
    }
    return cleaned;
}

TopicImportResult ImportTopicText(HelpDocument &doc, const QString &text)
{
    TopicImportResult result;
    TitleIndex titles(doc);
    qsizetype marker = findMarker(text, 0);
    while (marker >= 0) {
        const qsizetype titleStart = marker + kMarker.size();
        const qsizetype titleEnd = text.indexOf(u'\r', titleStart);
        if (titleEnd < 0)
            break;
        const qsizetype next = findMarker(text, titleEnd + 1);
        const qsizetype bodyEnd = next < 0 ? text.size() : next;
        const QString title = CleanStr(text.mid(titleStart, titleEnd - titleStart));

        if (titles.contains(title)) {
            result.duplicates.append(title);
        } else if (doc.fTopicCount >= HelpDocument::MaxTopics) {
            result.notImported = countBlocks(text, marker);
            break;
        } else {
            const std::int32_t n = ++doc.fTopicCount;
            doc.fTopicTitle[n] = title;
            doc.fTopicBody[n] = CleanStr(text.mid(titleEnd + 1, bodyEnd - titleEnd - 1));
            doc.fTopicID[n].clear();
            doc.fTopicCondition[n].clear();
            doc.fTopicLevel[n] = 0;
            doc.fTopicExpanded[n] = false;
            doc.fTopicKeywords[n][1].clear();
            doc.fTopicLinksMatchingWord[n][1].clear();
            titles.add(title);
            ++result.imported;
        }
        platform::yield();
        marker = next;
    }
    return result;
}
