#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

// What a table picture takes from the open document: its Macintosh font and size (for cells
// set to "Default" and 0), its pictures by ID (a null picture for none, also for a picture
// not yet decoded), and the substitution of "$$Name$$" parameters in a copy of a cell text.
// Either function may be left empty: no pictures, no substitution.
struct TablePictureSource
{
    QString macintoshFont;
    std::int32_t macintoshSize = 0;
    std::function<QImage(std::int32_t id)> picture;
    std::function<void(QString &text)> parameterReplacement;
};
