#pragma once

#include "platform/event_message.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The control file a host writes beside the viewer: only its first line counts.

// The longest first line taken, as long as the longest message of the event channel.
inline constexpr qsizetype kLongestControlFileLine = platform::kMaxEventMessageBytes;

// The file's bytes up to the end of its first line, taken in pieces from `read` (which gives
// at most the count asked for, and nothing at the file's end): never more than the line and
// one line end, so an endless or huge file costs no more than that. A file that ends within
// them is taken whole, so its first line is the one ControlFileFirstLine cuts from all of it.
// Where more follows, the first CR ends the line, else the first LF within the bound (the
// rest is not read); none when the first line is longer than `longestLine`.
std::optional<QByteArray> ReadControlFileStart(const std::function<QByteArray(qsizetype)> &read,
                                               qsizetype longestLine = kLongestControlFileLine);

// The file's text: its bytes as the hosts write them, in MacRoman, so every byte stands
// for one character and none is lost.
QString ControlFileText(const QByteArray &bytes);

// The text before the first CR; with no CR, before the first LF; else all of it. A CR
// anywhere wins over an earlier LF.
QString ControlFileFirstLine(const QString &text);

// What a first line asks for. Nothing is trimmed.
struct ControlFileLine
{
    enum class Kind {
        Command,           // holds "Veltorine" in any case: a host command, answered on the clipboard
        ReadParameterFile, // the whole line, in any case
        TopicID,           // no "/": the topic with that ID
        DocumentAndTopic,  // document before the first "/", topic ID after it
    };
    Kind kind = Kind::TopicID;
    QString document = {};
    QString topicID = {};
};

ControlFileLine ParseControlFileLine(const QString &line);
