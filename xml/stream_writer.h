#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

class TXMLNode;

namespace xml {

// Writes the store's layout (xml_writer.cpp: one element per line, tab indentation, CR line
// ends, an empty line before a parent at the top level) directly as MacRoman bytes, element
// by element, for a writer that knows its document's shape: no tree is built. The first
// element started is the top one. An element started and ended without children is written
// as an empty element, or with its value when it has one.
class StreamWriter
{
public:
    explicit StreamWriter(qsizetype expectedSize = 0);
    // Hands the bytes to `sink` a piece at a time instead of keeping them all: a piece ends
    // where an element or leaf ends, so none is ever cut within a leaf.
    using Sink = std::function<void(QByteArrayView piece)>;
    explicit StreamWriter(Sink sink);

    void start(QLatin1String name);
    // Attributes and the value belong to the element last started, before its first child.
    void attribute(QLatin1String name, QStringView value);
    void attribute(QLatin1String name, std::int32_t value);
    void value(QStringView value);
    // A value already in the file's bytes, written as it is.
    void storedValue(const QByteArray &bytes);
    void end();

    // Leaves as TXMLNode's CreateChildNodeName...Value store them: a text holding "<" or "&"
    // goes inside a CDATA section; hexText stores the text as hex-Unicode.
    void text(QLatin1String name, QStringView value);
    void hexText(QLatin1String name, QStringView text);
    // A leaf whose hex-Unicode digits are at hand already.
    void hexDigits(QLatin1String name, const QByteArray &digits);
    void number(QLatin1String name, std::int32_t value);
    void flag(QLatin1String name, bool value);

    // A record's element, built by its own writer as a node, in its place.
    void node(const TXMLNode &element);

    // The bytes so far (with a sink, those not yet handed to it): every element ended, and
    // the start of each one a child has begun.
    QByteArrayView written() const { return m_out; }
    // With a sink: hands it what is left.
    void flush();
    // The bytes written; *unmappable counts the characters MacRoman lacks, written as "?".
    QByteArray take(qsizetype *unmappable);

private:
    struct Open
    {
        QByteArray startTag; // "<Name attributes"
        QString value;
        QByteArray storedValue;
        bool started = false;
        qsizetype nameLength = 0;
    };
    void ensureParentStarted();
    void indent(std::int32_t depth);
    void leafStart(QLatin1String name);
    void leafEnd(QLatin1String name);
    void pieceEnds();
    std::int32_t depth() const { return static_cast<std::int32_t>(m_open.size()) - 1; }

    QByteArray m_out;
    Sink m_sink;
    qsizetype m_unmappable = 0;
    std::vector<Open> m_open;
};

} // namespace xml
