#include "document/help_document.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Every outline command moves topics with CopyTopic(to, from): every field goes, and every one of the
// fifty cells, also those behind a list's first empty cell; the source slot stays.
TEST(TopicCopy, CarriesEveryFieldAndAllFiftyCells)
{
    auto doc = std::make_unique<HelpDocument>();
    doc->fTopicCount = 2;
    doc->fTopicTitle[2] = QStringLiteral("Source");
    doc->fTopicBody[2] = QStringLiteral("Body");
    doc->fTopicID[2] = QStringLiteral("ID");
    doc->fTopicCondition[2] = QStringLiteral("Mac");
    doc->fTopicLevel[2] = 3;
    doc->fTopicExpanded[2] = true;
    doc->fTopicState[2] = false;
    doc->fTopicLinksIsUsed[1][7] = true;
    for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells; ++k) {
        if (k == 4)
            continue; // the lists end here; what follows is copied all the same
        doc->fTopicKeywords[2][k] = QStringLiteral("kw%1").arg(k);
        doc->fTopicLinksMatchingWord[2][k] = QStringLiteral("word%1").arg(k);
        doc->fTopicLinksTopicTitle[2][k] = QStringLiteral("target%1").arg(k);
        doc->fTopicLinksIsUsed[2][k] = k % 2 == 0;
    }

    doc->CopyTopic(1, 2);

    for (std::int32_t t : {1, 2}) {
        EXPECT_EQ(doc->fTopicTitle[t], QStringLiteral("Source")) << t;
        EXPECT_EQ(doc->fTopicBody[t].text(), QStringLiteral("Body")) << t;
        EXPECT_EQ(doc->fTopicID[t], QStringLiteral("ID")) << t;
        EXPECT_EQ(doc->fTopicCondition[t], QStringLiteral("Mac")) << t;
        EXPECT_EQ(doc->fTopicLevel[t], 3) << t;
        EXPECT_TRUE(doc->fTopicExpanded[t]) << t;
        EXPECT_FALSE(doc->fTopicState[t]) << t;
        for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells; ++k) {
            const QString n = k == 4 ? QString() : QString::number(k);
            EXPECT_EQ(doc->fTopicKeywords[t][k], n.isEmpty() ? n : QStringLiteral("kw") + n) << t << ":" << k;
            EXPECT_EQ(doc->fTopicLinksMatchingWord[t][k], n.isEmpty() ? n : QStringLiteral("word") + n);
            EXPECT_EQ(doc->fTopicLinksTopicTitle[t][k], n.isEmpty() ? n : QStringLiteral("target") + n);
            EXPECT_EQ(doc->fTopicLinksIsUsed[t][k], k != 4 && k % 2 == 0) << t << ":" << k;
        }
    }
}

} // namespace
