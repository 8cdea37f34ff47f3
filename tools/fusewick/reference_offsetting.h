#pragma once

#include <QString>
#include <cstdint>

class HelpDocument;

// The numbers by which appended topics and tables name images, actions and tables, moved up
// by the counts the main document already held (the bases), so that they name the same
// things in the merged document.
//
// Only real tags are rewritten: "%", a letter "$", "A" or "T" (either case), "[", and a
// closing "]". The number of an image or action tag is the field after its first "//", up to
// the next "//" or the "]"; a table tag's number is its whole text. Whatever the field held
// gives way to the decimal text of base + its leading number (so "x" becomes the base, "007"
// loses its zeros), as every other character of the body stays. A tag without its "//" or
// its "]" is left as it is.

// The body with the numbers of its image, action and table tags offset, and the action
// numbers of its images' hot spots.
QString OffsetBodyReferences(const QString &body, std::int32_t imageBase, std::int32_t actionBase,
                             std::int32_t tableBase);

// A hot-spot list with the action of every record above 0 offset; 0 and below name no
// action and stay. A list with nothing to offset comes back as it was.
QString OffsetHotspotActions(const QString &list, std::int32_t actionBase);

// Rewrites the body of one topic slot.
void OffsetTopicReferences(HelpDocument &doc, std::int32_t topic, std::int32_t imageBase, std::int32_t actionBase,
                           std::int32_t tableBase);

// Offsets the picture and action of every cell in use of one table slot that holds a table.
// A number of 0 or below means "none" and stays.
void OffsetTableReferences(HelpDocument &doc, std::int32_t table, std::int32_t imageBase, std::int32_t actionBase);
