#pragma once

#include <QByteArray>
#include <QString>

namespace GeneralLib {

// Reads the whole file at the path text and brings its line breaks to CR as the preferences
// say (AutoDetectLineEndings, else ReportLineEndings). The bytes are taken as stored. On
// failure one error box is shown, the text is left as it was, and false comes back.
bool ReadFromDisk(const QString &path, QByteArray &text);

} // namespace GeneralLib
