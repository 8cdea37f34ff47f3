#pragma once

#include "document/help_document.h"
#include "foundation/pixel_string.h"
#include "platform/canvas.h"
#include "platform/edit_field.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSize>

// Pictures of one colour each in slots 1 to count (size `size`), as a document holds them
// once read; `background` slots are marked for background loading.
inline void putPictures(HelpDocument &doc, std::int32_t count, QSize size, std::initializer_list<std::int32_t> background = {})
{
    for (std::int32_t id = 1; id <= count; ++id) {
        QImage p(size, QImage::Format_ARGB32);
        p.fill(QColor::fromHsv((id * 37) % 360, 255, 255));
        doc.fImage[id] = p;
        doc.fImageX[id] = size.width();
        doc.fImageY[id] = size.height();
        doc.fImagePixelString[id] = ViewConst::PictureToPixelString(p);
    }
    for (const std::int32_t id : background)
        doc.fImageLoading[id] = true;
    doc.fImageCount = count;
}

// The colour putPictures gave picture `id`.
inline QRgb pictureColor(std::int32_t id) { return QColor::fromHsv((id * 37) % 360, 255, 255).rgb(); }

// A left click on the canvas at (x, y), as the window system delivers it.
inline void clickCanvas(platform::Canvas &canvas, int x, int y)
{
    QWidget *w = canvas.widget();
    const QPoint at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The field's text replaced by `text`, typed key by key.
inline void typeInto(platform::EditField &field, const QString &text)
{
    field.setSelStart(0);
    field.setSelLength(int(field.text().size()));
    QWidget *w = field.widget();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// The canvas as it paints now.
inline QImage paintedCanvas(platform::Canvas &canvas)
{
    QImage out(canvas.width(), canvas.height(), QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    canvas.paintInto(painter);
    return out;
}
