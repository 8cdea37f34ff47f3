/*
 * Builds, edits and reads back a tree of XML nodes held in memory. The typed creators pass through
 * CreateChildNode and InsertChildNode, which makes the child list on first use and grows it before
 * storing; the typed getters turn a node's text or attributes back into numbers and flags. Callers
 * count children from 1, while the vector beneath counts from 0. Children are shared references,
 * so a node taken from the tree can outlive its parent. The name and value lists of the attributes
 * run in parallel and must change together with fAttributeCount.
 */
#include "xml/xml_node.h"

#include "foundation/text_helpers.h"
#include "platform/message_box.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/attribute_limit.h"
#include "xml/kv_xml.h"

#include <cmath>
#include <limits>

void TXMLNodeList::Init()
{
    fNodeCount = 0;
    fMaxNode = 5;
    fNodes.assign(fMaxNode + 1, nullptr);
}

// Must run before each insertion into an existing list, so that slot fNodeCount exists for the
// append or the shift. With 5 children and a maximum of 5, the maximum becomes 10 and the vector
// gets 11 slots; the unused ones hold null.
void TXMLNodeList::Grow()
{
    if (fNodeCount != fMaxNode)
        return;
    fMaxNode *= 2;
    fNodes.resize(fMaxNode + 1);
}

KvXMLRef KvXML::create(std::int32_t type)
{
    auto node = std::make_shared<KvXML>();
    node->InitNode(type);
    return node;
}

KvXMLRef KvXML::AddNode()
{
    return CreateChildNode(0, Element);
}

TXMLNode::~TXMLNode()
{
    // Deep trees must not unwind recursively: children are taken apart level by level.
    if (!fNodeList)
        return;
    std::vector<KvXMLRef> pending;
    // Taking the vector out first leaves this node without children, so the loop alone decides
    // when each descendant goes.
    pending.swap(fNodeList->fNodes);
    fNodeList.reset();
    while (!pending.empty()) {
        KvXMLRef node = std::move(pending.back());
        pending.pop_back();
        // A count of 1 means the pending reference is the last owner, so the children are moved
        // out before the node dies and its own destructor finds no list. A node still held
        // elsewhere keeps its subtree. Null entries are the list's spare slots.
        if (node && node.use_count() == 1 && node->fNodeList) {
            for (KvXMLRef &child : node->fNodeList->fNodes) {
                if (child)
                    pending.push_back(std::move(child));
            }
            node->fNodeList.reset();
        }
    }
}

void TXMLNode::InitNode(std::int32_t type)
{
    fNodeType = type;
    fAttributeCount = 0;
    fAttributeNames.clear();
    fAttributeValues.clear();
    fNodeList.reset();
    fValue.clear();
}

// Unlike the destructor, this recurses and strips descendants even when someone else holds a
// reference to them. Attributes and values stay.
void TXMLNode::FreeNodes()
{
    if (!fNodeList)
        return;
    for (std::int32_t i = 0; i < fNodeList->fNodeCount; ++i) {
        if (const KvXMLRef &child = fNodeList->fNodes[i])
            child->FreeNodes();
        platform::yield();
    }
    fNodeList.reset();
}

// Names match without regard to case, and a match replaces the value but keeps the stored spelling
// and position. Order matters: the writer's attribute loop skips the first entry, so "Name" has to
// be set before the others. Once MaxAttribute is reached, a new name is not stored, though
// existing ones can still be changed.
void TXMLNode::SetAttribute(const QString &name, const QString &value)
{
    for (std::int32_t i = 0; i < fAttributeCount; ++i) {
        platform::yield();
        if (platform::equalsIgnoringCase(fAttributeNames[i], name)) {
            fAttributeValues[i] = value;
            return;
        }
    }
    if (fAttributeCount < MaxAttribute) {
        fAttributeNames.append(name);
        fAttributeValues.append(value);
        ++fAttributeCount;
        return;
    }
    xml::noteAttributeLimitExceeded();
}

QString TXMLNode::GetAttribute(const QString &name) const
{
    for (std::int32_t i = 0; i < fAttributeCount; ++i) {
        platform::yield();
        if (platform::equalsIgnoringCase(fAttributeNames[i], name))
            return fAttributeValues[i];
    }
    // An absent attribute reads as an empty string, just like one stored empty.
    return {};
}

void TXMLNode::InsertChildNode(std::int32_t index, const KvXMLRef &child)
{
    if (!fNodeList) {
        fNodeList = std::make_unique<TXMLNodeList>();
        fNodeList->Init();
    } else {
        fNodeList->Grow();
    }
    TXMLNodeList &list = *fNodeList;
    if (index >= 1 && index <= list.fNodeCount) {
        // Runs from the end down so that no child is overwritten before it has moved. With 3
        // children and index 2, slot 2 moves to 3 and slot 1 to 2, which frees slot 1 for the new
        // child.
        for (std::int32_t i = list.fNodeCount; i >= index; --i) {
            list.fNodes[i] = std::move(list.fNodes[i - 1]);
            platform::yield();
        }
        list.fNodes[index - 1] = child;
    } else {
        // 0 or count + 1 append; a position beyond that is refused as an append too.
        list.fNodes[list.fNodeCount] = child;
    }
    ++list.fNodeCount;
}

void TXMLNode::DeleteChildNodeAt(std::int32_t index)
{
    if (!fNodeList || index < 1 || index > fNodeList->fNodeCount)
        return;
    TXMLNodeList &list = *fNodeList;
    for (std::int32_t i = index; i < list.fNodeCount; ++i) {
        list.fNodes[i - 1] = std::move(list.fNodes[i]);
        platform::yield();
    }
    // Needed when the last child is deleted: the loop above then moves nothing, and the slot would
    // keep its reference.
    list.fNodes[list.fNodeCount - 1].reset();
    // An empty list is dropped because the writer chooses the parent layout by the list's
    // presence, not its count.
    if (--list.fNodeCount == 0)
        fNodeList.reset();
}

KvXMLRef TXMLNode::CreateChildNode(std::int32_t index, std::int32_t type)
{
    KvXMLRef child = KvXML::create(type);
    InsertChildNode(index, child);
    return child;
}

KvXMLRef TXMLNode::childAt(std::int32_t index) const
{
    if (!fNodeList || index < 1 || index > fNodeList->fNodeCount)
        return nullptr;
    return fNodeList->fNodes[index - 1];
}

void TXMLNode::CreateChildCDATANodeNameValue(const QString &name, const QString &value)
{
    // An empty value adds no child at all, unlike the other creators.
    if (value.isEmpty())
        return;
    KvXMLRef child = CreateChildNode(0, CDATAElement);
    child->SetAttribute(QStringLiteral("Name"), name);
    child->fValue = value;
}

void TXMLNode::CreateChildNodeNameValue(const QString &name, const QString &value)
{
    KvXMLRef child = CreateChildNode(0, Element);
    child->SetAttribute(QStringLiteral("Name"), name);
    // The writer does not escape, so text with "<" or "&" is wrapped here. The markers become part
    // of fValue and GetValue returns them too; for a CDATAElement node the writer adds them
    // itself.
    child->fValue = ValueHasSpecialCharacters(value) ? QLatin1String("<![CDATA[") + value + QLatin1String("]]>") : value;
}

void TXMLNode::CreateChildNodeNameIntValue(const QString &name, std::int32_t value)
{
    KvXMLRef child = CreateChildNode(0, Element);
    child->SetAttribute(QStringLiteral("Name"), name);
    child->fValue = QString::number(value);
}

void TXMLNode::CreateChildNodeNameBoolValue(const QString &name, bool value)
{
    KvXMLRef child = CreateChildNode(0, Element);
    child->SetAttribute(QStringLiteral("Name"), name);
    child->fValue = ViewConst::TrueOrFalse(value);
}

void TXMLNode::CreateChildNodeNamePointValue(const QString &name, std::int32_t h, std::int32_t v)
{
    KvXMLRef child = CreateChildNode(0, Element);
    child->SetAttribute(QStringLiteral("Name"), name);
    child->SetAttribute(QStringLiteral("H"), QString::number(h));
    child->SetAttribute(QStringLiteral("V"), QString::number(v));
}

void TXMLNode::CreateChildNodenameRectValue(const QString &name, std::int32_t top, std::int32_t left,
                                            std::int32_t bottom, std::int32_t right)
{
    KvXMLRef child = CreateChildNode(0, Element);
    child->SetAttribute(QStringLiteral("Name"), name);
    child->SetAttribute(QStringLiteral("Top"), QString::number(top));
    child->SetAttribute(QStringLiteral("Left"), QString::number(left));
    child->SetAttribute(QStringLiteral("Bottom"), QString::number(bottom));
    child->SetAttribute(QStringLiteral("Right"), QString::number(right));
}

void TXMLNode::CreateChildNodeNameBigIntValue(const QString &name, double value)
{
    // Out-of-range and NaN values are clamped rather than left to undefined conversion.
    constexpr double kMax = 9223372036854775807.0;
    // NaN is tested first because each comparison with it is false and it would reach the cast. As
    // a double, kMax rounds up to 2^63, one more than qint64 holds, hence >= and not >. Fractions
    // are cut toward zero: -2.7 is stored as "-2".
    const qint64 whole = std::isnan(value) ? 0
                         : value >= kMax   ? std::numeric_limits<qint64>::max()
                         : value <= -kMax  ? std::numeric_limits<qint64>::min()
                                           : static_cast<qint64>(value);
    KvXMLRef child = CreateChildNode(0, Element);
    child->SetAttribute(QStringLiteral("Name"), name);
    child->fValue = QString::number(whole);
}

std::int32_t TXMLNode::GetIntValue() const { return platform::leadingNumber(fValue); }

// Any text other than "true", in whatever case, reads as false, including an empty value.
bool TXMLNode::GetBoolValue() const { return platform::equalsIgnoringCase(fValue, QLatin1String("true")); }

void TXMLNode::GetPointValue(std::int32_t &h, std::int32_t &v) const
{
    h = platform::leadingNumber(GetAttribute(QStringLiteral("H")));
    v = platform::leadingNumber(GetAttribute(QStringLiteral("V")));
}

void TXMLNode::GetRectValue(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right) const
{
    top = platform::leadingNumber(GetAttribute(QStringLiteral("Top")));
    left = platform::leadingNumber(GetAttribute(QStringLiteral("Left")));
    bottom = platform::leadingNumber(GetAttribute(QStringLiteral("Bottom")));
    right = platform::leadingNumber(GetAttribute(QStringLiteral("Right")));
}

double TXMLNode::GetBigIntValue() const
{
    // Read in two parts so that values beyond 32 bits come back whole: all but the last two
    // characters count in hundreds, the last two as units; a leading "-" is for the whole.
    QString text = fValue;
    bool negative = false;
    // The sign is taken off first so that the units add to the magnitude. "-12345" gives 123 * 100
    // + 45 = 12345, then -12345; with the sign left on, -12300 + 45 would give -12255.
    if (text.startsWith(u'-')) {
        negative = true;
        text.remove(0, 1);
    }
    double result = 0;
    if (text.size() > 2) {
        bool ok = false;
        const double hundreds = text.left(text.size() - 2).toDouble(&ok);
        result = ok ? hundreds * 100 : platform::leadingNumber(text.left(text.size() - 2)) * 100.0;
        result += platform::leadingNumber(text.right(2));
    } else {
        result = platform::leadingNumber(text);
    }
    return negative ? -result : result;
}

// Start with the cursor at 0; it advances before the read and then holds the position of the child
// returned. At the end it stands past the last child and `child` keeps its former value. Deleting
// the current child during a walk shifts the next one into its place, so the cursor must step back
// by one to visit it.
bool TXMLNode::IterateChildren(std::int32_t &cursor, KvXMLRef &child) const
{
    if (!fNodeList)
        return false;
    ++cursor;
    if (cursor >= 1 && cursor <= fNodeList->fNodeCount) {
        child = fNodeList->fNodes[cursor - 1];
        return true;
    }
    return false;
}

bool XMLModule::Numeric(const QString &text)
{
    // Compares the text as a whole by sort order, not character by character: "7" falls between
    // "0" and "9". "-" sorts before "0" and so needs its own test.
    return text == u"-" || (text.compare(QLatin1String("0"), Qt::CaseInsensitive) >= 0 &&
                            text.compare(QLatin1String("9"), Qt::CaseInsensitive) <= 0 && !text.isEmpty());
}
