#include "platform/group_box.h"

#include <QGroupBox>

namespace platform {

GroupBox::GroupBox(Window &window, const QString &name) : Control(window, name, new QGroupBox)
{
    // It stays behind the controls placed over it, and lets their clicks through.
    widget()->lower();
}

QGroupBox *GroupBox::box() const { return static_cast<QGroupBox *>(widget()); }

void GroupBox::setCaption(const QString &caption)
{
    m_caption = caption;
    if (widget())
        box()->setTitle(QString(caption).replace(u'&', QLatin1String("&&")));
}

} // namespace platform
