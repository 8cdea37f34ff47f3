// The real viewer, started as a user starts it, on the largest document a help file can be:
// whatever reaches it while it reads a document waits for the read, so no road writes the
// half-read document over its file.
#include "viewer_session.h"

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "platform/event_channel.h"
#include "platform/event_channel_peer.h"
#include "tests/app/topic_documents.h"
#include "tools/probelark/viewer_channel.h"

#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <memory>
#include <ostream>

namespace {

constexpr std::int32_t kKeywordsPerTopic = 5;
constexpr std::int32_t kAllKeywords = HelpDocument::MaxTopics * kKeywordsPerTopic;

// Every topic slot filled, with bodies, local links and five keywords each, and every picture
// slot holding a picture decoded in the background.
void writeLargestDocument(const QString &pathText)
{
    ViewConst::gCR = QStringLiteral("\r");
    const bool written = writeDocument(pathText, {}, [](HelpDocument &doc) {
        const QString body = QStringLiteral("Some %B[bold] text with a %@[link] and more words. ").repeated(40);
        doc.fTopicCount = HelpDocument::MaxTopics;
        for (std::int32_t i = 1; i <= HelpDocument::MaxTopics; ++i) {
            doc.fTopicTitle[i] = QStringLiteral("Topic number %1").arg(i);
            doc.fTopicID[i] = i == 1 ? QStringLiteral("Contents") : QStringLiteral("T%1").arg(i);
            doc.fTopicLevel[i] = 1 + i % 4;
            doc.fTopicBody[i] = body;
            for (std::int32_t j = 1; j <= kKeywordsPerTopic; ++j) {
                doc.fTopicKeywords[i][j] = QStringLiteral("keyword %1").arg((i + j) % 300);
                doc.fTopicLinksMatchingWord[i][j] = QStringLiteral("link %1").arg(j);
                doc.fTopicLinksTopicTitle[i][j] = QStringLiteral("Topic number %1").arg((i + j) % 2500 + 1);
            }
        }
        const QString pixels = QStringLiteral("A0B0C0").repeated(64 * 64);
        doc.fImageCount = HelpDocument::MaxImages;
        for (std::int32_t k = 1; k <= HelpDocument::MaxImages; ++k) {
            doc.fImageX[k] = 64;
            doc.fImageY[k] = 64;
            doc.fImagePixelString[k] = pixels;
            doc.fImageLoading[k] = true;
        }
    });
    ASSERT_TRUE(written) << pathText.toStdString();
}

// The topics and keywords a document file holds, read as the tools read it.
struct Held
{
    std::int32_t topics = 0;
    std::int32_t keywords = 0;
    bool operator==(const Held &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Held &held)
{
    return os << held.topics << " topics, " << held.keywords << " keywords";
}

Held heldIn(const QString &pathText)
{
    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->fHelpFileName = pathText;
    doc->InitHelpFile(host);
    doc->ReadHelpFile(host, HelpDocument::FileForm::Tool);
    Held held;
    held.topics = doc->fTopicCount;
    for (std::int32_t i = 1; i <= doc->fTopicCount; ++i)
        for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !doc->fTopicKeywords[i][k].isEmpty(); ++k)
            ++held.keywords;
    return held;
}

class DocumentReadE2E : public ViewerSession
{
protected:
    void SetUp() override
    {
        ViewerSession::SetUp();
        writeLargestDocument(pathText(QStringLiteral("app/Largest.vtrn")));
        ASSERT_EQ(heldIn(largest()), (Held{HelpDocument::MaxTopics, kAllKeywords}));
    }

    QString largest() const { return pathText(QStringLiteral("app/Largest.vtrn")); }

    QProcess &start(const QStringList &arguments) { return startViewer(arguments); }

    // The copy that serves the channel: the process that listens at its path.
    QProcess *servingCopy()
    {
        QLocalSocket probe;
        probe.connectToServer(platform::eventChannelPath(ViewerChannel::ViewerSignature()));
        if (!probe.waitForConnected(kWaitMs))
            return nullptr;
        const std::optional<qint64> pid = platform::peerProcessId(probe.socketDescriptor());
        for (const std::unique_ptr<QProcess> &process : m_processes)
            if (pid && process->processId() == *pid && process->state() != QProcess::NotRunning)
                return process.get();
        return nullptr;
    }

    // Quits every copy that serves the channel, one after another, each waited for until it
    // has ended: it ends in its own time once it has stopped serving. A copy started while
    // another read its first document could not serve the channel beside it, and nothing can
    // ask it to quit: it is ended without a write.
    void quitAll()
    {
        while (QProcess *serving = servingCopy()) {
            viewerCommand(QStringLiteral("VeltorineWindow:Quit"));
            if (!serving->waitForFinished(kWaitMs)) {
                ADD_FAILURE() << "a copy asked to quit still runs";
                break;
            }
        }
        for (const std::unique_ptr<QProcess> &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }
};

// The second document is opened after the first has been read whole: the first is written
// back whole, and the program ends on the second.
TEST_F(DocumentReadE2E, TheTwoArgumentStartKeepsTheFirstDocumentsTopics)
{
    QProcess &viewer = start({posix(QStringLiteral("app/Largest.vtrn")), posix(QStringLiteral("app/Other.vtrn"))});
    ASSERT_TRUE(waitUntilViewerServes());
    EXPECT_TRUE(waitUntil([&] {
        return viewerCommand(QStringLiteral("VeltorineGetFile")) == pathText(QStringLiteral("app/Other.vtrn"));
    }));
    EXPECT_EQ(viewerCommand(QStringLiteral("VeltorineGetTopic")), QStringLiteral("Contents"));
    quitAll();
    EXPECT_EQ(viewer.exitCode(), 0);
    EXPECT_EQ(heldIn(largest()), (Held{HelpDocument::MaxTopics, kAllKeywords}));
    EXPECT_EQ(heldIn(pathText(QStringLiteral("app/Other.vtrn"))).topics, 2);
}

TEST_F(DocumentReadE2E, TwoStartsTwentyMillisecondsApartKeepEveryKeyword)
{
    start({posix(QStringLiteral("app/Largest.vtrn"))});
    QThread::msleep(20);
    start({posix(QStringLiteral("app/Largest.vtrn"))});
    ASSERT_TRUE(waitUntilViewerServes());
    EXPECT_TRUE(waitUntil([&] { return viewerCommand(QStringLiteral("VeltorineGetFile")) == largest(); }));
    quitAll();
    EXPECT_EQ(heldIn(largest()), (Held{HelpDocument::MaxTopics, kAllKeywords}));
}

// A host hands the viewer the largest document and, 20 ms later, asks for a topic of another
// document, while the first is still being read. The request waits for the read; its reply
// comes once it has been served; the largest document is written back whole when the viewer
// leaves it for the other.
TEST_F(DocumentReadE2E, AHostsTopicRequestDuringTheReadWaitsForItAndKeepsEveryKeyword)
{
    start({});
    ASSERT_TRUE(waitUntilViewerServes());
    const QString code = ViewerChannel::ViewerSignature();
    const platform::SendResult opened = platform::sendAppEvent(code, platform::openDocumentEvent(posix(QStringLiteral("app/Largest.vtrn"))));
    ASSERT_EQ(opened.status, platform::SendStatus::Replied);
    QThread::msleep(20);
    const platform::AppEvent topic{QStringLiteral("Help"), QStringLiteral("TPID"),
                                   {{platform::kDirectObject, platform::kTextType,
                                     pathText(QStringLiteral("app/Other.vtrn")) + QStringLiteral("/Second")}},
                                   {}};
    const platform::SendResult shown = platform::sendAppEvent(code, topic, kWaitMs);
    ASSERT_EQ(shown.status, platform::SendStatus::Replied);
    EXPECT_EQ(shown.reply, (platform::EventReply{true, QString()}));
    EXPECT_EQ(viewerCommand(QStringLiteral("VeltorineGetFile")), pathText(QStringLiteral("app/Other.vtrn")));
    EXPECT_EQ(viewerCommand(QStringLiteral("VeltorineGetTopic")), QStringLiteral("Second"));
    quitAll();
    EXPECT_EQ(heldIn(largest()), (Held{HelpDocument::MaxTopics, kAllKeywords}));
}

} // namespace
