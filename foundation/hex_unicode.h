#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

// Texts are stored in the document file as hex-Unicode: every UTF-16 code unit written
// as two bytes, low byte first, each byte as two upper-case hex digits ("A" -> "4100").
namespace ViewConst {

QString UnicodeToHex(const QString &text);
// The same appended to a file's bytes: the digits are ASCII.
void AppendUnicodeHex(QByteArray &out, QStringView text);
QString HexToUnicode(const QString &hex);
// The same from the stored MacRoman bytes of a file, decoded in place.
QString HexToUnicode(const char *hex, qsizetype size);
// With isHex false the text comes back as it is.
QString UnicodeFromHex(const QString &text, bool isHex);

// 0..9 -> "0".."9", 10 and up -> "A", "B", ... (16 and up go past "F" on purpose).
QString NibbleToChar(std::int32_t n);
// Two digits by the NibbleToChar rule, high first; not limited to one byte.
QString ByteToHex(std::int32_t v);
// 16 * first + second of the first two characters; "0".."9" count 0..9, anything else
// its code minus 55.
std::int32_t HexToByte(const QString &s);

// Memory blocks: fixed-size byte buffers. A count larger than the buffers hold is cut to
// what they hold, so a wrong count never writes or reads past an end.
void MemoryBlockByteToHex(const QByteArray &src, QByteArray &dst, std::int32_t n);
// Digits "0".."9" count 0..9, codes from 65 up count code - 55, any other code counts
// itself; only upper-case hex decodes right ("4a" gives 0x6A).
void MemoryBlockHexToByte(const QByteArray &src, QByteArray &dst, std::int32_t n);
// Puts 16-bit units into (or back from) little-endian order: swaps each pair of the
// first n bytes on a big-endian host, does nothing on a little-endian one.
void MemoryBlockByteSwitchPPC(QByteArray &buf, std::int32_t n);

namespace detail {
// The swap itself, on any host; an odd last byte stays where it is.
void swapBytePairs(QByteArray &buf, std::int32_t n);
} // namespace detail

} // namespace ViewConst
