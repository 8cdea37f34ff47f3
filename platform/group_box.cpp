/*
 * Wraps a QGroupBox as a control, translating captions to and from Qt's mnemonic notation.
 */
#include "platform/group_box.h"

#include <QGroupBox>

namespace platform {

GroupBox::GroupBox(Window &window, const QString &name) : Control(window, name, new QGroupBox) {}

QGroupBox *GroupBox::box() const { return static_cast<QGroupBox *>(widget()); }

QString GroupBox::caption() const { return widget() ? box()->title().replace(QLatin1String("&&"), QLatin1String("&")) : QString(); }

void GroupBox::setCaption(const QString &caption)
{
    // "Cut & Paste" is stored as "Cut && Paste"; a single "&" would vanish and mark a shortcut.
    if (widget())
        box()->setTitle(QString(caption).replace(u'&', QLatin1String("&&")));
}

} // namespace platform
