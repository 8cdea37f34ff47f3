/*
 * Tallies what a file holds beyond the model's slots and words it for the user. listReach measures
 * a list in the form that noteList and noteCells take, while pictures are noted one by one. A kind
 * counts as left out once its inFile exceeds its kept, the test that both empty and lines use.
 */
#include "document/left_out.h"

#include "foundation/path_helpers.h"
#include "platform/text_compare.h"

#include <algorithm>

namespace {

// 2720 as "2,720", as the numbers of the program's other messages.
QString grouped(std::int64_t n)
{
    QString digits = QString::number(n < 0 ? -n : n);
    // Works from the right, so an insertion does not shift the next position: 1234567 gets a comma
    // at 4, then at 1, and becomes 1,234,567.
    for (qsizetype k = digits.size() - 3; k > 0; k -= 3)
        digits.insert(k, u',');
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

void LeftOut::noteList(Kind kind, std::int64_t reach, std::int32_t last)
{
    if (reach <= last)
        return;
    Tally &t = m_tally[std::size_t(kind)];
    t.inFile = std::max(t.inFile, reach);
    t.kept = last;
}

void LeftOut::noteCells(Kind kind, std::int64_t reach, std::int32_t last)
{
    // Tested here as well as in noteList, because a list that fits must not raise the topic count.
    // Topics reaching 60 and 75 where 50 fit leave inFile 75, kept 50 and topics 2.
    if (reach <= last)
        return;
    noteList(kind, reach, last);
    ++m_tally[std::size_t(kind)].topics;
}

void LeftOut::notePicture(bool kept)
{
    Tally &t = m_tally[std::size_t(Kind::Pictures)];
    ++t.inFile;
    if (kept)
        ++t.kept;
}

bool LeftOut::empty() const
{
    return std::all_of(m_tally.begin(), m_tally.end(), [](const Tally &t) { return t.inFile <= t.kept; });
}

QStringList LeftOut::lines() const
{
    // In the order of Kind, whose values index both this table and m_tally.
    static const char *const names[] = {"Topics",          "Global links", "Conditionals",  "Actions", "Tables",
                                        "Keywords",        "Local links",  "Custom styles", "Pictures"};
    QStringList lines;
    for (std::size_t k = 0; k < m_tally.size(); ++k) {
        const Tally &t = m_tally[k];
        if (t.inFile <= t.kept)
            continue;
        const QString name = QLatin1String(names[k]);
        const QString counts = grouped(t.inFile) + QStringLiteral(" in the file, ") + grouped(t.kept) +
                               QStringLiteral(" kept");
        if (t.topics == 1)
            lines << name + QStringLiteral(" of one topic: ") + counts;
        else if (t.topics > 1)
            lines << name + QStringLiteral(" of ") + grouped(t.topics) + QStringLiteral(" topics: up to ") + counts +
                         QStringLiteral(" in each");
        else
            lines << name + QStringLiteral(": ") + counts;
    }
    return lines;
}

QString LeftOut::report(const QString &path) const
{
    return QStringLiteral("BEYOND RANGES.  This file holds more than a help document can: what did not fit was left "
                          "out, and the file is not written over.") +
           QStringLiteral("\r\r") + ViewConst::UserPath(path) + QStringLiteral("\r\r") + lines().join(u'\r');
}

// The scan runs backward, so the first match is the furthest. With last 50, Count 40, 60 children
// and the last item at 57, it returns 57; with Count 80 no child is looked at and the result is
// 80.
std::int64_t listReach(const xml::Element &list, QLatin1String item, std::int32_t last, bool counted)
{
    std::int64_t reach = counted ? platform::leadingNumber(list.GetAttribute(QLatin1String("Count"))) : 0;
    // Only the positions past the model's slots are looked at: the rest are read anyway.
    for (std::int32_t p = list.childCount(); p > last && p > reach; --p) {
        if (list.childAt(p).nameIs(item))
            return p;
    }
    return reach;
}
