#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class ListBox;
class PopupMenu;
}

namespace GeneralLib {

// Rebuilds the rows in ascending order of their texts (a list box: of its first cells),
// case-sensitive by character codes or ignoring case. Equal texts are all kept; row tags,
// further cells and the selection are not carried over.
void AlphabetizePopupList(platform::PopupMenu &popup, bool caseSensitive);
void AlphabetizeListBox(platform::ListBox &list, bool caseSensitive);

// True when the text lies from "a" to "z", "A" to "Z" or "0" to "9" in the order that
// ignores case: for one ASCII character, a letter or a digit.
bool AlphaNumeric(const QString &c);

// Plain decimal text: no leading zeros, grouping or plus sign; "-" before a negative value.
QString Int2Str(std::int32_t v);

} // namespace GeneralLib

namespace ViewConst {

// Row (from 0) of the last row whose text equals text ignoring case; -1 when none does or
// there is no list box. A list box row's text is its first cell.
std::int32_t IndexOfListBox(const platform::ListBox *list, const QString &text);
std::int32_t IndexOfPopup(const platform::PopupMenu &popup, const QString &text);

} // namespace ViewConst
