#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The bytes read as UTF-8; nothing when they are not valid UTF-8.
std::optional<QString> fromStrictUtf8(const QByteArray &bytes);

} // namespace platform
