#pragma once

#include <QByteArray>
#include <QString>

// Conversion between the three line-ending conventions. Inside the program lines break with
// CR (13) alone; files on disk may use "Unix" (LF), "Macintosh" (CR) or "Windows" (CR LF).
// Only CR, LF and (where stated) NUL are looked at, every other unit is copied as it is, so
// the rules hold for MacRoman and UTF-8 bytes (QByteArray) and for QString alike: both
// containers are instantiated. Line-ending names are compared ignoring letter case; any
// other name, the empty one included, means no conversion. Every conversion yields once per
// unit it examines, so a large file keeps the interface alive.
//
// The templates are defined in line_endings.cpp, for QByteArray and QString only.
namespace GeneralLib {

// The names the program reports, spelled exactly so.
inline constexpr char kUnixLineEndings[] = "Unix";
inline constexpr char kMacintoshLineEndings[] = "Macintosh";
inline constexpr char kWindowsLineEndings[] = "Windows";

// Every LF dropped: CR LF becomes CR, lone LFs vanish. NULs are kept.
template <typename Text>
Text RemoveLF(const Text &text);

// Every CR replaced by LF (CR LF becomes LF LF). The result ends before the first NUL.
template <typename Text>
Text ChangeCRtoLF(const Text &text);

// Every LF replaced by CR (CR LF becomes CR CR). The result ends before the first NUL.
template <typename Text>
Text ChangeLFtoCR(const Text &text);

// An LF inserted after every CR, also one already followed by LF. NULs are kept.
template <typename Text>
Text InsertLF(const Text &text);

// A CR inserted before every LF, also one already preceded by CR. The result ends before
// the first NUL.
template <typename Text>
Text InsertCR(const Text &text);

// Detects the convention from the first line break only (CR LF "Windows", CR alone or no
// break "Macintosh", LF "Unix"), stores that name in `detected` whatever the target, and
// converts the text from it to `target`. An unknown target leaves the text unchanged.
template <typename Text>
Text HandleLineEndings(const Text &text, const QString &target, QString &detected);

// What the writers do before writing a CR text in the convention `lineEndingName`:
// "Windows" InsertLF, "Unix" ChangeCRtoLF, any other name nothing.
template <typename Text>
Text ConvertFromCR(const Text &text, const QString &lineEndingName);

// What the readers do, without detection, to a text read in the convention
// `lineEndingName`: "Windows" RemoveLF, "Unix" ChangeLFtoCR, any other name nothing.
template <typename Text>
Text ConvertToCR(const Text &text, const QString &lineEndingName);

// The readers' rule: with `detect` the text's first line break decides (HandleLineEndings to
// "Macintosh"); otherwise the configured name does (ConvertToCR). `convention` is set to the
// name found or assumed, spelled as the program reports it.
template <typename Text>
Text ConvertToCRDetecting(const Text &text, bool detect, const QString &configuredName, QString &convention);

} // namespace GeneralLib

