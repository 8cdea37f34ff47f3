// The placeholders are drawn pixel by pixel: a few rectangles and lines need no painter.
#include "view/image_block_pictures.h"

#include <QColor>

namespace {

constexpr int kPlaceholderSide = 48;

void fill(QImage &picture, int left, int top, int width, int height, QColor colour)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            picture.setPixelColor(x, y, colour);
}

QImage framed(QColor inside)
{
    QImage picture(kPlaceholderSide, kPlaceholderSide, QImage::Format_ARGB32);
    fill(picture, 0, 0, kPlaceholderSide, kPlaceholderSide, QColor(128, 128, 128));
    fill(picture, 1, 1, kPlaceholderSide - 2, kPlaceholderSide - 2, inside);
    return picture;
}

QImage makeNopicture()
{
    // An empty frame crossed out.
    QImage picture = framed(QColor(240, 240, 240));
    const QColor cross(200, 60, 60);
    for (int i = 8; i < kPlaceholderSide - 8; ++i) {
        fill(picture, i, i, 2, 1, cross);
        fill(picture, kPlaceholderSide - 2 - i, i, 2, 1, cross);
    }
    return picture;
}

QImage makePictureloading()
{
    // A frame with three dots: something is on its way.
    QImage picture = framed(QColor(225, 232, 245));
    const QColor dot(70, 90, 140);
    for (int n = 0; n < 3; ++n)
        fill(picture, 12 + n * 10, kPlaceholderSide / 2 - 2, 4, 4, dot);
    return picture;
}

} // namespace

const QImage &nopicture()
{
    static const QImage picture = makeNopicture();
    return picture;
}

const QImage &pictureloading()
{
    static const QImage picture = makePictureloading();
    return picture;
}
