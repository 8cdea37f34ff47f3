#include "actions/action_slots.h"

#include "foundation/hex_unicode.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"

#include <algorithm>
#include <array>

namespace {

// The children of an "Action" in file order: each names a text or a kind of the slot.
struct ActionField
{
    QString name;
    ActionSlots::Texts ActionSlots::*text;
    ActionSlots::Kinds ActionSlots::*kind;
};

const std::array<ActionField, ActionSlots::ActionFieldCount> &actionFields()
{
    using A = ActionSlots;
    static const std::array<ActionField, ActionSlots::ActionFieldCount> fields{{
        {QStringLiteral("Title"), &A::fActionTitle, nullptr},
        {QStringLiteral("MacOS9Action"), nullptr, &A::fActionMacOS9Action},
        {QStringLiteral("MacOS9Edit1"), &A::fActionMacOS9Edit1, nullptr},
        {QStringLiteral("MacOS9Edit2"), &A::fActionMacOS9Edit2, nullptr},
        {QStringLiteral("MacOS9Edit3"), &A::fActionMacOS9Edit3, nullptr},
        {QStringLiteral("MacOS9Edit4"), &A::fActionMacOS9Edit4, nullptr},
        {QStringLiteral("MacOSXAction"), nullptr, &A::fActionMacOSXAction},
        {QStringLiteral("MacOSXEdit1"), &A::fActionMacOSXEdit1, nullptr},
        {QStringLiteral("MacOSXEdit2"), &A::fActionMacOSXEdit2, nullptr},
        {QStringLiteral("MacOSXEdit3"), &A::fActionMacOSXEdit3, nullptr},
        {QStringLiteral("MacOSXEdit4"), &A::fActionMacOSXEdit4, nullptr},
        {QStringLiteral("WindowsAction"), nullptr, &A::fActionWindowsAction},
        {QStringLiteral("WindowsEdit1"), &A::fActionWindowsEdit1, nullptr},
        {QStringLiteral("WindowsEdit2"), &A::fActionWindowsEdit2, nullptr},
        {QStringLiteral("WindowsEdit3"), &A::fActionWindowsEdit3, nullptr},
        {QStringLiteral("WindowsEdit4"), &A::fActionWindowsEdit4, nullptr},
        {QStringLiteral("LinuxAction"), nullptr, &A::fActionLinuxAction},
        {QStringLiteral("LinuxEdit1"), &A::fActionLinuxEdit1, nullptr},
        {QStringLiteral("LinuxEdit2"), &A::fActionLinuxEdit2, nullptr},
        {QStringLiteral("LinuxEdit3"), &A::fActionLinuxEdit3, nullptr},
        {QStringLiteral("LinuxEdit4"), &A::fActionLinuxEdit4, nullptr},
    }};
    return fields;
}

bool isActionSlot(std::int32_t n) { return n >= 1 && n <= ActionSlots::MaxAction; }

const QString kName = QStringLiteral("Name");

} // namespace

void ActionSlots::InitAction(std::int32_t n)
{
    if (!isActionSlot(n))
        return;
    for (const ActionField &field : actionFields()) {
        if (field.text)
            (this->*field.text)[n].clear();
        else
            (this->*field.kind)[n] = ActionKind::None;
    }
}

void ActionSlots::ReadAction(std::int32_t n, const TXMLNode &action) { readActionSlot(n, action, false); }

void ActionSlots::ReadActionUnicode(std::int32_t n, const TXMLNode &action) { readActionSlot(n, action, true); }

void ActionSlots::readActionSlot(std::int32_t n, const TXMLNode &action, bool isHex)
{
    if (!isActionSlot(n))
        return;
    std::int32_t cursor = 0;
    KvXMLRef child;
    while (action.IterateChildren(cursor, child)) {
        const QString name = child->GetAttribute(kName);
        for (const ActionField &field : actionFields()) {
            if (!platform::equalsIgnoringCase(name, field.name))
                continue;
            if (field.text)
                (this->*field.text)[n] = ViewConst::UnicodeFromHex(child->GetValue(), isHex);
            else
                (this->*field.kind)[n] = child->GetIntValue();
            break;
        }
        platform::yield();
    }
}

void ActionSlots::ReadActions(const TXMLNode &actions, std::int32_t version)
{
    fActionCount = std::clamp(platform::leadingNumber(actions.GetAttribute(QStringLiteral("Count"))), 0, MaxAction);
    std::int32_t position = 0;
    KvXMLRef child;
    // The cursor is the child's position, and the position is the slot it fills.
    while (actions.IterateChildren(position, child) && isActionSlot(position)) {
        if (!platform::equalsIgnoringCase(child->GetAttribute(kName), QStringLiteral("Action")))
            continue;
        if (version >= 4)
            ReadActionUnicode(position, *child);
        else
            ReadAction(position, *child);
    }
}

void ActionSlots::WriteActions(TXMLNode &documentElement) const
{
    const std::int32_t count = std::clamp(fActionCount, 0, MaxAction);
    KvXMLRef actions = documentElement.CreateChildNode(0, TXMLNode::Element);
    actions->SetAttribute(kName, QStringLiteral("Actions"));
    actions->SetAttribute(QStringLiteral("Count"), QString::number(count));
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
    if (!field.contains(u']') && platform::equalsIgnoringCase(field, oldTitle))
        field = newTitle;
}

bool ActionSlots::InvalidActionTopic(const QString &target, const std::function<void(QString &)> &replaceParameters,
                                     const std::function<bool(const QString &)> &topicExists)
{
    QString title = target;
    if (replaceParameters)
        replaceParameters(title);
    if (title.contains(u']'))
        return false;
    return !topicExists(title);
}
