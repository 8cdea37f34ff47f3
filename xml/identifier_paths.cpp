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

QString TXMLNode::GetValueAtIdentifier(const QString &identifier) const
{
    QString path = identifier;
    QString name;
    const TXMLNode *current = this;
    const TXMLNode *searched = this;
    KvXMLRef holder; // keeps the node we stand on alive
    QString result;
    for (;;) {
        const std::int32_t kind = ParseNameFromIdentifier(path, name);
        platform::yield();
        if (kind == EndOfPath)
            return result;
        if (!current)
            continue;
        switch (kind) {
        case ElementStep:
            searched = current;
            holder = findChild(*searched, name);
            current = holder.get();
            result = current ? current->fValue : QString();
            break;
        case AttributeStep:
            result = current->GetAttribute(name);
            break;
        case PositionStep:
            holder = childByPosition(*searched, name);
            current = holder.get();
            result = current ? current->fValue : QString();
            break;
        }
    }
}

bool TXMLNode::SetValueAtIdentifier(const QString &identifier, const QString &value)
{
    QString path = identifier;
    QString name;
    TXMLNode *current = this;
    TXMLNode *searched = this;
    KvXMLRef holder;
    bool set = false;
    for (;;) {
        const std::int32_t kind = ParseNameFromIdentifier(path, name);
        platform::yield();
        if (kind == EndOfPath)
            return set;
        if (!current)
            continue;
        switch (kind) {
        case ElementStep:
            searched = current;
            holder = findChild(*searched, name);
            current = holder.get();
            if (current && path.isEmpty()) {
                current->fValue = value;
                set = true;
            }
            break;
        case AttributeStep:
            current->SetAttribute(name, value);
            set = true;
            break;
        case PositionStep:
            holder = childByPosition(*searched, name);
            current = holder.get();
            if (current && path.isEmpty()) {
                current->fValue = value;
                set = true;
            }
            break;
        }
    }
}
