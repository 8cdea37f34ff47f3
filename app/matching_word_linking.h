#pragma once

#include <QString>
#include <cstdint>

// Turning plain occurrences of a link's matching words in a topic body into link tags
// ("%@[" + word + "]"). Positions count characters from 1.

// The first occurrence of word in text at or after position, ignoring case: position is set
// to its start (0 when there is none). An empty word never occurs.
bool CheckForMatch(const QString &word, const QString &text, std::int32_t &position);

// Links the occurrences of word in body that stand as a whole word, outside the brackets of
// any tag; the tag carries word as given, whatever the occurrence's case. With firstOnly at
// most the first such occurrence is linked.
void LinkWordInTopic(const QString &word, QString &body, bool firstOnly);
