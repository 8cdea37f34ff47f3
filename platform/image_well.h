#pragma once

#include "platform/control.h"

#include <QImage>

namespace platform {

// A control that shows a picture at its own size from its top left corner; what lies
// outside the well is cut off, and a well without a picture shows its background.
class ImageWell : public Control
{
public:
    ImageWell(Window &window, const QString &name);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);

private:
    QImage m_image;
};

} // namespace platform
