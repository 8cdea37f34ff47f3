/*
 * Filters a title into an ID one character at a time, yielding after each.
 */
#include "app/default_topic_id.h"

#include "foundation/list_sorting.h"
#include "platform/yield.h"

QString IDforTitle(const QString &title)
{
    constexpr qsizetype kMaxLength = 40;
    QString id;
    for (const QChar c : title) {
        if (GeneralLib::AlphaNumeric(QString(c)))
            id += c;
        platform::yield();
    }
    // Cut after filtering, so dropped characters use up none of the 40.
    return id.left(kMaxLength);
}
