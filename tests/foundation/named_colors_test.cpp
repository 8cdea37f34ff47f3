/*
 * Checks that a colour name gives its stored colour whatever its letter case, and that any other
 * text tried gives white. Two parameterized tests run for each row of the table, one with
 * respelled names and one with near misses, and a last test tries loose texts that belong to no
 * row.
 */
#include "foundation/named_colors.h"

#include <gtest/gtest.h>

namespace {

struct Named
{
    const char *name;
    int red, green, blue;
};

// The stored colour names as documents use them; several differ from the usual values.
const Named kTable[] = {
    {"Black", 0, 0, 0},           {"White", 255, 255, 255},      {"Off White", 250, 250, 250},
    {"Light Gray", 240, 255, 255}, {"Gray", 225, 225, 225},       {"Dark Gray", 128, 128, 128},
    {"Light Purple", 255, 240, 255}, {"Purple", 255, 128, 255},   {"Dark Purple", 255, 0, 255},
    {"Light Cyan", 225, 255, 255}, {"Cyan", 198, 255, 255},       {"Light Blue", 198, 198, 255},
    {"Blue", 0, 0, 255},          {"Dark Blue", 0, 0, 128},      {"Light Red", 255, 198, 198},
    {"Red", 255, 0, 0},           {"Brown", 96, 0, 0},           {"Light Yellow", 255, 255, 225},
    {"Yellow", 255, 255, 198},    {"Dark Yellow", 128, 128, 0},  {"Light Green", 198, 255, 198},
    {"Green", 0, 255, 0},         {"Dark Green", 0, 128, 0},
};

// White is also the stored colour of "White", so this result alone cannot tell that name from an
// unknown one.
const QColor kWhite(255, 255, 255);

// Ignores case like the lookup under test, so a near miss that is itself a valid name is
// recognised however it is written.
bool isStoredName(const QString &text)
{
    for (const Named &n : kTable) {
        if (text.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

class NamedColor : public ::testing::TestWithParam<Named>
{
protected:
    QString name() const { return QString::fromLatin1(GetParam().name); }
    QColor colour() const { return QColor(GetParam().red, GetParam().green, GetParam().blue); }
};

TEST_P(NamedColor, GivesItsColourInAnyLetterCase)
{
    // Flips the case of every second character from the first: "Red" becomes "reD". Blanks have no
    // case and stay.
    QString alternating = name();
    for (qsizetype i = 0; i < alternating.size(); i += 2)
        alternating[i] = alternating[i].isUpper() ? alternating[i].toLower() : alternating[i].toUpper();
    for (const QString &spelled : {name(), name().toLower(), name().toUpper(), alternating})
        EXPECT_EQ(GeneralLib::GetColorByName(spelled), colour()) << spelled.toStdString();
}

// The name is matched whole: a text that merely holds it, or part of it, is no name.
TEST_P(NamedColor, OnlyTheWholeNameMatches)
{
    // For "Dark Gray" this gives texts such as "Dark Gra", "Dark Grays" and "DarkGray", and none
    // of them may match.
    for (const QString &near : {" " + name(), name() + " ", name() + "s", name().chopped(1), "Not " + name(),
                                QString(name()).remove(u' '), name() + "\r"}) {
        if (isStoredName(near))
            continue; // a one-word name without its blanks is itself
        EXPECT_EQ(GeneralLib::GetColorByName(near), kWhite) << near.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStoredName, NamedColor, ::testing::ValuesIn(kTable),
                         [](const ::testing::TestParamInfo<Named> &info) {
                             // GoogleTest does not allow blanks in parameter names, so "Off White"
                             // runs as "OffWhite". The names must stay unique without their
                             // blanks.
                             return QString::fromLatin1(info.param.name).remove(u' ').toStdString();
                         });

TEST(NamedColors, AnyOtherTextIsWhite)
{
    // Includes two stored names put together, a doubled inner blank and number triples: none is
    // trimmed, split or read as a colour value.
    for (const char *text : {"", "Grey", "Dark Grey", " Red", "Red ", "Light", "DarkGreen",
                             "Dark  Green", "0.0.255", "0.0.0", "Background", "Red\r",
                             "Blue Green"})
        EXPECT_EQ(GeneralLib::GetColorByName(text), QColor(255, 255, 255)) << text;
}

} // namespace
