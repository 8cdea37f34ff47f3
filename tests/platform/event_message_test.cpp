/*
 * Round-trips events and replies through the codec, then checks what the encoder and the decoder
 * refuse. The encoder reports failure with empty bytes, the decoder with an empty optional and a
 * reason. The case tables are filled before main runs, and the table of refused messages calls the
 * encoder while it is filled, so encoding must work without anything that main sets up.
 */
#include "platform/event_channel.h"
#include "platform/event_message.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using platform::AppEvent;
using platform::EventReply;

struct EventCase
{
    // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and no duplicates within a table.
    const char *name;
    AppEvent event;
};

// Test names, not bytes, in failure reports.
void PrintTo(const EventCase &c, std::ostream *os) { *os << c.name; }

class EventCodecTest : public ::testing::TestWithParam<EventCase>
{
};

TEST_P(EventCodecTest, AnEventComesBackAsItWasSent)
{
    // Empty bytes mean the event was refused, so this is asserted before decoding; otherwise the
    // failure would look like a decoder's.
    const QByteArray bytes = platform::encodeEvent(GetParam().event);
    ASSERT_FALSE(bytes.isEmpty());
    QString why;
    const std::optional<AppEvent> decoded = platform::decodeEvent(bytes, &why);
    ASSERT_TRUE(decoded) << why.toStdString();
    EXPECT_EQ(*decoded, GetParam().event);
}

// The last case ends in a character outside the 16-bit range: two units in a QString but four
// bytes in UTF-8, so lengths counted in characters would not fit.
const EventCase kEvents[] = {
    {"OpenDocument", platform::openDocumentEvent("/home/ann/Help files/Guide.vtrn")},
    {"TopicWithReply", {"Help", "TPID", {{"----", "TEXT", "Disk:Help/Intro"}}, "done"}},
    {"NoParameters", {"aevt", "oapp", {}, {}}},
    {"EmptyTextsAndBlanksInCodes", {"ab c", "????", {{"----", "TEXT", ""}, {"kwd ", "TEXT", ""}}, ""}},
    {"TextsBeyondLatin1", {"Help", "CMDS", {{"----", "TEXT", QString::fromUtf8("VELTORINETOPIC:Übersicht ⌘ 𝄞\r")}}, {}}},
};

INSTANTIATE_TEST_SUITE_P(Events, EventCodecTest, ::testing::ValuesIn(kEvents),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EventCodec, RepliesComeBackAsTheyWereSent)
{
    for (const EventReply &reply : {EventReply{true, "Disk:Help.vtrn"}, EventReply{true, ""},
                                    EventReply{false, "malformed message: cut off"}}) {
        const std::optional<EventReply> decoded = platform::decodeReply(platform::encodeReply(reply));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, reply);
    }
}

TEST(EventCodec, ClassesAndIdsCompareIgnoringCase)
{
    const AppEvent event{"help", "tpid", {{"----", "TEXT", "Intro"}}, {}};
    EXPECT_TRUE(event.is("Help", "TPID"));
    EXPECT_FALSE(event.is("Help", "CMDS"));
    EXPECT_EQ(event.parameter("----"), "Intro");
    // A parameter that is absent reads as empty text, not as an error.
    EXPECT_EQ(event.parameter("xxxx"), "");
}

TEST(EventCodec, AnEventThatCannotTravelIsNotEncoded)
{
    const AppEvent cases[] = {
        {"Hel", "TPID", {}, {}},                               // three characters
        {"Help", QString::fromUtf8("TPÏD"), {}, {}},            // not ASCII
        {"Help", "TPID", {{"--", "TEXT", "x"}}, {}},           // a short keyword
        {"Help", "TPID", {{"----", "TEXT", QString(600000, QChar(0x20AC))}}, {}}, // 1.8 MB of UTF-8
    };
    for (const AppEvent &event : cases)
        EXPECT_TRUE(platform::encodeEvent(event).isEmpty()) << event.eventClass.toStdString();
    AppEvent crowded{"Help", "TPID", {}, {}};
    // The bound is inclusive, so the loop appends one parameter more than the limit.
    for (int i = 0; i <= platform::kMaxEventParameters; ++i)
        crowded.parameters.append({"----", "TEXT", "x"});
    EXPECT_TRUE(platform::encodeEvent(crowded).isEmpty());
}

struct RefusedCase
{
    const char *name;
    QByteArray bytes;
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class EventDecoderRefusesTest : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(EventDecoderRefusesTest, WithAReason)
{
    QString why;
    EXPECT_FALSE(platform::decodeEvent(GetParam().bytes, &why));
    EXPECT_FALSE(why.isEmpty());
}

QByteArray validEvent() { return platform::encodeEvent({"Help", "TPID", {{"----", "TEXT", "Intro"}}, {}}); }

// Takes the bytes by value, so the caller's message stays intact; the position must lie inside it.
QByteArray withByte(QByteArray bytes, qsizetype at, char value)
{
    bytes[at] = value;
    return bytes;
}

// Most cases damage one byte of validEvent(), whose layout fixes the offsets: five bytes of magic,
// the class at 5, the id at 9, the parameter count at 13, the keyword at 14, its type at 18, a
// four-byte length at 22 and the text at 26. A change to the layout or to that event moves them.
// Byte 0xC0 cannot occur in UTF-8.
const RefusedCase kRefused[] = {
    {"Empty", {}},
    {"WrongMagic", withByte(validEvent(), 0, 'X')},
    {"AReplyIsNoEvent", platform::encodeReply({true, "x"})},
    {"CutOff", validEvent().chopped(1)},
    {"TrailingBytes", validEvent() + "!"},
    {"ControlCharacterInClass", withByte(validEvent(), 5, '\n')},
    {"TooManyParameters", withByte(validEvent(), 13, char(platform::kMaxEventParameters + 1))},
    // The parameter's length (at 22) says four billion bytes.
    {"LengthPastTheEnd", withByte(validEvent(), 22, char(0xFF))},
    {"NotUtf8", withByte(validEvent(), 26, char(0xC0))},
    {"TooLarge", QByteArray("VEv1E") + QByteArray(platform::kMaxEventMessageBytes, 'a')},
};

INSTANTIATE_TEST_SUITE_P(Messages, EventDecoderRefusesTest, ::testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
