#pragma once

#include "foundation/attribute_string.h"

#include <QString>

// A list item's definition: the content of a "%L[...]" tag, eighteen fields joined by "//":
// Bullet, BulletColor, Text1, Color1, B1, I1, Text2, Color2, B2, I2, Text3, Color3, B3, I3,
// Leading, Inside, Trailing, BackgroundColor. The three texts are escaped so that they can
// stand inside a tag; flags are "1" or "0"; bullet and colour names are kept as written.

// Replaces definition by the eighteen fields of the collection. A missing key writes an
// empty text or "0".
void ListItemBuild(QString &definition, const AttributeCollection &collection);

// Replaces collection by a new one with all eighteen keys in field order, whatever the
// definition holds: a missing field reads as an empty text or false, a flag is true only
// when its field reads as the number 1, and fields past the eighteenth are ignored.
void ListItemParse(const QString &definition, AttributeCollection &collection);
