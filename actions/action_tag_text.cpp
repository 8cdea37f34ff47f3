/*
 * Splits an action tag's text at "//" into display text and slot number, and joins the two again;
 * a display text that itself holds "//" does not survive the round trip.
 */
#include "actions/action_tag_text.h"

#include "actions/action_slots.h"
#include "platform/text_compare.h"

ActionTagText ReadActionTagText(const QString &text)
{
    static const QString separator = QStringLiteral("//");
    ActionTagText tag;
    const qsizetype first = text.indexOf(separator);
    if (first < 0) {
        tag.display = text;
        return tag;
    }
    tag.display = text.left(first);
    const qsizetype from = first + separator.size();
    const qsizetype second = text.indexOf(separator, from);
    // For "Open//12//x", first is 4, from is 6 and second is 8, so the two characters "12" are
    // read. Without a second separator, the length -1 takes the rest.
    const std::int32_t number = platform::leadingNumber(text.mid(from, second < 0 ? -1 : second - from));
    tag.number = number >= 0 && number <= ActionSlots::MaxAction ? number : 0;
    return tag;
}

QString WriteActionTagText(const QString &display, std::int32_t number)
{
    return display + QStringLiteral("//") + QString::number(number);
}
