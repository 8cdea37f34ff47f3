// A model whose read has not ended is not the document: nothing writes it over a file.
#include "document_fixture.h"

#include "platform/yield.h"
#include "tests/app/topic_documents.h"

#include <QTimer>
#include <optional>

namespace {

using ReadInProgress = DocumentTest;

TEST_F(ReadInProgress, AWriteInAYieldOfTheReadWritesNothingAndTheReadEndsWhole)
{
    std::vector<TestTopic> topics = numberedTopics(QStringLiteral("Topic "), 300);
    for (TestTopic &topic : topics)
        topic.keywords = QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    ASSERT_TRUE(writeDocument(QStringLiteral("Disk:Help.vtrn"), topics));
    const QByteArray before = fileOf();

    // A turn every 256 yields of the read; the first that finds topics read writes the model.
    const platform::YieldClockScope clock(15);
    std::optional<bool> written;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (!written && m_doc->fTopicTitle[1] == QStringLiteral("Topic 1"))
            written = m_doc->WriteHelpFile(m_host);
    });
    turns.start();
    m_doc->ReadHelpFile(m_host);
    turns.stop();

    ASSERT_TRUE(written) << "no turn came while the read was under way";
    EXPECT_FALSE(*written);
    EXPECT_TRUE(fileOf() == before);
    EXPECT_EQ(m_doc->fTopicCount, 300);
    EXPECT_EQ(m_doc->fTopicKeywords[300][3], QStringLiteral("three"));
    // Once read, it is the document again.
    EXPECT_TRUE(m_doc->WriteHelpFile(m_host));
}

} // namespace
