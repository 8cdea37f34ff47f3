#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Values written one after another, so that two sets of them compare equal as bytes only
// when every value is equal.
class PictureInputs
{
public:
    void add(std::int64_t value) { m_bytes.append(reinterpret_cast<const char *>(&value), sizeof value); }
    void add(const QString &text)
    {
        add(std::int64_t(text.size()));
        m_bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    }
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};
