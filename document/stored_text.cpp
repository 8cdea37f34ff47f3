/*
 * Keeps a long text as a QString, as a slice of stored file bytes, or as one byte a character, and
 * decodes it on request. The form decides which members count: m_text for Form::Text, otherwise
 * m_bytes with m_offset and m_length. text and size switch on it, while fromStoredHex turns a hex
 * slice into a decoded form where that loses nothing.
 */
#include "document/stored_text.h"

#include "foundation/hex_unicode.h"
#include "platform/mac_roman.h"

#include <array>
#include <cstdint>

namespace {

// Upper-case hex digits, the only ones the encoder writes, to their values; anything else
// has a bit above the low four set.
constexpr std::array<std::uint8_t, 256> makeEncoderDigits()
{
    std::array<std::uint8_t, 256> values{};
    values.fill(0xF0);
    for (unsigned c = '0'; c <= '9'; ++c)
        values[c] = static_cast<std::uint8_t>(c - '0');
    for (unsigned c = 'A'; c <= 'F'; ++c)
        values[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    return values;
}
constexpr std::array<std::uint8_t, 256> kEncoderDigits = makeEncoderDigits();

} // namespace

// Zero or negative lengths collapse to the default text, so an empty slice does not keep the
// file's bytes alive.
StoredText StoredText::stored(Form form, const QByteArray &bytes, qsizetype offset, qsizetype length)
{
    StoredText s;
    if (form == Form::Text || length <= 0)
        return s;
    s.m_form = form;
    s.m_bytes = bytes;
    s.m_offset = offset;
    s.m_length = length;
    return s;
}

StoredText StoredText::fromStoredHex(const QByteArray &bytes, qsizetype offset, qsizetype length)
{
    if (length <= 0)
        return StoredText();
    if (length % 4 != 0)
        return stored(Form::HexUnicode, bytes, offset, length);
    const qsizetype count = length / 4;
    const auto *in = reinterpret_cast<const std::uint8_t *>(bytes.constData() + offset);
    QByteArray latin1(count, Qt::Uninitialized);
    auto *out = reinterpret_cast<std::uint8_t *>(latin1.data());
    unsigned seen = 0, high = 0;
    for (qsizetype i = 0; i < count; ++i, in += 4) {
        const unsigned a = kEncoderDigits[in[0]], b = kEncoderDigits[in[1]];
        const unsigned c = kEncoderDigits[in[2]], d = kEncoderDigits[in[3]];
        seen |= a | b | c | d;
        high |= c | d;
        // The low byte comes first: "4100" gives 0x41, and its last two digits leave high at 0.
        // "AC20" sets high to 2, as U+20AC does not fit in a byte.
        out[i] = static_cast<std::uint8_t>((a << 4) | b);
    }
    // Checked once after the loop: one digit outside 0-9 and A-F, a lower-case "a" for instance,
    // leaves its upper bits in seen, and latin1 is dropped.
    if (seen & 0xF0)
        return stored(Form::HexUnicode, bytes, offset, length);
    StoredText s;
    if (high != 0) {
        s.m_text = ViewConst::HexToUnicode(bytes.constData() + offset, length);
        return s;
    }
    // m_offset stays 0, because latin1 is a fresh array holding just this text.
    s.m_form = Form::Latin1;
    s.m_bytes = std::move(latin1);
    s.m_length = count;
    return s;
}

StoredText StoredText::heldDecoded() const
{
    return m_form == Form::HexUnicode ? fromStoredHex(m_bytes, m_offset, m_length) : *this;
}

QString StoredText::text() const
{
    const char *data = m_bytes.constData() + m_offset;
    switch (m_form) {
    case Form::Text:
        break;
    case Form::HexUnicode:
        return ViewConst::HexToUnicode(data, m_length);
    case Form::MacRoman:
        return platform::fromMacRoman(data, m_length);
    case Form::Latin1:
        return QString::fromLatin1(data, m_length);
    }
    return m_text;
}

qsizetype StoredText::size() const
{
    switch (m_form) {
    case Form::Text:
        break;
    case Form::HexUnicode:
        return m_length / 4; // an unpaired tail makes no character
    case Form::MacRoman:
    case Form::Latin1:
        return m_length;
    }
    return m_text.size();
}

QByteArray StoredText::storedBytes() const
{
    return m_form == Form::Text || m_form == Form::Latin1 ? QByteArray() : QByteArray::fromRawData(m_bytes.constData() + m_offset, m_length);
}
