// The "Help" events a host sends, as the started program's channel receives them: what the
// viewer cannot read is answered with an error and reaches no handler.
#include "app/application_start.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"
#include "tests/app/application_recording_window.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <ostream>

namespace {

using platform::AppEvent;
using platform::AppEventParameter;

// Each test starts the program afresh on a channel in its own temporary folder. The recording
// window and the front scope both write into calls, so an empty list means that nothing was noted
// since the start.
class HostEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_channels.isValid());
        // Set before the start, so that the program and the sockets opened by the tests work out
        // the same channel path.
        platform::setEventChannelFolder(m_channels.path());
        QFile::remove(preferencesFile());
        m_started = StartVeltorine({}, [this] { return std::make_unique<ApplicationRecordingWindow>(calls); });
        ASSERT_FALSE(m_started.exitCode);
        // Drops whatever the start itself recorded; the tests judge what their own events cause.
        calls.clear();
    }
    void TearDown() override
    {
        // The program is let go first, while the channel folder and the list its window writes to
        // still exist.
        m_started = {};
        QFile::remove(preferencesFile());
        platform::setEventChannelFolder(QString());
    }
    static QString preferencesFile() { return GeneralLib::MyGetFolderItem(ViewConst::GetOptionName()).posixPath(); }

    // The first reply to raw bytes, the event loop running for both ends.
    static std::optional<platform::EventReply> replyToRaw(const QByteArray &bytes)
    {
        // Writes to the socket directly because sendAppEvent refuses oversized messages itself and
        // builds well-formed ones. The result is empty both when five seconds pass without a whole
        // frame and when the frame does not decode as a reply.
        QLocalSocket socket;
        socket.connectToServer(platform::eventChannelPath(VeltorineCreatorCode()));
        EXPECT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        QByteArray buffer;
        for (QDeadlineTimer deadline(5000); !deadline.hasExpired();) {
            // The program answers from this same thread, so its events must be processed here; a
            // blocking read would keep it from replying.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            buffer += socket.readAll();
            const auto length = platform::channel_frames::announcedLength(buffer);
            if (length && buffer.size() >= 4 + qsizetype(*length))
                return platform::decodeReply(buffer.mid(4, *length));
        }
        return std::nullopt;
    }

    QTemporaryDir m_channels;
    QStringList calls;
    // Declared after calls, which it captures through this: members are destroyed in reverse
    // order, so the scope ends before the list does.
    platform::BringToFrontScope front{[this] { calls << QStringLiteral("front"); }};
    StartedVeltorine m_started;
};

struct UnreadableCase
{
    const char *name;
    QList<AppEventParameter> parameters;
};

void PrintTo(const UnreadableCase &c, std::ostream *os) { *os << c.name; }

class UnreadableHelpEvent : public HostEvents, public ::testing::WithParamInterface<UnreadableCase>
{
};

// An error still counts as Replied, so the status shows that an answer came back and the ok flag
// shows that it was a refusal.
TEST_P(UnreadableHelpEvent, IsAnsweredWithAnErrorAndDoesNothing)
{
    for (const char *id : {"CMDS", "TPID"}) {
        const AppEvent event{QStringLiteral("Help"), QString::fromLatin1(id), GetParam().parameters, {}};
        const platform::SendResult sent = platform::sendAppEvent(VeltorineCreatorCode(), event);
        ASSERT_EQ(sent.status, platform::SendStatus::Replied) << id;
        EXPECT_FALSE(sent.reply.ok) << id;
        EXPECT_FALSE(sent.reply.text.isEmpty()) << id;
    }
    EXPECT_TRUE(calls.isEmpty()) << calls.join(u'|').toStdString();
}

// No case has a parameter with both the keyword "----" and the type "TEXT" in exactly these
// letters.
INSTANTIATE_TEST_SUITE_P(
    DirectObjects, UnreadableHelpEvent,
    ::testing::Values(
        UnreadableCase{"Missing", {}},
        UnreadableCase{"OnlyAnotherKeyword", {{"kwrd", "TEXT", "VeltorineGetFile"}}},
        UnreadableCase{"AFile", {{"----", "file", "/tmp/VeltorineGetFile"}}},
        UnreadableCase{"TypeInOtherLetterCase", {{"----", "text", "VeltorineGetFile"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HostEvents, ALongCommandUnderTheLimitIsServed)
{
    // 4 + 60000 = 60004 characters, below 65536 with room for the rest of the message.
    const QString command = QStringLiteral("ASK ") + QString(60000, u'x');
    const AppEvent event{QStringLiteral("Help"), QStringLiteral("CMDS"), {{"----", "TEXT", command}}, {}};
    const platform::SendResult sent = platform::sendAppEvent(VeltorineCreatorCode(), event);
    ASSERT_EQ(sent.status, platform::SendStatus::Replied);
    EXPECT_EQ(sent.reply, (platform::EventReply{true, QStringLiteral("answer to ") + command}));
}

TEST_F(HostEvents, AMessageOverSixtyFourKilobytesIsRefusedUnread)
{
    const QString command = QString(70000, u'x');
    const AppEvent event{QStringLiteral("Help"), QStringLiteral("CMDS"), {{"----", "TEXT", command}}, {}};
    // The sending side refuses first, so this half says nothing about the receiver; the raw bytes
    // below test that.
    EXPECT_EQ(platform::sendAppEvent(VeltorineCreatorCode(), event).status, platform::SendStatus::NotSent);

    // A sender that does not keep the limit: the length alone is refused.
    QByteArray message = QByteArray("VEv1E") + QByteArray(65 * 1024, 'x');
    // 5 + 66560 = 66565 bytes, which is over 65536.
    const std::optional<platform::EventReply> reply = replyToRaw(platform::channel_frames::frame(message));
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, (platform::EventReply{false, QStringLiteral("message too large")}));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(HostEvents, ABadlyFramedMessageIsAnsweredWithAnError)
{
    // The outer frame is right, but the text inside announces 9 bytes and only the 5 of "short"
    // follow. The size 31 is passed because the literal holds zero bytes, at which a QByteArray
    // made from the pointer alone would end.
    const std::optional<platform::EventReply> reply =
        replyToRaw(platform::channel_frames::frame(QByteArray("VEv1EHelpCMDS\x01----TEXT\x00\x00\x00\x09short", 31)));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
