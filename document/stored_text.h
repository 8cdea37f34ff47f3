#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// A long text of the model (a topic body, a picture's pixel string) that may stay in the
// form the file stored it in until something reads it: a slice of the file's bytes, as
// hex-Unicode or as MacRoman text. Reading it gives the text decoded, every time, exactly as
// decoding it at reading the file would have; nothing is cached, so a text read once does
// not stay twice in memory. The slices keep the file's bytes alive while any of them is held.
class StoredText
{
public:
    // Latin1: decoded text whose every character is below 256, one byte each.
    enum class Form { Text, HexUnicode, MacRoman, Latin1 };

    StoredText() = default;
    StoredText(const QString &text) : m_text(text) {} // NOLINT: stands in for a QString
    StoredText &operator=(const QString &text)
    {
        *this = StoredText(text);
        return *this;
    }

    // The slice [offset, offset + length) of a file's bytes, in the given stored form.
    static StoredText stored(Form form, const QByteArray &bytes, qsizetype offset, qsizetype length);
    // A hex-Unicode slice, held decoded (in a byte a character when it can be) when encoding
    // the text gives these digits back, so that the file's bytes need not stay; any other
    // digits stay the slice, to be read as the decoder reads them.
    static StoredText fromStoredHex(const QByteArray &bytes, qsizetype offset, qsizetype length);

    // This text as fromStoredHex holds it, when it is a hex-Unicode slice; else itself.
    StoredText heldDecoded() const;

    QString text() const;
    operator QString() const { return text(); } // NOLINT: read wherever a QString is
    bool isEmpty() const { return size() == 0; }
    qsizetype size() const;
    void clear() { *this = StoredText(); }

    // The stored bytes when the text is held as a slice, valid while this is; else empty.
    // A Latin1 text is not a slice.
    Form form() const { return m_form; }
    QByteArray storedBytes() const;

    friend bool operator==(const StoredText &a, const QString &b) { return a.text() == b; }
    friend bool operator==(const StoredText &a, const StoredText &b) { return a.text() == b.text(); }

private:
    Form m_form = Form::Text;
    QString m_text;
    QByteArray m_bytes;
    qsizetype m_offset = 0;
    qsizetype m_length = 0;
};
