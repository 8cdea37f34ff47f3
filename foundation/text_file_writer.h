#pragma once

#include <QByteArray>
#include <QString>

namespace ViewConst {

// Writes a CR text to the file at the path text with the line ending named ("Windows" CR LF,
// "Unix" LF, any other name CR, ignoring letter case); the text's bytes go as they stand
// (a QString as its UTF-8). `fileType` names an entry of the file-type table. An existing
// file is replaced only when `replace` is true or the user agrees; it keeps its content
// until the new one is safely written, and stays locked when it was. True when the file
// was written. False when the path names no place, the user declined, or the file could
// not be written: then, and only then, any progress window is closed and the error report
// holds message 346 with the path for the caller to show (nothing is shown here), or the
// permission message for a file this user may not write. A FIFO, socket or device is never
// replaced, nor its locked flag touched.
//
// Defined for QByteArray and QString only.
template <typename Text>
bool WriteToTextFile(const Text &text, const QString &path, const QString &fileType,
                     const QString &lineEnding, bool replace);

} // namespace ViewConst
