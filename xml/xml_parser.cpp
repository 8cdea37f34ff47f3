// The store's own XML reader, made for the text its writer produces. Its quirks are part of
// the file format and are kept: one top-level element, no entities, any end tag closes the
// innermost element, the last run of text is an element's value.
#include "platform/memory.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/attribute_limit.h"
#include "xml/kv_xml.h"

#include <new>

namespace {

enum TokenKind : std::int32_t { None = 0, StartTag = 1, EndTag = 2, CData = 3, CommentToken = 4, Text = 5, Other = 6 };

inline bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n';
}

// What one element costs in the tree, measured on this store's nodes with their name
// attribute; a reader refuses a text whose tree would not fit in the memory left.
constexpr std::int64_t kBytesPerElement = 500;

// At least the number of elements a parse of the text builds: every "<" that does not open
// an end tag, a comment or a CDATA section.
std::int64_t startTagsIn(const QString &text)
{
    std::int64_t count = 0;
    const QChar *s = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'<' && (i + 1 == n || (s[i + 1] != u'/' && s[i + 1] != u'!')))
            ++count;
    }
    return count;
}

} // namespace

void TXMLNode::ReadNodes(const QString &text)
{
    if (text.size() > std::numeric_limits<std::int32_t>::max() - 2) {
        m_parseEnd = ParseEnd::CutOff;
        return;
    }
    m_parseEnd = ParseEnd::Complete;
    if (text.isEmpty())
        return;
    const std::int64_t elements = startTagsIn(text);
    if (elements > m_elementLimit) {
        m_parseEnd = ParseEnd::TooMany;
        return;
    }
    // The tree holds the texts again beside the nodes.
    if (elements * kBytesPerElement + text.size() * 2 * qsizetype(sizeof(QChar)) > platform::availableMemory()) {
        m_parseEnd = ParseEnd::TooLarge;
        return;
    }
    try {
        fLen = static_cast<std::int32_t>(text.size());
        fStr = text;
        parseText();
    } catch (const std::bad_alloc &) {
        FreeNodes();
        m_parseEnd = ParseEnd::TooLarge;
    }
}

void TXMLNode::parseText()
{
    const xml::AttributeLimitOncePerScope oncePerParse;
    std::int32_t position = 1;
    QString token;
    std::int32_t kind = None;
    ProcessStr(position, token, kind);
    if (kind != StartTag)
        return;
    if (token.endsWith(u'/')) {
        token.chop(1);
        InsertChildNode(0, CreateNodeAndAttributes(token));
    } else {
        QString tag = token;
        InsertChildNode(0, DoTag(position, tag));
    }
}

void TXMLNode::ProcessStr(std::int32_t &position, QString &token, std::int32_t &kind)
{
    token.clear();
    const QChar *s = fStr.constData();
    const std::int32_t start = position;
    while (position <= fLen && isBlank(s[position - 1]))
        ++position;
    platform::yieldSteps(static_cast<std::uint32_t>(position - start + 1));
    if (position > fLen) {
        kind = None;
        return;
    }
    if (s[position - 1] == u'<') {
        GetStrInside(position, token, kind);
        return;
    }
    // Text: the blanks before it and everything up to the next "<", untrimmed.
    kind = Text;
    const qsizetype lt = fStr.indexOf(u'<', position);
    if (lt < 0) {
        // A cut-off file: keep the whole tail as the value.
        token = fStr.mid(start - 1);
        position = fLen + 1;
        return;
    }
    token = fStr.mid(start - 1, lt - (start - 1));
    position = static_cast<std::int32_t>(lt) + 1;
}

void TXMLNode::GetStrInside(std::int32_t &position, QString &token, std::int32_t &kind)
{
    ++position;
    const auto at = [this](std::int32_t p) { return p <= fLen ? fStr.at(p - 1) : QChar(); };
    if (at(position) != u'!') {
        if (at(position) == u'/') {
            ++position;
            kind = EndTag;
        } else {
            kind = StartTag;
        }
        token = GetInsideStr(position, token);
    } else {
        ++position;
        if (at(position) == u'-') {
            ++position;
            const QString inside = GetInsideStr(position, token);
            if (inside.size() < 3) {
                kind = Other;
            } else {
                kind = CommentToken;
                token = inside.mid(1, inside.size() - 3);
            }
        } else if (at(position) == u'[') {
            ++position;
            const qsizetype end = fStr.indexOf(QLatin1String("]]>"), position - 1);
            if (end < 0) {
                position = fLen + 1;
                kind = Other;
            } else {
                const QString inside = fStr.mid(position - 1, end + 2 - (position - 1));
                position = static_cast<std::int32_t>(end) + 3; // on the ">"
                if (inside.size() >= 7 && platform::equalsIgnoringCase(inside.left(6), QLatin1String("CDATA["))) {
                    kind = CData;
                    token = inside.mid(6, inside.size() - 8);
                } else {
                    kind = Other;
                }
            }
        } else {
            kind = Other;
        }
    }
    ++position;
}

QString TXMLNode::GetInsideStr(std::int32_t &position, const QString &defaultText)
{
    const qsizetype gt = position <= fLen ? fStr.indexOf(u'>', position - 1) : -1;
    if (gt < 0) {
        position = fLen + 1;
        return defaultText;
    }
    const QString inside = fStr.mid(position - 1, gt - (position - 1));
    position = static_cast<std::int32_t>(gt) + 1;
    return inside;
}

KvXMLRef TXMLNode::DoTag(std::int32_t &position, QString &tag)
{
    // Iterative: a file's nesting must never reach the call stack.
    KvXMLRef element = CreateNodeAndAttributes(tag);
    std::vector<KvXMLRef> open{element};
    QString token;
    std::int32_t kind = None;
    bool closedByItsEndTag = false;
    while (!open.empty()) {
        const KvXMLRef current = open.back();
        ProcessStr(position, token, kind);
        bool descended = false;
        switch (kind) {
        case StartTag:
            if (token.endsWith(u'/')) {
                token.chop(1);
                current->InsertChildNode(0, CreateNodeAndAttributes(token));
            } else if (static_cast<std::int32_t>(open.size()) >= MaxDepth) {
                m_parseEnd = ParseEnd::TooDeep;
                position = fLen + 1;
            } else {
                KvXMLRef child = CreateNodeAndAttributes(token);
                current->InsertChildNode(0, child);
                open.push_back(std::move(child));
                descended = true;
            }
            break;
        case CData:
            current->fNodeType = CDATAElement;
            current->fValue = token;
            break;
        case CommentToken: {
            KvXMLRef comment = KvXML::create(Comment);
            comment->fValue = token;
            current->InsertChildNode(0, comment);
            break;
        }
        case Text:
            current->fValue = token;
            break;
        default:
            break;
        }
        platform::yield();
        if (descended)
            continue;
        if (kind == EndTag || position >= fLen) {
            open.pop_back();
            closedByItsEndTag = open.empty() && kind == EndTag;
            // An element whose child ran to the end of the text ends with it.
            while (!open.empty() && position >= fLen)
                open.pop_back();
        }
    }
    if (!closedByItsEndTag && m_parseEnd == ParseEnd::Complete)
        m_parseEnd = ParseEnd::CutOff;
    return element;
}

KvXMLRef TXMLNode::CreateNodeAndAttributes(QString &tag)
{
    KvXMLRef node = KvXML::create(Element);
    const qsizetype space = tag.indexOf(u' ');
    if (space < 0) {
        node->SetAttribute(QStringLiteral("Name"), tag);
        return node;
    }
    node->SetAttribute(QStringLiteral("Name"), tag.left(space));
    QString rest = tag.mid(space + 1);
    QString name;
    QString value;
    while (GetNextAttribute(rest, name, value)) {
        node->SetAttribute(name, value);
        platform::yield();
    }
    tag = rest;
    return node;
}

bool TXMLNode::GetNextAttribute(QString &rest, QString &name, QString &value)
{
    qsizetype start = 0;
    while (start < rest.size() && isBlank(rest.at(start))) {
        ++start;
        platform::yield();
    }
    if (start > 0)
        rest.remove(0, start);
    if (rest.size() <= 1)
        return false;
    const qsizetype equals = rest.indexOf(u'=');
    if (equals <= 0)
        return false;
    name = rest.left(equals);
    const qsizetype open = rest.indexOf(u'"');
    const qsizetype from = open < 0 ? 0 : open + 1;
    const qsizetype close = rest.indexOf(u'"', from);
    if (close < 0) {
        rest.remove(0, from);
        return false;
    }
    value = rest.mid(from, close - from);
    rest.remove(0, close + 1);
    return true;
}
