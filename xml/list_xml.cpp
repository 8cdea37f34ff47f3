/*
 * Stores a list as one element whose children hold the items in order, and rebuilds a list from
 * such an element. Both writers get the element from listElement and then append a child per item.
 * Both readers walk the children and pass over those with another name. The string reader takes
 * its size from the stored count, while the identifier reader grows its list child by child.
 */
#include "xml/list_xml.h"

#include "platform/text_compare.h"
#include "platform/yield.h"

namespace {

const QString kName = QStringLiteral("Name");
const QString kCount = QStringLiteral("Count");

KvXMLRef listElement(const QString &name, std::int32_t count, TXMLNode &parent)
{
    KvXMLRef element = parent.CreateChildNode(0, TXMLNode::Element);
    element->SetAttribute(kName, name);
    element->SetAttribute(kCount, QString::number(count));
    return element;
}

bool named(const TXMLNode &node, QLatin1String name)
{
    return platform::equalsIgnoringCase(node.GetAttribute(kName), name);
}

} // namespace

void WriteXMLNode(const StrList &list, const QString &name, TXMLNode &parent)
{
    const KvXMLRef element = listElement(name, list.fCount, parent);
    // Strings are numbered from 1, so the loop includes fCount itself.
    for (std::int32_t i = 1; i <= list.fCount; ++i) {
        element->CreateChildNodeNameValue(QStringLiteral("String"), list.GetStr(i));
        platform::yield();
    }
}

void ReadXMLNode(StrList &list, const TXMLNode &node)
{
    // A count from a file is bounded before anything is made for it (SetCount caps it).
    list.SetCount(std::max(0, platform::leadingNumber(node.GetAttribute(kCount))));
    // Moves on for matching children only, so a foreign child leaves no gap. With a count of 2 and
    // three "String" children, the third is passed over.
    std::int32_t position = 0;
    std::int32_t cursor = 0;
    KvXMLRef child;
    while (node.IterateChildren(cursor, child)) {
        platform::yield();
        if (position < list.fCount && named(*child, QLatin1String("String")))
            list.PutStr(++position, child->GetValue());
    }
}

void WriteXMLNode(const IDList &list, const QString &name, TXMLNode &parent)
{
    const KvXMLRef element = listElement(name, list.fNumID, parent);
    std::int32_t cursor = 1;
    std::int32_t id = 0;
    while (list.EachIDDo(cursor, id)) {
        element->CreateChildNodeNameIntValue(QStringLiteral("ID"), id);
        platform::yield();
    }
}

void ReadXMLNode(IDList &list, const TXMLNode &node)
{
    // "Count" only sizes the storage, and is not trusted to: the list grows as it is read.
    std::int32_t cursor = 0;
    KvXMLRef child;
    while (node.IterateChildren(cursor, child)) {
        platform::yield();
        if (!named(*child, QLatin1String("ID")))
            continue;
        if (const std::int32_t id = child->GetIntValue())
            list.AddID(id, true);
    }
}
