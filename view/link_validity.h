#pragma once

#include <QString>
#include <cstdint>

class HelpDocument;

// Whether a link or action tag of a topic being laid out stays active: its target lies in
// another document, or is a topic of this one that is shown under the current conditions
// (fTopicState). Both only read the document and report nothing.
namespace LinkValidity {

// The visible characters after position `start` up to position `stop` - 1, counting neither
// CR nor LF (and leaving them out): the words of a link whose opening tag lies at `start`
// and whose "]" the scanner met at `stop`.
QString matchingWords(const QString &text, std::int32_t start, std::int32_t stop);

// "&&" back to "&": the title a page's label shows.
QString ampersandOut(const QString &label);

// The first topic whose title equals `title` ignoring case, 0 when none.
std::int32_t topicIndexByTitle(const HelpDocument &doc, const QString &title);

// The target of a link's words: the definitions of the topic named by titleLabel first, then
// the global ones. False, with an empty target, when none matches.
bool linkTarget(const HelpDocument &doc, const QString &titleLabel, const QString &words, QString &target);

// A link: its words' target (linkTarget). A target holding "[" is in another document and is valid unseen; no
// definition, or no topic of the target's title, makes the link invalid.
bool ConditionalState(const HelpDocument &doc, const QString &titleLabel, const QString &text,
                      std::int32_t start, std::int32_t stop);

// An action: it must exist (1..fActionCount). Only a "Topic" action (Mac OS X variant) is
// judged further, on its target after parameter replacement: "[File]Title" with a file is
// in another document; otherwise the topic Title must exist and be shown.
bool ConditionalAction(const HelpDocument &doc, std::int32_t actionID);

} // namespace LinkValidity
