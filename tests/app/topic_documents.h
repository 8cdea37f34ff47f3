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

// The first topic's title the document at the path text holds; empty when it holds none or
// does not read.
inline QString firstTitleOf(const QString &pathText)
{
    EchoDocumentHost host;
    auto reread = std::make_unique<HelpDocument>();
    reread->fHelpFileName = pathText;
    reread->InitHelpFile(host);
    reread->ReadHelpFile(host, HelpDocument::FileForm::Tool);
    return reread->readFailed() || reread->fTopicCount < 1 ? QString() : reread->fTopicTitle[1];
}

// The model holds one topic of this title, typed and not yet written.
inline void typeOneTopic(HelpDocument &doc, const QString &title)
{
    doc.fTopicCount = 1;
    doc.fTopicTitle[1] = title;
    doc.fTopicLevel[1] = 1;
    doc.fModified = true;
}
