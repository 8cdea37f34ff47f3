/*
 * Builds the outline's three small icons from pictures typed as text, so no image files are
 * needed. Each picture is 16 strings of 16 characters; pictureOf reads them row by row and
 * colourOf turns each character into a pixel. The functions in TreeIcons convert their picture on
 * the first call and hand out the stored image afterwards.
 */
#include "view/tree_view_icons.h"

#include <QColor>
#include <array>

namespace {

using Rows = std::array<const char *, 16>;

// ' ' transparent, '#' outline, '.' paper, '-' a line of text, 'b' cover, 'B' spine.
QColor colourOf(char c)
{
    // A character without a case of its own, the space included, gives alpha 0.
    switch (c) {
    case '#':
        return QColor(60, 60, 60);
    case '.':
        return QColor(255, 255, 255);
    case '-':
        return QColor(150, 150, 150);
    case 'b':
        return QColor(70, 110, 190);
    case 'B':
        return QColor(30, 60, 130);
    default:
        return QColor(0, 0, 0, 0);
    }
}

// All 16 rows must be given: a row left out would be a null pointer here.
QImage pictureOf(const Rows &rows)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before a short row can leave some
    // unset.
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y) {
        const char *row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < 16 && row[x] != '\0'; ++x)
            image.setPixelColor(x, y, colourOf(row[x]));
    }
    return image;
}

constexpr Rows kTopic = {
    "                ",
    "   #######      ",
    "   #.....##     ",
    "   #.....#.#    ",
    "   #.....####   ",
    "   #........#   ",
    "   #.------.#   ",
    "   #........#   ",
    "   #.------.#   ",
    "   #........#   ",
    "   #.------.#   ",
    "   #........#   ",
    "   #.----...#   ",
    "   #........#   ",
    "   ##########   ",
    "                ",
};

constexpr Rows kBookClosed = {
    "                ",
    "   ##########   ",
    "   #Bbbbbbbb#   ",
    "   #Bbbbbbbb#   ",
    "   #Bb....bb#   ",
    "   #Bb....bb#   ",
    "   #Bbbbbbbb#   ",
    "   #Bbbbbbbb#   ",
    "   #Bbbbbbbb#   ",
    "   #Bbbbbbbb#   ",
    "   #Bbbbbbbb#   ",
    "   #Bbbbbbbb#   ",
    "   #B.......#   ",
    "   ##########   ",
    "                ",
    "                ",
};

constexpr Rows kBookOpen = {
    "                ",
    "                ",
    "  ####    ####  ",
    " #....#  #....# ",
    "#......##......#",
    "#.----.##.----.#",
    "#......##......#",
    "#.----.##.----.#",
    "#......##......#",
    "#.----.##.----.#",
    "#......##......#",
    "#......##......#",
    "################",
    " bbbbbbbbbbbbbb ",
    "                ",
    "                ",
};

} // namespace

namespace TreeIcons {

QImage topic()
{
    // Built once, on the first call. QImage shares its pixels until written to, so a caller that
    // changes its copy leaves this one as it was.
    static const QImage picture = pictureOf(kTopic);
    return picture;
}

QImage bookOpen()
{
    static const QImage picture = pictureOf(kBookOpen);
    return picture;
}

QImage bookClosed()
{
    static const QImage picture = pictureOf(kBookClosed);
    return picture;
}

} // namespace TreeIcons
