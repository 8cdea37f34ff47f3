// The store's own XML reader, made for the text its writer produces. Its quirks are part of
// the file format and are kept: one top-level element, no entities, any end tag closes the
// innermost element, the last run of text is an element's value, a comment ends at the
// first ">", a tag's name ends at its first space only.
//
// One pass over the text, bytes or UTF-16 alike: nothing is copied, every name and value
// is a slice of the text, and the nodes go into flat arrays.
#include "platform/memory.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/attribute_limit.h"
#include "xml/fast_tree.h"

#include <cstring>
#include <new>

namespace xml {

namespace {

enum class Token { None, StartTag, EndTag, CData, Comment, Text, Other };

template <class Char>
inline bool isBlank(Char c)
{
    return c == Char(' ') || c == Char('\t') || c == Char('\r') || c == Char('\n');
}

inline qsizetype find(const char *s, qsizetype from, qsizetype to, char c)
{
    if (from >= to)
        return -1;
    const void *hit = std::memchr(s + from, c, static_cast<size_t>(to - from));
    return hit ? static_cast<const char *>(hit) - s : -1;
}

inline qsizetype find(const char16_t *s, qsizetype from, qsizetype to, char16_t c)
{
    if (from >= to)
        return -1;
    const qsizetype hit = QStringView(s + from, to - from).indexOf(QChar(c));
    return hit < 0 ? -1 : from + hit;
}

template <class Char>
qsizetype findCDataEnd(const Char *s, qsizetype from, qsizetype n)
{
    for (qsizetype at = find(s, from, n, Char(']')); at >= 0; at = find(s, at + 1, n, Char(']'))) {
        if (at + 2 < n && s[at + 1] == Char(']') && s[at + 2] == Char('>'))
            return at;
    }
    return -1;
}

template <class Char>
inline Char asciiLower(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? Char(c + 32) : c;
}

// Whether two names are one, letter case ignored. Only ASCII letters fold to ASCII ones,
// so names of ASCII alone are compared in place; others as the program compares texts.
template <class Char>
bool sameName(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    if (a.size() != b.size())
        return false;
    bool ascii = true;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::make_unsigned_t<Char>(a[i]) >= 0x80 || std::make_unsigned_t<Char>(b[i]) >= 0x80) {
            ascii = false;
            break;
        }
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return ascii || platform::equalsIgnoringCase(toText(a), toText(b));
}

// At least the number of elements a parse of the text builds: every "<" that does not open
// an end tag, a comment or a CDATA section.
template <class Char>
std::int64_t startTagsIn(const Char *s, qsizetype n)
{
    std::int64_t count = 0;
    for (qsizetype i = find(s, 0, n, Char('<')); i >= 0; i = find(s, i + 1, n, Char('<'))) {
        if (i + 1 == n || (s[i + 1] != Char('/') && s[i + 1] != Char('!')))
            ++count;
    }
    return count;
}

template <class Char>
class Parser
{
public:
    using Tree = BasicTree<Char>;
    using View = std::basic_string_view<Char>;

    Parser(Tree &tree, const Char *s, qsizetype n) : m_tree(tree), m_s(s), m_n(n) {}

    ParseEnd run()
    {
        const AttributeLimitOncePerScope oncePerParse;
        m_tree.m_nodes.push_back({});
        m_tree.m_nodes.back().type = RootNode;
        m_open.push_back(0);
        m_marks.push_back(0);
        next();
        if (m_kind == Token::StartTag) {
            if (endsWithSlash())
                addLeaf();
            else
                doTag();
        }
        close(); // the root
        return m_end;
    }

private:
    // One token from m_p on; m_p ends after it.
    void next()
    {
        m_start = m_length = 0;
        const qsizetype start = m_p;
        while (m_p < m_n && isBlank(m_s[m_p]))
            ++m_p;
        if (m_p >= m_n) {
            m_kind = Token::None;
            return;
        }
        if (m_s[m_p] == Char('<')) {
            inside();
            return;
        }
        // Text: the blanks before it and everything up to the next "<", untrimmed. A cut-off
        // text keeps its whole tail.
        m_kind = Token::Text;
        const qsizetype lt = find(m_s, m_p, m_n, Char('<'));
        const qsizetype end = lt < 0 ? m_n : lt;
        setToken(start, end);
        m_p = end;
    }

    Char at(qsizetype p) const { return p < m_n ? m_s[p] : Char(0); }

    void inside()
    {
        ++m_p;
        if (at(m_p) != Char('!')) {
            if (at(m_p) == Char('/')) {
                ++m_p;
                m_kind = Token::EndTag;
            } else {
                m_kind = Token::StartTag;
            }
            upToGreater();
        } else {
            ++m_p;
            if (at(m_p) == Char('-')) {
                ++m_p;
                upToGreater();
                if (m_length < 3) {
                    m_kind = Token::Other;
                } else {
                    m_kind = Token::Comment;
                    setToken(m_start + 1, m_start + m_length - 2);
                }
            } else if (at(m_p) == Char('[')) {
                ++m_p;
                const qsizetype end = findCDataEnd(m_s, m_p, m_n);
                if (end < 0) {
                    m_p = m_n;
                    m_kind = Token::Other;
                } else {
                    const qsizetype from = m_p;
                    m_p = end + 2; // on the ">"
                    m_kind = Token::Other;
                    if (end + 2 - from >= 7 && isCDataKeyword(from)) {
                        m_kind = Token::CData;
                        setToken(from + 6, end);
                    }
                }
            } else {
                m_kind = Token::Other;
            }
        }
        ++m_p;
    }

    bool isCDataKeyword(qsizetype from) const
    {
        static constexpr char kKeyword[] = "cdata[";
        for (int i = 0; i < 6; ++i) {
            if (asciiLower(m_s[from + i]) != Char(kKeyword[i]))
                return false;
        }
        return true;
    }

    // The token up to the next ">"; none (and the text's end) without one.
    void upToGreater()
    {
        const qsizetype gt = find(m_s, m_p, m_n, Char('>'));
        if (gt < 0) {
            m_p = m_n;
            m_start = m_length = 0;
            return;
        }
        setToken(m_p, gt);
        m_p = gt;
    }

    void setToken(qsizetype from, qsizetype to)
    {
        m_start = static_cast<std::uint32_t>(from);
        m_length = static_cast<std::uint32_t>(to - from);
    }

    bool endsWithSlash() const { return m_length > 0 && m_s[m_start + m_length - 1] == Char('/'); }

    typename Tree::Node &current() { return m_tree.m_nodes[m_open.back()]; }

    std::uint32_t addNode(std::uint8_t type)
    {
        const auto index = static_cast<std::uint32_t>(m_tree.m_nodes.size());
        m_tree.m_nodes.push_back({});
        m_tree.m_nodes.back().type = type;
        m_pending.push_back(index);
        return index;
    }

    void addLeaf()
    {
        --m_length;
        elementFromTag(addNode(ElementNode));
    }

    // Gives an element whose content has been read its children, in order.
    void close()
    {
        typename Tree::Node &node = current();
        const std::size_t mark = m_marks.back();
        node.firstChild = static_cast<std::uint32_t>(m_tree.m_children.size());
        node.childCount = static_cast<std::uint32_t>(m_pending.size() - mark);
        m_tree.m_children.insert(m_tree.m_children.end(), m_pending.begin() + mark, m_pending.end());
        m_pending.resize(mark);
        m_open.pop_back();
        m_marks.pop_back();
    }

    void open(std::uint32_t index)
    {
        m_open.push_back(index);
        m_marks.push_back(m_pending.size());
    }

    // Iterative: a file's nesting must never reach the call stack.
    void doTag()
    {
        const std::size_t base = m_open.size();
        const std::uint32_t top = addNode(ElementNode);
        elementFromTag(top);
        open(top);
        bool closedByItsEndTag = false;
        while (m_open.size() > base) {
            next();
            bool descended = false;
            switch (m_kind) {
            case Token::StartTag:
                if (endsWithSlash()) {
                    addLeaf();
                } else if (static_cast<std::int32_t>(m_open.size() - base) >= MaxDepth) {
                    m_end = ParseEnd::TooDeep;
                    m_p = m_n;
                } else {
                    const std::uint32_t child = addNode(ElementNode);
                    elementFromTag(child);
                    open(child);
                    descended = true;
                }
                break;
            case Token::CData:
                current().type = CDATANode;
                current().valueStart = m_start;
                current().valueLength = m_length;
                break;
            case Token::Comment: {
                const std::uint32_t comment = addNode(CommentNode);
                m_tree.m_nodes[comment].valueStart = m_start;
                m_tree.m_nodes[comment].valueLength = m_length;
                break;
            }
            case Token::Text:
                current().valueStart = m_start;
                current().valueLength = m_length;
                break;
            default:
                break;
            }
            platform::yield();
            if (descended)
                continue;
            if (m_kind == Token::EndTag || m_p + 1 >= m_n) {
                close();
                closedByItsEndTag = m_open.size() == base && m_kind == Token::EndTag;
                // An element whose child ran to the end of the text ends with it.
                while (m_open.size() > base && m_p + 1 >= m_n)
                    close();
            }
        }
        if (!closedByItsEndTag && m_end == ParseEnd::Complete)
            m_end = ParseEnd::CutOff;
    }

    // The name up to the first space, then name="value" pairs.
    void elementFromTag(std::uint32_t index)
    {
        const qsizetype tagEnd = m_start + m_length;
        const auto first = static_cast<std::uint32_t>(m_tree.m_attributes.size());
        m_tree.m_nodes[index].firstAttribute = first;
        const qsizetype space = find(m_s, m_start, tagEnd, Char(' '));
        typename Tree::Attribute name;
        name.valueStart = m_start;
        name.valueLength = static_cast<std::uint32_t>((space < 0 ? tagEnd : space) - m_start);
        m_tree.m_attributes.push_back(name);
        std::uint8_t count = 1;
        if (space >= 0) {
            qsizetype rest = space + 1;
            while (nextAttribute(rest, tagEnd, index, count))
                platform::yield();
        }
        m_tree.m_nodes[index].attributeCount = count;
    }

    bool nextAttribute(qsizetype &rest, qsizetype end, std::uint32_t index, std::uint8_t &count)
    {
        while (rest < end && isBlank(m_s[rest]))
            ++rest;
        if (end - rest <= 1)
            return false;
        const qsizetype equals = find(m_s, rest, end, Char('='));
        if (equals <= rest)
            return false;
        const qsizetype open = find(m_s, rest, end, Char('"'));
        const qsizetype from = open < 0 ? rest : open + 1;
        const qsizetype close = find(m_s, from, end, Char('"'));
        if (close < 0) {
            rest = from;
            return false;
        }
        typename Tree::Attribute attribute;
        attribute.nameStart = static_cast<std::uint32_t>(rest);
        attribute.nameLength = static_cast<std::uint32_t>(equals - rest);
        attribute.valueStart = static_cast<std::uint32_t>(from);
        attribute.valueLength = static_cast<std::uint32_t>(close - from);
        rest = close + 1;
        setAttribute(m_tree.m_nodes[index].firstAttribute, count, attribute);
        return true;
    }

    // A name already held (letter case ignored) takes the new value; a new one is added up
    // to the limit, beyond which it is reported.
    void setAttribute(std::uint32_t first, std::uint8_t &count, const typename Tree::Attribute &attribute)
    {
        static constexpr Char kName[] = {Char('N'), Char('a'), Char('m'), Char('e')};
        const View name = m_tree.slice(attribute.nameStart, attribute.nameLength);
        for (std::uint32_t i = first; i < first + count; ++i) {
            typename Tree::Attribute &held = m_tree.m_attributes[i];
            const View heldName = held.nameStart == Tree::Attribute::TagName
                                      ? View(kName, 4)
                                      : m_tree.slice(held.nameStart, held.nameLength);
            if (sameName(heldName, name)) {
                held.valueStart = attribute.valueStart;
                held.valueLength = attribute.valueLength;
                return;
            }
        }
        if (count < MaxAttribute) {
            m_tree.m_attributes.push_back(attribute);
            ++count;
            return;
        }
        noteAttributeLimitExceeded();
    }

    Tree &m_tree;
    const Char *m_s;
    const qsizetype m_n;
    qsizetype m_p = 0;
    Token m_kind = Token::None;
    std::uint32_t m_start = 0;
    std::uint32_t m_length = 0;
    ParseEnd m_end = ParseEnd::Complete;
    std::vector<std::uint32_t> m_open;    // the elements being read, innermost last
    std::vector<std::size_t> m_marks;     // where each one's children start in m_pending
    std::vector<std::uint32_t> m_pending; // the children read so far of the open elements
};

} // namespace

template <class Char>
void BasicTree<Char>::clear()
{
    m_nodes = {};
    m_attributes = {};
    m_children = {};
    m_text = {};
    m_chars = nullptr;
}

template <class Char>
ParseEnd BasicTree<Char>::parse(const Text &text, std::int64_t elementLimit, std::int64_t extraBytesPerElement)
{
    clear();
    if (text.size() > std::numeric_limits<std::int32_t>::max() - 2)
        return ParseEnd::CutOff;
    const auto *s = reinterpret_cast<const Char *>(text.constData());
    const qsizetype n = text.size();
    const std::int64_t elements = startTagsIn(s, n);
    if (elements > elementLimit)
        return ParseEnd::TooMany;
    // The tree keeps the text beside its nodes; a reader works in some memory of its own
    // (the file's buffers, its first texts) whatever the text's size.
    constexpr std::int64_t kWorkingBytes = 64 * 1024;
    if (kWorkingBytes + elements * (BytesPerElement + extraBytesPerElement) + n * qsizetype(sizeof(Char)) >
        platform::availableMemory())
        return ParseEnd::TooLarge;
    try {
        m_text = text;
        m_chars = reinterpret_cast<const Char *>(m_text.constData());
        m_nodes.reserve(static_cast<size_t>(elements) + 1);
        m_attributes.reserve(static_cast<size_t>(elements));
        m_children.reserve(static_cast<size_t>(elements));
        return Parser<Char>(*this, m_chars, n).run();
    } catch (const std::bad_alloc &) {
        clear();
        return ParseEnd::TooLarge;
    }
}

template class BasicTree<char>;
template class BasicTree<char16_t>;

} // namespace xml
