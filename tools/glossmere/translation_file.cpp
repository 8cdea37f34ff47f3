/*
 * Supplies the two lookups shared by writing, reading and progress display: the key text that
 * belongs to an entry kind, and the line number for a character position, used when reading stops.
 */
#include "tools/glossmere/translation_file.h"

#include <array>

namespace TranslationFile {

QString keyName(std::int32_t kind)
{
    // The order must match the Kind enum, as a kind is looked up at its number minus one:
    // TopicTitle is 17 and sits at index 16. A new kind needs its string at the same place.
    static const std::array<const char *, LastKind> keys{
        "ContentsTitle",      "IndexTitle",         "TypeSearchTextTitle", "GlobalMatchingWord", "GlobalTopicTitle",
        "ActionTitle",        "ActionMacOSXEdit1",  "ActionMacOSXEdit2",   "ActionMacOSXEdit3",  "ActionMacOSXEdit4",
        "ActionWindowsEdit1", "ActionWindowsEdit2", "ActionWindowsEdit3",  "ActionWindowsEdit4", "TableTitle",
        "TableCell",          "TopicTitle",         "TopicBody",           "TopicMatchingWord",  "TopicTopicTitle",
        "TopicKeyword",
    };
    if (kind < 1 || kind > LastKind)
        return {};
    return QString::fromLatin1(keys[static_cast<std::size_t>(kind - 1)]);
}

std::int32_t lineAt(QStringView text, std::int32_t position)
{
    const qsizetype end = std::clamp<qsizetype>(qsizetype(position) - 1, 0, text.size());
    std::int32_t line = 1;
    for (qsizetype i = 0; i < end; ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && !(i + 1 < text.size() && text[i + 1] == u'\n')))
            ++line;
    }
    return line;
}

} // namespace TranslationFile
