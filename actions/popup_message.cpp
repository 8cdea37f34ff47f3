/*
 * Turns a message field split at "|" into CR-separated lines and sizes a box for it: from()
 * gathers the text, its longest piece and any requested size, which width() and height() prefer
 * over their estimates when it is nonzero.
 */
#include "actions/popup_message.h"

#include "platform/text_compare.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr std::int32_t kSmallest = 22;
constexpr std::int32_t kLargest = 1000;

// A size out of range falls back to the smallest, not the nearest.
std::int32_t requestedSize(const QString &field)
{
    const std::int32_t size = platform::leadingNumber(field);
    return size < kSmallest || size > kLargest ? kSmallest : size;
}

} // namespace

PopupMessage PopupMessage::from(const QString &messageField, const QString &sizeField)
{
    PopupMessage message;
    for (const QString &field : messageField.split(QLatin1Char('|'))) {
        // Leading empty pieces leave no blank line: "|A" gives "A", while "A||B" keeps its blank
        // line.
        message.text = message.text.isEmpty() ? field : message.text + QChar(13) + field;
        message.longestField = std::max(message.longestField, std::int32_t(field.size()));
    }
    const QStringList size = sizeField.split(QLatin1Char(','));
    if (!sizeField.isEmpty() && size.size() == 2) {
        message.requestedWidth = requestedSize(size[0]);
        message.requestedHeight = requestedSize(size[1]);
    }
    return message;
}

std::int32_t PopupMessage::width() const
{
    if (requestedWidth != 0)
        return requestedWidth;
    // The bounds are exclusive: 50 characters still give 120, 51 give 200.
    if (longestField > 140)
        return 400;
    if (longestField > 50)
        return 200;
    if (longestField > 8)
        return 120;
    return 70;
}

std::int32_t PopupMessage::height(std::int32_t lines) const
{
    return requestedHeight != 0 ? requestedHeight : lines * 14 + 16;
}
