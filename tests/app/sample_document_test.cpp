// The sample document the program opens by default, as committed in resources/.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "tests/support/golden.h"
#include "tests/support/temp_volume.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Loads the committed sample document and checks that it survives being read and written
// unchanged, and that its topics show the features a guide needs. The bytes come from the path in
// VELTORINE_SAMPLE_DOCUMENT and go onto a temporary volume, where a HelpDocument reads them
// through an EchoDocumentHost, so the write in the round trip lands on the volume's copy. A sample
// that cannot be opened gives an empty array, which the round trip rejects before comparing
// anything.
QByteArray committedSample()
{
    QFile file(QStringLiteral(VELTORINE_SAMPLE_DOCUMENT));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SampleDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        AppString::gAppOptions = AppOptions{};
        AppString::gAppOptions.XMLLineEndings = QStringLiteral("Unix");
        // The slash path here and the colon path Disk:Veltorine.vtrn below name the same file, so
        // the bytes must be in place before ReadHelpFile.
        m_volume.put("Disk/Veltorine.vtrn", m_bytes);
        m_doc->SetOpeningDefaults(m_host);
        m_doc->fHelpFileName = QStringLiteral("Disk:Veltorine.vtrn");
        m_doc->InitHelpFile(m_host);
        m_doc->ReadHelpFile(m_host);
    }

    const QByteArray m_bytes = committedSample();
    TempVolume m_volume;
    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
};

TEST_F(SampleDocumentTest, ReadAndWrittenItGivesTheSameBytes)
{
    ASSERT_FALSE(m_bytes.isEmpty());
    ASSERT_FALSE(m_doc->readFailed());
    // Reading counts the revision the next write will be; writing the same one again
    // must give the file back as it was.
    m_doc->fRevision -= 1;
    m_doc->WriteHelpFile(m_host);
    EXPECT_EQ(m_volume.contentOf("Disk/Veltorine.vtrn"), m_bytes);
}

TEST_F(SampleDocumentTest, HoldsWhatAGuideToTheProgramShows)
{
    const HelpDocument &d = *m_doc;
    EXPECT_EQ(d.fTopicTitle[1], "Contents");
    EXPECT_EQ(d.fTopicID[1], "Contents");
    EXPECT_GE(d.fTopicCount, 30);
    std::int32_t deepest = 0;
    bool picture = false, table = false, listItem = false, action = false, conditional = false;
    for (std::int32_t t = 1; t <= d.fTopicCount; ++t) {
        deepest = std::max(deepest, d.fTopicLevel[t]);
        const QString body = d.fTopicBody[t];
        // Each flag is gathered over all the topics, so one topic with the feature is enough. A
        // picture counts only when one body holds both marks.
        picture = picture || (body.contains("%$[") && body.contains(",1|"));
        table = table || body.contains("%T[1]");
        listItem = listItem || body.contains("%L[");
        action = action || body.contains("%A[");
        conditional = conditional || !d.fTopicCondition[t].isEmpty();
        // Every topic needs a keyword in slot 1; a failure names the topic by its title.
        EXPECT_FALSE(d.fTopicKeywords[t][1].isEmpty()) << d.fTopicTitle[t].toStdString();
    }
    EXPECT_EQ(deepest, 3);
    EXPECT_TRUE(picture && table && listItem && action && conditional);
    EXPECT_EQ(d.fImageCount, 2);
    EXPECT_FALSE(d.picture(1).isNull());
    EXPECT_EQ(d.fTableCount, 1);
    EXPECT_EQ(d.fConditionalName[1], "Advanced");
}

// The viewer opens "Index Of" beside it when it is there, else the guide, and never the
// document used last: the guide says so.
TEST_F(SampleDocumentTest, SaysWhichDocumentTheViewerOpens)
{
    const HelpDocument &d = *m_doc;
    const std::int32_t start = d.GetTopicIndex(QStringLiteral("Getting Started"));
    // The index is used to subscript fTopicBody next, so a topic that is not found has to stop the
    // test here.
    ASSERT_GT(start, 0);
    EXPECT_TRUE(d.fTopicBody[start].text().contains(
        QStringLiteral("%I[Index Of.vtrn] when it lies beside the program, or else this guide")));
    for (std::int32_t t = 1; t <= d.fTopicCount; ++t) {
        for (const char *claim : {"used last", "last document"})
            EXPECT_FALSE(d.fTopicBody[t].text().contains(QLatin1String(claim))) << d.fTopicTitle[t].toStdString();
    }
}

} // namespace
