#pragma once

#include <QByteArray>
#include <QString>

// The control file a host writes beside the viewer: only its first line counts.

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
