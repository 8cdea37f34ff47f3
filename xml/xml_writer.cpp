// The store's own XML writer: one element per line, tab indentation, CR line ends, no
// escaping. Its layout is part of the file format and must stay byte for byte.
#include "platform/mac_roman.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"

namespace {

const QString kName = QStringLiteral("Name");

// Counts what a write would produce, so the text can be made in one allocation.
struct LengthSink
{
    qsizetype length = 0;
    LengthSink &operator+=(QChar) { ++length; return *this; }
    LengthSink &operator+=(char16_t) { ++length; return *this; }
    LengthSink &operator+=(QLatin1String s) { length += s.size(); return *this; }
    LengthSink &operator+=(const QString &s) { length += s.size(); return *this; }
};

// Appends MacRoman bytes, for files.
struct MacRomanSink
{
    QByteArray bytes;
    qsizetype unmappable = 0;
    MacRomanSink &operator+=(QChar c) { return *this += QStringView(&c, 1); }
    MacRomanSink &operator+=(char16_t c) { return *this += QChar(c); }
    MacRomanSink &operator+=(QLatin1String s) // the writer's own ASCII pieces
    {
        bytes.append(s.data(), s.size());
        return *this;
    }
    MacRomanSink &operator+=(QStringView s)
    {
        platform::appendMacRoman(bytes, s, &unmappable);
        return *this;
    }
    MacRomanSink &operator+=(const QString &s) { return *this += QStringView(s); }
};

// Appends every piece to one buffer: the text of a whole document is built once, not
// joined again at every level. The same walk serves to measure the text (LengthSink).
template <class Sink>
class NodeWriter
{
public:
    explicit NodeWriter(Sink &out) : m_out(out) {}

    void write(const TXMLNode &node, std::int32_t depth)
    {
        switch (node.fNodeType) {
        case TXMLNode::Element:
            node.fNodeList ? writeParent(node, depth) : writeLeaf(node, depth);
            break;
        case TXMLNode::Comment:
            m_out += QLatin1String("<!--");
            m_out += node.fValue;
            m_out += QLatin1String("-->");
            break;
        case TXMLNode::CDATAElement:
            indent(depth);
            startTag(node);
            m_out += u'\r';
            m_out += QLatin1String("<![CDATA[");
            m_out += node.fValue;
            m_out += QLatin1String("]]>\r");
            indent(depth);
            endTag(node);
            m_out += u'\r';
            break;
        default:
            break;
        }
    }

    void attributes(const TXMLNode &node)
    {
        for (std::int32_t i = 1; i < node.fAttributeCount; ++i) {
            m_out += u' ';
            m_out += node.fAttributeNames[i];
            m_out += QLatin1String("=\"");
            m_out += node.fAttributeValues[i];
            m_out += u'"';
            platform::yield();
        }
    }

private:
    void writeLeaf(const TXMLNode &node, std::int32_t depth)
    {
        indent(depth);
        if (node.fValue.isEmpty()) {
            m_out += u'<';
            m_out += node.GetAttribute(kName);
            attributes(node);
            m_out += QLatin1String("/>\r");
            return;
        }
        startTag(node);
        m_out += node.fValue;
        endTag(node);
        m_out += u'\r';
    }

    void writeParent(const TXMLNode &node, std::int32_t depth)
    {
        // An element with children at the top level gets an empty line before it.
        if (depth <= 0)
            m_out += u'\r';
        indent(depth);
        startTag(node);
        m_out += u'\r';
        const TXMLNodeList &list = *node.fNodeList;
        for (std::int32_t i = 0; i < list.fNodeCount; ++i) {
            if (list.fNodes[i])
                write(*list.fNodes[i], depth + 1);
            platform::yield();
        }
        indent(depth);
        endTag(node);
        m_out += u'\r';
    }

    void startTag(const TXMLNode &node)
    {
        m_out += u'<';
        m_out += node.GetAttribute(kName);
        attributes(node);
        m_out += u'>';
    }

    void endTag(const TXMLNode &node)
    {
        m_out += QLatin1String("</");
        m_out += node.GetAttribute(kName);
        m_out += u'>';
    }

    void indent(std::int32_t depth)
    {
        for (std::int32_t i = 0; i < depth; ++i)
            m_out += u'\t';
        platform::yieldSteps(static_cast<std::uint32_t>(std::max(0, depth)));
    }

    Sink &m_out;
};

template <class Visit>
QString writeMeasured(Visit visit)
{
    LengthSink length;
    visit(length);
    QString text;
    text.reserve(length.length);
    visit(text);
    return text;
}

} // namespace

QString TXMLNode::WriteNodes(const TXMLNode &node, std::int32_t depth) const
{
    return writeMeasured([&](auto &sink) { NodeWriter(sink).write(node, depth); });
}

QByteArray TXMLNode::WriteNodesMacRoman(const TXMLNode &node, std::int32_t depth, qsizetype *unmappable) const
{
    LengthSink length;
    NodeWriter(length).write(node, depth);
    MacRomanSink sink;
    sink.bytes.reserve(length.length);
    NodeWriter(sink).write(node, depth);
    if (unmappable)
        *unmappable = sink.unmappable;
    return sink.bytes;
}

bool TXMLNode::ValueHasSpecialCharacters(const QString &value)
{
    return value.contains(u'<') || value.contains(u'&');
}

QString TXMLNode::WriteToString() const
{
    const KvXMLRef first = childAt(1);
    return first ? WriteNodes(*first, -1) : QString();
}
