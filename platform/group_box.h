#pragma once

#include "platform/control.h"

class QGroupBox;

namespace platform {

// A framed group with a caption. The controls shown inside it are the window's own, placed
// over its area; the group box is created before them, so it stays behind.
class GroupBox : public Control
{
public:
    GroupBox(Window &window, const QString &name);

    QString caption() const;
    void setCaption(const QString &caption);

private:
    QGroupBox *box() const;
};

} // namespace platform
