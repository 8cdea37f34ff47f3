#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The translation file: a header line, then entries of a key line ("%%" key ":" source text)
// and a translation line ("%%Translation:" text), each group of entries closed by "%%---".
// Lines end with CR; a reader also takes the LF and CR LF an editor may have saved.
namespace TranslationFile {

inline constexpr char16_t gLineBreak = u'\r';
inline const QString gHeader = QStringLiteral("Veltorine Language Translation");
inline const QString gMarker = QStringLiteral("%%");
inline const QString gTranslationMarker = QStringLiteral("%%Translation:");
inline const QString gSeparator = QStringLiteral("%%---");
// Fields of a document's custom titles: contents page, index page, search field.
inline const QString gTitleSeparator = QStringLiteral("$|~");

// The entry kinds, numbered as a reader tries their keys.
enum Kind : std::int32_t {
    ContentsTitle = 1,
    IndexTitle,
    TypeSearchTextTitle,
    GlobalMatchingWord,
    GlobalTopicTitle,
    ActionTitle,
    ActionMacOSXEdit1,
    ActionMacOSXEdit2,
    ActionMacOSXEdit3,
    ActionMacOSXEdit4,
    ActionWindowsEdit1,
    ActionWindowsEdit2,
    ActionWindowsEdit3,
    ActionWindowsEdit4,
    TableTitle,
    TableCell,
    TopicTitle,
    TopicBody,
    TopicMatchingWord,
    TopicTopicTitle,
    TopicKeyword,
};
inline constexpr std::int32_t LastKind = TopicKeyword;

// The key of a kind without its "%%" ("TopicTitle"); empty outside 1..LastKind.
QString keyName(std::int32_t kind);

// The 1-based line of a 1-based character position; CR, LF and CR LF each end one line.
std::int32_t lineAt(QStringView text, std::int32_t position);

} // namespace TranslationFile
