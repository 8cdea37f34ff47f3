#include "document/stored_text.h"

#include "foundation/hex_unicode.h"
#include "platform/mac_roman.h"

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
        return m_length;
    }
    return m_text.size();
}

QByteArray StoredText::storedBytes() const
{
    return m_form == Form::Text ? QByteArray() : QByteArray::fromRawData(m_bytes.constData() + m_offset, m_length);
}
