#pragma once

#include "document/help_document.h"

#include <QString>
#include <QStringList>

// An outline written as text: "A:0 B:1 C:2" is topic A at the top level, B under it and C
// under B; titles with blanks are separated by "|" instead ("A b:0|C d:1"). Every topic
// carries fields named for it, so a test sees that they travel with it.
inline void setOutline(HelpDocument &doc, const QString &outline)
{
    const QChar separator = outline.contains(QLatin1Char('|')) ? QLatin1Char('|') : QLatin1Char(' ');
    const QStringList topics = outline.split(separator, Qt::SkipEmptyParts);
    doc.fTopicCount = std::int32_t(topics.size());
    for (std::int32_t i = 1; i <= doc.fTopicCount; ++i) {
        const QString &topic = topics.at(i - 1);
        const qsizetype colon = topic.lastIndexOf(QLatin1Char(':'));
        const QString title = colon < 0 ? topic : topic.left(colon);
        doc.fTopicTitle[i] = title;
        doc.fTopicLevel[i] = colon < 0 ? 0 : topic.mid(colon + 1).toInt();
        doc.fTopicBody[i] = QStringLiteral("Body of ") + title;
        doc.fTopicID[i] = QStringLiteral("id-") + title;
        doc.fTopicCondition[i] = QStringLiteral("cond-") + title;
        doc.fTopicExpanded[i] = true;
        doc.fTopicState[i] = true;
        doc.fTopicKeywords[i][1] = QStringLiteral("kw-") + title;
        doc.fTopicLinksMatchingWord[i][1] = QStringLiteral("word-") + title;
        doc.fTopicLinksTopicTitle[i][1] = QStringLiteral("target-") + title;
        doc.fTopicLinksIsUsed[i][1] = true;
    }
}

inline QString outlineText(const HelpDocument &doc)
{
    QStringList topics;
    for (std::int32_t i = 1; i <= doc.fTopicCount; ++i)
        topics << doc.fTopicTitle[i] + QLatin1Char(':') + QString::number(doc.fTopicLevel[i]);
    return topics.join(QLatin1Char(' '));
}

// The topics whose fields no longer carry their own title's names; empty when all do. A
// topic made by the test's command (no body) is left out.
inline QStringList strayFields(const HelpDocument &doc)
{
    QStringList stray;
    for (std::int32_t i = 1; i <= doc.fTopicCount; ++i) {
        const QString title = doc.fTopicTitle[i];
        if (doc.fTopicBody[i].isEmpty())
            continue;
        if (doc.fTopicBody[i].text() != QStringLiteral("Body of ") + title || doc.fTopicID[i] != "id-" + title ||
            doc.fTopicCondition[i] != "cond-" + title || doc.fTopicKeywords[i][1] != "kw-" + title ||
            doc.fTopicLinksMatchingWord[i][1] != "word-" + title ||
            doc.fTopicLinksTopicTitle[i][1] != "target-" + title || !doc.fTopicLinksIsUsed[i][1])
            stray << title;
    }
    return stray;
}
