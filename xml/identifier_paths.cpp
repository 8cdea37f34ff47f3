// Identifier paths: element names joined by ".", "#" for an attribute or a child position.
// They address only what exists; nothing is created.
#include "foundation/list_sorting.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"

namespace {

enum StepKind : std::int32_t { EndOfPath = 1, ElementStep = 2, AttributeStep = 3, PositionStep = 4 };

bool startsElementName(QChar c)
{
    return c == u'*' || GeneralLib::AlphaNumeric(QString(c));
}

// The first child named `name` (ignoring case), or the first child for "*".
KvXMLRef findChild(const TXMLNode &parent, const QString &name)
{
    std::int32_t cursor = 0;
    KvXMLRef child;
    while (parent.IterateChildren(cursor, child)) {
        platform::yield();
        if (name == u"*" || platform::equalsIgnoringCase(child->GetAttribute(QStringLiteral("Name")), name))
            return child;
    }
    return nullptr;
}

KvXMLRef childByPosition(const TXMLNode &parent, const QString &number)
{
    return parent.childAt(platform::leadingNumber(number));
}

} // namespace

std::int32_t TXMLNode::ParseNameFromIdentifier(QString &path, QString &name) const
{
    name.clear();
    if (path.isEmpty())
        return EndOfPath;
    std::int32_t kind = EndOfPath;
    qsizetype start = 0;
    const QChar c = path.at(0);
    if (c == u'.') {
        kind = ElementStep;
        start = 1;
    } else if (c == u'#') {
        start = 1;
        kind = XMLModule::Numeric(path.mid(1, 1)) ? PositionStep : AttributeStep;
    } else if (startsElementName(c)) {
        kind = ElementStep;
    }
    qsizetype end = start;
    while (end < path.size() && path.at(end) != u'.' && path.at(end) != u'#')
        ++end;
    name = path.mid(start, end - start);
    path = path.mid(end);
    return kind;
}

namespace {

// Walks an identifier path from the receiver. For every step that resolves, `reached` is
// called with the node now stood on (element and position steps) and whether the path ends
// there; for every attribute step, `attribute` with the node and the name. A step that
// finds nothing is reported as reached with no node, and nothing after it resolves.
template <class Node, class Reached, class Attribute>
void walkIdentifier(Node &receiver, const QString &identifier, Reached reached, Attribute attribute)
{
    QString path = identifier;
    QString name;
    Node *current = &receiver;
    Node *searched = &receiver;
    KvXMLRef holder; // keeps the node stood on alive
    for (;;) {
        const std::int32_t kind = receiver.ParseNameFromIdentifier(path, name);
        platform::yield();
        if (kind == EndOfPath)
            return;
        if (!current)
            continue;
        if (kind == AttributeStep) {
            attribute(*current, name);
            continue;
        }
        if (kind == ElementStep) {
            searched = current;
            holder = findChild(*searched, name);
        } else {
            holder = childByPosition(*searched, name);
        }
        current = holder.get();
        reached(current, path.isEmpty());
    }
}

} // namespace

QString TXMLNode::GetValueAtIdentifier(const QString &identifier) const
{
    QString result;
    walkIdentifier(
        *this, identifier, [&](const TXMLNode *node, bool) { result = node ? node->fValue : QString(); },
        [&](const TXMLNode &node, const QString &name) { result = node.GetAttribute(name); });
    return result;
}

bool TXMLNode::SetValueAtIdentifier(const QString &identifier, const QString &value)
{
    bool set = false;
    walkIdentifier(
        *this, identifier,
        [&](TXMLNode *node, bool last) {
            if (node && last) {
                node->fValue = value;
                set = true;
            }
        },
        [&](TXMLNode &node, const QString &name) {
            node.SetAttribute(name, value);
            set = true;
        });
    return set;
}
