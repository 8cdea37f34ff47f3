#pragma once

#include "foundation/bounded_array.h"
#include "xml/fast_tree.h"

#include <QString>
#include <cstdint>
#include <functional>

class TXMLNode;

// What a variant of an action does; its four text fields mean different things per kind.
// Kinds are stored as read: one outside 0..9 simply does nothing when the action runs.
namespace ActionKind {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Executable = 1;
inline constexpr std::int32_t Message = 2;
inline constexpr std::int32_t AppleEvent = 3;
inline constexpr std::int32_t ComMethod = 4;
inline constexpr std::int32_t AppleScript = 5;
inline constexpr std::int32_t QuickTime = 6;
inline constexpr std::int32_t Topic = 7;
inline constexpr std::int32_t Clipboard = 8;
inline constexpr std::int32_t URL = 9;
} // namespace ActionKind

// The document's actions: slots 1 to 1000 of parallel arrays (slot 0 unused). A slot keeps
// its number for the life of the document because tags, hot spots and cells refer to it;
// an empty title marks a free slot, and free slots inside 1..fActionCount are kept.
class ActionSlots
{
public:
    static constexpr std::int32_t MaxAction = 1000;
    // The values each action stores, and the elements of the largest "Actions" element.
    static constexpr std::int32_t ActionFieldCount = 21;
    static constexpr std::int64_t MaxActionElements = 1 + std::int64_t(MaxAction) * (1 + ActionFieldCount);
    using Texts = BoundedArray<QString, MaxAction>;
    using Kinds = BoundedArray<std::int32_t, MaxAction>;

    std::int32_t fActionCount = 0;
    Texts fActionTitle;
    Kinds fActionMacOS9Action;
    Texts fActionMacOS9Edit1, fActionMacOS9Edit2, fActionMacOS9Edit3, fActionMacOS9Edit4;
    Kinds fActionMacOSXAction;
    Texts fActionMacOSXEdit1, fActionMacOSXEdit2, fActionMacOSXEdit3, fActionMacOSXEdit4;
    Kinds fActionWindowsAction;
    Texts fActionWindowsEdit1, fActionWindowsEdit2, fActionWindowsEdit3, fActionWindowsEdit4;
    Kinds fActionLinuxAction;
    Texts fActionLinuxEdit1, fActionLinuxEdit2, fActionLinuxEdit3, fActionLinuxEdit4;

    // Empty title, kind 0 in all four variants, all sixteen texts empty. A slot outside
    // 1..1000 is left alone.
    void InitAction(std::int32_t n);

    // Fill slot n from one "Action" element, children matched by name (case ignored, any
    // order); a missing child leaves its field as it was. ReadAction keeps texts as stored
    // (documents before version 4), ReadActionUnicode decodes them from hex-Unicode.
    void ReadAction(std::int32_t n, const TXMLNode &action);
    void ReadActionUnicode(std::int32_t n, const TXMLNode &action);
    void ReadAction(std::int32_t n, const xml::Element &action);
    void ReadActionUnicode(std::int32_t n, const xml::Element &action);
    // The same with each text child taken by `text` (the tools take it by the document's
    // version).
    void ReadAction(std::int32_t n, const xml::Element &action,
                    const std::function<QString(const xml::Element &)> &text);

    // The "Actions" element of a document of the given version: "Count" sets fActionCount
    // and the child at position k (every child counts) fills slot k when it is an "Action".
    // Both are bounded by the 1000 slots: a larger count is cut to 1000, a negative one
    // reads as 0, and children past position 1000 are not read.
    void ReadActions(const TXMLNode &actions, std::int32_t version);
    void ReadActions(const xml::Element &actions, std::int32_t version);

    // Appends "Actions" to the document element: "Count" and one "Action" per slot
    // 1..fActionCount, free slots included, with all 21 children in file order and every
    // text in hex-Unicode (the writer always writes version 4).
    void WriteActions(TXMLNode &documentElement) const;

    // A topic target that equals oldTitle (case ignored) becomes newTitle; a target that
    // holds "]" names a topic of another document and is never changed.
    static void RenameActionTopic(QString &field, const QString &oldTitle, const QString &newTitle);

    // True when a Topic-kind target names no topic of the open document. The caller gives
    // the document's side: replaceParameters substitutes the "$$Name$$" tokens of a text in
    // place (may be empty: no substitution), topicExists tells whether a topic has exactly
    // this title with letter case ignored. A target holding "]" after substitution is in
    // another document and is never reported.
    static bool InvalidActionTopic(const QString &target, const std::function<void(QString &)> &replaceParameters,
                                   const std::function<bool(const QString &)> &topicExists);

private:
    template <class Node, class Text>
    void readActionSlot(std::int32_t n, const Node &action, const Text &text);
    template <class Node>
    void readActions(const Node &actions, std::int32_t version);
};
