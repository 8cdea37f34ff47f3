#include "tools/fusewick/reference_offsetting.h"

#include "document/help_document.h"
#include "foundation/saturating.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <QStringList>

namespace {

const QString kFieldSeparator = QStringLiteral("//");
// An image tag's fields: the picture number, the first style colour (empty in the older short
// form, which has no hot spots) and the hot-spot list.
constexpr qsizetype kImageNumberField = 1;
constexpr qsizetype kColorField = 3;
constexpr qsizetype kHotspotField = 21;
// A hot spot: top, left, bottom, right, action.
constexpr QChar kRecordSeparator = u'|';
constexpr QChar kHotspotFieldSeparator = u',';
constexpr qsizetype kActionField = 4;

QString offsetNumber(const QString &text, std::int32_t base)
{
    return QString::number(GeneralLib::SaturatedAdd(platform::leadingNumber(text), base));
}

// The text inside the brackets of one tag, its numbers offset. Splitting at "//" and joining
// again gives back the very text, so only the fields rewritten change.
QString offsetTagText(QChar letter, const QString &text, std::int32_t imageBase, std::int32_t actionBase,
                      std::int32_t tableBase)
{
    if (letter == u'T' || letter == u't')
        return offsetNumber(text, tableBase);
    QStringList fields = text.split(kFieldSeparator);
    if (fields.size() <= kImageNumberField)
        return text;
    if (letter == u'$') {
        fields[kImageNumberField] = offsetNumber(fields[kImageNumberField], imageBase);
        if (fields.size() > kHotspotField && !fields[kColorField].isEmpty())
            fields[kHotspotField] = OffsetHotspotActions(fields[kHotspotField], actionBase);
    } else {
        fields[kImageNumberField] = offsetNumber(fields[kImageNumberField], actionBase);
    }
    return fields.join(kFieldSeparator);
}

bool isNumberedTagLetter(QChar c)
{
    return c == u'$' || c == u'A' || c == u'a' || c == u'T' || c == u't';
}

} // namespace

QString OffsetBodyReferences(const QString &body, std::int32_t imageBase, std::int32_t actionBase,
                             std::int32_t tableBase)
{
    QString result;
    result.reserve(body.size() + 16);
    qsizetype copied = 0; // body[0, copied) is in result
    qsizetype from = 0;
    for (qsizetype at; (at = body.indexOf(u'%', from)) >= 0;) {
        platform::yield();
        from = at + 1;
        if (at + 2 >= body.size() || body[at + 2] != u'[' || !isNumberedTagLetter(body[at + 1]))
            continue;
        const qsizetype open = at + 3;
        const qsizetype close = body.indexOf(u']', open);
        if (close < 0)
            break; // no tag is closed from here on: the rest is text
        result += QStringView(body).mid(copied, open - copied);
        result += offsetTagText(body[at + 1], body.mid(open, close - open), imageBase, actionBase, tableBase);
        copied = close;
        from = close + 1;
    }
    result += QStringView(body).mid(copied);
    return result;
}

// Records are cut at "|" and fields at ",", as every reader of the list cuts them; only the
// fifth field of a record, its action, is rewritten.
QString OffsetHotspotActions(const QString &list, std::int32_t actionBase)
{
    QStringList records = list.split(kRecordSeparator);
    bool changed = false;
    for (QString &record : records) {
        QStringList fields = record.split(kHotspotFieldSeparator);
        if (fields.size() <= kActionField)
            continue;
        const std::int32_t action = platform::leadingNumber(fields[kActionField]);
        if (action <= 0)
            continue;
        fields[kActionField] = QString::number(GeneralLib::SaturatedAdd(action, actionBase));
        record = fields.join(kHotspotFieldSeparator);
        changed = true;
    }
    return changed ? records.join(kRecordSeparator) : list;
}

void OffsetTopicReferences(HelpDocument &doc, std::int32_t topic, std::int32_t imageBase, std::int32_t actionBase,
                           std::int32_t tableBase)
{
    const QString body = doc.fTopicBody[topic].text();
    QString offset = OffsetBodyReferences(body, imageBase, actionBase, tableBase);
    // A body without numbered tags stays as the file held it.
    if (offset != body)
        doc.fTopicBody[topic] = offset;
}

void OffsetTableReferences(HelpDocument &doc, std::int32_t table, std::int32_t imageBase, std::int32_t actionBase)
{
    TableRec *record = doc.fTable[table].get();
    if (!record)
        return;
    for (std::int32_t row = 1; row <= record->rowsInUse(); ++row) {
        for (std::int32_t cell = 1; cell <= record->cellsInUse(row); ++cell) {
            std::int32_t &image = record->fRowColImageID(row, cell);
            if (image > 0)
                image = GeneralLib::SaturatedAdd(image, imageBase);
            std::int32_t &action = record->fRowColActionID(row, cell);
            if (action > 0)
                action = GeneralLib::SaturatedAdd(action, actionBase);
            platform::yield();
        }
        platform::yield();
    }
}
