/*
 * Converts between hot-spot list text and records. Reader walks the text by position, one record
 * per call; read collects its records, and write joins records into text that Reader takes back
 * unchanged.
 */
#include "images/hot_spot_list.h"

#include "platform/text_compare.h"

#include <QStringView>

namespace HotspotList {

namespace {

constexpr QChar kRecordSeparator = u'|';
constexpr QChar kFieldSeparator = u',';

} // namespace

// An empty list is done at once; otherwise the first call would give a record of zeros.
Reader::Reader(const QString &list) : m_list(list), m_done(list.isEmpty()) {}

bool Reader::next(Hotspot &record)
{
    if (m_done)
        return false;
    qsizetype end = m_list.indexOf(kRecordSeparator, m_at);
    if (end < 0) {
        end = m_list.size();
        m_done = true; // a trailing "|" still leaves one (empty) record after it
    }
    const QStringView text = QStringView(m_list).mid(m_at, end - m_at);
    m_at = end + 1;

    std::int32_t fields[5] = {};
    qsizetype from = 0;
    for (std::int32_t &field : fields) {
        // A start equal to the size is still an empty field; only past it are fields missing.
        // "10,20" gives top 10, left 20 and zeros for the rest, and a sixth field is ignored.
        if (from > text.size())
            break;
        qsizetype to = text.indexOf(kFieldSeparator, from);
        if (to < 0)
            to = text.size();
        field = platform::leadingNumber(text.mid(from, to - from).toString());
        from = to + 1;
    }
    record = Hotspot{fields[0], fields[1], fields[2], fields[3], fields[4]};
    return true;
}

std::vector<Hotspot> read(const QString &list)
{
    std::vector<Hotspot> records;
    Reader reader(list);
    Hotspot record;
    while (reader.next(record))
        records.push_back(record);
    return records;
}

QString write(const std::vector<Hotspot> &records)
{
    QString list;
    for (const Hotspot &r : records) {
        if (!list.isEmpty())
            list += kRecordSeparator;
        list += QString::number(r.top) + kFieldSeparator + QString::number(r.left) + kFieldSeparator +
                QString::number(r.bottom) + kFieldSeparator + QString::number(r.right) + kFieldSeparator +
                QString::number(r.action);
    }
    return list;
}

} // namespace HotspotList
