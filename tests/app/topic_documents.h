#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// A topic to put into a test document: title, then keywords; condition and ID optional.
struct TestTopic
{
    QString title;
    QStringList keywords;
    QString condition;
    QString id;
};

// Fills the model with the topics, all at the top level, each with a body naming it.
inline void fillTopics(HelpDocument &doc, const std::vector<TestTopic> &topics)
{
    doc.fTopicCount = std::int32_t(topics.size());
    for (std::int32_t i = 1; i <= doc.fTopicCount; ++i) {
        const TestTopic &t = topics[std::size_t(i - 1)];
        doc.fTopicTitle[i] = t.title;
        doc.fTopicBody[i] = QStringLiteral("Body of ") + t.title;
        doc.fTopicID[i] = t.id;
        doc.fTopicLevel[i] = 1;
        doc.fTopicCondition[i] = t.condition;
        for (std::int32_t k = 1; k <= std::int32_t(t.keywords.size()); ++k)
            doc.fTopicKeywords[i][k] = t.keywords[k - 1];
    }
}

// `count` topics titled prefix + number from 1, the first with the ID "Contents".
inline std::vector<TestTopic> numberedTopics(const QString &prefix, int count)
{
    std::vector<TestTopic> topics;
    for (int i = 1; i <= count; ++i)
        topics.push_back({prefix + QString::number(i), {}, {}, i == 1 ? QStringLiteral("Contents") : QString()});
    return topics;
}

// Writes a document of these topics at the path text (with extension), after `more` has
// changed what else it should hold; false when it was not written.
inline bool writeDocument(const QString &pathText, const std::vector<TestTopic> &topics,
                          const std::function<void(HelpDocument &)> &more = {})
{
    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->fHelpFileName = pathText;
    doc->InitHelpFile(host);
    fillTopics(*doc, topics);
    if (more)
        more(*doc);
    return doc->WriteHelpFile(host);
}
