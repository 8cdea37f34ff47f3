/*
 * Runs the font dialog both through DoFontDlg, which shows it modally, and by building a FontDlg
 * and calling Init directly. In the modal tests a responder acts as the user while the dialog is
 * up: it reads the controls, picks rows and presses a button, and the test then checks the size
 * and font handed back through the reference arguments. In the direct tests Init must come first,
 * since it fills the font pop-up and sets the starting choice; later changes to the pop-ups and
 * check boxes are followed in the sample field. Expected font rows come from the platform's own
 * list, so they fit the machine in use.
 */
#include "foundation/font_dlg.h"
#include "foundation/font_names.h"
#include "platform/fonts.h"
#include "platform/modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

using platform::ModalRun;

// Gives the rows in display order, so comparing the result checks the content, the order and the
// absence of duplicates together.
QStringList rowsOf(const platform::PopupMenu &popup)
{
    QStringList rows;
    for (int i = 0; i < popup.listCount(); ++i)
        rows << popup.list(i);
    return rows;
}

const QStringList kShortSizes{"8", "9", "10", "11", "12", "14"};
const QStringList kLongSizes{"7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "28"};

class FontDialog : public ::testing::Test
{
};

// What the dialog showed when it came up, then which button ended it.
struct Shown
{
    int runs = 0;
    QString title, font, sampleFont;
    int sampleSize = 0;
    QStringList sizeRows;
    QString sizeRow;
    // These start as the opposite of what the test expects, so a responder that never ran cannot
    // pass for a correct dialog.
    bool styleBoxesVisible = true, menuBar = false, plain = false;
};

// The dialog opens on the font and size asked for; a value no row shows (letter case
// ignored) is one extra row, selected, so that Cancel or OK without a pick hands it back.
struct OpenCase
{
    const char *name;
    std::int32_t size;
    QString font;
    bool shortList;
    std::int32_t size_out;
    QString font_out;
    // Say whether the expected list is the plain one or the plain one with the returned value
    // added at its end.
    bool extraFontRow, extraSizeRow;
};

// The test framework finds this by argument type and uses it to show a parameter by its name
// instead of as raw bytes.
void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

class FontDialogOpens : public ::testing::TestWithParam<OpenCase>
{
};

TEST_P(FontDialogOpens, OnTheRequestedFontAndSizeAndCancelHandsThemBack)
{
    const OpenCase &c = GetParam();
    const QStringList installed = platform::installedFontFamilies();
    ASSERT_FALSE(installed.isEmpty());
    // The first family differs between machines, so the table holds a marker that is replaced
    // here, once the installed fonts are known.
    const QString font_in = c.font == "<first>" ? installed.value(0) : c.font;
    const QString font_out = c.font_out == "<first>" ? installed.value(0) : c.font_out;
    Shown shown;
    QStringList fontRows;
    // The controls are read while the dialog is running and copied into locals, because the window
    // belongs to DoFontDlg and the test has no other way to reach it.
    platform::ResponderScope responder([&](ModalRun &run) {
        // A cast to a reference throws if the window is some other type, so a wrong dialog fails
        // here instead of being read as a FontDlg.
        auto &dlg = dynamic_cast<FontDlg &>(run.window());
        ++shown.runs;
        shown.title = run.title();
        shown.font = dlg.FontNamePopup.text();
        shown.sampleFont = dlg.SampleEditField.textFont();
        shown.sampleSize = dlg.SampleEditField.textSize();
        fontRows = rowsOf(dlg.FontNamePopup);
        shown.sizeRows = rowsOf(dlg.FontSizePopup);
        shown.sizeRow = dlg.FontSizePopup.text();
        shown.styleBoxesVisible = dlg.BoldCheckBox.isVisible() || dlg.ItalicCheckBox.isVisible()
                                  || dlg.UnderlineCheckBox.isVisible();
        shown.menuBar = dlg.menuBarVisible();
        shown.plain = !dlg.SampleEditField.bold() && !dlg.SampleEditField.italic()
                      && !dlg.SampleEditField.underline();
        EXPECT_TRUE(run.press("CancelBtn"));
    });
    std::int32_t size = c.size;
    QString font = font_in;
    // Both variables are input and output. "liberation SANS" goes in and "Liberation Sans" comes
    // back, because a match that ignores case takes the spelling of the list.
    GeneralLib::DoFontDlg(size, font, c.shortList);

    EXPECT_EQ(shown.runs, 1);
    EXPECT_EQ(shown.title, "Fonts");
    EXPECT_EQ(shown.font, font_out);
    // The sample shows what it can: no empty font, no size below 1.
    if (!font_out.isEmpty()) {
        EXPECT_EQ(shown.sampleFont, font_out);
    }
    if (c.size_out > 0) {
        EXPECT_EQ(shown.sampleSize, c.size_out);
    }
    EXPECT_EQ(shown.sizeRow, QString::number(c.size_out));
    const QStringList sizes = c.shortList ? kShortSizes : kLongSizes;
    // An added size goes after the last row and is not sorted in: asking for 13 with the short
    // list gives 8, 9, 10, 11, 12, 14, 13.
    EXPECT_EQ(shown.sizeRows,
              c.extraSizeRow ? sizes + QStringList{QString::number(c.size_out)} : sizes);
    EXPECT_EQ(fontRows, c.extraFontRow ? installed + QStringList{font_out} : installed);
    EXPECT_FALSE(shown.styleBoxesVisible);
    EXPECT_TRUE(shown.menuBar);
    EXPECT_TRUE(shown.plain);
    EXPECT_EQ(size, c.size_out);
    EXPECT_EQ(font, font_out);
}

// The same size can be listed or extra depending on the list: 16 is a row of the long list but an
// added row with the short one. The closing lambda turns each case name into the test's name, so
// names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    FontDialog, FontDialogOpens,
    ::testing::Values(
        OpenCase{"InstalledShortList", 12, "DejaVu Sans", true, 12, "DejaVu Sans", false, false},
        OpenCase{"LargestStandardSize", 14, "Liberation Serif", true, 14, "Liberation Serif", false, false},
        OpenCase{"LayoutSizeList", 16, "Liberation Mono", false, 16, "Liberation Mono", false, false},
        OpenCase{"CaseIgnoredTakesTheListsSpelling", 10, "liberation SANS", true, 10, "Liberation Sans", false, false},
        OpenCase{"SizeNotInTheStandardList", 13, "DejaVu Sans", true, 13, "DejaVu Sans", false, true},
        OpenCase{"LayoutSizeNotInTheStandardList", 16, "DejaVu Sans", true, 16, "DejaVu Sans", false, true},
        OpenCase{"SizeBelowTheLayoutList", 6, "DejaVu Sans", false, 6, "DejaVu Sans", false, true},
        OpenCase{"SizeZero", 0, "DejaVu Sans", false, 0, "DejaVu Sans", false, true},
        OpenCase{"FontNotInstalled", 12, "Helvetica", true, 12, "Helvetica", true, false},
        OpenCase{"FontAndSizeNotListed", 13, "No Such Font", true, 13, "No Such Font", true, true},
        OpenCase{"EmptyFontName", 12, "", true, 12, "", true, false},
        OpenCase{"SystemsFirstFontIsOffered", 12, "<first>", true, 12, "<first>", false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A row the user picks is the answer, whichever button ends the dialog, also when the
// dialog added a row for a value it could not show.
TEST(FontDialogPick, APickedRowReplacesTheExtraRowsValue)
{
    for (const char *button : {"OKBtn", "CancelBtn"}) {
        SCOPED_TRACE(button);
        platform::ResponderScope responder([&](ModalRun &run) {
            auto &dlg = dynamic_cast<FontDlg &>(run.window());
            EXPECT_EQ(dlg.FontNamePopup.text(), "Helvetica");
            EXPECT_EQ(dlg.FontSizePopup.text(), "13");
            // Rows are looked up by text because a font's index depends on what is installed.
            // Setting the index acts like a pick by the user and updates the sample at once, as
            // the checks below rely on.
            dlg.FontNamePopup.setListIndex(rowsOf(dlg.FontNamePopup).indexOf("Liberation Serif"));
            dlg.FontSizePopup.setListIndex(rowsOf(dlg.FontSizePopup).indexOf("9"));
            EXPECT_EQ(dlg.SampleEditField.textFont(), "Liberation Serif");
            EXPECT_EQ(dlg.SampleEditField.textSize(), 9);
            // Pressed last, since it ends the dialog whose controls were just checked.
            EXPECT_TRUE(run.press(button));
        });
        std::int32_t size = 13;
        QString font = "Helvetica";
        GeneralLib::DoFontDlg(size, font, true);
        EXPECT_EQ(size, 9);
        EXPECT_EQ(font, "Liberation Serif");
    }
}

// The extra row is only for the value asked for: opening again on a listed font adds none.
TEST(FontDialogPick, InitAfreshKeepsOnlyTheInstalledFonts)
{
    FontDlg dlg;
    // Runs Init twice on one dialog, which DoFontDlg's callers cannot do, to show that the second
    // call rebuilds the rows and drops "Helvetica".
    dlg.Init(12, "Helvetica", true, false, false, false, true);
    EXPECT_EQ(rowsOf(dlg.FontNamePopup), platform::installedFontFamilies() + QStringList{"Helvetica"});
    // The added font is the last row and is the selected one.
    EXPECT_EQ(dlg.FontNamePopup.listIndex(), dlg.FontNamePopup.listCount() - 1);
    EXPECT_EQ(dlg.SampleEditField.textFont(), "Helvetica");
    dlg.Init(12, "DejaVu Sans", true, false, false, false, true);
    EXPECT_EQ(rowsOf(dlg.FontNamePopup), platform::installedFontFamilies());
    EXPECT_EQ(dlg.FontNamePopup.text(), "DejaVu Sans");
}

TEST_F(FontDialog, ListsEveryInstalledWesternFontInTheSystemsOrder)
{
    FontDlg dlg;
    // Before Init the font pop-up is empty, while the size pop-up already holds the long list with
    // no row selected.
    EXPECT_EQ(dlg.FontNamePopup.listCount(), 0);
    EXPECT_EQ(rowsOf(dlg.FontSizePopup), kLongSizes);
    EXPECT_EQ(dlg.FontSizePopup.listIndex(), -1);
    dlg.Init(12, "DejaVu Serif", true, false, false, false, false);
    const QStringList rows = rowsOf(dlg.FontNamePopup);
    EXPECT_EQ(rows, platform::installedFontFamilies());
    for (const char *family : {"DejaVu Sans", "DejaVu Serif", "Liberation Sans", "Liberation Serif"})
        EXPECT_TRUE(rows.contains(family)) << family;

    dlg.Init(12, "DejaVu Serif", true, false, false, false, false); // filled afresh, not twice
    EXPECT_EQ(rowsOf(dlg.FontNamePopup), rows);
}

// The platform's font 0 is the system font; every font pop-up offers the fonts from 1 on, so
// it never offers font 0 and leaves no installed family out.
TEST_F(FontDialog, FontPopupsOfferThePlatformsFontsFromOneOn)
{
    const QStringList fonts = platform::fontList();
    ASSERT_GE(fonts.size(), 2);
    EXPECT_EQ(fonts.value(0), "System");
    // Dropping entry 0 must leave exactly the installed families, in the same order; this ties the
    // two platform lists together for the checks below.
    EXPECT_EQ(fonts.mid(1), platform::installedFontFamilies());

    FontDlg dlg;
    dlg.Init(12, "DejaVu Serif", false, false, false, false, true);
    EXPECT_EQ(rowsOf(dlg.FontNamePopup), fonts.mid(1));

    platform::Window window(platform::Window::Frame::MovableModal, QStringLiteral("Fonts"), 200, 100);
    auto &popup = window.add<platform::PopupMenu>(QStringLiteral("MacintoshFont"), 10, 10, 150, 20);
    GeneralLib::FillMacintoshFontPopup(popup);
    // "Default" takes the place of font 0, so a row's index here equals the platform's font
    // number. In the dialog's own pop-up, which has no such row, font 1 is at index 0.
    EXPECT_EQ(rowsOf(popup), QStringList{"Default"} + fonts.mid(1));
}

TEST_F(FontDialog, ChoicesShowInTheSampleAtOnce)
{
    FontDlg dlg;
    dlg.Init(10, "DejaVu Sans", true, false, false, false, false);
    EXPECT_TRUE(dlg.BoldCheckBox.isVisible());
    EXPECT_EQ(dlg.SampleEditField.text(), "AaBbYyZz");
    EXPECT_TRUE(dlg.SampleEditField.isReadOnly());

    // Picks the last row by position, so this works with any set of installed fonts.
    dlg.FontNamePopup.setListIndex(dlg.FontNamePopup.listCount() - 1);
    const QString last = dlg.FontNamePopup.list(dlg.FontNamePopup.listCount() - 1);
    EXPECT_EQ(dlg.SampleEditField.textFont(), last);
    EXPECT_EQ(dlg.SampleEditField.textSize(), 10);

    // A size pick must change the size alone; the font chosen just before has to survive it, as
    // the size survived the font pick.
    dlg.FontSizePopup.setListIndex(rowsOf(dlg.FontSizePopup).indexOf("24"));
    EXPECT_EQ(dlg.SampleEditField.textSize(), 24);
    EXPECT_EQ(dlg.SampleEditField.textFont(), last);

    // Each style box acts on its own attribute: bold and underline are switched on here while
    // italic must stay off.
    dlg.BoldCheckBox.setValue(true);
    dlg.UnderlineCheckBox.setValue(true);
    EXPECT_TRUE(dlg.SampleEditField.bold());
    EXPECT_FALSE(dlg.SampleEditField.italic());
    EXPECT_TRUE(dlg.SampleEditField.underline());
    dlg.ItalicCheckBox.setValue(true);
    dlg.BoldCheckBox.setValue(false);
    EXPECT_FALSE(dlg.SampleEditField.bold());
    EXPECT_TRUE(dlg.SampleEditField.italic());

    // A new font or size keeps the style.
    dlg.FontNamePopup.setListIndex(0);
    // Row 0 of the long list is 7, the size expected at the end.
    dlg.FontSizePopup.setListIndex(0);
    EXPECT_TRUE(dlg.SampleEditField.italic());
    EXPECT_TRUE(dlg.SampleEditField.underline());
    EXPECT_EQ(dlg.SampleEditField.textSize(), 7);
}

TEST_F(FontDialog, HiddenStyleBoxesStillTakeTheirValues)
{
    FontDlg dlg;
    // The third argument hides the style boxes; the next three are bold, italic and underline.
    // Mixing true, false, true would reveal two of them being swapped.
    dlg.Init(12, "DejaVu Sans", false, true, false, true, true);
    EXPECT_FALSE(dlg.BoldCheckBox.isVisible());
    EXPECT_FALSE(dlg.ItalicCheckBox.isVisible());
    EXPECT_FALSE(dlg.UnderlineCheckBox.isVisible());
    EXPECT_TRUE(dlg.BoldCheckBox.value());
    EXPECT_FALSE(dlg.ItalicCheckBox.value());
    EXPECT_TRUE(dlg.UnderlineCheckBox.value());
    EXPECT_TRUE(dlg.SampleEditField.bold());
    EXPECT_FALSE(dlg.SampleEditField.italic());
    EXPECT_TRUE(dlg.SampleEditField.underline());
}

// OK and Cancel (by click or by Return and Escape) only hide the dialog; the caller gets
// what the sample shows either way.
TEST_F(FontDialog, OkAndCancelBothHandBackTheChoice)
{
    enum class End { OK, Cancel, Return, Escape };
    for (End end : {End::OK, End::Cancel, End::Return, End::Escape}) {
        SCOPED_TRACE(int(end));
        bool hidden = false;
        platform::ResponderScope responder([&](ModalRun &run) {
            auto &dlg = dynamic_cast<FontDlg &>(run.window());
            // These two links are what let Return and Escape stand in for the buttons in the key
            // cases below.
            EXPECT_EQ(dlg.defaultButton(), &dlg.OKBtn);
            EXPECT_EQ(dlg.cancelButton(), &dlg.CancelBtn);
            dlg.FontNamePopup.setListIndex(rowsOf(dlg.FontNamePopup).indexOf("Liberation Serif"));
            dlg.FontSizePopup.setListIndex(rowsOf(dlg.FontSizePopup).indexOf("9"));
            switch (end) {
            case End::OK:
                EXPECT_TRUE(run.press("OK"));
                break;
            case End::Cancel:
                EXPECT_TRUE(run.press("Cancel"));
                break;
            case End::Return:
            case End::Escape: {
                QKeyEvent key(QEvent::KeyPress, end == End::Return ? Qt::Key_Return : Qt::Key_Escape,
                              Qt::NoModifier);
                // sendEvent delivers the key before it returns, so its effect is visible to the
                // check after the switch, and the event can live on the stack.
                QApplication::sendEvent(dlg.contentWidget(), &key);
                break;
            }
            }
            // The dialog has to be hidden but not closed, because DoFontDlg still reads the choice
            // from it after the run ends.
            hidden = !dlg.isVisible() && !dlg.isClosed();
        });
        // The starting values differ from the picked ones, so getting 9 and "Liberation Serif"
        // back proves that the pick was returned, even on Cancel.
        std::int32_t size = 12;
        QString font = "DejaVu Sans";
        GeneralLib::DoFontDlg(size, font, true);
        EXPECT_TRUE(hidden);
        EXPECT_EQ(size, 9);
        EXPECT_EQ(font, "Liberation Serif");
    }
}

TEST_F(FontDialog, ABackgroundClickIsNotHandled)
{
    FontDlg dlg;
    EXPECT_FALSE(dlg.Event_MouseDown(5, 160));
    // Stops the test if no handler is attached, since an empty one could not be called on the next
    // line.
    ASSERT_TRUE(dlg.onMouseDown);
    EXPECT_FALSE(dlg.onMouseDown(5, 160));
}

} // namespace
