#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;

namespace FindPrint {

// What an export does with the mark-up of the bodies.
enum class TagOption { IncludeAll, RemoveAll, RemoveLinks };

// The body with its tags removed as the option says: link openers and their "]" go under
// both removing options; under RemoveAll every other opener and its "]" go too, image,
// action, table and list-item tags with their content, and each escape declaration, after
// which its character turns into "]". IncludeAll gives the body back as it is.
QString RemoveTags(const QString &text, TagOption option);

// One record of the topic list text: "%TOPIC ", the title, CR CR, the body, CR CR.
void appendTopicRecord(QString &out, const QString &title, const QString &body);

// The topic list text of these topics, in this order, each with its own title and stored
// body, its tags treated as the option says. A slot outside the document adds nothing.
QString topicListText(const HelpDocument &doc, const std::vector<std::int32_t> &topics, TagOption option);

} // namespace FindPrint
