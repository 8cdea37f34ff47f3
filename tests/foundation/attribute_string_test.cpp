/*
 * Checks the text form of an image tag's attributes: 22 fields joined by "//", built from a keyed
 * collection and parsed back into one of 30 values. Expected values are written as ImageAttrs,
 * turned into a collection by collectionOf and printed by describe, so a mismatch shows up as
 * readable text. Parsing has two forms, decided by field 4, the first colour: when it is set, the
 * fields are taken as they stand; when it is empty or absent, defaults replace most of what
 * follows. Brackets and slashes in the caption are escaped so they cannot be taken for separators.
 */
#include "foundation/attribute_string.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

using namespace AppConst;

namespace {

// A style has ten values but takes six fields, because the three fonts share one field and the
// three sizes another, joined by ";" in the platform order given here.
struct CaptionStyle
{
    QString color;
    std::array<QString, 3> fonts; // Windows, Macintosh, Linux
    std::array<std::int32_t, 3> sizes;
    bool bold = false, italic = false, underline = false;
};

// The thirty values of an image tag.
struct ImageAttrs
{
    // Three values up to `imageStyle`, two styles of ten, and seven for alignment, margins and
    // hotspots make the thirty.
    QString caption;
    std::int32_t imageID = 0;
    // The default of 1 is also what parsing gives for a layout that is missing, zero, negative or
    // not a number, so those cases leave it alone.
    std::int32_t imageStyle = 1;
    std::array<CaptionStyle, 2> styles;
    QString alignment;
    std::array<std::int32_t, 5> margins{}; // top, left, bottom, right, inside
    QString hotspots;
};

// The order must match the indexes of `fonts` and `sizes`, just as kMargins must match `margins`;
// collectionOf pairs them by position.
const char *const kPlatforms[] = {"Windows", "Macintosh", "Linux"};
const char *const kMargins[] = {"TopMargin", "LeftMargin", "BottomMargin", "RightMargin", "InsideMargin"};

// Joins the parts without spaces: "Windows", "Font" and 1 give "WindowsFont1".
QString key(const char *a, const char *b, int style)
{
    return QString("%1%2%3").arg(a, b).arg(style);
}

// The result of parsing an empty text, and the base for cases whose first colour is missing.
// Picture 0 and layout 1 come from the struct's own defaults.
ImageAttrs shortFormValues()
{
    ImageAttrs a;
    for (auto &s : a.styles) {
        s.color = "Black";
        s.fonts = {"Default", "Default", "Default"};
        s.sizes = {0, 0, 0};
    }
    a.alignment = "Left";
    a.margins = {10, 0, 10, 0, 10};
    return a;
}

// The example collection of the image dialog's documentation.
ImageAttrs dogAndCat()
{
    ImageAttrs a;
    a.caption = "Dog/Cat";
    a.imageID = 3;
    a.imageStyle = 2;
    a.styles[0] = {"Black", {"Default", "Geneva", "Default"}, {0, 12, 0}, true, false, false};
    a.styles[1] = {"Dark Gray", {"Default", "Default", "Default"}, {0, 10, 0}, false, true, false};
    a.alignment = "Center";
    a.margins = {10, 0, 10, 0, 10};
    a.hotspots = "0,0,20,30,2";
    return a;
}

// Fields 1 to 3 are caption, picture and layout, 4 to 9 the first style, 10 to 15 the second, 16
// the alignment, 17 to 21 the margins and 22 the hotspots. The slash of "Dog/Cat" is written as
// "&#$3".
const QString kDogAndCat =
    "Dog&#$3Cat//3//2//Black//Default;Geneva;Default//0;12;0//1//0//0//Dark Gray//"
    "Default;Default;Default//0;10;0//0//1//0//Center//10//0//10//0//10//0,0,20,30,2";

// kDogAndCat with field n (1-based) replaced.
QString dogAndCatWith(int n, const QString &value)
{
    // Splitting on "//" is exact here because the caption's own slash is escaped. `n` must lie
    // between 1 and 22.
    QStringList fields = kDogAndCat.split("//");
    fields[n - 1] = value;
    return fields.join("//");
}

// Key case varies on purpose: look-ups ignore it.
AttributeCollection collectionOf(const ImageAttrs &a)
{
    AttributeCollection c;
    c.addText("caption", a.caption);
    c.addNumber("ImageID", a.imageID);
    c.addNumber("IMAGESTYLE", a.imageStyle);
    // Keys number the styles from 1, the array from 0.
    for (int s = 1; s <= 2; ++s) {
        const CaptionStyle &st = a.styles[s - 1];
        c.addText(QString("Color%1").arg(s), st.color);
        for (int p = 0; p < 3; ++p) {
            c.addText(key(kPlatforms[p], "Font", s), st.fonts[p]);
            c.addNumber(key(kPlatforms[p], "Size", s), st.sizes[p]);
        }
        c.addBoolean(QString("B%1").arg(s), st.bold);
        c.addBoolean(QString("i%1").arg(s), st.italic);
        c.addBoolean(QString("U%1").arg(s), st.underline);
    }
    c.addText("Alignment", a.alignment);
    for (int m = 0; m < 5; ++m)
        c.addNumber(kMargins[m], a.margins[m]);
    c.addText("Hotspots", a.hotspots);
    return c;
}

// Every value, with its kind as stored, in one readable text.
std::string describe(const AttributeCollection &c)
{
    // Keys are asked for in a fixed order, so the order of storage has no influence. Text is
    // quoted and numbers get a "#", so a stored "1", #1 and true all print differently.
    std::ostringstream out;
    const auto text = [&](const QString &k) {
        const auto *v = c.find(k);
        out << k.toStdString() << "=";
        if (!v)
            out << "<missing>";
        else if (const auto *s = std::get_if<QString>(v))
            out << '"' << s->toStdString() << '"';
        else if (const auto *n = std::get_if<std::int32_t>(v))
            out << "#" << *n;
        else
            out << (std::get<bool>(*v) ? "true" : "false");
        out << "\n";
    };
    for (const char *k : {"Caption", "ImageID", "ImageStyle"})
        text(k);
    for (int s = 1; s <= 2; ++s) {
        text(QString("Color%1").arg(s));
        for (const char *p : kPlatforms)
            text(key(p, "Font", s));
        for (const char *p : kPlatforms)
            text(key(p, "Size", s));
        for (const char *f : {"B", "I", "U"})
            text(QString("%1%2").arg(f).arg(s));
    }
    text("Alignment");
    for (const char *m : kMargins)
        text(m);
    text("Hotspots");
    // The total reveals extra or repeated entries that the keys above would not show.
    out << "entries=" << c.count();
    return out.str();
}

std::string describe(const ImageAttrs &a)
{
    return describe(collectionOf(a));
}

} // namespace

TEST(AttributeStringTest, WorkedExampleBuildsAndParsesBack)
{
    // Starts with text in it to show that building replaces the caller's string and does not
    // append.
    QString built = "old contents";
    ImageCaptionBuild(built, collectionOf(dogAndCat()));
    EXPECT_EQ(built, kDogAndCat);

    AttributeCollection parsed;
    ImageCaptionParse(built, parsed);
    EXPECT_EQ(describe(parsed), describe(dogAndCat()));

    // Building again from the parsed values must give the same text, so parsing loses nothing that
    // building needs.
    QString rebuilt;
    ImageCaptionBuild(rebuilt, parsed);
    EXPECT_EQ(rebuilt, kDogAndCat);
}

// The second table of the test uses this type the other way round: `text` goes into RemoveEscape
// and `escaped` is what must come out.
struct EscapeCase
{
    QString text;
    QString escaped;
};

TEST(AttributeStringTest, EscapesBracketsAndSlashes)
{
    // The codes end in 1 for "[", 2 for "]" and 3 for "/". With "a//b" written as "a&#$3&#$3b", no
    // "//" is left that a parser could split on. The bar and "&" pass unchanged.
    const std::vector<EscapeCase> cases = {
        {"", ""},
        {"plain & simple", "plain & simple"},
        {"[A/B]", "&#$1A&#$3B&#$2"},
        {"a//b", "a&#$3&#$3b"},
        {"]][[", "&#$2&#$2&#$1&#$1"},
        {"line one|line two", "line one|line two"},
        {"caf\u00E9/\U0001F600", "caf\u00E9&#$3\U0001F600"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(AddEscape(c.text), c.escaped);
        EXPECT_EQ(RemoveEscape(c.escaped), c.text);
    }

    // "&" is not escaped, so a code typed by hand reads back as its character.
    const std::vector<EscapeCase> removals = {
        {"&#$3", "/"},
        {"&#$4&#$0", "&#$4&#$0"},
        {"&#$&#$1", "&#$["},
        {"&#&#$1$1", "&#[$1"},
        {"&#$", "&#$"},
        {"x&#$2", "x]"},
    };
    // An incomplete code stays as text and does not hide a complete one after it: "&#$&#$1" gives
    // "&#$[". The digits 4 and 0 stand for no character, so those codes stay too.
    for (const auto &c : removals)
        EXPECT_EQ(RemoveEscape(c.text), c.escaped) << c.text.toStdString();
}

// `change` edits a copy of `base` into the expected values, so a row names just what differs from
// the short form or from the dog and cat example.
struct ParseCase
{
    const char *name;
    QString attributes;
    ImageAttrs base;
    std::function<void(ImageAttrs &)> change;
};

TEST(AttributeStringTest, ParsesFullAndShortForms)
{
    const auto none = [](ImageAttrs &) {};
    const ImageAttrs shortForm = shortFormValues();
    const ImageAttrs full = dogAndCat();
    // Numbers are read from their leading digits: "12abc" is 12 and "4.7" is 4. "a///5" splits at
    // the first "//" and leaves "/5", which reads as 0. A list of exactly three fonts or sizes
    // goes out by platform; with another number of entries the first one serves all three, so
    // "A;B" and "A;B;C;D" both give A three times. A flag is true for "1", not for "2" or "true".
    const std::vector<ParseCase> cases = {
        {"empty text", "", shortForm, none},
        {"three fields", "Figure 2//7//3", shortForm,
         [](ImageAttrs &a) { a.caption = "Figure 2"; a.imageID = 7; a.imageStyle = 3; }},
        {"no separator is all caption", "a/b;c", shortForm, [](ImageAttrs &a) { a.caption = "a/b;c"; }},
        {"three slashes", "a///5", shortForm, [](ImageAttrs &a) { a.caption = "a"; }},
        {"escaped caption", "&#$1A&#$3B&#$2//1", shortForm,
         [](ImageAttrs &a) { a.caption = "[A/B]"; a.imageID = 1; }},
        {"layout 0", "x//1//0", shortForm, [](ImageAttrs &a) { a.caption = "x"; a.imageID = 1; }},
        {"layout -2", "x//1//-2", shortForm, [](ImageAttrs &a) { a.caption = "x"; a.imageID = 1; }},
        {"layout xyz", "x//1//xyz", shortForm, [](ImageAttrs &a) { a.caption = "x"; a.imageID = 1; }},
        {"layout empty", "x//1//", shortForm, [](ImageAttrs &a) { a.caption = "x"; a.imageID = 1; }},
        {"layout 9", "x//1//9", shortForm, [](ImageAttrs &a) { a.caption = "x"; a.imageID = 1; a.imageStyle = 9; }},
        {"picture with text after it", "x//12abc//4.7", shortForm,
         [](ImageAttrs &a) { a.caption = "x"; a.imageID = 12; a.imageStyle = 4; }},
        // Field 4 alone decides: the rest falls back although it is there, but sizes and
        // style flags are still read.
        {"22 fields with an empty colour 1", dogAndCatWith(4, ""), shortForm,
         [](ImageAttrs &a) {
             // What is not set here comes from the short form: the alignment is "Left" instead of
             // "Center", the second colour is "Black" and the hotspots are empty.
             a.caption = "Dog/Cat";
             a.imageID = 3;
             a.imageStyle = 2;
             a.styles[0].sizes = {0, 12, 0};
             a.styles[0].bold = true;
             a.styles[1].sizes = {0, 10, 0};
             a.styles[1].italic = true;
         }},
        {"one font", dogAndCatWith(5, "Geneva"), full,
         [](ImageAttrs &a) { a.styles[0].fonts = {"Geneva", "Geneva", "Geneva"}; }},
        {"three fonts", dogAndCatWith(5, "A;B;C"), full, [](ImageAttrs &a) { a.styles[0].fonts = {"A", "B", "C"}; }},
        {"two fonts", dogAndCatWith(11, "A;B"), full, [](ImageAttrs &a) { a.styles[1].fonts = {"A", "A", "A"}; }},
        {"four fonts", dogAndCatWith(5, "A;B;C;D"), full, [](ImageAttrs &a) { a.styles[0].fonts = {"A", "A", "A"}; }},
        {"no font", dogAndCatWith(5, ""), full, [](ImageAttrs &a) { a.styles[0].fonts = {"", "", ""}; }},
        {"one size", dogAndCatWith(6, "14"), full, [](ImageAttrs &a) { a.styles[0].sizes = {14, 14, 14}; }},
        {"two sizes", dogAndCatWith(12, "9;18"), full, [](ImageAttrs &a) { a.styles[1].sizes = {9, 9, 9}; }},
        {"odd sizes", dogAndCatWith(6, "x;-5;"), full, [](ImageAttrs &a) { a.styles[0].sizes = {0, -5, 0}; }},
        {"flag 2", dogAndCatWith(7, "2"), full, [](ImageAttrs &a) { a.styles[0].bold = false; }},
        {"flag true", dogAndCatWith(7, "true"), full, [](ImageAttrs &a) { a.styles[0].bold = false; }},
        {"flag empty", dogAndCatWith(7, ""), full, [](ImageAttrs &a) { a.styles[0].bold = false; }},
        {"flag 1", dogAndCatWith(15, "1"), full, [](ImageAttrs &a) { a.styles[1].underline = true; }},
        {"negative margin", dogAndCatWith(18, "-4"), full, [](ImageAttrs &a) { a.margins[1] = -4; }},
        {"empty alignment", dogAndCatWith(16, ""), full, [](ImageAttrs &a) { a.alignment = ""; }},
        {"fields past 22", kDogAndCat + "//9,9,9,9,9//x", full, none},
        {"full form cut after field 10", "Dog//3//2//Black//A;B;C//1;2;3//1//1//1//Red", full,
         [](ImageAttrs &a) {
             // The first colour is set, so this counts as the full form although it stops at field
             // 10. Missing fields then read as empty or 0 and not as the short form's defaults:
             // the alignment is "", not "Left". Picture 3 and layout 2 already stand in the base.
             a.caption = "Dog";
             a.styles[0] = {"Black", {"A", "B", "C"}, {1, 2, 3}, true, true, true};
             a.styles[1] = {"Red", {"", "", ""}, {0, 0, 0}, false, false, false};
             a.alignment = "";
             a.margins = {0, 0, 0, 0, 0};
             a.hotspots = "";
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so that `change` does not touch the table.
        ImageAttrs expected = c.base;
        c.change(expected);
        AttributeCollection parsed;
        ImageCaptionParse(c.attributes, parsed);
        EXPECT_EQ(describe(parsed), describe(expected));
    }
}

TEST(AttributeStringTest, CollectionsRoundTripThroughTheString)
{
    std::vector<ImageAttrs> cases;
    cases.push_back(dogAndCat());
    ImageAttrs a = dogAndCat();
    // Mixes characters that get escaped with "|" and "&", which must come through as they are.
    a.caption = "[Fig. 1/2] left|right | & more";
    a.hotspots = "0,0,5,5,1|10,10,40,40,12";
    a.styles[1] = {"Light Blue", {"Arial Black", "Helvetica Neue", "DejaVu Sans"}, {9, 24, 11}, true, true, true};
    cases.push_back(a);
    ImageAttrs b = shortFormValues();
    b.styles[0].color = "Red"; // colour 1 set: the full form keeps everything
    // The largest and smallest 32-bit values must survive the way through text and back.
    b.imageID = std::numeric_limits<std::int32_t>::max();
    b.imageStyle = 8;
    b.margins = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 99999};
    b.alignment = "Right";
    cases.push_back(b);

    for (const auto &c : cases) {
        QString built;
        ImageCaptionBuild(built, collectionOf(c));
        SCOPED_TRACE(built.toStdString());
        // Twenty-two fields have 21 separators; a bare double slash from the caption would add to
        // them. The count includes overlapping matches, so it holds here because no empty field
        // lies between two separators: "////" would count as three.
        EXPECT_EQ(built.count("//"), 21);
        AttributeCollection parsed;
        ImageCaptionParse(built, parsed);
        EXPECT_EQ(describe(parsed), describe(c));
    }
}

TEST(AttributeStringTest, ParseReplacesTheCallersCollection)
{
    AttributeCollection c;
    c.addText("Caption", "old");
    c.addText("Extra", "x");
    ImageCaptionParse("new//2", c);
    // Two fields went in, but parsing fills in all thirty values. The two old entries are gone,
    // not merged.
    EXPECT_EQ(c.count(), 30);
    EXPECT_EQ(c.text("CAPTION"), "new");
    EXPECT_FALSE(c.contains("Extra"));
}

TEST(AttributeStringTest, CollectionLooksUpKeysIgnoringCase)
{
    AttributeCollection c;
    c.addText("Name", "first");
    // A key that is already there is stored a second time, so the count below is 5, and look-ups
    // return the earlier entry.
    c.addText("NAME", "second");
    c.addNumber("Count", -7);
    c.addBoolean("Flag", true);
    c.addText("Digits", "1 apple");

    EXPECT_EQ(c.count(), 5);
    EXPECT_EQ(c.text("name"), "first");
    EXPECT_TRUE(c.contains("flag"));
    EXPECT_FALSE(c.contains("Missing"));
    EXPECT_EQ(c.find("Missing"), nullptr);

    // Kinds read across as the attribute string holds them.
    EXPECT_EQ(c.text("Count"), "-7");
    EXPECT_EQ(c.text("Flag"), "1");
    EXPECT_EQ(c.number("Flag"), 1);
    EXPECT_EQ(c.number("Digits"), 1);
    // A value is true when it reads as 1, not when it is merely non-zero: "1 apple" is true and -7
    // is false.
    EXPECT_TRUE(c.boolean("Digits"));
    EXPECT_FALSE(c.boolean("Count"));
    EXPECT_EQ(c.text("Missing"), QString());
    EXPECT_EQ(c.number("Missing"), 0);
    EXPECT_FALSE(c.boolean("Missing"));

    // A missing key builds as an empty field, 0 or "0".
    QString built;
    ImageCaptionBuild(built, AttributeCollection());
    // Three missing fonts still leave their two joining marks, ";;". The layout is built as 0,
    // since falling back to 1 belongs to parsing.
    const QStringList fields = {"", "0", "0", "", ";;", "0;0;0", "0", "0", "0", "", ";;",
                                "0;0;0", "0", "0", "0", "", "0", "0", "0", "0", "0", ""};
    EXPECT_EQ(built, fields.join("//"));
}
