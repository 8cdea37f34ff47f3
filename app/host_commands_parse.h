#pragma once

#include <QString>
#include <cstdint>

// One command of the host command language, as read from its text; the main window carries
// it out (DoCommand). Nothing is trimmed: a blank is part of the word or value it touches.
struct HostCommand
{
    enum class Kind {
        Invalid,           // no rule takes the text
        ShowWindow,
        HideWindow,
        Quit,
        Title,             // text: the new title
        Top,               // number: the window edge or size asked for
        Left,
        Width,
        Height,
        OpenFile,          // text: the document without its extension; topicID
        ShowTopic,         // topicID
        ReadParameterFile,
        GetFile,
        GetTopic,
    };

    Kind kind = Kind::Invalid;
    QString text = {};
    QString topicID = {};
    std::int32_t number = 0;
};

HostCommand ParseHostCommand(const QString &command);

// What the viewer shows for a command no rule takes: the command and every valid form.
QString InvalidHostCommandMessage(const QString &command);
