/*
 * Checks the sorting of popup menus and list boxes, the search for a row by its text, and two
 * small text helpers. The fixture puts one control of each kind in a window, and most tests fill
 * both with the same rows so that they must behave alike. Sorting is judged by the row texts read
 * back, and also by what it discards, such as further cells, tags and the selection.
 */
#include "foundation/list_sorting.h"

#include "platform/list_box.h"
#include "platform/popup_menu.h"
#include "platform/window.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using GeneralLib::AlphaNumeric;
using GeneralLib::Int2Str;

class ListSortingTest : public ::testing::Test
{
protected:
    // Reads the texts through listCount() and list(), which both kinds of control offer, so one
    // helper serves both.
    template <typename Control>
    static QStringList rows(const Control &control)
    {
        QStringList texts;
        for (int row = 0; row < control.listCount(); ++row)
            texts << control.list(row);
        return texts;
    }

    // The window must be declared before the two references, because members are initialised in
    // this order and both controls are added to it. The final 3 gives the list box three columns.
    platform::Window m_window{platform::Window::Frame::Document, "Lists", 400, 300};
    platform::PopupMenu &m_popup = m_window.add<platform::PopupMenu>("Popup", 10, 10, 150, 22);
    platform::ListBox &m_list = m_window.add<platform::ListBox>("List", 10, 40, 300, 200, 3);
};

TEST_F(ListSortingTest, RowsComeBackInOrder)
{
    struct Case
    {
        QStringList rows;
        bool caseSensitive;
        QStringList sorted;
    };
    // With case sensitivity capitals come before small letters, so Zeta precedes apple. Digits are
    // compared as characters, not as numbers: Item 10 comes before Item 9 because 1 is less than
    // 9.
    const std::vector<Case> cases = {
        {{}, false, {}},
        {{"only"}, true, {"only"}},
        {{"Zeta", "apple", "Mango", "banana"}, false, {"apple", "banana", "Mango", "Zeta"}},
        {{"Zeta", "apple", "Mango", "banana"}, true, {"Mango", "Zeta", "apple", "banana"}},
        {{"Item 10", "Item 9", "Item 1"}, false, {"Item 1", "Item 10", "Item 9"}},
        {{"pear", "fig", "pear", "apple", "fig"}, false, {"apple", "fig", "fig", "pear", "pear"}},
        // Equal texts need not keep their order.
        {{"Beta", "beta", "alpha"}, false, {"alpha", "beta", "Beta"}},
    };
    for (const auto &c : cases) {
        // The controls are shared by all rows of the table, so what the previous case left is
        // cleared first.
        m_popup.deleteAllRows();
        m_list.deleteAllRows();
        for (const QString &row : c.rows) {
            m_popup.addRow(row);
            m_list.addRow(row);
        }
        GeneralLib::AlphabetizePopupList(m_popup, c.caseSensitive);
        GeneralLib::AlphabetizeListBox(m_list, c.caseSensitive);
        EXPECT_EQ(rows(m_popup), c.sorted) << c.rows.join(',').toStdString();
        EXPECT_EQ(rows(m_list), c.sorted) << c.rows.join(',').toStdString();
    }
}

TEST_F(ListSortingTest, OnlyTheRowTextsSurvive)
{
    const QStringList texts = {"Gamma", "alpha", "Beta"};
    for (int row = 0; row < texts.size(); ++row) {
        m_list.addRow(texts[row]);
        m_list.setCell(row, 1, "second " + texts[row]);
        m_list.setCell(row, 2, "third");
        // Tags start at 100, so a tag that survived the sort would show which row it came from.
        m_list.setRowTag(row, row + 100);
        m_popup.addRow(texts[row]);
        m_popup.setRowTag(row, row + 100);
    }
    // Row 1 is selected so that the -1 expected at the end shows the selection being cleared, not
    // merely never set.
    m_list.setListIndex(1);
    m_popup.setListIndex(1);

    GeneralLib::AlphabetizeListBox(m_list, false);
    GeneralLib::AlphabetizePopupList(m_popup, false);

    const QStringList sorted = {"alpha", "Beta", "Gamma"};
    EXPECT_EQ(rows(m_list), sorted);
    EXPECT_EQ(rows(m_popup), sorted);
    // The extra columns themselves stay; only their contents are gone.
    EXPECT_EQ(m_list.columnCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(m_list.cell(row, 1), "");
        EXPECT_EQ(m_list.cell(row, 2), "");
        EXPECT_FALSE(m_list.rowTag(row).isValid());
        EXPECT_FALSE(m_popup.rowTag(row).isValid());
    }
    EXPECT_EQ(m_list.listIndex(), -1);
    EXPECT_EQ(m_popup.listIndex(), -1);
}

TEST_F(ListSortingTest, IndexOfFindsTheLastRowIgnoringCase)
{
    // A null list box is accepted and gives the same answer as one with no match, -1.
    EXPECT_EQ(ViewConst::IndexOfListBox(nullptr, "x"), -1);
    EXPECT_EQ(ViewConst::IndexOfListBox(&m_list, "x"), -1);
    EXPECT_EQ(ViewConst::IndexOfPopup(m_popup, "x"), -1);

    for (const char *text : {"apple", "Pear", "APPLE", "plum"}) {
        m_list.addRow(text);
        m_popup.addRow(text);
    }
    m_list.setCell(3, 1, "apple"); // only the first cell is a row's text
    // Rows 0 and 2 both match when case is ignored, and the later one is returned.
    EXPECT_EQ(ViewConst::IndexOfListBox(&m_list, "aPpLe"), 2);
    EXPECT_EQ(ViewConst::IndexOfPopup(m_popup, "aPpLe"), 2);
    EXPECT_EQ(ViewConst::IndexOfListBox(&m_list, "pear"), 1);
    EXPECT_EQ(ViewConst::IndexOfPopup(m_popup, "PLUM"), 3);
    // The whole text has to match; being the start of "apple" is not enough.
    EXPECT_EQ(ViewConst::IndexOfListBox(&m_list, "app"), -1);
    EXPECT_EQ(ViewConst::IndexOfPopup(m_popup, ""), -1);
}

TEST(AlphaNumericTest, LettersAndDigitsOnly)
{
    for (const char *c : {"a", "m", "z", "A", "Z", "q", "0", "5", "9"})
        EXPECT_TRUE(AlphaNumeric(c)) << c;
    // The first six lie directly outside the three ranges: @ and [ around A to Z, the backquote
    // and { around a to z, / and : around 0 to 9. An empty string is no letter or digit either.
    for (const char *c : {"@", "[", "`", "{", "/", ":", "_", "-", " ", "", "\r", "~"})
        EXPECT_FALSE(AlphaNumeric(c)) << "'" << c << "'";
    // Every ASCII character: exactly the 62 letters and digits.
    int count = 0;
    for (char16_t u = 0; u < 128; ++u) {
        const bool expected = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                              (u >= u'0' && u <= u'9');
        EXPECT_EQ(AlphaNumeric(QString(QChar(u))), expected) << int(u);
        count += expected;
    }
    // 26 small letters, 26 capitals and 10 digits make 62. The sum is taken over the expected
    // values, so it confirms the ranges written in the loop.
    EXPECT_EQ(count, 62);
}

TEST(Int2StrTest, DecimalText)
{
    struct Case
    {
        std::int32_t value;
        const char *text;
    };
    // The smallest value has its own row because its magnitude, 2147483648, does not fit in 32
    // signed bits and so cannot be had by negating it. 10 and 1000000 check that zeros at the end
    // are kept.
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {10, "10"},
        {-5, "-5"},
        {-10, "-10"},
        {1000000, "1000000"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {-std::numeric_limits<std::int32_t>::max(), "-2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Int2Str(c.value), c.text) << c.value;
}

} // namespace
