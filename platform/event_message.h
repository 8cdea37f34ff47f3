#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// One parameter of an event: a four-character keyword ("----" is the direct object), a
// four-character type ("TEXT" for a text, "file" for a file's POSIX path) and its value.
struct AppEventParameter
{
    QString keyword;
    QString type;
    QString value;

    bool operator==(const AppEventParameter &) const = default;
};

// What one program asks of another over the event channel: a four-character class and id,
// typed parameters, and the reply string the receiver sets.
struct AppEvent
{
    QString eventClass;
    QString eventID;
    QList<AppEventParameter> parameters;
    QString replyString;
    // Set by a receiver that refuses the event: the sender gets an error reply saying why,
    // not the reply string. Not part of the message.
    QString refusal = {};
    // Set by the receiver when the sender is the receiving program itself (a document's own
    // action addressed to it): such a request is served as a link is. Not part of the message.
    bool fromOwnProcess = false;

    // Class and id compared ignoring letter case, as four-character codes are.
    bool is(const QString &cls, const QString &id) const;
    // The value of the first parameter with the keyword (ignoring case); empty when none.
    QString parameter(const QString &keyword) const;

    bool operator==(const AppEvent &) const = default;
};

inline const QString kDirectObject = QStringLiteral("----");
inline const QString kTextType = QStringLiteral("TEXT");
inline const QString kFileType = QStringLiteral("file");

// The receiver's answer: the event's reply string, or why the message was refused.
struct EventReply
{
    bool ok = true;
    QString text;

    bool operator==(const EventReply &) const = default;
};

// The largest message either side accepts, and the most parameters an event carries. A
// command, a topic or a document's path is short; anything larger is refused unread.
constexpr qsizetype kMaxEventMessageBytes = 64 * 1024;
constexpr int kMaxEventParameters = 64;

// A message's bytes; empty when the event cannot be sent (a code that is not four
// printable ASCII characters, too many parameters, too large).
QByteArray encodeEvent(const AppEvent &event);
QByteArray encodeReply(const EventReply &reply);

// The message the bytes hold exactly; none, with the reason in *error, for anything else.
std::optional<AppEvent> decodeEvent(QByteArrayView bytes, QString *error = nullptr);
std::optional<EventReply> decodeReply(QByteArrayView bytes, QString *error = nullptr);

} // namespace platform
