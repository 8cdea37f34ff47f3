#pragma once

#include "platform/text_compare.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

// The store's read-only tree: one parse of a text into three flat arrays that are freed at
// once. Names and values stay slices of the text the tree keeps, and are decoded only when
// asked for. A tree over bytes reads a file's MacRoman text directly; a tree over UTF-16
// serves TXMLNode::ReadNodes. Both come from the same parser (fast_parser.cpp).
namespace xml {

enum class ParseEnd { Complete, CutOff, TooDeep, TooMany, TooLarge };

// Elements nest at most this deep; deeper content is not read.
inline constexpr std::int32_t MaxDepth = 256;
// A node holds at most this many attributes, its name included.
inline constexpr std::int32_t MaxAttribute = 25;

enum NodeType : std::uint8_t { ElementNode = 1, RootNode = 2, CommentNode = 3, CDATANode = 4 };

template <class Char>
class BasicElement;

template <class Char>
class BasicTree
{
public:
    using Text = std::conditional_t<std::is_same_v<Char, char>, QByteArray, QString>;
    using View = std::basic_string_view<Char>;

    // Reads `text` into a fresh tree. A text with more start tags than `elementLimit`, or
    // whose tree (at `extraBytesPerElement` more per element, for a caller that copies it)
    // would not fit in the memory left, is not read at all; running out of memory while
    // building drops what was built.
    ParseEnd parse(const Text &text, std::int64_t elementLimit = std::numeric_limits<std::int64_t>::max(),
                   std::int64_t extraBytesPerElement = 0);
    void clear();

    // The document root: its one child is the text's top element, when there is one.
    BasicElement<Char> root() const;

    struct Node
    {
        std::uint32_t valueStart = 0;
        std::uint32_t valueLength = 0;
        std::uint32_t firstAttribute = 0;
        std::uint32_t firstChild = 0; // into m_children
        std::uint32_t childCount = 0;
        std::uint8_t attributeCount = 0;
        std::uint8_t type = ElementNode;
    };
    struct Attribute
    {
        static constexpr std::uint32_t TagName = std::numeric_limits<std::uint32_t>::max();
        std::uint32_t nameStart = TagName; // TagName: the attribute "Name", the tag's own name
        std::uint32_t nameLength = 0;
        std::uint32_t valueStart = 0;
        std::uint32_t valueLength = 0;
    };

    // What one element costs here: a node (24 bytes), its place among its parent's children
    // (4), its name and up to two attributes (16 each), with room for the reader's own small
    // texts. The largest document's elements average under 50 bytes in the arrays.
    static constexpr std::int64_t BytesPerElement = 96;

    View slice(std::uint32_t start, std::uint32_t length) const { return View(m_chars + start, length); }

    std::vector<Node> m_nodes;
    std::vector<Attribute> m_attributes;
    std::vector<std::uint32_t> m_children;
    Text m_text;
    const Char *m_chars = nullptr;
};

// A view of one node of a tree, with the reading operations of TXMLNode by the same names.
// It is valid while its tree is.
template <class Char>
class BasicElement
{
public:
    using Tree = BasicTree<Char>;
    using View = typename Tree::View;

    BasicElement() = default;
    BasicElement(const Tree *tree, std::uint32_t index) : m_tree(tree), m_index(index) {}

    std::int32_t type() const { return node().type; }
    QString GetAttribute(const QString &name) const;
    QString GetAttribute(QLatin1String name) const;
    QString GetValue() const;
    std::int32_t GetIntValue() const;
    bool GetBoolValue() const;
    bool IterateChildren(std::int32_t &cursor, BasicElement &child) const;
    std::int32_t childCount() const { return static_cast<std::int32_t>(node().childCount); }
    // Child i (1-based); a null element (isNull()) outside 1..childCount().
    BasicElement childAt(std::int32_t index) const;
    bool isNull() const { return m_tree == nullptr; }

    // Without making a string: the element's name is `name`, letter case ignored.
    bool nameIs(QLatin1String name) const;
    // The value as stored, and its attributes' count and slices (attribute 1 is the name).
    View valueView() const { return m_tree->slice(node().valueStart, node().valueLength); }
    // The whole text the tree was read from, and where the value is in it.
    const typename Tree::Text &source() const { return m_tree->m_text; }
    qsizetype valueOffset() const { return node().valueStart; }
    std::int32_t attributeCount() const { return node().attributeCount; }
    QString attributeName(std::int32_t index) const;
    QString attributeValue(std::int32_t index) const;

    // Lets reading code written for KvXMLRef children take these alike.
    const BasicElement *operator->() const { return this; }
    const BasicElement &operator*() const { return *this; }

private:
    const typename Tree::Node &node() const { return m_tree->m_nodes[m_index]; }
    const typename Tree::Attribute *findAttribute(QStringView name) const;
    const typename Tree::Attribute *findAttribute(QLatin1String name) const;

    const Tree *m_tree = nullptr;
    std::uint32_t m_index = 0;
};

template <class Char>
BasicElement<Char> BasicTree<Char>::root() const
{
    return m_nodes.empty() ? BasicElement<Char>() : BasicElement<Char>(this, 0);
}

using Tree = BasicTree<char>;
using Element = BasicElement<char>;
using TextTree = BasicTree<char16_t>;
using TextElement = BasicElement<char16_t>;

// A slice as a QString: MacRoman bytes decoded, UTF-16 copied.
QString toText(std::string_view bytes);
QString toText(std::u16string_view units);

// The members are defined here, not instantiated once for both trees: the record readers read
// the byte tree by name and TXMLNode's copy walks the text tree by position, so each tree
// gets only the members its readers call.
namespace detail {

template <class Char>
bool isAscii(std::basic_string_view<Char> text)
{
    for (const Char c : text) {
        if (std::make_unsigned_t<Char>(c) >= 0x80)
            return false;
    }
    return true;
}

inline char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// A stored name against an ASCII one, letter case ignored. No other character folds to an
// ASCII letter, so a stored name with any other character is not equal to it.
template <class Char>
bool equalsAscii(std::basic_string_view<Char> stored, QLatin1String name)
{
    if (stored.size() != static_cast<size_t>(name.size()))
        return false;
    for (size_t i = 0; i < stored.size(); ++i) {
        const auto c = static_cast<char16_t>(std::make_unsigned_t<Char>(stored[i]));
        if (c >= 0x80 || asciiLower(c) != asciiLower(name[qsizetype(i)].unicode()))
            return false;
    }
    return true;
}

inline constexpr QLatin1String kName("Name");

} // namespace detail

template <class Char>
const typename BasicTree<Char>::Attribute *BasicElement<Char>::findAttribute(QLatin1String name) const
{
    const typename Tree::Node &n = node();
    for (std::uint32_t i = n.firstAttribute; i < n.firstAttribute + n.attributeCount; ++i) {
        const typename Tree::Attribute &a = m_tree->m_attributes[i];
        if (a.nameStart == Tree::Attribute::TagName ? detail::equalsAscii(std::u16string_view(u"Name"), name)
                                                    : detail::equalsAscii(m_tree->slice(a.nameStart, a.nameLength), name))
            return &a;
    }
    return nullptr;
}

template <class Char>
const typename BasicTree<Char>::Attribute *BasicElement<Char>::findAttribute(QStringView name) const
{
    const typename Tree::Node &n = node();
    for (std::uint32_t i = n.firstAttribute; i < n.firstAttribute + n.attributeCount; ++i) {
        const typename Tree::Attribute &a = m_tree->m_attributes[i];
        const QString held = a.nameStart == Tree::Attribute::TagName ? QString(detail::kName)
                                                                      : toText(m_tree->slice(a.nameStart, a.nameLength));
        if (platform::equalsIgnoringCase(QStringView(held), name))
            return &a;
    }
    return nullptr;
}

template <class Char>
QString BasicElement<Char>::GetAttribute(QLatin1String name) const
{
    const typename Tree::Attribute *a = findAttribute(name);
    return a ? toText(m_tree->slice(a->valueStart, a->valueLength)) : QString();
}

template <class Char>
QString BasicElement<Char>::GetAttribute(const QString &name) const
{
    if (detail::isAscii(std::u16string_view(reinterpret_cast<const char16_t *>(name.constData()), size_t(name.size())))) {
        const QByteArray latin = name.toLatin1();
        return GetAttribute(QLatin1String(latin));
    }
    const typename Tree::Attribute *a = findAttribute(QStringView(name));
    return a ? toText(m_tree->slice(a->valueStart, a->valueLength)) : QString();
}

template <class Char>
bool BasicElement<Char>::nameIs(QLatin1String name) const
{
    const typename Tree::Attribute *a = findAttribute(detail::kName);
    return a ? detail::equalsAscii(m_tree->slice(a->valueStart, a->valueLength), name) : name.isEmpty();
}

template <class Char>
QString BasicElement<Char>::attributeName(std::int32_t index) const
{
    if (index < 1 || index > attributeCount())
        return {};
    const typename Tree::Attribute &a = m_tree->m_attributes[node().firstAttribute + index - 1];
    return a.nameStart == Tree::Attribute::TagName ? QString(detail::kName)
                                                   : toText(m_tree->slice(a.nameStart, a.nameLength));
}

template <class Char>
QString BasicElement<Char>::attributeValue(std::int32_t index) const
{
    if (index < 1 || index > attributeCount())
        return {};
    const typename Tree::Attribute &a = m_tree->m_attributes[node().firstAttribute + index - 1];
    return toText(m_tree->slice(a.valueStart, a.valueLength));
}

template <class Char>
QString BasicElement<Char>::GetValue() const
{
    return toText(valueView());
}

template <class Char>
std::int32_t BasicElement<Char>::GetIntValue() const
{
    return platform::leadingNumber(GetValue());
}

template <class Char>
bool BasicElement<Char>::GetBoolValue() const
{
    return detail::equalsAscii(valueView(), QLatin1String("true"));
}

template <class Char>
bool BasicElement<Char>::IterateChildren(std::int32_t &cursor, BasicElement &child) const
{
    const typename Tree::Node &n = node();
    if (n.childCount == 0)
        return false;
    ++cursor;
    if (cursor < 1 || cursor > static_cast<std::int32_t>(n.childCount))
        return false;
    child = BasicElement(m_tree, m_tree->m_children[n.firstChild + std::uint32_t(cursor) - 1]);
    return true;
}

template <class Char>
BasicElement<Char> BasicElement<Char>::childAt(std::int32_t index) const
{
    const typename Tree::Node &n = node();
    if (index < 1 || index > static_cast<std::int32_t>(n.childCount))
        return {};
    return BasicElement(m_tree, m_tree->m_children[n.firstChild + std::uint32_t(index) - 1]);
}

} // namespace xml
