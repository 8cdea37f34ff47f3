#pragma once

#include "foundation/running_platform.h"

#include <QString>
#include <cstdint>

class HelpDocument;

// A conditional text block in a topic body: a line "#ifcondition <expression>", the block's
// lines, and a line "#endcondition". Blocks do not nest: a start marker pairs with the first
// end marker after it.

// Resolves every complete block of text in place: keeps the body of a block whose condition
// holds on the platform, drops it otherwise, and removes the marker lines either way. A block
// whose expression does not parse keeps its body; the result is true when there was one.
bool StripConditionalText(HelpDocument &doc, QString &text, std::int32_t platform = PlatformCode::Running);

// Whether the conditional's name is a term of the topic condition or of the expression of a
// block of the body (only start markers written "#ifcondition" in lower case are looked at).
// Nothing is parsed, so a name counts as used in an expression that does not parse too.
// Sets fConditionTermCount to 0.
bool ConditionalUsedInTopic(HelpDocument &doc, const QString &name, const QString &topicCondition,
                            const QString &body);
