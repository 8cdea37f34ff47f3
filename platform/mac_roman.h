#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The help document file is MacRoman text: our own table (the current one, with the euro
// sign at 0xDB), so that every byte round-trips and nothing depends on the host's codecs.
namespace platform {

QString fromMacRoman(const QByteArray &bytes);
// The same for a slice of a larger buffer.
QString fromMacRoman(const char *data, qsizetype size);

// Characters MacRoman cannot hold become '?'; their number is stored in *unmappable.
QByteArray toMacRoman(const QString &text, qsizetype *unmappable = nullptr);

// Appends the text's MacRoman bytes to `out`; unmappable characters are added to *unmappable.
void appendMacRoman(QByteArray &out, QStringView text, qsizetype *unmappable);

// True when every character of the text has a MacRoman byte.
bool fitsMacRoman(const QString &text);

} // namespace platform
