// The bytes of the event channel's messages: a magic, a kind, then fields, each text as a
// 32-bit big-endian length and UTF-8. A decoder takes exactly one whole message and checks
// every length against what is left before it reads, so no input can make it read past
// the end or allocate more than the message's own size.
#include "platform/event_message.h"

#include "platform/text_compare.h"

#include <QStringDecoder>
#include <QtEndian>

namespace platform {

namespace {

constexpr char kMagic[4] = {'V', 'E', 'v', '1'};
constexpr char kEventKind = 'E';
constexpr char kReplyKind = 'R';

// Each character in this range becomes exactly one Latin-1 byte, so a code takes four bytes in a
// message and needs no length before it.
bool isCode(const QString &code)
{
    if (code.size() != 4)
        return false;
    for (QChar c : code) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// Appends fields in the order of the calls. It does not check codes: a code of another length
// would shift every later field, so encodeEvent() tests them first.
class Writer
{
public:
    Writer(char kind)
    {
        m_bytes.append(kMagic, 4);
        m_bytes.append(kind);
    }
    void byte(char b) { m_bytes.append(b); }
    void code(const QString &code) { m_bytes.append(code.toLatin1()); }
    void number(quint32 n)
    {
        char be[4];
        qToBigEndian(n, be);
        m_bytes.append(be, 4);
    }
    // The length counts UTF-8 bytes, not characters: "é" goes out as 0, 0, 0, 2 and then its two
    // bytes.
    void text(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        number(quint32(utf8.size()));
        m_bytes.append(utf8);
    }
    // Empty stands for too large and cannot be mistaken for a message, as the magic and kind alone
    // take five bytes.
    QByteArray finish() const { return m_bytes.size() <= kMaxEventMessageBytes ? m_bytes : QByteArray(); }

private:
    QByteArray m_bytes;
};

// Walks over bytes it does not own, which must outlive it. m_at moves only past bytes that left()
// has confirmed, so it stays within the view. Every read returns false on failure, so callers
// chain reads with && and stop at the first one that fails.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool fail(const char *why)
    {
        if (m_error.isEmpty())
            m_error = QString::fromLatin1(why);
        return false;
    }
    const QString &error() const { return m_error; }

    bool header(char kind)
    {
        if (m_bytes.size() > kMaxEventMessageBytes)
            return fail("message too large");
        // The size is tested first: first(4) and the look at index 4 below both need five bytes.
        if (m_bytes.size() < 5 || m_bytes.first(4) != QByteArrayView(kMagic, 4))
            return fail("not a channel message");
        if (m_bytes[4] != kind)
            return fail("unexpected kind of message");
        m_at = 5;
        return true;
    }
    bool byte(char &b)
    {
        if (left() < 1)
            return fail("message cut off");
        b = m_bytes[m_at++];
        return true;
    }
    bool code(QString &code)
    {
        if (left() < 4)
            return fail("message cut off");
        code = QString::fromLatin1(m_bytes.sliced(m_at, 4));
        m_at += 4;
        return isCode(code) || fail("a code is not four printable characters");
    }
    bool number(quint32 &n)
    {
        if (left() < 4)
            return fail("message cut off");
        n = qFromBigEndian<quint32>(m_bytes.data() + m_at);
        m_at += 4;
        return true;
    }
    bool text(QString &text)
    {
        quint32 length = 0;
        if (!number(length))
            return false;
        // Compared with what is left rather than added to m_at, so a length near the 32-bit limit
        // cannot wrap. With 10 bytes left, 11 is refused.
        if (length > quint64(left()))
            return fail("a text runs past the end of the message");
        // Stateless makes a sequence cut off at the end an error instead of being held for a next
        // call. The decoding happens in the assignment to text, so hasError() means something only
        // after it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(m_bytes.sliced(m_at, length));
        m_at += length;
        return !utf8.hasError() || fail("a text is not UTF-8");
    }
    bool end() { return left() == 0 || fail("bytes after the end of the message"); }

private:
    qsizetype left() const { return m_bytes.size() - m_at; }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    QString m_error;
};

template <class T>
std::optional<T> result(bool ok, T value, const Reader &reader, QString *error)
{
    if (ok)
        return value;
    if (error)
        *error = reader.error();
    return std::nullopt;
}

} // namespace

bool AppEvent::is(const QString &cls, const QString &id) const
{
    return equalsIgnoringCase(eventClass, cls) && equalsIgnoringCase(eventID, id);
}

QString AppEvent::parameter(const QString &keyword) const
{
    for (const AppEventParameter &p : parameters) {
        if (equalsIgnoringCase(p.keyword, keyword))
            return p.value;
    }
    return {};
}

// Every code is checked before it is written, and one bad parameter code gives up the whole
// message.
QByteArray encodeEvent(const AppEvent &event)
{
    if (!isCode(event.eventClass) || !isCode(event.eventID) || event.parameters.size() > kMaxEventParameters)
        return {};
    Writer out(kEventKind);
    out.code(event.eventClass);
    out.code(event.eventID);
    // At most 64 after the check above, so the count fits one byte.
    out.byte(char(event.parameters.size()));
    for (const AppEventParameter &p : event.parameters) {
        if (!isCode(p.keyword) || !isCode(p.type))
            return {};
        out.code(p.keyword);
        out.code(p.type);
        out.text(p.value);
    }
    out.text(event.replyString);
    return out.finish();
}

// An ok reply with the text "hi" takes 12 bytes: four of magic, the kind, a status of 1, four of
// length and two of text.
QByteArray encodeReply(const EventReply &reply)
{
    Writer out(kReplyKind);
    out.byte(reply.ok ? 1 : 0);
    out.text(reply.text);
    return out.finish();
}

std::optional<AppEvent> decodeEvent(QByteArrayView bytes, QString *error)
{
    Reader in(bytes);
    AppEvent event;
    char count = 0;
    bool ok = in.header(kEventKind) && in.code(event.eventClass) && in.code(event.eventID) && in.byte(count);
    // char may be signed: a count byte of 200 would then read as -56 and pass the limit, so it is
    // compared as unsigned.
    if (ok && static_cast<unsigned char>(count) > kMaxEventParameters)
        ok = in.fail("too many parameters");
    for (int i = 0; ok && i < static_cast<unsigned char>(count); ++i) {
        AppEventParameter p;
        ok = in.code(p.keyword) && in.code(p.type) && in.text(p.value);
        // A parameter that failed halfway is appended too; the loop then ends and result() drops
        // the whole event.
        event.parameters.append(p);
    }
    ok = ok && in.text(event.replyString) && in.end();
    return result(ok, std::move(event), in, error);
}

std::optional<EventReply> decodeReply(QByteArrayView bytes, QString *error)
{
    Reader in(bytes);
    EventReply reply;
    char status = 0;
    bool ok = in.header(kReplyKind) && in.byte(status);
    if (ok && status != 0 && status != 1)
        ok = in.fail("unknown reply status");
    reply.ok = status == 1;
    ok = ok && in.text(reply.text) && in.end();
    return result(ok, std::move(reply), in, error);
}

} // namespace platform
