#pragma once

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

} // namespace xml
