#include "foundation/named_colors.h"

#include <gtest/gtest.h>

namespace {

struct Named
{
    const char *name;
    int red, green, blue;
};

// The stored colour names as documents use them; several differ from the usual values.
const std::vector<Named> kTable{
    {"Black", 0, 0, 0},           {"White", 255, 255, 255},      {"Off White", 250, 250, 250},
    {"Light Gray", 240, 255, 255}, {"Gray", 225, 225, 225},       {"Dark Gray", 128, 128, 128},
    {"Light Purple", 255, 240, 255}, {"Purple", 255, 128, 255},   {"Dark Purple", 255, 0, 255},
    {"Light Cyan", 225, 255, 255}, {"Cyan", 198, 255, 255},       {"Light Blue", 198, 198, 255},
    {"Blue", 0, 0, 255},          {"Dark Blue", 0, 0, 128},      {"Light Red", 255, 198, 198},
    {"Red", 255, 0, 0},           {"Brown", 96, 0, 0},           {"Light Yellow", 255, 255, 225},
    {"Yellow", 255, 255, 198},    {"Dark Yellow", 128, 128, 0},  {"Light Green", 198, 255, 198},
    {"Green", 0, 255, 0},         {"Dark Green", 0, 128, 0},
};

QColor rgb(const Named &n) { return QColor(n.red, n.green, n.blue); }

TEST(NamedColors, EveryNameGivesItsColourInAnyLetterCase)
{
    ASSERT_EQ(kTable.size(), 23u);
    for (const Named &n : kTable) {
        const QString name = QString::fromLatin1(n.name);
        for (const QString &spelled : {name, name.toLower(), name.toUpper()})
            EXPECT_EQ(GeneralLib::GetColorByName(spelled), rgb(n)) << spelled.toStdString();
    }
    EXPECT_EQ(GeneralLib::GetColorByName("dARK gREEN"), QColor(0, 128, 0));
}

TEST(NamedColors, AnyOtherTextIsWhite)
{
    for (const char *text : {"", "Grey", "Dark Grey", " Red", "Red ", "Light", "DarkGreen",
                             "Dark  Green", "0.0.255", "0.0.0", "Background", "Red\r",
                             "Blue Green"})
        EXPECT_EQ(GeneralLib::GetColorByName(text), QColor(255, 255, 255)) << text;
}

} // namespace
