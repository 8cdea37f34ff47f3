#pragma once

#include "platform/control.h"

class QGroupBox;

namespace platform {

// A framed box with a caption. It only draws: controls meant to sit in it are the window's,
// placed over it in window coordinates; radio buttons name it as their group.
class GroupBox : public Control
{
public:
    GroupBox(Window &window, const QString &name);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    QGroupBox *box() const;
    QString m_caption;
};

} // namespace platform
