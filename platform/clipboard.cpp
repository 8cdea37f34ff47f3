/*
 * Moves text and pictures between the program and the desktop's clipboard, converting line breaks
 * on the way, and touches the clipboard only once a GUI application is known to exist.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

// The cast gives null both for no application at all and for a plain QCoreApplication.
bool hasClipboard() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

} // namespace

QString clipboardText()
{
    if (!hasClipboard())
        return {};
    QString text = QGuiApplication::clipboard()->text();
    // CR LF must go first: the next step alone would turn "a\r\nb" into "a\r\rb", two breaks
    // instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

void setClipboardText(const QString &text)
{
    QString desktop = text;
    desktop.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setClipboardTextAsIs(desktop);
}

void setClipboardTextAsIs(const QString &text)
{
    if (hasClipboard())
        QGuiApplication::clipboard()->setText(text);
}

bool clipboardHasPicture()
{
    if (!hasClipboard())
        return false;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

QImage clipboardPicture()
{
    if (!clipboardHasPicture())
        return {};
    const QImage picture = QGuiApplication::clipboard()->image();
    // A picture that is announced but can't be read comes back null, and stays null here.
    return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
}

void setClipboardPicture(const QImage &picture)
{
    if (hasClipboard())
        QGuiApplication::clipboard()->setImage(picture);
}

} // namespace platform
