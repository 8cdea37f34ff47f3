/*
 * Sorts and searches the rows of pop-up menus and list boxes, and offers two small text helpers.
 * The control functions are thin fronts for templates that need only a row count, row texts and,
 * for sorting, a way to clear and add rows.
 */
#include "foundation/list_sorting.h"

#include "foundation/str_list.h"
#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

namespace GeneralLib {

namespace {

// Copies the rows out, sorts them and adds them back in order.
template <typename Control>
void alphabetizeRows(Control &control, bool caseSensitive)
{
    StrList rows;
    const int count = control.listCount();
    for (int row = 0; row < count; ++row) {
        rows.AddStr(control.list(row));
        platform::yield();
    }
    rows.AlphabetizeStr(caseSensitive);
    // Comes after every text has been copied to the list, as the control's own rows are lost here.
    control.deleteAllRows();
    std::int32_t cursor = 1;
    QString text;
    while (rows.EachStrDo(cursor, text)) {
        control.addRow(text);
        platform::yield();
    }
}

bool between(const QString &c, const QString &low, const QString &high)
{
    // Both ends belong to the range.
    return platform::compareIgnoringCase(c, low) >= 0 && platform::compareIgnoringCase(c, high) <= 0;
}

template <typename Control>
std::int32_t lastRowMatching(const Control &control, const QString &text)
{
    std::int32_t found = -1;
    const int count = control.listCount();
    for (int row = 0; row < count; ++row) {
        // The search runs on after a match so that a later row replaces it: for "Red", "Blue",
        // "red", looking for "RED" gives 2.
        if (platform::equalsIgnoringCase(control.list(row), text))
            found = row;
        platform::yield();
    }
    return found;
}

} // namespace

void AlphabetizePopupList(platform::PopupMenu &popup, bool caseSensitive)
{
    alphabetizeRows(popup, caseSensitive);
}

void AlphabetizeListBox(platform::ListBox &list, bool caseSensitive)
{
    alphabetizeRows(list, caseSensitive);
}

bool AlphaNumeric(const QString &c)
{
    return between(c, QStringLiteral("a"), QStringLiteral("z")) ||
           between(c, QStringLiteral("A"), QStringLiteral("Z")) ||
           between(c, QStringLiteral("0"), QStringLiteral("9"));
}

QString Int2Str(std::int32_t v)
{
    // 64 bits: the magnitude of the least 32-bit value does not fit in 32.
    std::int64_t m = v < 0 ? -std::int64_t(v) : std::int64_t(v);
    QString text;
    // Digits come out lowest first, hence the prepending: 305 puts down 5, then 0, and leaves 3
    // for the line after the loop. That last step also gives "0" for zero.
    while (m > 9) {
        text.prepend(QChar(u'0' + int(m % 10)));
        m /= 10;
        platform::yield();
    }
    text.prepend(QChar(u'0' + int(m)));
    if (v < 0)
        text.prepend(u'-');
    return text;
}

} // namespace GeneralLib

namespace ViewConst {

std::int32_t IndexOfListBox(const platform::ListBox *list, const QString &text)
{
    // Only the list box comes as a pointer, so only here can there be none to search.
    return list ? GeneralLib::lastRowMatching(*list, text) : -1;
}

std::int32_t IndexOfPopup(const platform::PopupMenu &popup, const QString &text)
{
    return GeneralLib::lastRowMatching(popup, text);
}

} // namespace ViewConst
