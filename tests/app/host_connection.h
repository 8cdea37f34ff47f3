/*
 * Speaks the event channel's framing over a plain local socket, so a test can send several events
 * on one connection and look at the replies gathered so far.
 */
#pragma once

#include "app/application_start.h"
#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"

#include <QByteArray>
#include <QList>
#include <QLocalSocket>
#include <gtest/gtest.h>

// A host's connection to the viewer: it sends frames and collects the replies as they come.
class HostConnection
{
public:
    HostConnection()
    {
        m_socket.connectToServer(platform::eventChannelPath(VeltorineCreatorCode()));
        EXPECT_TRUE(m_socket.waitForConnected(2000));
    }
    void send(const platform::AppEvent &event)
    {
        m_socket.write(platform::channel_frames::frame(platform::encodeEvent(event)));
        m_socket.flush();
    }
    // Does not wait: a frame still incomplete stays in m_buffer for the next call. An announced
    // length of 10 needs 14 bytes, the four length bytes included.
    const QList<platform::EventReply> &replies()
    {
        m_buffer += m_socket.readAll();
        while (true) {
            const auto length = platform::channel_frames::announcedLength(m_buffer);
            if (!length || m_buffer.size() < 4 + qsizetype(*length))
                break;
            if (const auto reply = platform::decodeReply(m_buffer.mid(4, *length)))
                m_replies << *reply;
            // Removed even when decoding failed, or the loop would meet the same frame forever.
            m_buffer.remove(0, 4 + *length);
        }
        return m_replies;
    }

private:
    QLocalSocket m_socket;
    QByteArray m_buffer;
    QList<platform::EventReply> m_replies;
};
