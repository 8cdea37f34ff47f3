// Image blocks in a topic: the eight layouts, alignment, caption styles, placeholders and the
// hot spots' action rectangles, with exact geometry from fixed text metrics.
#include "platform/vector_shapes.h"
#include "tests/view/image_block_fixture.h"
#include "view/image_block_pictures.h"

#include <string>

namespace {

// A shape by its top-left corner: "'text' left,top font size colour [bold italic underline]"
// or "picture WxH left,top".
QString describe(const platform::Shape &shape)
{
    // String shapes are placed by their centre, so half the measured width and half of size plus 6
    // are taken off to get the corner. For "ab" in size 12, 12 pixels wide, that is 6 across and 9
    // down: a centre at 61,39 reads as 55,30.
    if (const auto *t = dynamic_cast<const platform::StringShape *>(&shape)) {
        QString d = QStringLiteral("'%1' %2,%3 %4 %5 %6")
                        .arg(t->text)
                        .arg(t->x - platform::textWidth(t->font(), t->text) / 2)
                        .arg(t->y - (t->textSize + 6) / 2)
                        .arg(t->textFont)
                        .arg(t->textSize)
                        .arg(t->fillColor.name());
        // Flags are added only when set, so an unexpected style shows up as extra words and fails
        // the comparison.
        if (t->bold)
            d += " bold";
        if (t->italic)
            d += " italic";
        if (t->underline)
            d += " underline";
        return d;
    }
    // Pictures are placed by their centre as well: 40 x 30 centred at 25,45 reads as "picture
    // 40x30 5,30". The size is that of the image drawn, which for a placeholder differs from the
    // size the layout reserved.
    if (const auto *p = dynamic_cast<const platform::PixmapShape *>(&shape))
        return QStringLiteral("picture %1x%2 %3,%4")
            .arg(p->image.width())
            .arg(p->image.height())
            .arg(p->x - p->image.width() / 2)
            .arg(p->y - p->image.height() / 2);
    // Other shapes, such as the curves used for underlines, still take a place in the list and
    // would break an exact match. The fixture turns the underlines of links and actions off for
    // that reason.
    return QStringLiteral("other");
}

// One row of the layout table. Take the default tag: content starts at 20 + 10 = 30, the picture
// at x 5, and the caption at 5 + 40 + 10 = 55 with lines at 30 and 46. The caption's 32 pixels
// exceed the picture's 30, so the next line starts at 30 + 32 + 10 = 72.
struct BlockCase
{
    // Used as the test's name as well, so it has to be unique in the table and made of letters and
    // digits, with no spaces.
    std::string name;
    // Layouts 1 to 3 differ in how a caption sits beside a taller picture. With a picture 60 high
    // and a caption 32 high, the caption starts at 30 in layout 1, at 30 + 28 / 2 = 44 in layout 2
    // and at 30 + 28 = 58 in layout 3. Layouts 4 to 6 repeat this with the picture on the right.
    ImageTag tag;
    // Caption lines come before the picture, whichever of the two is higher on the page; the
    // comparison depends on that order. An empty last caption line still makes a shape.
    QStringList shapes; // the block's, in the order they are made
    // Shows the height the block used, bottom margin included. With a second style of size 20 the
    // caption is 16 + 5 + 24 = 45 high, so the value is 30 + 45 + 10 = 85.
    int after;          // top of the line after the block; the block starts at 20
    // Each entry is "#action top left bottom right" in page coordinates. A hot spot record has
    // top, left, bottom, right and action: "10,20,30,40,3" on a picture at 5,30 becomes "#3 40 25
    // 60 45". A row without this field expects no rectangles at all.
    QStringList actions = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BlockCase's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const BlockCase &c, std::ostream *os) { *os << c.name; }

// Starts from the default tag, so a row names just the fields it changes and depends on ImageTag's
// defaults for the rest. Changing a default there moves the expected positions here.
ImageTag tag(std::function<void(ImageTag &)> change)
{
    ImageTag t;
    change(t);
    return t;
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ImageBlockLayout : public ImageBlockFixture, public ::testing::WithParamInterface<BlockCase>
{
};

TEST_P(ImageBlockLayout, PlacesPictureCaptionAndHotSpots)
{
    // The fixture puts a plain line before and after the block, so the shapes to expect are
    // "Text", the block's own and "After".
    show(GetParam().tag);

    QStringList shapes;
    for (const auto &shape : m_view->fObjects->items())
        shapes << describe(*shape);
    // Has to stop the test, since taking the first and last entries below needs a list that holds
    // them.
    ASSERT_GE(shapes.size(), 2);
    // The line before the block must stay at the top of the page: a block may push down what
    // follows it but not move what came first.
    EXPECT_EQ(shapes.takeFirst(), "'Text' 5,0 Body 12 #000000");
    const QString after = shapes.takeLast();
    // With both text lines taken off, the whole remaining list is compared, so a missing, extra or
    // reordered shape fails as well as a misplaced one.
    EXPECT_EQ(shapes, GetParam().shapes);
    EXPECT_EQ(after, QStringLiteral("'After' 5,%1 Body 12 #000000").arg(GetParam().after));

    QStringList actions;
    // The view's action arrays count from 1. Rectangles are read in the order they were
    // registered, which for hot spots is the order of their records in the tag.
    for (int i = 1; i <= m_view->fActionRefCount; ++i) {
        actions << QStringLiteral("#%1 %2 %3 %4 %5")
                       .arg(m_view->fActionRefsActionID[i])
                       .arg(m_view->fActionRefsR1Top[i])
                       .arg(m_view->fActionRefsR1Left[i])
                       .arg(m_view->fActionRefsR1Bottom[i])
                       .arg(m_view->fActionRefsR1Right[i]);
        // The second rectangle stays empty; a leftover value there would add an active area the
        // picture does not have.
        EXPECT_EQ(m_view->fActionRefsR2Top[i], 0) << "a hot spot has one rectangle";
    }
    // Comparing whole lists also proves that skipped records left nothing behind: those with
    // action 0, with action 4 when there are three actions, with too few numbers, or empty.
    EXPECT_EQ(actions, GetParam().actions);
}

// Caption "ab|cdef" in equal styles: lines 12 and 24 wide, 16 high, caption 24 x 32; margins
// 10 around and inside; the block starts at y 20, so its content at 30.
const BlockCase kBlockCases[] = {
    // Picture left, caption right.
    {"Style1TopsLevel", tag([](ImageTag &) {}),
     {"'ab' 55,30 Body 12 #000000", "'cdef' 55,46 Body 12 #000000", "picture 40x30 5,30"}, 72},
    {"Style2ShortPictureCentredBesideCaption", tag([](ImageTag &t) { t.style = 2; }),
     {"'ab' 55,30 Body 12 #000000", "'cdef' 55,46 Body 12 #000000", "picture 40x30 5,31"}, 72},
    {"Style2TallPictureHasCaptionCentred", tag([](ImageTag &t) { t.style = 2, t.id = 2; }),
     {"'ab' 55,44 Body 12 #000000", "'cdef' 55,60 Body 12 #000000", "picture 40x60 5,30"}, 100},
    {"Style3ShortPictureCentredBesideCaption", tag([](ImageTag &t) { t.style = 3, t.caption = "a|b|c|d"; }),
     {"'a' 55,30 Body 12 #000000", "'b' 55,46 Body 12 #000000", "'c' 55,62 Body 12 #000000",
      "'d' 55,78 Body 12 #000000", "picture 40x30 5,47"},
     104},
    {"Style3TallPictureHasCaptionAtItsBottom", tag([](ImageTag &t) { t.style = 3, t.id = 2; }),
     {"'ab' 55,58 Body 12 #000000", "'cdef' 55,74 Body 12 #000000", "picture 40x60 5,30"}, 100},
    // Picture right, two inside margins beyond the widest line.
    {"Style4TopsLevel", tag([](ImageTag &t) { t.style = 4; }),
     {"'ab' 5,30 Body 12 #000000", "'cdef' 5,46 Body 12 #000000", "picture 40x30 49,30"}, 72},
    {"Style5TallPictureHasCaptionCentred", tag([](ImageTag &t) { t.style = 5, t.id = 2; }),
     {"'ab' 5,44 Body 12 #000000", "'cdef' 5,60 Body 12 #000000", "picture 40x60 49,30"}, 100},
    {"Style6ShortPictureCentredBesideCaption", tag([](ImageTag &t) { t.style = 6, t.caption = "a|b|c|d"; }),
     {"'a' 5,30 Body 12 #000000", "'b' 5,46 Body 12 #000000", "'c' 5,62 Body 12 #000000",
      "'d' 5,78 Body 12 #000000", "picture 40x30 31,47"},
     104},
    {"Style6TallPictureHasCaptionAtItsBottom", tag([](ImageTag &t) { t.style = 6, t.id = 2; }),
     {"'ab' 5,58 Body 12 #000000", "'cdef' 5,74 Body 12 #000000", "picture 40x60 49,30"}, 100},
    // Caption above or below, each line centred in the block.
    {"Style7CaptionAbove", tag([](ImageTag &t) { t.style = 7; }),
     {"'ab' 19,30 Body 12 #000000", "'cdef' 13,46 Body 12 #000000", "picture 40x30 5,72"}, 112},
    {"Style7PictureNarrowerThanCaptionIsCentred", tag([](ImageTag &t) { t.style = 7, t.caption = "abcdefghij|ab"; }),
     {"'abcdefghij' 5,30 Body 12 #000000", "'ab' 29,46 Body 12 #000000", "picture 40x30 15,72"}, 112},
    {"Style8CaptionBelow", tag([](ImageTag &t) { t.style = 8; }),
     {"'ab' 19,70 Body 12 #000000", "'cdef' 13,86 Body 12 #000000", "picture 40x30 5,30"}, 112},
    {"StyleBeyondEightHasNoLayout", tag([](ImageTag &t) { t.style = 9, t.alignment = "Center"; }),
     {"picture 40x30 163,0"}, 30},

    // Alignment of a block 74 wide (40 + 10 + 24) in 400 pixels.
    {"Center", tag([](ImageTag &t) { t.alignment = "Center"; }),
     {"'ab' 218,30 Body 12 #000000", "'cdef' 218,46 Body 12 #000000", "picture 40x30 168,30"}, 72},
    {"RightInLowerCase", tag([](ImageTag &t) { t.alignment = "right"; }),
     {"'ab' 381,30 Body 12 #000000", "'cdef' 381,46 Body 12 #000000", "picture 40x30 331,30"}, 72},
    {"UnknownAlignmentIsLeft", tag([](ImageTag &t) { t.alignment = "Middle"; }),
     {"'ab' 55,30 Body 12 #000000", "'cdef' 55,46 Body 12 #000000", "picture 40x30 5,30"}, 72},
    {"CenterWithoutRoomStartsAtTheLeftMargin", tag([](ImageTag &t) { t.alignment = "Center", t.left = 330; }),
     {"'ab' 385,30 Body 12 #000000", "'cdef' 385,46 Body 12 #000000", "picture 40x30 335,30"}, 72},
    {"CenterLosesAnOddHalfPixel", tag([](ImageTag &t) { t.alignment = "Center", t.right = 315; }),
     {"'ab' 60,30 Body 12 #000000", "'cdef' 60,46 Body 12 #000000", "picture 40x30 10,30"}, 72},
    {"OwnMargins", tag([](ImageTag &t) { t.left = 7, t.top = 3, t.bottom = 4, t.inside = 6; }),
     {"'ab' 58,23 Body 12 #000000", "'cdef' 58,39 Body 12 #000000", "picture 40x30 12,23"}, 59},

    // Caption styles: line 1 in style 1, every later line in style 2, half an inside margin
    // apart when the styles differ.
    {"ThreeLinesEqualStyles", tag([](ImageTag &t) { t.caption = "ab|cd|ef"; }),
     {"'ab' 55,30 Body 12 #000000", "'cd' 55,46 Body 12 #000000", "'ef' 55,62 Body 12 #000000",
      "picture 40x30 5,30"},
     88},
    {"ThreeLinesColourAloneDiffers", tag([](ImageTag &t) { t.caption = "ab|cd|ef", t.color2 = "Red"; }),
     {"'ab' 55,30 Body 12 #000000", "'cd' 55,51 Body 12 #ff0000", "'ef' 55,67 Body 12 #ff0000",
      "picture 40x30 5,30"},
     93},
    {"SecondStyleLarger", tag([](ImageTag &t) { t.size2 = 20; }),
     {"'ab' 55,30 Body 12 #000000", "'cdef' 55,51 Body 20 #000000", "picture 40x30 5,30"}, 85},
    {"CentredLinesMeasuredInTheirOwnStyle", tag([](ImageTag &t) { t.style = 7, t.size2 = 20; }),
     {"'ab' 19,30 Body 12 #000000", "'cdef' 5,51 Body 20 #000000", "picture 40x30 5,85"}, 125},
    {"OwnFontsAndFlags",
     tag([](ImageTag &t) { t.font1 = "Serif", t.size1 = 14, t.b1 = true, t.font2 = "Mono", t.i2 = t.u2 = true; }),
     {"'ab' 55,30 Serif 14 #000000 bold", "'cdef' 55,53 Mono 12 #000000 italic underline", "picture 40x30 5,30"},
     79},
    {"FontNamesEqualIgnoringCase", tag([](ImageTag &t) { t.font1 = "Serif", t.font2 = "serif"; }),
     {"'ab' 55,30 Serif 12 #000000", "'cdef' 55,46 serif 12 #000000", "picture 40x30 5,30"}, 72},
    {"EmptyCaptionStyle1", tag([](ImageTag &t) { t.caption.clear(); }), {"picture 40x30 5,30"}, 70},
    {"EmptyCaptionStyle7KeepsTheInsideMargin", tag([](ImageTag &t) { t.caption.clear(), t.style = 7; }),
     {"picture 40x30 5,40"}, 80},
    {"EmptyCaptionStyle8KeepsTheInsideMargin", tag([](ImageTag &t) { t.caption.clear(), t.style = 8; }),
     {"picture 40x30 5,30"}, 80},
    {"EmptyLastCaptionLine", tag([](ImageTag &t) { t.caption = "ab|"; }),
     {"'ab' 55,30 Body 12 #000000", "'' 55,46 Body 12 #000000", "picture 40x30 5,30"}, 72},

    // Placeholders: a free slot lays out at the placeholder's size, a picture still loading
    // at its own stored size.
    {"FreeSlotShowsNoPicture", tag([](ImageTag &t) { t.id = 4; }),
     {"'ab' 63,30 Body 12 #000000", "'cdef' 63,46 Body 12 #000000", "picture 48x48 5,30"}, 88},
    {"IDOutsideTheLibraryShowsNoPicture", tag([](ImageTag &t) { t.id = 777; }),
     {"'ab' 63,30 Body 12 #000000", "'cdef' 63,46 Body 12 #000000", "picture 48x48 5,30"}, 88},
    {"LoadingPictureKeepsItsStoredSize", tag([](ImageTag &t) { t.id = 3, t.hotspots = "1,1,2,2,1"; }),
     {"'ab' 95,30 Body 12 #000000", "'cdef' 95,46 Body 12 #000000", "picture 48x48 5,30"}, 110,
     {"#1 31 6 32 7"}},

    // Hot spots: picture coordinates moved to the picture's place; only records naming one of
    // the three actions count.
    {"HotSpot", tag([](ImageTag &t) { t.hotspots = "10,20,30,40,3"; }),
     {"'ab' 55,30 Body 12 #000000", "'cdef' 55,46 Body 12 #000000", "picture 40x30 5,30"}, 72,
     {"#3 40 25 60 45"}},
    {"HotSpotOfAPictureAtTheRight", tag([](ImageTag &t) { t.style = 4, t.hotspots = "0,0,30,40,1"; }),
     {"'ab' 5,30 Body 12 #000000", "'cdef' 5,46 Body 12 #000000", "picture 40x30 49,30"}, 72,
     {"#1 30 49 60 89"}},
    {"HotSpotsWithoutAnActionAreSkipped",
     tag([](ImageTag &t) { t.hotspots = "10,20,30,40,0|1,2,3,4,4|10,20,30|5,6,7,8,2|-1,-2,50,60,1|"; }),
     {"'ab' 55,30 Body 12 #000000", "'cdef' 55,46 Body 12 #000000", "picture 40x30 5,30"}, 72,
     {"#2 35 11 37 13", "#1 29 3 80 65"}},
    {"HotSpotsBeyondThePictureStay", tag([](ImageTag &t) { t.hotspots = "100,200,300,400,2"; }),
     {"'ab' 55,30 Body 12 #000000", "'cdef' 55,46 Body 12 #000000", "picture 40x30 5,30"}, 72,
     {"#2 130 205 330 405"}},
};

// GoogleTest names each instance after its row, so a failure reports for instance
// Style7CaptionAbove instead of an index.
INSTANTIATE_TEST_SUITE_P(ImageBlock, ImageBlockLayout, ::testing::ValuesIn(kBlockCases),
                         [](const auto &info) { return info.param.name; });

class ImageBlockTest : public ImageBlockFixture
{
};

TEST_F(ImageBlockTest, CaptionShowsParameterValues)
{
    // Parameters count from 1, and the count has to cover the entry for it to be used.
    m_doc->fParameterCount = 1;
    m_doc->fParameterNames[1] = "$$Who$$";
    m_doc->fParameterValues[1] = "World";
    ImageTag t;
    t.caption = "Hello $$Who$$";
    show(t);
    ASSERT_GE(m_view->fObjects->count(), 2);
    // Entry 0 is the line before the block, so entry 1 is the first caption line. Its left edge is
    // 55 however long the replaced text is, because layout 1 starts the caption beside the
    // picture.
    EXPECT_EQ(describe(*m_view->fObjects->at(1)), "'Hello World' 55,30 Body 12 #000000");
}

// Laying out a block can write to the document: the fixture gives slot 4 no size, and showing the
// tag stores the placeholder's there.
TEST_F(ImageBlockTest, AFreeSlotTakesTheSizeOfItsPlaceholder)
{
    ImageTag t;
    t.id = 4;
    show(t);
    EXPECT_EQ(m_doc->fImageX[4], nopicture().width());
    EXPECT_EQ(m_doc->fImageY[4], nopicture().height());
    // The loading picture has a placeholder on screen too, but its stored size must survive, or
    // the text would move once the picture arrives.
    EXPECT_EQ(m_doc->fImageX[3], 80) << "a picture still loading keeps its size";
    EXPECT_EQ(m_doc->fImageY[3], 70);
}

// After the canvas changes width, the next layout aligns the block to the new width at once,
// not to the page the layout before left.
TEST_F(ImageBlockTest, AlignsToTheCanvasOfItsOwnLayout)
{
    ImageTag t;
    t.alignment = "Right";
    // This first layout, on the fixture's 415 pixel canvas, leaves a page of another width behind;
    // without it the first round below would have no older page to be misled by.
    show(t);
    // A block 74 wide against the right edge, 15 in from it.
    for (const auto &[width, left] : {std::pair{300, 5 + 300 - 15 - 74}, std::pair{515, 5 + 515 - 15 - 74}}) {
        SCOPED_TRACE(width);
        // One width is smaller than the first and one larger, so an old width shows in both
        // directions: 300 puts the picture at x 216 and 515 at x 431, while 415 would give 331.
        m_canvas.setWidth(width);
        show(t);
        QStringList pictures;
        for (const auto &shape : m_view->fObjects->items())
            if (dynamic_cast<const platform::PixmapShape *>(shape.get()))
                pictures << describe(*shape);
        // Comparing with a list of one also checks that shapes of the previous layout are gone.
        EXPECT_EQ(pictures, QStringList{QStringLiteral("picture 40x30 %1,30").arg(left)});
    }
}

// The block leaves the layout as it found it, but for its height.
TEST_F(ImageBlockTest, LeavesTheFontThePenAndTheLeftMargin)
{
    ImageTag t;
    t.color1 = t.color2 = "Red";
    t.b1 = t.i2 = true;
    t.font2 = "Mono";
    t.size2 = 20;
    // The tag list is built by hand so that DoImage() can be called alone, with a known state
    // before it. The index is already on the End entry, one past the image whose properties are to
    // be read.
    m_view->fTagCount = 2;
    m_view->fTagCodes[1] = TagCode::Image;
    m_view->fTagProperties[1] = t.attributes();
    m_view->fTagCodes[2] = TagCode::End;
    m_view->fTagIndex = 2;
    // Font, size, pen and position get values that neither the tag nor the fixture uses, so a
    // value left over from the caption can be told from a restored one.
    m_view->fTextFont = "Other";
    m_view->fTextSize = 17;
    m_view->fPenColor = Qt::green;
    m_view->fXPos = 123;
    m_view->fYPos = 200;

    m_view->DoImage();

    // The pen goes back to the left margin, not to the 123 it had before the block.
    EXPECT_EQ(m_view->fXPos, 5);
    // Line 1 in the topic's font of 17 (21 high), line 2 of 20 (24 high), half a margin apart.
    EXPECT_EQ(m_view->fYPos, 200 + 10 + (21 + 5 + 24) + 10);
    EXPECT_EQ(m_view->fTextFont, "Other");
    EXPECT_EQ(m_view->fTextSize, 17);
    // The colour ends as black, not as the green set before the call, and the text flags end
    // cleared.
    EXPECT_EQ(m_view->fPenColor, QColor(0, 0, 0));
    EXPECT_FALSE(m_view->fTextBold || m_view->fTextItalic || m_view->fTextUnderline);
}

TEST_F(ImageBlockTest, ActionRectanglesStopAtOneHundredInLayoutOrder)
{
    ImageTag t;
    t.hotspots = "1,1,2,2,1|3,3,4,4,2|5,5,6,6,3";
    // The 99 action links leave one free entry, for which the picture's three hot spots then
    // compete.
    const QString links = QString("%A[go//1] ").repeated(99);
    m_view->LoadTopic(links + "\r%$[" + t.attributes() + "]");
    m_view->completeLayout();
    // Stops the test if the count is off, since the checks below read entries 99 and 100.
    ASSERT_EQ(m_view->fActionRefCount, 100);
    EXPECT_EQ(m_view->fActionRefsActionID[99], 1);
    // The three hot spots name actions 1, 2 and 3 in turn, so a 1 here means that the first record
    // took the last entry.
    EXPECT_EQ(m_view->fActionRefsActionID[100], 1);
    const int pictureTop = m_view->fActionRefsR1Top[100] - 1;
    EXPECT_EQ(m_view->fActionRefsR1Bottom[100], pictureTop + 2) << "the first hot spot, not a later one";
}

TEST_F(ImageBlockTest, ExtremeMarginsStillLeaveALayoutBelowTheBlock)
{
    ImageTag t;
    // Each value fits an int, but two of them together, 4000000000, exceed its maximum of
    // 2147483647. Sums of margins and of hot spot positions therefore have to be limited or made
    // in a wider type.
    t.top = t.bottom = t.inside = 2000000000;
    t.left = -2000000000;
    t.hotspots = "2000000000,2000000000,2147483647,2147483647,1";
    show(t);
    m_view->completeLayout();
    const auto &last = *m_view->fObjects->items().back();
    // No exact height is expected, just a usable one: the following line keeps its left margin and
    // a position below the top of the page.
    EXPECT_TRUE(describe(last).startsWith("'After' 5,")) << describe(last).toStdString();
    EXPECT_GT(last.y, 0);
    ASSERT_EQ(m_view->fActionRefCount, 1);
    // An overflow in one edge alone would turn the rectangle upside down, with its top below its
    // bottom.
    EXPECT_LE(m_view->fActionRefsR1Top[1], m_view->fActionRefsR1Bottom[1]);
}

} // namespace
