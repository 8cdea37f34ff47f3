/*
 * Writes XML text into a byte buffer from a run of calls, holding back just the start tags that
 * may still change. start pushes an element on m_open, and its tag waits there for attributes
 * until a child or end writes it; leaves go straight to the buffer. Indentation comes from the
 * size of that stack, so each start needs its end, and attribute, value and end need an open
 * element. With a sink, the buffer is handed over at element ends once it is large enough, and the
 * caller must call flush for the remainder.
 */
#include "xml/stream_writer.h"

#include "foundation/hex_unicode.h"
#include "platform/mac_roman.h"
#include "platform/memory.h"
#include "platform/yield.h"
#include "xml/xml_node.h"

namespace xml {

namespace {
// Small enough to stay in the cache between the writer and the sink.
constexpr qsizetype kPieceSize = 64 * 1024;
} // namespace

StreamWriter::StreamWriter(qsizetype expectedSize)
{
    m_out.reserve(expectedSize);
    platform::supplyPages(m_out.data(), m_out.capacity());
}

StreamWriter::StreamWriter(Sink sink) : m_sink(std::move(sink))
{
    // A piece is handed over only after the element that takes it past kPieceSize, so the buffer
    // needs room for the overshoot.
    m_out.reserve(2 * kPieceSize);
}

void StreamWriter::pieceEnds()
{
    if (m_sink && m_out.size() >= kPieceSize)
        flush();
}

void StreamWriter::flush()
{
    if (!m_sink || m_out.isEmpty())
        return;
    m_sink(m_out);
    m_out.resize(0); // keeps its room for the next piece
}

void StreamWriter::indent(std::int32_t depth)
{
    if (depth > 0)
        m_out.append(depth, '\t');
}

// An element's start tag is written when its first child comes, or at its end.
void StreamWriter::ensureParentStarted()
{
    if (m_open.empty() || m_open.back().started)
        return;
    Open &parent = m_open.back();
    // The parent is the last open element here. The top element gives -1 and an element directly
    // inside it gives 0, so both stand unindented after an empty line; the next level gives 1 and
    // one tab.
    const std::int32_t parentDepth = depth() - 1;
    if (parentDepth <= 0)
        m_out.append('\r');
    indent(parentDepth);
    m_out.append(parent.startTag);
    m_out.append(">\r", 2);
    parent.started = true;
}

void StreamWriter::start(QLatin1String name)
{
    // Must come before the push, since it looks at the last open element only. That is enough,
    // because every element further out was started when its own child came.
    ensureParentStarted();
    Open element;
    element.startTag.reserve(name.size() + 32);
    element.startTag.append('<');
    element.startTag.append(name.data(), name.size());
    element.nameLength = name.size();
    m_open.push_back(std::move(element));
}

void StreamWriter::attribute(QLatin1String name, QStringView value)
{
    QByteArray &tag = m_open.back().startTag;
    tag.append(' ');
    tag.append(name.data(), name.size());
    tag.append("=\"", 2);
    platform::appendMacRoman(tag, value, &m_unmappable);
    tag.append('"');
}

void StreamWriter::attribute(QLatin1String name, std::int32_t value)
{
    attribute(name, QString::number(value));
}

void StreamWriter::value(QStringView value) { m_open.back().value = value.toString(); }

void StreamWriter::storedValue(const QByteArray &bytes) { m_open.back().storedValue = bytes; }

void StreamWriter::end()
{
    Open &element = m_open.back();
    // A view into the start tag, just past its "<", so the entry has to stay on the stack until
    // the end tag is written.
    const QLatin1String name(element.startTag.constData() + 1, element.nameLength);
    if (element.started) {
        indent(depth() - 1);
        m_out.append("</", 2);
        m_out.append(name.data(), name.size());
        m_out.append(">\r", 2);
    } else {
        indent(depth() - 1);
        m_out.append(element.startTag);
        // Bytes from storedValue win over a text from value when both were set.
        if (!element.storedValue.isEmpty()) {
            m_out.append('>');
            m_out.append(element.storedValue);
            leafEnd(name);
        } else if (element.value.isEmpty()) {
            m_out.append("/>\r", 3);
        } else {
            m_out.append('>');
            platform::appendMacRoman(m_out, element.value, &m_unmappable);
            leafEnd(name);
        }
    }
    m_open.pop_back();
    pieceEnds();
    platform::yield();
}

void StreamWriter::leafStart(QLatin1String name)
{
    ensureParentStarted();
    // Leaves never go on m_open, so depth() here is one more than the level their parent is
    // indented to.
    indent(depth());
    // The tag is left without its ">", so that the caller can still close an empty leaf with "/>".
    m_out.append('<');
    m_out.append(name.data(), name.size());
}

void StreamWriter::leafEnd(QLatin1String name)
{
    m_out.append("</", 2);
    m_out.append(name.data(), name.size());
    m_out.append(">\r", 2);
}

void StreamWriter::text(QLatin1String name, QStringView value)
{
    leafStart(name);
    if (value.isEmpty()) {
        m_out.append("/>\r", 3);
    } else {
        m_out.append('>');
        const bool special = value.contains(u'<') || value.contains(u'&');
        if (special)
            m_out.append("<![CDATA[");
        platform::appendMacRoman(m_out, value, &m_unmappable);
        if (special)
            m_out.append("]]>");
        leafEnd(name);
    }
    pieceEnds();
    platform::yield();
}

void StreamWriter::hexText(QLatin1String name, QStringView text)
{
    leafStart(name);
    if (text.isEmpty()) {
        m_out.append("/>\r", 3);
    } else {
        m_out.append('>');
        ViewConst::AppendUnicodeHex(m_out, text);
        leafEnd(name);
    }
    pieceEnds();
    platform::yield();
}

void StreamWriter::hexDigits(QLatin1String name, const QByteArray &digits)
{
    leafStart(name);
    m_out.append('>');
    m_out.append(digits);
    leafEnd(name);
    pieceEnds();
    platform::yield();
}

void StreamWriter::number(QLatin1String name, std::int32_t value)
{
    leafStart(name);
    m_out.append('>');
    m_out.append(QByteArray::number(value));
    leafEnd(name);
    pieceEnds();
    platform::yield();
}

void StreamWriter::flag(QLatin1String name, bool value)
{
    leafStart(name);
    // The literals bring the ">" that leafStart leaves out.
    m_out.append(value ? ">true" : ">false");
    leafEnd(name);
    pieceEnds();
    platform::yield();
}

void StreamWriter::node(const TXMLNode &element)
{
    ensureParentStarted();
    qsizetype lost = 0;
    // The depth is passed on so that the node's lines are indented like those of an element
    // started here.
    m_out.append(element.WriteNodesMacRoman(element, depth(), &lost));
    m_unmappable += lost;
    pieceEnds();
}

QByteArray StreamWriter::take(qsizetype *unmappable)
{
    if (unmappable)
        *unmappable = m_unmappable;
    // The buffer is moved out, so this is the last step of a writer's use.
    return std::move(m_out);
}

} // namespace xml
