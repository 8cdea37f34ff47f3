/*
 * Maps colour names to fixed RGB values and back to a list of names, both read from one constant
 * table, so a name that is offered can also be looked up.
 */
#include "foundation/named_colors.h"

#include "foundation/text_helpers.h"
#include "platform/text_compare.h"

#include <array>

namespace {

// The table's length is written out, so a new row means raising it too; a length beyond the rows
// would leave entries with a null name and zero channels.
struct NamedColor
{
    const char *name;
    int red, green, blue;
};

// Several of these differ from the usual values of their names ("Light Gray", "Cyan",
// "Yellow", "Purple", "Brown"); documents were drawn with these, so they stay.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"Black", 0, 0, 0},
    {"White", 255, 255, 255},
    {"Off White", 250, 250, 250},
    {"Light Gray", 240, 255, 255},
    {"Gray", 225, 225, 225},
    {"Dark Gray", 128, 128, 128},
    {"Light Purple", 255, 240, 255},
    {"Purple", 255, 128, 255},
    {"Dark Purple", 255, 0, 255},
    {"Light Cyan", 225, 255, 255},
    {"Cyan", 198, 255, 255},
    {"Light Blue", 198, 198, 255},
    {"Blue", 0, 0, 255},
    {"Dark Blue", 0, 0, 128},
    {"Light Red", 255, 198, 198},
    {"Red", 255, 0, 0},
    {"Brown", 96, 0, 0},
    {"Light Yellow", 255, 255, 225},
    {"Yellow", 255, 255, 198},
    {"Dark Yellow", 128, 128, 0},
    {"Light Green", 198, 255, 198},
    {"Green", 0, 255, 0},
    {"Dark Green", 0, 128, 0},
}};

} // namespace

QColor GeneralLib::GetColorByName(const QString &name)
{
    for (const NamedColor &c : kNamedColors) {
        if (platform::equalsIgnoringCase(name, QLatin1String(c.name)))
            return QColor(c.red, c.green, c.blue);
    }
    // Reached when no row matched, so a caller cannot tell an unknown name from "White".
    return ViewConst::GetColor("255.255.255");
}

QStringList GeneralLib::ColorNames()
{
    QStringList names;
    // Follows the table's order, so moving a row there moves it in this list.
    for (const NamedColor &c : kNamedColors)
        names << QLatin1String(c.name);
    return names;
}
