#pragma once

#include <QString>

// The document's custom titles: the Contents page button's caption, the Index page button's
// caption and the index search label, joined by "$|~". The titles are not escaped, so one
// holding the separator splits there.
namespace CustomTitles {

inline const QString kSeparator = QStringLiteral("$|~");

// Field n (1 to 3): the text before the first separator, between the first and the second,
// between the second and the third (or the end). A field the text lacks is empty.
QString Field(const QString &customTitles, int n);

// The three titles joined; both separators are written even when every title is empty.
QString Join(const QString &contents, const QString &index, const QString &search);

} // namespace CustomTitles
