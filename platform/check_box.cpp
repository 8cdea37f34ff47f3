/*
 * Wraps a QCheckBox as a Control, passing each change of its checked state to onAction and turning
 * captions between plain text and Qt's mnemonic notation.
 */
#include "platform/check_box.h"

#include <QCheckBox>

namespace platform {

CheckBox::CheckBox(Window &window, const QString &name) : Control(window, name, new QCheckBox)
{
    QObject::connect(box(), &QCheckBox::toggled, [this] {
        if (onAction)
            onAction();
    });
}

QCheckBox *CheckBox::box() const { return static_cast<QCheckBox *>(widget()); }

QString CheckBox::caption() const { return widget() ? box()->text().replace(QLatin1String("&&"), QLatin1String("&")) : QString(); }

void CheckBox::setCaption(const QString &caption)
{
    // "Cut & Paste" goes in as "Cut && Paste", or Qt would read the ampersand as a mnemonic.
    if (widget())
        box()->setText(QString(caption).replace(u'&', QLatin1String("&&")));
}

bool CheckBox::value() const { return widget() && box()->isChecked(); }

void CheckBox::setValue(bool value)
{
    // Setting the state the box already has emits no toggled signal, so onAction stays silent.
    if (widget())
        box()->setChecked(value);
}

} // namespace platform
