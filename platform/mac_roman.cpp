/*
 * Translates between MacRoman bytes and UTF-16 text. One 128-entry table drives both directions:
 * decoding indexes it directly, while encoding uses a reverse table derived from it on first use,
 * so the two cannot disagree. Decoding gives one character for each byte. Encoding writes at most
 * one byte per UTF-16 unit, so buffers are sized by unit count and cut back at the end, and
 * unmappable characters are replaced and counted.
 */
#include "platform/mac_roman.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Unicode of bytes 0x80..0xFF; bytes below 0x80 are ASCII.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,};

// Reverse map over the whole BMP; 0 marks "no byte" (NUL itself is ASCII).
const std::array<std::uint8_t, 0x10000> &reverseTable()
{
    // Built on the first call and kept for the rest of the run; the initialisation of a function
    // static is thread-safe, so callers need no lock.
    static const auto table = [] {
        std::array<std::uint8_t, 0x10000> t{};
        // For example, entry 91 is 0x20AC (the euro sign), so t[0x20AC] becomes 0x80 + 91 = 0xDB.
        for (int i = 0; i < 128; ++i)
            t[kHighHalf[i]] = static_cast<std::uint8_t>(0x80 + i);
        return t;
    }();
    return table;
}

} // namespace

// Documents are mostly ASCII: Qt's vectorised Latin-1 conversions do the bulk, and only
// the bytes and characters above 127 are looked up.
QString fromMacRoman(const QByteArray &bytes)
{
    return fromMacRoman(bytes.constData(), bytes.size());
}

QString fromMacRoman(const char *data, qsizetype size)
{
    // Latin-1 makes exactly one QChar per byte, so index i means the same place in both buffers
    // and the ASCII part is already right.
    QString text = QString::fromLatin1(data, size);
    const auto *in = reinterpret_cast<const std::uint8_t *>(data);
    const qsizetype n = size;
    // Stays null until the first high byte, so plain ASCII text never asks for a writable pointer.
    QChar *out = nullptr;
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] < 0x80) [[likely]]
            continue;
        if (!out)
            out = text.data();
        // Byte 0x8A reads entry 10 and becomes 0x00E4, where Latin-1 had left 0x008A.
        out[i] = QChar(kHighHalf[in[i] - 0x80]);
    }
    return text;
}

QByteArray toMacRoman(const QString &text, qsizetype *unmappable)
{
    const auto &reverse = reverseTable();
    const QChar *in = text.constData();
    const qsizetype n = text.size();
    qsizetype firstHigh = 0;
    while (firstHigh < n && in[firstHigh].unicode() < 0x80)
        ++firstHigh;
    // Also taken for empty text. The count is still written, so a caller never reads a stale
    // number.
    if (firstHigh == n) {
        if (unmappable)
            *unmappable = 0;
        return text.toLatin1();
    }
    // One byte per UTF-16 unit is the upper bound. The bytes start uninitialised, so whatever is
    // not written must be cut off below.
    QByteArray bytes(n, Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < firstHigh; ++i)
        out[i] = static_cast<char>(in[i].unicode());
    out += firstHigh;
    // Counted from zero for this call and then stored, replacing the caller's value;
    // appendMacRoman adds to it instead.
    qsizetype lost = 0;
    const QChar *p = in + firstHigh;
    const QChar *end = in + n;
    while (p < end) {
        const char16_t u = p->unicode();
        ++p;
        if (u < 0x80) {
            *out++ = static_cast<char>(u);
        } else if (const std::uint8_t b = reverse[u]) {
            *out++ = static_cast<char>(b);
        } else {
            // A surrogate pair is one character and becomes one '?'.
            if (QChar::isHighSurrogate(u) && p < end && p->isLowSurrogate())
                ++p;
            *out++ = '?';
            ++lost;
        }
    }
    // An é followed by an emoji outside the BMP is three units but gives two bytes, 0x8E and '?',
    // so the length drops from 3 to 2.
    bytes.truncate(out - bytes.constData());
    if (unmappable)
        *unmappable = lost;
    return bytes;
}

void appendMacRoman(QByteArray &out, QStringView text, qsizetype *unmappable)
{
    const auto &reverse = reverseTable();
    const qsizetype start = out.size();
    out.resize(start + text.size()); // within the capacity a caller reserved
    // Taken after the resize, which may move the buffer.
    char *o = out.data() + start;
    const QChar *p = text.data();
    const QChar *end = p + text.size();
    while (p < end) {
        const char16_t u = p->unicode();
        ++p;
        if (u < 0x80) [[likely]] {
            *o++ = static_cast<char>(u);
        } else if (const std::uint8_t b = reverse[u]) {
            *o++ = static_cast<char>(b);
        } else {
            // A surrogate pair is one character and becomes one '?'.
            if (QChar::isHighSurrogate(u) && p < end && p->isLowSurrogate())
                ++p;
            *o++ = '?';
            // A running total over several calls: the caller sets it to zero before the first one.
            if (unmappable)
                ++*unmappable;
        }
    }
    // Measured from the start of the whole buffer, so the bytes that were there before the call
    // are kept.
    out.truncate(o - out.constData());
}

bool fitsMacRoman(const QString &text)
{
    const auto &reverse = reverseTable();
    // Works unit by unit: surrogates have no entry in the table, so one is enough to answer false.
    // Empty text fits.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && reverse[c.unicode()] == 0)
            return false;
    }
    return true;
}

} // namespace platform
