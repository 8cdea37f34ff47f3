/*
 * Turns a text into lines of digits under a password and back again, and undoes a fixed shift on
 * every second byte. A block holds a count byte, that many random bytes, the text, the rest of the
 * random bytes and the normalized password. Each byte then gets a running offset and becomes two
 * digits. DecryptMessage reverses these steps and compares the password at the block's end before
 * it hands out the text, so both directions need the same gEnvelopeSettings.
 */
#include "xml/password_envelope.h"

#include "platform/mac_roman.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>

namespace {

constexpr qsizetype kDigitsPerLine = 100;
constexpr std::int32_t kMinimumPasswordLength = 10;
constexpr std::int32_t kMaximumPasswordLength = 100;

const QString kInvalidPassword = QStringLiteral("Invalid Password");

// P as the count byte can hold it.
std::int32_t paddingLength()
{
    return std::clamp(ViewConst::gEnvelopeSettings.paddingLength, 1, 255);
}

// 0-9 as "0".."9", 10 and up as "A", "B", ... past "F" (a byte plus its offset can reach 356).
char digitChar(int d)
{
    // The largest sum, 255 + 101 = 356, splits into 22 and 4, and 22 becomes character 77, "M".
    return static_cast<char>(d <= 9 ? 48 + d : 55 + d);
}

int digitValue(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= '0' && code <= '9' ? code - 48 : code - 55;
}

// The offsets run 0, 1, ..., L + 1 and start again; they depend on the password's length only.
class RunningOffset
{
public:
    explicit RunningOffset(qsizetype checkLength) : m_limit(checkLength + 1) {}
    int next()
    {
        const int current = m_offset;
        // For a password of 10 bytes the limit is 11, so the twelve offsets 0 to 11 take turns.
        m_offset = m_offset + 1 > m_limit ? 0 : m_offset + 1;
        return current;
    }

private:
    qsizetype m_limit;
    int m_offset = 0;
};

} // namespace

namespace ViewConst {

QString NormalizePassword(const QString &password)
{
    QString normalized = password;
    // The padding is added whole: a password of 9 characters gets all of it, not just the one
    // character it lacks.
    if (normalized.size() < kMinimumPasswordLength)
        normalized += gEnvelopeSettings.passwordPadding;
    if (normalized.size() > kMaximumPasswordLength)
        normalized.truncate(kMaximumPasswordLength);
    return normalized;
}

void EncryptMessage(QString &text, const QString &password)
{
    const QByteArray plain = platform::toMacRoman(text);
    const QByteArray check = platform::toMacRoman(NormalizePassword(password));
    const std::int32_t padding = paddingLength();
    const auto randomByte = [padding] { return static_cast<char>(gRandom.between(1, padding)); };

    // What the lead-in leaves of the P random bytes follows the text, so the block's size does not
    // depend on the draw. With P = 32 and a lead-in of 5, 27 bytes come after the text.
    const std::int32_t leadIn = gRandom.between(1, padding);
    QByteArray block;
    block.reserve(1 + padding + plain.size() + check.size());
    block.append(static_cast<char>(leadIn));
    for (std::int32_t i = 0; i < leadIn; ++i)
        block.append(randomByte());
    block.append(plain);
    for (std::int32_t i = leadIn; i < padding; ++i)
        block.append(randomByte());
    block.append(check);

    const qsizetype digitCount = 2 * block.size();
    // Must match exactly what the loop writes through the raw pointer. A block of 120 bytes gives
    // 240 digits and two line ends, 244 bytes in all.
    QByteArray out(digitCount + 2 * (digitCount / kDigitsPerLine), Qt::Uninitialized);
    char *at = out.data();
    RunningOffset offset(check.size());
    qsizetype onLine = 0;
    for (const char byte : std::as_const(block)) {
        const int value = static_cast<unsigned char>(byte) + offset.next();
        *at++ = digitChar(value / 16);
        *at++ = digitChar(value % 16);
        onLine += 2;
        if (onLine == kDigitsPerLine) {
            *at++ = '\r';
            *at++ = '\n';
            onLine = 0;
            platform::yield();
        }
        platform::yield();
    }
    text = QString::fromLatin1(out);
}

void DecryptMessage(QString &text, const QString &password)
{
    QByteArray digits = platform::toMacRoman(text);
    digits.removeIf([](char c) { return c == '\r' || c == '\n'; });
    const QByteArray check = platform::toMacRoman(NormalizePassword(password));
    const std::int32_t padding = paddingLength();

    const qsizetype byteCount = digits.size() / 2;
    // All parts but the text have known sizes. With P = 32 and a password of 10 bytes these take
    // 43, so a block of 120 bytes holds 77 bytes of text.
    const qsizetype textLength = byteCount - (1 + padding + check.size());
    if (textLength < 0) {
        text = kInvalidPassword;
        return;
    }
    QByteArray block(byteCount, Qt::Uninitialized);
    RunningOffset offset(check.size());
    for (qsizetype k = 0; k < byteCount; ++k) {
        const int value = 16 * digitValue(digits[2 * k]) + digitValue(digits[2 * k + 1]) - offset.next();
        // The remainder of a negative number is negative in C++, hence the second step: -3 becomes
        // 253.
        block[k] = static_cast<char>(((value % 256) + 256) % 256);
        platform::yield();
    }

    const int leadIn = static_cast<unsigned char>(block[0]);
    const QString stored = platform::fromMacRoman(block.right(check.size()));
    if (leadIn < 1 || leadIn > padding || !platform::equalsIgnoringCase(stored, platform::fromMacRoman(check))) {
        text = kInvalidPassword;
        return;
    }
    text = platform::fromMacRoman(block.mid(1 + leadIn, textLength));
}

void DecryptStr(QByteArray &text)
{
    const int step = gEnvelopeSettings.descrambleStep;
    // Position 0 stays as it is, and the mask wraps a result below 0: with a step of 7, byte 3
    // becomes 252.
    for (qsizetype i = 1; i < text.size(); i += 2)
        text[i] = static_cast<char>((static_cast<unsigned char>(text[i]) - step) & 0xFF);
}

} // namespace ViewConst
