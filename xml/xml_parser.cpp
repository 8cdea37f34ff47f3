// TXMLNode's reader: the store's one parser (fast_parser.cpp) reads the text, and its tree
// is copied into nodes. The parser's comment lists the quirks of the format it keeps.
#include "platform/yield.h"
#include "xml/fast_tree.h"
#include "xml/kv_xml.h"

#include <new>
#include <utility>

namespace {

// What one element costs in this store's nodes with their name attribute, measured; a
// reader refuses a text whose tree would not fit in the memory left.
constexpr std::int64_t kBytesPerElement = 500;

// The tree's top element and everything under it, appended to `root` in order.
void copyInto(TXMLNode &root, const xml::TextElement &from)
{
    std::vector<std::pair<xml::TextElement, TXMLNode *>> pending;
    for (std::int32_t i = from.childCount(); i >= 1; --i)
        pending.emplace_back(from.childAt(i), &root);
    while (!pending.empty()) {
        const auto [element, parent] = pending.back();
        pending.pop_back();
        KvXMLRef node = KvXML::create(element.type());
        node->fValue = element.GetValue();
        if (element.type() != TXMLNode::Comment) {
            node->fAttributeCount = element.attributeCount();
            for (std::int32_t a = 1; a <= node->fAttributeCount; ++a) {
                node->fAttributeNames.append(element.attributeName(a));
                node->fAttributeValues.append(element.attributeValue(a));
            }
        }
        parent->InsertChildNode(0, node);
        for (std::int32_t i = element.childCount(); i >= 1; --i)
            pending.emplace_back(element.childAt(i), node.get());
        platform::yield();
    }
}

} // namespace

void TXMLNode::ReadNodes(const QString &text)
{
    m_parseEnd = ParseEnd::Complete;
    if (text.isEmpty())
        return;
    xml::TextTree tree;
    m_parseEnd = tree.parse(text, m_elementLimit, kBytesPerElement);
    if (m_parseEnd == ParseEnd::TooMany || m_parseEnd == ParseEnd::TooLarge)
        return;
    try {
        fLen = static_cast<std::int32_t>(text.size());
        fStr = text;
        copyInto(*this, tree.root());
    } catch (const std::bad_alloc &) {
        FreeNodes();
        m_parseEnd = ParseEnd::TooLarge;
    }
}
