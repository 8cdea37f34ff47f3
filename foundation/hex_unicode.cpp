/*
 * Converts text and raw bytes to hex digits and back. Encoders look digits up in one constant
 * table; the bulk decoders use a second table that gives each byte code its value, so no digit is
 * tested for validity. The text converters size their result first, then fill it block by block,
 * yielding between blocks, while the memory-block functions write into a buffer the caller has
 * already sized and yield at each step. No state is kept between calls.
 */
#include "foundation/hex_unicode.h"

#include "platform/mac_roman.h"
#include "platform/yield.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace ViewConst {

namespace {

// Every digit is ASCII, so the same table serves 16-bit text and, narrowed to char, byte buffers.
constexpr char16_t kDigits[16] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
                                  u'8', u'9', u'A', u'B', u'C', u'D', u'E', u'F'};

// The decoder's digit rule for codes 0..255, kept to a byte since only the low eight
// bits of 16 * high + low survive.
constexpr std::array<std::uint8_t, 256> makeDigitValues()
{
    std::array<std::uint8_t, 256> values{};
    // All 256 codes get an entry, so a byte can index the table without a range check.
    for (unsigned c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9')
            values[c] = static_cast<std::uint8_t>(c - '0');
        else if (c >= 65)
            values[c] = static_cast<std::uint8_t>(c - 55);
        else
            values[c] = static_cast<std::uint8_t>(c);
    }
    return values;
}
constexpr std::array<std::uint8_t, 256> kDigitValues = makeDigitValues();

inline std::uint8_t digitValue(char16_t c)
{
    // Codes past the table follow the same code - 55 rule, cut to eight bits: U+0141 is 321,
    // giving 266 and so 10.
    return c < 256 ? kDigitValues[c] : static_cast<std::uint8_t>(c - 55);
}

inline std::uint8_t hexPairToByte(char16_t high, char16_t low)
{
    // The cast drops whatever the sum carries past eight bits. For "a0", 42 * 16 is 672, which
    // leaves 0xA0.
    return static_cast<std::uint8_t>((digitValue(high) << 4) + digitValue(low));
}

// The stored form is ASCII, so one code unit stands for one byte of the file.
inline const char16_t *units(const QString &s)
{
    return reinterpret_cast<const char16_t *>(s.constData());
}

inline char16_t *units(QString &s)
{
    // data() detaches a shared string first, so writing through this pointer changes no other
    // copy.
    return reinterpret_cast<char16_t *>(s.data());
}

// Runs `work` over 0..count in blocks, yielding twice per unit (once per byte) a block at a
// time, so the counter stays out of the inner loop.
template <class Work>
void forEachChunk(qsizetype count, Work work)
{
    // For 10000 units the blocks are 4096, 4096 and 1808, reported as 8192, 8192 and 3616 steps.
    constexpr qsizetype kChunk = 4096;
    for (qsizetype from = 0; from < count; from += kChunk) {
        const qsizetype to = std::min(count, from + kChunk);
        work(from, to);
        platform::yieldSteps(static_cast<std::uint32_t>(2 * (to - from)));
    }
}

inline qsizetype clampCount(std::int32_t n, qsizetype limit)
{
    // A negative n becomes 0, which the callers treat as nothing to do.
    return std::max<qsizetype>(0, std::min<qsizetype>(n, limit));
}

} // namespace

// QString already holds UTF-16, so its code units are written out directly, and
// unpaired surrogates survive the round trip.
QString UnicodeToHex(const QString &text)
{
    const qsizetype count = text.size();
    if (count == 0)
        return QString();
    // Left uninitialized because the loop writes all four digits of every unit.
    QString hex(count * 4, Qt::Uninitialized);
    const char16_t *in = units(text);
    char16_t *out = units(hex);
    forEachChunk(count, [&](qsizetype from, qsizetype to) {
        // out is captured by reference, so it carries on from one block to the next while i
        // restarts at from.
        for (qsizetype i = from; i < to; ++i, out += 4) {
            const char16_t u = in[i];
            // Low byte first: U+20AC is written as "AC20". The shift by 12 further down needs no
            // mask, since a 16-bit unit leaves only four bits.
            out[0] = kDigits[(u >> 4) & 0xF];
            out[1] = kDigits[u & 0xF];
            out[2] = kDigits[u >> 12];
            out[3] = kDigits[(u >> 8) & 0xF];
        }
    });
    return hex;
}

void AppendUnicodeHex(QByteArray &out, QStringView text)
{
    const qsizetype count = text.size();
    if (count == 0)
        return;
    const qsizetype at = out.size();
    out.resize(at + count * 4);
    const auto *in = reinterpret_cast<const char16_t *>(text.data());
    // Taken only after the resize, which may move the buffer; at still marks where the old bytes
    // end.
    char *digits = out.data() + at;
    forEachChunk(count, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i, digits += 4) {
            const char16_t u = in[i];
            digits[0] = static_cast<char>(kDigits[(u >> 4) & 0xF]);
            digits[1] = static_cast<char>(kDigits[u & 0xF]);
            digits[2] = static_cast<char>(kDigits[u >> 12]);
            digits[3] = static_cast<char>(kDigits[(u >> 8) & 0xF]);
        }
    });
}

QString HexToUnicode(const QString &hex)
{
    return UnicodeFromHex(hex, true);
}

QString UnicodeFromHex(const QString &text, bool isHex)
{
    if (!isHex)
        return text;
    // An unpaired last digit is ignored; so is a last byte that makes no whole code unit.
    const qsizetype count = text.size() / 4;
    if (count == 0)
        return QString();
    QString result(count, Qt::Uninitialized);
    const char16_t *in = units(text);
    char16_t *out = units(result);
    forEachChunk(count, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i, in += 4) {
            // Undoes the byte order of the encoder: "AC20" gives low 0xAC and high 0x20, joined as
            // 0x20AC.
            const unsigned low = hexPairToByte(in[0], in[1]);
            const unsigned high = hexPairToByte(in[2], in[3]);
            out[i] = static_cast<char16_t>(low | (high << 8));
        }
    });
    return result;
}

QString HexToUnicode(const char *hex, qsizetype size)
{
    const qsizetype count = size / 4;
    if (count == 0)
        return QString();
    const auto *in = reinterpret_cast<const std::uint8_t *>(hex);
    QString result(count, Qt::Uninitialized);
    char16_t *out = units(result);
    // Gathers the bits of every digit byte read, so a single test after the loop tells whether one
    // was above ASCII. If so, this result is dropped and the whole input is converted to text and
    // decoded again.
    unsigned seen = 0;
    forEachChunk(count, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i, in += 4) {
            seen |= in[0] | in[1] | in[2] | in[3];
            const unsigned low = static_cast<std::uint8_t>((kDigitValues[in[0]] << 4) + kDigitValues[in[1]]);
            const unsigned high = static_cast<std::uint8_t>((kDigitValues[in[2]] << 4) + kDigitValues[in[3]]);
            out[i] = static_cast<char16_t>(low | (high << 8));
        }
    });
    // A stored digit above ASCII counts by its character's code, as the text decoder has it.
    if (seen & 0x80)
        return HexToUnicode(platform::fromMacRoman(hex, size));
    return result;
}

QString NibbleToChar(std::int32_t n)
{
    // 48 is the code of "0", and 55 is the code of "A" less 10, so 10 gives 65, "A", and 16 gives
    // 71, "G".
    return QString(QChar(static_cast<char16_t>(n <= 9 ? 48 + n : 55 + n)));
}

QString ByteToHex(std::int32_t v)
{
    // The high part is not masked: 255 gives "FF", but 256 gives 16 and 0, so "G0".
    return NibbleToChar(v / 16) + NibbleToChar(v % 16);
}

std::int32_t HexToByte(const QString &s)
{
    // A missing character counts as code 0, like any other non-digit.
    const auto value = [&s](qsizetype i) -> std::int32_t {
        const std::int32_t c = i < s.size() ? s.at(i).unicode() : 0;
        return c >= '0' && c <= '9' ? c - '0' : c - 55;
    };
    // The sum is not cut to a byte, so "G0" comes back as 256. An empty string gives 16 * -55 -
    // 55, which is -935.
    return 16 * value(0) + value(1);
}

void MemoryBlockByteToHex(const QByteArray &src, QByteArray &dst, std::int32_t n)
{
    // dst keeps its size, and each byte needs two places in it: with n 10, 8 source bytes and a
    // 12-byte dst, 6 bytes are converted.
    const qsizetype count = clampCount(n, std::min(src.size(), dst.size() / 2));
    if (count == 0)
        return;
    const auto *in = reinterpret_cast<const std::uint8_t *>(src.constData());
    char *out = dst.data();
    for (qsizetype i = 0; i < count; ++i, out += 2) {
        // Unsigned, so the shift gives 0 to 15 even for bytes of 0x80 and up.
        const std::uint8_t b = in[i];
        out[0] = static_cast<char>(kDigits[b >> 4]);
        out[1] = static_cast<char>(kDigits[b & 0xF]);
        platform::yield();
    }
}

void MemoryBlockHexToByte(const QByteArray &src, QByteArray &dst, std::int32_t n)
{
    // Here the source is halved instead: n counts the bytes produced, not the digits read.
    const qsizetype count = clampCount(n, std::min(src.size() / 2, dst.size()));
    if (count == 0)
        return;
    const auto *in = reinterpret_cast<const std::uint8_t *>(src.constData());
    char *out = dst.data();
    for (qsizetype i = 0; i < count; ++i, in += 2) {
        out[i] = static_cast<char>(
            static_cast<std::uint8_t>((kDigitValues[in[0]] << 4) + kDigitValues[in[1]]));
        platform::yield();
    }
}

void MemoryBlockByteSwitchPPC([[maybe_unused]] QByteArray &buf, [[maybe_unused]] std::int32_t n)
{
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    detail::swapBytePairs(buf, n);
#endif
}

void detail::swapBytePairs(QByteArray &buf, std::int32_t n)
{
    // Clearing the lowest bit rounds down to whole pairs, 7 to 6, so p[i + 1] stays inside the
    // buffer.
    const qsizetype count = clampCount(n, buf.size()) & ~qsizetype(1);
    if (count == 0)
        return;
    char *p = buf.data();
    for (qsizetype i = 0; i < count; i += 2) {
        // Swapping is its own inverse, so the same call converts in either direction.
        std::swap(p[i], p[i + 1]);
        platform::yield();
    }
}

} // namespace ViewConst
