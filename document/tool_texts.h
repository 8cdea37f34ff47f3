#pragma once

#include "xml/fast_tree.h"

#include <QString>
#include <cstdint>

// Texts the tools read otherwise than the viewer.
//
// The tools carry condition names and topic conditions in the form a version 4 file stores
// them, hex digits, and write them back as held. Where the file already held hex digits
// (version 3 on) they are kept byte for byte, letter case too; otherwise (a version 1 or 2
// document, or a text that is no hex) the text the reader took is encoded as the viewer
// writes it.
namespace ToolTexts {

// A conditional's Title attribute as stored, and the name the viewer's reading gives it.
QString ConditionName(const QString &stored, std::int32_t version, const QString &read);

// The Condition child of a Topic element, and the condition the topic reader took from it.
QString TopicCondition(const xml::Element &topic, std::int32_t version, const QString &read);

// A text child of an action as the tools read it: decoded from hex-Unicode when the
// document's version is above 3, as stored otherwise (the store's own decoding).
QString DataValueMaybeUnicode(const xml::Element &node, std::int32_t oldVersion);

} // namespace ToolTexts
