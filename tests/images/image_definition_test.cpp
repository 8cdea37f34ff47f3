/*
 * Drives the image dialog through defineImage with scripted user input and checks how an image
 * tag, a string of fields separated by double slashes, becomes control values and is built again.
 * The fixture's define installs a responder, lets the test's lambda inspect and change the shown
 * dialog, presses a button and returns whether the image was confirmed. One dialog and one string
 * of remembered properties last for a whole test, so calling define twice shows what carries over
 * between images. A rebuilt tag is read by field name through parsed, or by position where its raw
 * text matters. The parameterized test at the end bypasses defineImage: it draws the preview
 * directly and examines the window's pixels.
 */
#include "document/help_document.h"
#include "foundation/attribute_string.h"
#include "foundation/line_break.h"
#include "images/image_definition.h"
#include "images/image_defn_dlg.h"
#include "platform/fonts.h"
#include "platform/modal.h"
#include "platform/window_grab.h"
#include "tests/doubles/recording_image_host.h"
#include "tests/support/control_input.h"

#include <functional>
#include <memory>

namespace {

// The caption field separates its lines with a carriage return, while the tag separates them with
// a bar.
const QString kCaptionBreak(QChar(13));

// A full image tag: caption "Cap", picture 7, style 3, line 1 red in Arial/Helvetica/Sans
// 12/13/9 bold, lines 2.. blue, italic, Linux font Mono 11, centred, margins 5 to 9, one hot
// spot.
const QString kFullTag = QStringLiteral("Cap//7//3//Red//Arial;Helvetica;Sans//12;13;9//1//0//0//Blue//"
                                        "Default;Default;Mono//0;0;11//0//1//0//Center//5//6//7//8//9//1,2,3,4,5");

// The lookup result is dereferenced unchecked, so k must name an existing button; the tests use 1
// to 8.
platform::BevelButton &style(ImageDefnDlg &d, int k)
{
    return *d.find<platform::BevelButton>(QStringLiteral("Style%1Btn").arg(k));
}

// A click on style button k, as the user makes it.
void clickStyle(ImageDefnDlg &d, int k) { EXPECT_TRUE(ControlInput::click(d, QStringLiteral("Style%1Btn").arg(k))); }

// Selects by text, so tests don't depend on row numbers. Without a matching row the popup keeps
// its choice, and with duplicates the last one wins.
void choose(platform::PopupMenu &popup, const QString &row)
{
    for (int r = 0; r < popup.listCount(); ++r) {
        if (popup.list(r) == row)
            popup.setListIndex(r);
    }
}

// Reads a tag back through the program's own parser, so the checks name fields instead of counting
// separators.
AttributeCollection parsed(const QString &attributes)
{
    AttributeCollection c;
    AppConst::ImageCaptionParse(attributes, c);
    return c;
}

// The image dialog run on a tag's attributes, the properties of the last image confirmed
// kept in m_lastProperties; each showing is handed to the test's hand, which looks and
// changes, then the button named is pressed.
class ImageDefinition : public ::testing::Test
{
protected:
    // The main window's start-up would have set the program's line break.
    void SetUp() override { ViewConst::gCR = QStringLiteral("\r"); }

    // The string is both input and output: it goes in as the stored tag and, after a confirmed
    // run, holds the rebuilt one. The button is pressed only after the hand returns, so every
    // change the hand makes is already in the controls by then.
    bool define(QString &attributes, const std::function<void(ImageDefnDlg &)> &hand, const QString &button)
    {
        int showings = 0;
        // Must stay alive across the defineImage call below, because it answers the modal run
        // started there.
        platform::ResponderScope scope([&](platform::ModalRun &run) {
            auto *dlg = dynamic_cast<ImageDefnDlg *>(&run.window());
            // A fatal assertion leaves only this lambda, before the count goes up, so a wrong
            // window also fails the check for one showing below.
            ASSERT_NE(dlg, nullptr) << run.title().toStdString();
            ++showings;
            hand(*dlg);
            EXPECT_TRUE(run.press(button));
        });
        const bool confirmed = defineImage(m_dlg, attributes, m_lastProperties);
        EXPECT_EQ(showings, 1);
        return confirmed;
    }

    // Declaration order matters: the host refers to the document and the dialog to the host, so
    // they are built in this order and destroyed in reverse.
    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
    RecordingImageHost m_host{*m_doc};
    ImageDefnDlg m_dlg{m_host};
    QString m_lastProperties;
};

// Both strings are empty here: no tag to read and nothing remembered, so the values seen are the
// defaults alone. Cancelling must leave both empty.
TEST_F(ImageDefinition, TheFirstNewImageStartsFromTheReadersDefaults)
{
    QString attributes;
    const bool confirmed = define(
        attributes,
        [](ImageDefnDlg &d) {
            EXPECT_EQ(d.CaptionEdit.text(), "");
            // A picture ID of 0 means none is chosen, which goes with an empty label and a hidden
            // hot spot button.
            EXPECT_EQ(d.fImageID, 0);
            EXPECT_EQ(d.IDLabel.text(), "");
            EXPECT_FALSE(d.HotspotBtn.isVisible());
            EXPECT_EQ(d.GetImageStyle(), 1);
            EXPECT_EQ(d.ColorPopup.text(), "Black");
            EXPECT_EQ(d.Color2Popup.text(), "Black");
            for (platform::PopupMenu *p : {&d.FontNamePopup, &d.FontName2Popup, &d.FontSizePopup, &d.FontSize2Popup})
                EXPECT_EQ(p->text(), "Default") << p->name().toStdString();
            for (platform::EditField *f : {&d.WindowsFontEdit1, &d.WindowsSizeEdit1, &d.WindowsFontEdit2,
                                           &d.WindowsSizeEdit2})
                EXPECT_EQ(f->text(), "Default") << f->name().toStdString();
            EXPECT_EQ(d.AlignmentPopup.text(), "Left");
            EXPECT_EQ(d.TopMarginEdit.text(), "10");
            EXPECT_EQ(d.LeftMarginEdit.text(), "0");
            EXPECT_EQ(d.BottomMarginEdit.text(), "10");
            EXPECT_EQ(d.RightMarginEdit.text(), "0");
            EXPECT_EQ(d.InsideMarginEdit.text(), "10");
            for (platform::CheckBox *b : {&d.BoldCheckBox, &d.ItalicCheckBox, &d.UnderlineCheckBox, &d.Bold2CheckBox,
                                          &d.Italic2CheckBox, &d.Underline2CheckBox})
                EXPECT_FALSE(b->value()) << b->name().toStdString();
            EXPECT_TRUE(d.menuBarVisible());
        },
        QStringLiteral("CancelBtn"));
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(attributes, "");
    EXPECT_EQ(m_lastProperties, "");
}

TEST_F(ImageDefinition, TheNextNewImageStartsFromTheLastOneConfirmed)
{
    // A tag may stop early: this one has only a caption and a picture, and the dialog supplies the
    // remaining fields.
    QString first = QStringLiteral("First caption//4");
    ASSERT_TRUE(define(
        first,
        [](ImageDefnDlg &d) {
            clickStyle(d, 3);
            choose(d.ColorPopup, QStringLiteral("Red"));
            d.Bold2CheckBox.setValue(true);
            d.fHotspots = QStringLiteral("1,1,9,9,2");
        },
        QStringLiteral("OKBtn")));
    const AttributeCollection built = parsed(first);
    EXPECT_EQ(built.text("Caption"), "First caption");
    EXPECT_EQ(built.number("ImageID"), 4);
    EXPECT_EQ(built.number("ImageStyle"), 3);
    EXPECT_EQ(built.text("Color1"), "Red");
    EXPECT_EQ(built.text("Hotspots"), "1,1,9,9,2");

    // An empty tag asks for a new image. Style, colour and bold come from the run above, but
    // caption, picture and hot spots belong to one image and must start empty.
    QString next;
    ASSERT_TRUE(define(
        next,
        [](ImageDefnDlg &d) {
            EXPECT_EQ(d.GetImageStyle(), 3);
            EXPECT_EQ(d.ColorPopup.text(), "Red");
            EXPECT_TRUE(d.Bold2CheckBox.value());
            EXPECT_EQ(d.CaptionEdit.text(), "");
            EXPECT_EQ(d.fImageID, 0);
            EXPECT_EQ(d.fHotspots, "");
        },
        QStringLiteral("OKBtn")));
}

// A selected plain text is a caption with the reader's own defaults, not the remembered ones.
TEST_F(ImageDefinition, ASelectedTextIsACaptionWithTheReadersDefaults)
{
    // Remembers style 3 and red, which differ from the defaults of 1 and black, so a mix-up of the
    // two sources would show.
    m_lastProperties = kFullTag;
    QString attributes = QStringLiteral("Just words");
    define(
        attributes,
        [](ImageDefnDlg &d) {
            EXPECT_EQ(d.CaptionEdit.text(), "Just words");
            EXPECT_EQ(d.GetImageStyle(), 1);
            EXPECT_EQ(d.ColorPopup.text(), "Black");
        },
        QStringLiteral("CancelBtn"));
    EXPECT_EQ(attributes, "Just words");
}

// Characters beyond MacRoman survive both ways of the caption's line breaks.
TEST_F(ImageDefinition, CaptionLinesAreBarsInTheTagAndKeepEveryCharacter)
{
    // The bar is a line break in the tag; the single slash is ordinary text, since only a double
    // slash separates fields.
    QString attributes = QStringLiteral("Grüße 日本|Ω 😀 [x]/y");
    ASSERT_TRUE(define(
        attributes,
        [](ImageDefnDlg &d) {
            EXPECT_EQ(d.CaptionEdit.text(), QStringLiteral("Grüße 日本") + kCaptionBreak + QStringLiteral("Ω 😀 [x]/y"));
            d.CaptionEdit.setText(d.CaptionEdit.text() + kCaptionBreak + QStringLiteral("третья"));
        },
        QStringLiteral("OKBtn")));
    EXPECT_EQ(parsed(attributes).text("Caption"), QStringLiteral("Grüße 日本|Ω 😀 [x]/y|третья"));
    EXPECT_FALSE(attributes.contains(u'[')) << "the caption's brackets are escaped in the tag";
}

// The hand changes a button, an edit field and the hot spots held in the dialog, so writing any of
// them back on cancel would be noticed.
TEST_F(ImageDefinition, CancelLeavesTheTagAndTheRememberedPropertiesAlone)
{
    m_lastProperties = QStringLiteral("remembered");
    QString attributes = kFullTag;
    const bool confirmed = define(
        attributes,
        [](ImageDefnDlg &d) {
            clickStyle(d, 8);
            d.CaptionEdit.setText(QStringLiteral("changed"));
            d.fHotspots.clear();
        },
        QStringLiteral("CancelBtn"));
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(attributes, kFullTag);
    EXPECT_EQ(m_lastProperties, "remembered");
}

// A Macintosh size or font no row lists shows as a row of its own and comes back as it was;
// the Linux settings, which the dialog does not show, come back as they were.
TEST_F(ImageDefinition, StoresWhatTheControlsShow)
{
    QString attributes = kFullTag;
    ASSERT_TRUE(define(
        attributes,
        [](ImageDefnDlg &d) {
            EXPECT_EQ(d.CaptionEdit.text(), "Cap");
            EXPECT_EQ(d.IDLabel.text(), "Picture ID = 7");
            EXPECT_TRUE(d.HotspotBtn.isVisible());
            EXPECT_EQ(d.WindowsFontEdit1.text(), "Arial");
            EXPECT_EQ(d.WindowsSizeEdit1.text(), "12");
            EXPECT_EQ(d.FontSizePopup.text(), "13"); // no size row: one of its own
            EXPECT_TRUE(d.BoldCheckBox.value());
            EXPECT_TRUE(d.Italic2CheckBox.value());
            EXPECT_EQ(d.AlignmentPopup.text(), "Center");
            EXPECT_EQ(d.InsideMarginEdit.text(), "9");
            // Text after the leading digits is dropped, so this stores 12; the margin below starts
            // with a letter and stores 0.
            d.WindowsSizeEdit2.setText(QStringLiteral("12pt"));
            d.TopMarginEdit.setText(QStringLiteral("x3"));
        },
        QStringLiteral("OKBtn")));
    const AttributeCollection c = parsed(attributes);
    EXPECT_EQ(c.number("MacintoshSize1"), 13);
    EXPECT_EQ(c.number("WindowsSize2"), 12);
    EXPECT_EQ(c.number("TopMargin"), 0);
    EXPECT_EQ(c.text("LinuxFont1"), "Sans");
    EXPECT_EQ(c.number("LinuxSize1"), 9);
    EXPECT_EQ(c.text("LinuxFont2"), "Mono");
    EXPECT_EQ(c.number("LinuxSize2"), 11);
    EXPECT_EQ(c.text("Color2"), "Blue");
    EXPECT_EQ(c.text("Hotspots"), "1,2,3,4,5");
    EXPECT_EQ(c.text("Alignment"), "Center");
    // Remembered without caption, picture and hot spots, everything else as built.
    EXPECT_EQ(m_lastProperties.section(QStringLiteral("//"), 0, 2), "////3");
    // The inside margin of 9 is the last value; the separator after it is followed by an empty hot
    // spot field.
    EXPECT_TRUE(m_lastProperties.endsWith(QStringLiteral("//9//")));
}

// Confirming keeps a stored font or size no row lists; the extra rows go with the next tag.
TEST_F(ImageDefinition, AFontOrSizeNoRowListsIsKeptAndItsRowGoesWithTheTag)
{
    QString attributes = QStringLiteral("c//0//1//Black//W;No Such Font Anywhere;L//0;13;0");
    int sizeRows = 0;
    ASSERT_TRUE(define(
        attributes,
        [&](ImageDefnDlg &d) {
            EXPECT_EQ(d.FontNamePopup.text(), "No Such Font Anywhere");
            EXPECT_EQ(d.FontSizePopup.text(), "13");
            EXPECT_EQ(d.WindowsSizeEdit1.text(), "Default") << "filling copies nothing";
            sizeRows = d.FontSizePopup.listCount();
        },
        QStringLiteral("OKBtn")));
    EXPECT_EQ(parsed(attributes).text("MacintoshFont1"), "No Such Font Anywhere");
    EXPECT_EQ(parsed(attributes).number("MacintoshSize1"), 13);
    // The 14 regular rows plus one added for size 13.
    EXPECT_EQ(sizeRows, 15);

    // Runs on the same dialog object, so a row left over from the first tag would make the count
    // 15 again.
    QString plain = QStringLiteral("c//0//1//Black//W;Default;L//0;0;0");
    ASSERT_TRUE(define(
        plain,
        [](ImageDefnDlg &d) {
            EXPECT_EQ(d.FontSizePopup.listCount(), 14);
            EXPECT_EQ(d.FontSizePopup.text(), "Default");
            EXPECT_EQ(d.FontNamePopup.text(), "Default");
        },
        QStringLiteral("OKBtn")));
    EXPECT_EQ(parsed(plain).text("MacintoshFont1"), "Default");
    EXPECT_EQ(parsed(plain).number("MacintoshSize1"), 0);
}

// The tag holds the name in capitals, yet the popup shows the installed spelling and confirming
// stores that. Matching therefore ignores case and adds no extra row text.
TEST_F(ImageDefinition, AnInstalledFontIsOfferedAndStoredAsListed)
{
    const QStringList fonts = platform::installedFontFamilies();
    if (fonts.size() < 2)
        GTEST_SKIP() << "fewer than two fonts installed";
    const QString font = fonts.at(1);
    QString attributes = QStringLiteral("c//0//1//Black//W;") + font.toUpper() + QStringLiteral(";L//0;0;0");
    ASSERT_TRUE(define(attributes, [&](ImageDefnDlg &d) { EXPECT_EQ(d.FontNamePopup.text(), font); },
                       QStringLiteral("OKBtn")));
    EXPECT_EQ(parsed(attributes).text("MacintoshFont1"), font);
}

// Style 9 lies beyond the eight buttons. The raw third field is checked because the parser would
// turn the stored 0 into 1.
TEST_F(ImageDefinition, AStyleOutsideTheButtonsLeavesNonePressedAndStoresZero)
{
    QString attributes = QStringLiteral("c//0//9//Black");
    ASSERT_TRUE(define(
        attributes,
        [](ImageDefnDlg &d) {
            EXPECT_EQ(d.GetImageStyle(), 0);
            for (int k = 1; k <= 8; ++k)
                EXPECT_FALSE(style(d, k).value()) << k;
        },
        QStringLiteral("OKBtn")));
    EXPECT_EQ(attributes.section(QStringLiteral("//"), 2, 2), "0"); // reading it gives style 1 again
}

// Once shown, a Macintosh font or size chosen is copied into the Windows field; filling the
// dialog copies nothing.
TEST_F(ImageDefinition, TheMacintoshChoiceIsCopiedOnlyOnceShown)
{
    QString attributes = kFullTag;
    define(
        attributes,
        [](ImageDefnDlg &d) {
            // The Macintosh font in this tag is Helvetica, so finding Arial here shows that
            // filling left the Windows field alone.
            EXPECT_EQ(d.WindowsFontEdit1.text(), "Arial");
            d.FontSize2Popup.setListIndex(6); // "14"
            EXPECT_EQ(d.WindowsSizeEdit2.text(), "14");
            d.FontSizePopup.setListIndex(1); // "8"
            EXPECT_EQ(d.WindowsSizeEdit1.text(), "8");
            // Row 0 is the default size, which is copied as the word and not as a number.
            d.FontSizePopup.setListIndex(0);
            EXPECT_EQ(d.WindowsSizeEdit1.text(), "Default");
        },
        QStringLiteral("CancelBtn"));
}

TEST_F(ImageDefinition, TheStyleButtonsActAsOne)
{
    QString attributes = kFullTag;
    define(
        attributes,
        [](ImageDefnDlg &d) {
            clickStyle(d, 5);
            EXPECT_EQ(d.GetImageStyle(), 5);
            clickStyle(d, 5); // a pressed button stays pressed
            EXPECT_EQ(d.GetImageStyle(), 5);
            int pressed = 0;
            // Counts the pressed buttons themselves, because GetImageStyle alone would not reveal
            // a second one.
            for (int k = 1; k <= 8; ++k)
                pressed += style(d, k).value() ? 1 : 0;
            EXPECT_EQ(pressed, 1);
        },
        QStringLiteral("CancelBtn"));
}

// What the preview says in place of a picture, drawn whole inside its frame: no ink in the
// frame's border of 4 pixels.
struct PreviewWordCase
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::int32_t id;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const PreviewWordCase &c, std::ostream *os) { *os << c.name; }

class PreviewWords : public ::testing::TestWithParam<PreviewWordCase>
{
};

TEST_P(PreviewWords, AreDrawnInsideThePreviewsFrame)
{
    auto doc = std::make_unique<HelpDocument>();
    // Slot 1 is within the count but has no pixel string, and slot 2 has one but is marked as
    // loading; together with ID 0 these give the three cases.
    doc->fImageCount = 2;
    doc->fImagePixelString[2] = QStringLiteral("stored");
    doc->fImageLoading[2] = true; // still waiting for the background decode
    RecordingImageHost host{*doc};
    ImageDefnDlg dlg{host};
    dlg.DrawPicture(GetParam().id);
    const QImage drawn = platform::grabWindow(dlg);
    const QRect canvas(dlg.ImageCanvas.left(), dlg.ImageCanvas.top(), dlg.ImageCanvas.width(),
                       dlg.ImageCanvas.height());
    // Shrinks each side by 4: a canvas 100 wide spans offsets 0 to 99, and ink may lie at 4 to 95.
    const QRect inside = canvas.adjusted(4, 4, -4, -4);
    int ink = 0;
    // The bounds are inclusive, since bottom and right of a QRect are its last pixels.
    for (int y = canvas.top(); y <= canvas.bottom(); ++y) {
        for (int x = canvas.left(); x <= canvas.right(); ++x) {
            // Only pixels darker than grey level 150 count as ink, so the light background and
            // faint edges of letters are ignored.
            if (qGray(drawn.pixel(x, y)) >= 150)
                continue;
            ++ink;
            EXPECT_TRUE(inside.contains(x, y)) << "ink at " << x - canvas.left() << "," << y - canvas.top();
            // Stops at the first stray pixel, which would otherwise be followed by a failure for
            // each further one.
            if (!inside.contains(x, y))
                return;
        }
    }
    // Without a minimum of ink, a preview that drew nothing would pass.
    EXPECT_GT(ink, 50);
}

const PreviewWordCase kPreviewWordCases[] = {
    {"NoPictureChosen", 0},
    {"PictureMissing", 1},
    {"Loading", 2},
};

INSTANTIATE_TEST_SUITE_P(ImageDefinition, PreviewWords, ::testing::ValuesIn(kPreviewWordCases),
                         [](const auto &info) { return info.param.name; });

} // namespace
