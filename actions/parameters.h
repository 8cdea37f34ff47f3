#pragma once

#include <QByteArray>
#include <QString>

class HelpDocument;

// The installation's parameters: a text file in the application folder, named by the
// document, whose lines "$$Name$$ = Value" give the values that "$$Name$$" tokens in the
// document's texts stand for. A parameter named like a conditional that begins with "$$"
// also switches that conditional.

// The token that always stands for the application folder's path text.
inline constexpr char kVeltorineFolderToken[] = "$$VeltorineFolder$$";

// The document names its parameter file, so the name is untrusted: it must stay a plain
// file name inside the application folder. Refused: the empty name, "." and "..", and any
// name holding a path separator (":" of path texts, "/" of POSIX paths), which covers
// absolute paths and volume names.
bool isSafeParameterFileName(const QString &name);

// The path text of the document's parameter file: the application folder's path followed
// by fParameterFile. Empty when the name is refused or the application folder is unknown;
// nothing may be read or written then.
QString parameterFilePath(const HelpDocument &doc);

// The file's bytes as text. The file declares no encoding: UTF-8 when the bytes are valid
// UTF-8 (what a current editor writes), else MacRoman (files of older installations). The
// reader judges the lines it takes so.
QString parameterFileText(const QByteArray &bytes);

// Rebuilds fParameterNames/fParameterValues from the file (CR, LF or CR LF lines; a line
// holding " = " gives a parameter, anything else is ignored; at most 1000 are kept, and the
// file is read no further; a line longer than kLongestParameterLine bytes gives none) and
// sets each "$$" conditional whose parameter is defined: on exactly when the value is
// "true" ignoring case. When a conditional changes, the stored Macintosh keyword index
// texts are dropped so the index is built again. A missing, unreadable or refused file
// leaves the table empty and is not shown in a box: this runs on every page change.
void ReadParameterFile(HelpDocument &doc);

// The value of the first parameter named `name` (with its "$$", case ignored); `value` is
// emptied first. False when no parameter has that name.
bool GetParameterValue(const HelpDocument &doc, const QString &name, QString &value);

// Replaces every defined "$$Name$$" token in `text`, and kVeltorineFolderToken by the
// application folder's path text. Inserted values are never scanned again; an undefined
// token stays; a "$$" without a partner ends the scan.
void ParameterReplacement(const HelpDocument &doc, QString &text);
