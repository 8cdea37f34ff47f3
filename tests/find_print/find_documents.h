#pragma once

#include "document/help_document.h"

#include <QString>
#include <memory>
#include <vector>

// A topic of a test document: its title, body and outline level (1: top).
struct FindTopic
{
    QString title;
    QString body;
    std::int32_t level = 1;
    bool shown = true; // its own condition lets it show
};

// A document of these topics, each shown unless it says otherwise; conditional "beta" is on
// and "gamma" off.
inline std::unique_ptr<HelpDocument> findDocument(const std::vector<FindTopic> &topics)
{
    auto doc = std::make_unique<HelpDocument>();
    doc->fTopicCount = std::int32_t(topics.size());
    for (std::int32_t i = 1; i <= doc->fTopicCount; ++i) {
        const FindTopic &t = topics[std::size_t(i - 1)];
        doc->fTopicTitle[i] = t.title;
        doc->fTopicBody[i] = t.body;
        doc->fTopicLevel[i] = t.level;
        doc->fTopicState[i] = t.shown;
    }
    doc->fConditionalCount = 2;
    doc->fConditionalName[1] = QStringLiteral("beta");
    doc->fConditionalState[1] = true;
    doc->fConditionalName[2] = QStringLiteral("gamma");
    doc->fConditionalState[2] = false;
    doc->fNaturalTopicOrder = true;
    return doc;
}
