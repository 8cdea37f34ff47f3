#pragma once

#include "platform/control.h"

class QGroupBox;

namespace platform {

// A framed box with a caption, drawn behind the controls placed over it. It holds none of
// them: they stay the window's, at their own places, and are grouped by their own means
// (a radio button's group name).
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
