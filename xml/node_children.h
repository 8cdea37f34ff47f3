#pragma once

#include "foundation/hex_unicode.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/fast_tree.h"
#include "xml/kv_xml.h"

// Record readers read TXMLNode trees and the read-only tree alike: these name what
// IterateChildren fills for each, and read a stored text either way.
namespace xml {

template <class Node>
struct ChildOf;

template <>
struct ChildOf<TXMLNode>
{
    using Type = KvXMLRef;
};

template <>
struct ChildOf<KvXML>
{
    using Type = KvXMLRef;
};

template <class Char>
struct ChildOf<BasicElement<Char>>
{
    using Type = BasicElement<Char>;
};

template <class Node>
using Child = typename ChildOf<Node>::Type;

// Visits the children of an element with their 1-based positions, giving the event loop a
// turn after each, as the readers of long lists do.
template <class Node, class Visit>
void eachChild(const Node &parent, Visit visit)
{
    std::int32_t position = 0;
    Child<Node> child;
    while (parent.IterateChildren(position, child)) {
        visit(position, child);
        platform::yield();
    }
}

// The element's value as a text: decoded from hex-Unicode when `isHex`, else as stored.
inline QString textOf(const TXMLNode &node, bool isHex) { return ViewConst::UnicodeFromHex(node.GetValue(), isHex); }

inline QString textOf(const Element &element, bool isHex)
{
    if (!isHex)
        return element.GetValue();
    const auto stored = element.valueView();
    return ViewConst::HexToUnicode(stored.data(), qsizetype(stored.size()));
}

// The element's name is `name`, letter case ignored.
inline bool nameIs(const TXMLNode &node, QLatin1String name)
{
    return platform::equalsIgnoringCase(node.GetAttribute(QStringLiteral("Name")), name);
}

template <class Char>
bool nameIs(const BasicElement<Char> &element, QLatin1String name)
{
    return element.nameIs(name);
}

} // namespace xml
