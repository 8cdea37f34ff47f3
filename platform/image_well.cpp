/*
 * A plain widget draws the picture its control holds, read afresh at each paint, so setImage only
 * stores it and requests a repaint.
 */
#include "platform/image_well.h"

#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

class WellWidget : public QWidget
{
public:
    explicit WellWidget(const ImageWell *owner) : m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_owner->image().isNull())
            return;
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), m_owner->image());
    }

private:
    const ImageWell *m_owner;
};

} // namespace

// The pointer is handed over before m_image is constructed, so the widget's constructor may only
// store it.
ImageWell::ImageWell(Window &window, const QString &name) : Control(window, name, new WellWidget(this)) {}

void ImageWell::setImage(const QImage &image)
{
    m_image = image;
    if (widget())
        widget()->update();
}

} // namespace platform
