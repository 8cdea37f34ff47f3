/*
 * Decodes all the bytes first, then drops the text if the decoder recorded an error.
 */
#include "platform/utf8.h"

#include <QStringDecoder>

namespace platform {

std::optional<QString> fromStrictUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace platform
