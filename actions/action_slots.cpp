/*
 * Clears, reads and writes the parallel action arrays through one table that ties each child
 * element's name to the member array it fills. The public read overloads all funnel into two
 * private templates, so both XML node types share the same loops, and the way a text is decoded is
 * passed in as a callable. Reading a whole list sets the count first and then fills slots by child
 * position; writing walks from slot 1 to the count with the same table. The two static helpers at
 * the end work on topic targets handed to them and use no slot state.
 */
#include "actions/action_slots.h"

#include "foundation/hex_unicode.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"
#include "xml/node_children.h"

#include <algorithm>
#include <array>

namespace {

// The children of an "Action" in file order: each names a text or a kind of the slot.
struct ActionField
{
    // The same name in two forms: latin is matched against children while reading, name is passed
    // to the node calls while writing.
    QLatin1String latin;
    QString name;
    // Exactly one of text and kind is set in each row. The loops test only text and use kind
    // otherwise, so a row with both null would dereference a null member pointer.
    ActionSlots::Texts ActionSlots::*text;
    ActionSlots::Kinds ActionSlots::*kind;
};

const std::array<ActionField, ActionSlots::ActionFieldCount> &actionFields()
{
    using A = ActionSlots;
    // Built once, at the first call. The row order is the order WriteActions emits. A new row
    // needs ActionFieldCount raised with it: too many rows do not compile, while too few leave
    // trailing rows with both pointers null.
    static const std::array<ActionField, ActionSlots::ActionFieldCount> fields{{
        {QLatin1String("Title"), QStringLiteral("Title"), &A::fActionTitle, nullptr},
        {QLatin1String("MacOS9Action"), QStringLiteral("MacOS9Action"), nullptr, &A::fActionMacOS9Action},
        {QLatin1String("MacOS9Edit1"), QStringLiteral("MacOS9Edit1"), &A::fActionMacOS9Edit1, nullptr},
        {QLatin1String("MacOS9Edit2"), QStringLiteral("MacOS9Edit2"), &A::fActionMacOS9Edit2, nullptr},
        {QLatin1String("MacOS9Edit3"), QStringLiteral("MacOS9Edit3"), &A::fActionMacOS9Edit3, nullptr},
        {QLatin1String("MacOS9Edit4"), QStringLiteral("MacOS9Edit4"), &A::fActionMacOS9Edit4, nullptr},
        {QLatin1String("MacOSXAction"), QStringLiteral("MacOSXAction"), nullptr, &A::fActionMacOSXAction},
        {QLatin1String("MacOSXEdit1"), QStringLiteral("MacOSXEdit1"), &A::fActionMacOSXEdit1, nullptr},
        {QLatin1String("MacOSXEdit2"), QStringLiteral("MacOSXEdit2"), &A::fActionMacOSXEdit2, nullptr},
        {QLatin1String("MacOSXEdit3"), QStringLiteral("MacOSXEdit3"), &A::fActionMacOSXEdit3, nullptr},
        {QLatin1String("MacOSXEdit4"), QStringLiteral("MacOSXEdit4"), &A::fActionMacOSXEdit4, nullptr},
        {QLatin1String("WindowsAction"), QStringLiteral("WindowsAction"), nullptr, &A::fActionWindowsAction},
        {QLatin1String("WindowsEdit1"), QStringLiteral("WindowsEdit1"), &A::fActionWindowsEdit1, nullptr},
        {QLatin1String("WindowsEdit2"), QStringLiteral("WindowsEdit2"), &A::fActionWindowsEdit2, nullptr},
        {QLatin1String("WindowsEdit3"), QStringLiteral("WindowsEdit3"), &A::fActionWindowsEdit3, nullptr},
        {QLatin1String("WindowsEdit4"), QStringLiteral("WindowsEdit4"), &A::fActionWindowsEdit4, nullptr},
        {QLatin1String("LinuxAction"), QStringLiteral("LinuxAction"), nullptr, &A::fActionLinuxAction},
        {QLatin1String("LinuxEdit1"), QStringLiteral("LinuxEdit1"), &A::fActionLinuxEdit1, nullptr},
        {QLatin1String("LinuxEdit2"), QStringLiteral("LinuxEdit2"), &A::fActionLinuxEdit2, nullptr},
        {QLatin1String("LinuxEdit3"), QStringLiteral("LinuxEdit3"), &A::fActionLinuxEdit3, nullptr},
        {QLatin1String("LinuxEdit4"), QStringLiteral("LinuxEdit4"), &A::fActionLinuxEdit4, nullptr},
    }};
    return fields;
}

bool isActionSlot(std::int32_t n) { return n >= 1 && n <= ActionSlots::MaxAction; }

const QString kName = QStringLiteral("Name");

} // namespace

void ActionSlots::InitAction(std::int32_t n)
{
    // Slot 0 is refused as well, although the arrays have an element for it.
    if (!isActionSlot(n))
        return;
    // fActionCount is not touched: clearing a slot, even the last one, does not shorten the list.
    for (const ActionField &field : actionFields()) {
        if (field.text)
            (this->*field.text)[n].clear();
        else
            (this->*field.kind)[n] = ActionKind::None;
    }
}

namespace {

// A text child as stored, or decoded from hex-Unicode.
template <bool isHex>
constexpr auto kText = [](const auto &child) { return xml::textOf(child, isHex); };

} // namespace

void ActionSlots::ReadAction(std::int32_t n, const TXMLNode &action) { readActionSlot(n, action, kText<false>); }

void ActionSlots::ReadActionUnicode(std::int32_t n, const TXMLNode &action) { readActionSlot(n, action, kText<true>); }

void ActionSlots::ReadAction(std::int32_t n, const xml::Element &action) { readActionSlot(n, action, kText<false>); }

void ActionSlots::ReadActionUnicode(std::int32_t n, const xml::Element &action) { readActionSlot(n, action, kText<true>); }

void ActionSlots::ReadAction(std::int32_t n, const xml::Element &action,
                             const std::function<QString(const xml::Element &)> &text)
{
    // The callable serves text children only; kinds are still read as integers. An empty
    // std::function would throw at the first text child.
    readActionSlot(n, action, text);
}

void ActionSlots::ReadActions(const TXMLNode &actions, std::int32_t version) { readActions(actions, version); }

void ActionSlots::ReadActions(const xml::Element &actions, std::int32_t version) { readActions(actions, version); }

template <class Node, class Text>
void ActionSlots::readActionSlot(std::int32_t n, const Node &action, const Text &text)
{
    if (!isActionSlot(n))
        return;
    std::int32_t cursor = 0;
    xml::Child<Node> child;
    while (action.IterateChildren(cursor, child)) {
        // A child whose name is in no row falls through and is ignored. When a name occurs twice,
        // the later child overwrites the earlier one.
        for (const ActionField &field : actionFields()) {
            if (!xml::nameIs(*child, field.latin))
                continue;
            if (field.text)
                (this->*field.text)[n] = text(*child);
            else
                (this->*field.kind)[n] = child->GetIntValue();
            break;
        }
        platform::yield();
    }
}

template <class Node>
void ActionSlots::readActions(const Node &actions, std::int32_t version)
{
    // The count comes from the attribute alone and is not corrected by the children found. With a
    // Count of 2 and five "Action" children, slots 1 to 5 are filled but fActionCount stays 2, so
    // WriteActions would write only the first two.
    fActionCount = std::clamp(platform::leadingNumber(actions.GetAttribute(QStringLiteral("Count"))), 0, MaxAction);
    std::int32_t position = 0;
    xml::Child<Node> child;
    // The cursor is the child's position, and the position is the slot it fills.
    while (actions.IterateChildren(position, child) && isActionSlot(position)) {
        // A skipped child still uses up its position: the children Action, Other, Action fill
        // slots 1 and 3 and leave slot 2 as it was.
        if (!xml::nameIs(*child, QLatin1String("Action")))
            continue;
        if (version >= 4)
            ReadActionUnicode(position, *child);
        else
            ReadAction(position, *child);
    }
}

void ActionSlots::WriteActions(TXMLNode &documentElement) const
{
    // fActionCount is a public member, so it is bounded again before it indexes the arrays. The
    // same bounded value goes into "Count", which keeps the attribute equal to the number of
    // children written.
    const std::int32_t count = std::clamp(fActionCount, 0, MaxAction);
    KvXMLRef actions = documentElement.CreateChildNode(0, TXMLNode::Element);
    actions->SetAttribute(kName, QStringLiteral("Actions"));
    actions->SetAttribute(QStringLiteral("Count"), QString::number(count));
    // Free slots must be written too, because readActions takes the slot number from the child's
    // position. Leaving out a free slot 2 would bring slot 3 back as slot 2 and break references
    // to it.
    for (std::int32_t k = 1; k <= count; ++k) {
        KvXMLRef action = actions->AddNode();
        action->SetAttribute(kName, QStringLiteral("Action"));
        for (const ActionField &field : actionFields()) {
            if (field.text)
                action->AddStr(field.name, ViewConst::UnicodeToHex((this->*field.text)[k]));
            else
                action->AddInt(field.name, (this->*field.kind)[k]);
        }
        platform::yield();
    }
}

void ActionSlots::RenameActionTopic(QString &field, const QString &oldTitle, const QString &newTitle)
{
    // The field is compared as stored, without parameter replacement, and as a whole: renaming
    // "Intro" leaves "Introduction" alone.
    if (!field.contains(u']') && platform::equalsIgnoringCase(field, oldTitle))
        field = newTitle;
}

bool ActionSlots::InvalidActionTopic(const QString &target, const std::function<void(QString &)> &replaceParameters,
                                     const std::function<bool(const QString &)> &topicExists)
{
    // Substitution works on a copy, so the caller's target keeps its tokens.
    QString title = target;
    if (replaceParameters)
        replaceParameters(title);
    // Tested after substitution, since a parameter's value may itself bring in the bracket.
    if (title.contains(u']'))
        return false;
    // Unlike replaceParameters, topicExists is called without a test and must not be empty.
    return !topicExists(title);
}
