#pragma once

#include <QImage>

// The program's own placeholder pictures, made on first use and kept for the program's life:
// `nopicture` stands for a picture slot that holds no picture, `pictureloading` for a picture
// the background loader has not decoded yet.
const QImage &nopicture();
const QImage &pictureloading();
