#pragma once

#include "platform/random_source.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The password envelope of XML files, and the byte descrambler of the text-file reader.
//
// This is obfuscation, not protection: the cipher is a running offset added to each byte,
// and the password is stored inside the block it "protects". It is kept so that files which
// use it stay readable and writable; anything that needs secrecy must not rely on it.
namespace ViewConst {

// The cipher's constants. Their values are part of the file format: a file enciphered with
// one set deciphers only with the same set. Callers may change them (e.g. to read files of
// another origin); the defaults are the program's own.
struct EnvelopeSettings
{
    // P: random bytes around the text, split between lead-in and lead-out (1 to 255).
    std::int32_t paddingLength = 32;
    // Appended to a password of fewer than 10 characters.
    QString passwordPadding = QStringLiteral("Vt5#kq2Lm9");
    // Subtracted from every byte at an odd position by DecryptStr.
    std::int32_t descrambleStep = 7;
};

inline EnvelopeSettings gEnvelopeSettings;

// The program-wide random source of the padding.
inline platform::RandomSource gRandom;

// Short passwords get the padding text; long ones are cut to 100 characters.
QString NormalizePassword(const QString &password);

// Replaces the text by its enciphered form: lines of 100 digits ended by CR LF, the last
// line shorter and without a line end.
void EncryptMessage(QString &text, const QString &password);

// Replaces an enciphered text by the plain text, or by "Invalid Password" when the password
// does not fit or the text is not an enciphered block.
void DecryptMessage(QString &text, const QString &password);

// Subtracts the descramble step from every byte at an odd position (0-based).
void DecryptStr(QByteArray &text);

} // namespace ViewConst
