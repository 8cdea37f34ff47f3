// Texts against the room the design gives them, in the fonts of the machine the tests run on:
// a control grows to its text and moves its row along, and a pop-up too narrow for its chosen
// row shows it elided while its open list shows every row whole.
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text_fit.h"
#include "platform/window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

namespace {

TEST(GrowToText, GrowsTheControlAndMovesItsRowOutOfTheWay)
{
    platform::Window window{platform::Window::Frame::MovableModal, "Row", 200, 100};
    auto &label = window.add<platform::StaticText>("Label", 10, 10, 20, 20);
    label.setText(QStringLiteral("A label far wider than twenty pixels:"));
    auto &field = window.add<platform::EditField>("Field", 34, 10, 100, 22);
    auto &box = window.add<platform::CheckBox>("Box", 140, 10, 40, 20);
    box.setCaption(QStringLiteral("Whole"));
    // The box ends at 140 + 40 = 180 in a window 200 wide, so 20 pixels are to be left beside it
    // after the row has moved.
    const int fieldMargin = window.width() - (box.left() + box.width());

    platform::growRowToText(label, {&field, &box});
    EXPECT_GE(label.width(), platform::textNeed(label).width());
    EXPECT_GT(label.width(), 20);
    // The label ended at 30 and the field began at 34. That gap of 4 is used up before the field
    // has to move, so afterwards the two touch.
    EXPECT_EQ(field.left(), label.left() + label.width()) << "moved as far as it was overlapped";
    // 140 - 34 = 106, the distance before the label grew.
    EXPECT_EQ(box.left() - field.left(), 106) << "the row moves together";
    EXPECT_EQ(window.width() - (box.left() + box.width()), fieldMargin) << "the window widens for what left it";

    // With nothing named to its right, the box grows alone.
    platform::growRowToText(box, {});
    EXPECT_GE(box.width(), platform::textNeed(box).width());
    EXPECT_GT(box.width(), 40);
}

TEST(GrowToText, NeverShrinks)
{
    platform::Window window{platform::Window::Frame::MovableModal, "Roomy", 300, 100};
    auto &label = window.add<platform::StaticText>("Label", 10, 10, 200, 40);
    label.setText(QStringLiteral("Short"));
    // The label ends at 210, so the field at 215 is not overlapped and has no reason to move.
    auto &field = window.add<platform::EditField>("Field", 215, 10, 50, 22);
    platform::growRowToText(label, {&field});
    EXPECT_EQ(label.width(), 200);
    EXPECT_EQ(label.height(), 40);
    EXPECT_EQ(field.left(), 215);
    EXPECT_EQ(window.width(), 300);
}

class PopupText : public ::testing::Test
{
protected:
    // Each call goes 30 pixels further down, so the 20-pixel-high pop-ups of one test do not
    // overlap.
    platform::PopupMenu &popup(const char *name, int width, const QString &chosen)
    {
        auto &p = m_window.add<platform::PopupMenu>(QString::fromLatin1(name), 10, m_next, width, 20);
        m_next += 30;
        p.addRow(QStringLiteral("Red"));
        p.addRow(chosen);
        // Rows count from 0 here: 1 is the row after "Red".
        p.setListIndex(1);
        return p;
    }
    // The cast is unchecked and holds only as long as the widget behind a pop-up is a QComboBox.
    static QComboBox *combo(const platform::PopupMenu &p) { return static_cast<QComboBox *>(p.widget()); }
    // Where the closed pop-up shows its chosen row.
    static QRect room(const platform::PopupMenu &p)
    {
        // The style is asked for the rectangle, since the frame and arrow take a different share
        // of the width in each style. The answer is in the combo box's own coordinates, as grab()
        // expects.
        QStyleOptionComboBox option;
        option.initFrom(combo(p));
        return combo(p)->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo(p));
    }
    static QImage shown(const platform::PopupMenu &p, const QRect &area)
    {
        // Both sides of a comparison are brought to one pixel format, so that equality rests on
        // the colours.
        return p.widget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    platform::Window m_window{platform::Window::Frame::MovableModal, "Pop-ups", 400, 200};
    int m_next = 10;
};

// It shows what a wide pop-up shows of the row elided to about its room ("Light Pur…"), not
// the row cut at its edge.
TEST_F(PopupText, AChosenRowTooWideIsElidedNotCut)
{
    const QString colour = QStringLiteral("Light Purple");
    platform::PopupMenu &narrow = popup("Narrow", 80, colour);
    const QRect shows = room(narrow);
    const QFontMetrics metrics = narrow.widget()->fontMetrics();
    ASSERT_GT(metrics.horizontalAdvance(colour), shows.width()) << "the row must not fit";
    bool elided = false;
    // The style may keep a few pixels of the room free, so seven elision widths are tried, from 6
    // below the room up to the whole of it. One match is enough; each try adds another wide pop-up
    // to the window.
    for (int width = shows.width() - 6; width <= shows.width() && !elided; ++width) {
        platform::PopupMenu &wide = popup("Wide", 300, metrics.elidedText(colour, Qt::ElideRight, width));
        elided = shown(narrow, shows) == shown(wide, shows);
    }
    EXPECT_TRUE(elided);
    // Eliding touches only what is drawn; the pop-up still answers with the whole row.
    EXPECT_EQ(narrow.text(), colour);

    platform::PopupMenu &fits = popup("Fits", 80, QStringLiteral("Blue"));
    platform::PopupMenu &alsoWide = popup("AlsoWide", 300, QStringLiteral("Blue"));
    // The narrow pop-up's room is used for both images, because images of different sizes would
    // never be equal.
    EXPECT_EQ(shown(fits, room(fits)), shown(alsoWide, room(fits))) << "a row that fits shows as it is";
}

TEST_F(PopupText, TheOpenListShowsEveryRowWhole)
{
    platform::PopupMenu &narrow = popup("Narrow", 80, QStringLiteral("A family name far wider than the pop-up"));
    m_window.show();
    QComboBox *box = combo(narrow);
    box->showPopup();
    QAbstractItemView *list = box->view();
    // The size hint is the width the list asks for its rows, so a viewport at least that wide cuts
    // none of them.
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    box->hidePopup();
}

} // namespace
