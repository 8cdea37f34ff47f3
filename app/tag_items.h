#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class CustomTagSlots;

// The items of the Edit page's tag popup: thirteen fixed ones, then one for each named
// custom style 1 to 9. An item inserts the tag of its letter.
namespace TagItems {

// The fixed items in menu order (LIST before TABLE).
QStringList fixedItems();
// "Note %2[custom style]" for a style named Note in slot 2.
QString customItem(const QString &name, int n);
// The fixed items and the items of the named custom styles, in menu order.
QStringList popupItems(const CustomTagSlots &styles);

// The tag letter of an item text, ignoring case: a fixed item's, else the digit of a named
// custom style's; a null character when the text is no item.
QChar letterOf(const QString &item, const CustomTagSlots &styles);

// H, I, U, B, @, P, G, R, Y: the content is the selected text.
bool isTextKind(QChar letter);
// $, A, T, L: the content comes from the kind's own dialog.
bool isAttributeKind(QChar letter);

} // namespace TagItems
