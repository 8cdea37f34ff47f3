#pragma once

#include "foundation/bounded_array.h"
#include "xml/fast_tree.h"

#include <QString>
#include <cstdint>

class TXMLNode;

// The document's ten custom style tags: entry 0 styles the header tag "%H[...]", entry n
// (1..9) the tag "%n[...]". The name only labels the tag popup; drawing uses the colour
// name and the three flags.
class CustomTagSlots
{
public:
    static constexpr std::int32_t LastCustomTag = 9;
    // "CustomTags" with a "CustomTag" of five values per tag.
    static constexpr std::int64_t MaxCustomTagElements = 1 + (LastCustomTag + 1) * (1 + 5);

    BoundedArray<QString, LastCustomTag> fCustomTagTagName;
    BoundedArray<QString, LastCustomTag> fCustomTagColor;
    BoundedArray<bool, LastCustomTag> fCustomTagBold;
    BoundedArray<bool, LastCustomTag> fCustomTagItalic;
    BoundedArray<bool, LastCustomTag> fCustomTagUnderline;

    // The new-document styles: every entry "Black" and plain, entries 1..9 unnamed. Entry
    // 0's name is kept, as a document open always left it.
    void resetCustomTags();

    // The "CustomTags" element: the child at position k (every child counts) fills entry
    // k - 1 when it is a "CustomTag"; its children set fields by name, case ignored, and a
    // missing one leaves its field as it was. Children past position 10 have no entry and
    // are not read.
    void ReadCustomTags(const TXMLNode &customTags);
    void ReadCustomTags(const xml::Element &customTags);

    // Appends "CustomTags" (Count "10") to the document element with all ten entries, each
    // with its five children in file order; names and colours are plain text.
    void WriteCustomTags(TXMLNode &documentElement) const;

private:
    template <class Node>
    void readCustomTags(const Node &customTags);
};
