/*
 * Checks the two conversions between a definition string and its collection of eighteen keyed
 * values: ListItemParse splits and unescapes, ListItemBuild escapes and joins. The parse cases
 * start from an all-empty result and change only the fields they are about, and both sides are
 * turned into "key=value" lines for comparison. The later tests fix the exact built string and
 * then chain the two functions to show which texts survive the trip.
 */
#include "styles/list_item_def.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The position of a key here is its field number from zero, which the index-based cases below rely
// on: 2, 6 and 10 are the texts, and 4, 5, 8, 9 and 12 to 16 are the flags.
const QStringList kKeys = {"Bullet", "BulletColor", "Text1", "Color1", "B1", "I1", "Text2", "Color2", "B2",
                           "I2", "Text3", "Color3", "B3", "I3", "Leading", "Inside", "Trailing",
                           "BackgroundColor"};

// The collection as "key=value" lines in collection order, flags as 1 / 0, so a whole parse
// compares at once and a missing, extra or misordered key shows.
QStringList entriesOf(const AttributeCollection &c)
{
    QStringList lines;
    for (const QString &key : kKeys) {
        // An absent key gives a null pointer and its own "missing" line, so it cannot pass for a
        // key that holds an empty text.
        const AttributeCollection::Value *v = c.find(key);
        if (!v)
            lines << key + " missing";
        else if (const auto *b = std::get_if<bool>(v))
            lines << key + "=" + (*b ? "1" : "0");
        else
            lines << key + "=" + c.text(key);
    }
    return lines;
}

// Eighteen values in field order, flags given as "1" / "0".
QStringList values(const QStringList &fieldValues)
{
    QStringList lines;
    // value(n) gives an empty string past the end of the list, so a short list fails the
    // comparison instead of reading out of range.
    for (int n = 0; n < kKeys.size(); ++n)
        lines << kKeys[n] + "=" + fieldValues.value(n);
    return lines;
}

// A definition of the given fields.
QString fields(const QStringList &f) { return f.join("//"); }

// What an empty definition parses to: empty words and texts, and flags that are false rather than
// absent.
const QStringList kAllEmpty = {"", "", "", "", "0", "0", "", "", "0", "0", "", "", "0", "0", "0", "0", "0", ""};

struct ParseCase
{
    std::string name;
    QString definition;
    QStringList expected; // eighteen values in field order
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; failures then print the case name instead of raw bytes.
void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }

std::vector<ParseCase> parseCases()
{
    QStringList five = kAllEmpty;
    five[0] = "Box";
    five[1] = "Red";
    five[2] = "T";
    five[3] = "Blue";
    five[4] = "1";
    // A single slash does not separate, so the whole string lands in the first field.
    QStringList noSeparator = kAllEmpty;
    noSeparator[0] = "Just one field / with a slash";
    // Fields 5, 6, 9, 10, 13, 14 hold "2", "true", " 1", "01x", "-1", "1": a flag is true when
    // the number its field starts with is 1.
    QStringList flags = kAllEmpty;
    // The fields above are counted from one and these indices from zero: index 8 is field 9 with "
    // 1", index 9 is "01x" and index 13 is "1".
    flags[8] = "1";
    flags[9] = "1";
    flags[13] = "1";
    QStringList extra = kAllEmpty;
    extra[17] = "White";
    // The escapes "&#$1", "&#$2" and "&#$3" come back as "[", "]" and "/", so "a&#$3b &#$1c&#$2"
    // reads as "a/b [c]".
    QStringList escaped = kAllEmpty;
    escaped[2] = "a/b [c]";
    escaped[6] = "[]";
    escaped[10] = "one|two/three";
    // The parser leaves bars alone, in the body as well; turning them into lines is left to the
    // dialog.
    QStringList pipes = kAllEmpty;
    pipes[2] = "a|b";
    pipes[6] = "c|";
    pipes[10] = "|";
    return {
        {"Empty", "", kAllEmpty},
        {"NoSeparatorIsAllBullet", "Just one field / with a slash", noSeparator},
        {"FiveFields", "Box//Red//T//Blue//1", five},
        {"FlagsAreTrueOnlyForOne",
         fields({"", "", "", "", "2", "true", "", "", " 1", "01x", "", "", "-1", "1", "", "", "", ""}), flags},
        {"FieldsPastTheLastAreIgnored", fields(QStringList(extra) << "more" << "fields"), extra},
        {"TextsAreUnescaped", "////a&#$3b &#$1c&#$2////0//0//&#$1&#$2////0//0//one|two&#$3three", escaped},
        {"PipesStayInEveryText", "////a|b////0//0//c|////0//0//|", pipes},
        // A run of three slashes: the first two are the separator, the third begins the next field.
        {"ThreeSlashes", "Dot///Blue", [] {
             QStringList v = kAllEmpty;
             v[0] = "Dot";
             v[1] = "/Blue";
             return v;
         }()},
        {"WordsKeepTheirCase", "dOT//dark blue//x//NoSuchColour", [] {
             // Names are not checked against any list here, so an unknown colour passes through as
             // written.
             QStringList v = kAllEmpty;
             v[0] = "dOT";
             v[1] = "dark blue";
             v[2] = "x";
             v[3] = "NoSuchColour";
             return v;
         }()},
    };
}

class ListItemParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ListItemParseTest, GivesAllEighteenKeysInOrder)
{
    AttributeCollection c;
    // Put in beforehand to show that parsing empties the collection instead of adding to it.
    c.addText("Stale", "left over");
    ListItemParse(GetParam().definition, c);
    EXPECT_EQ(c.count(), 18);
    EXPECT_FALSE(c.contains("Stale"));
    EXPECT_EQ(entriesOf(c), values(GetParam().expected));
}

// googletest accepts only letters, digits and underscores in these names, and they must be unique,
// so a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(ListItemDefinition, ListItemParseTest, ::testing::ValuesIn(parseCases()),
                         [](const auto &info) { return info.param.name; });

AttributeCollection sample()
{
    AttributeCollection c;
    c.addText("Bullet", "Dot");
    c.addText("BulletColor", "Blue");
    c.addText("Text1", "Contents");
    c.addText("Color1", "Black");
    c.addBoolean("B1", true);
    c.addBoolean("I1", false);
    c.addText("Text2", "");
    c.addText("Color2", "Black");
    c.addBoolean("B2", false);
    c.addBoolean("I2", false);
    c.addText("Text3", "Index|Find");
    c.addText("Color3", "Dark Gray");
    c.addBoolean("B3", false);
    c.addBoolean("I3", true);
    c.addBoolean("Leading", false);
    c.addBoolean("Inside", true);
    c.addBoolean("Trailing", true);
    c.addText("BackgroundColor", "White");
    return c;
}

TEST(ListItemDefinition, BuildsTheFieldsInOrder)
{
    // Not empty, to show that building replaces the string instead of appending to it.
    QString definition = "old content";
    ListItemBuild(definition, sample());
    EXPECT_EQ(definition, "Dot//Blue//Contents//Black//1//0////Black//0//0//Index|Find//Dark Gray//0//1//0//1//1//White");
}

TEST(ListItemDefinition, BuildEscapesOnlyTheTexts)
{
    AttributeCollection c;
    c.addText("text1", "a/b [c]"); // keys match ignoring case
    c.addText("Text2", "x]y");
    c.addText("Text3", "p%q&r|s");
    // The bullet is written raw: its bracket stays, while those in the texts are escaped.
    c.addText("Bullet", "Odd[");
    QString definition;
    ListItemBuild(definition, c);
    // Splitting on "//" is reliable because slashes within the texts have been escaped.
    const QStringList fields = definition.split("//");
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(fields.size(), 18);
    EXPECT_EQ(fields[0], "Odd[");
    EXPECT_EQ(fields[2], "a&#$3b &#$1c&#$2");
    EXPECT_EQ(fields[6], "x&#$2y");
    // Percent sign, ampersand and bar have no escape and go out as they are.
    EXPECT_EQ(fields[10], "p%q&r|s");
    // Missing keys: empty words and texts, "0" flags.
    EXPECT_EQ(fields[1], "");
    EXPECT_EQ(fields[4], "0");
    EXPECT_EQ(fields[17], "");
}

TEST(ListItemDefinition, RoundTrips)
{
    // Build then parse gives the values back.
    QString definition;
    ListItemBuild(definition, sample());
    AttributeCollection parsed;
    ListItemParse(definition, parsed);
    EXPECT_EQ(entriesOf(parsed), entriesOf(sample()));

    // Parse then build gives back whatever build made, texts with tag characters included.
    AttributeCollection odd = sample();
    // Most keys are left out, so the loop compares built strings: a parse fills in all eighteen
    // keys and would not equal this collection.
    AttributeCollection withSlashes;
    withSlashes.addText("Text1", "a/b [c] // d");
    withSlashes.addText("Text2", "]]");
    withSlashes.addText("Text3", "/|/");
    withSlashes.addBoolean("Trailing", true);
    for (const AttributeCollection &c : {odd, withSlashes}) {
        QString built;
        ListItemBuild(built, c);
        EXPECT_FALSE(built.contains('[') || built.contains(']')) << built.toStdString();
        // Eighteen parts means seventeen separators, so the "//" inside the first text has not
        // added a field.
        EXPECT_EQ(built.split("//").size(), 18) << built.toStdString();
        AttributeCollection again;
        ListItemParse(built, again);
        QString rebuilt;
        ListItemBuild(rebuilt, again);
        EXPECT_EQ(rebuilt, built);
    }
}

// Building leaves the ampersand alone, so a typed "&#$1" is written exactly like an escaped "["
// and parsing cannot tell the two apart.
TEST(ListItemDefinition, AnEscapeInTheTextHasNoEscapeOfItsOwn)
{
    AttributeCollection c;
    c.addText("Text1", "&#$1");
    QString definition;
    ListItemBuild(definition, c);
    AttributeCollection parsed;
    ListItemParse(definition, parsed);
    EXPECT_EQ(parsed.text("Text1"), "[");
}

} // namespace
