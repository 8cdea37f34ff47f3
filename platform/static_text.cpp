/*
 * Shows a block of text in a QLabel while keeping the text as it was given apart from the form on
 * screen. setText() and setAmpersandsDoubled() store their value and go through showText(), which
 * builds the shown form anew from m_text, so they may be called in either order. A mouse press is
 * offered to the owner's onMouseDown first and goes on to QLabel when that is empty or declines.
 */
#include "platform/static_text.h"

#include <QLabel>
#include <QMouseEvent>

namespace platform {

namespace {

// A label that tells its owner of a press.
class PressLabel : public QLabel
{
public:
    explicit PressLabel(StaticText *owner) : m_owner(owner) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (m_owner->onMouseDown && m_owner->onMouseDown(at.x(), at.y())) {
            event->accept();
            return;
        }
        QLabel::mousePressEvent(event);
    }

private:
    StaticText *m_owner;
};

} // namespace

// The label gets this pointer before the Control base is built, so PressLabel may only store it
// here; it reads it at the first press.
StaticText::StaticText(Window &window, const QString &name) : Control(window, name, new PressLabel(this))
{
    // Without this QLabel would guess the format, and a text holding tags such as "<b>" would lose
    // them as markup.
    label()->setTextFormat(Qt::PlainText);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel *StaticText::label() const { return static_cast<QLabel *>(widget()); }

void StaticText::setText(const QString &text)
{
    m_text = text;
    showText();
}

void StaticText::setAmpersandsDoubled(bool doubled)
{
    m_ampersandsDoubled = doubled;
    showText();
}

void StaticText::showText()
{
    if (!widget())
        return;
    QString shown = m_text;
    // The pair goes first: with CR replaced first, one CR LF would turn into two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    if (m_ampersandsDoubled)
        shown.replace(QLatin1String("&&"), QLatin1String("&"));
    label()->setText(shown);
}

bool StaticText::isMultiline() const { return widget() && label()->wordWrap(); }

void StaticText::setMultiline(bool multiline)
{
    if (widget())
        label()->setWordWrap(multiline);
}

void StaticText::setAlignment(Qt::Alignment alignment)
{
    if (widget())
        label()->setAlignment(alignment | Qt::AlignTop);
}

void StaticText::setTextColor(const QColor &color)
{
    if (!widget())
        return;
    QPalette palette = label()->palette();
    palette.setColor(QPalette::WindowText, color);
    label()->setPalette(palette);
}

void StaticText::setBold(bool bold)
{
    if (!widget())
        return;
    QFont font = label()->font();
    font.setBold(bold);
    label()->setFont(font);
}

void StaticText::setOpaque(const QColor &background)
{
    if (!widget())
        return;
    QPalette palette = label()->palette();
    palette.setColor(QPalette::Window, background);
    label()->setPalette(palette);
    label()->setAutoFillBackground(true);
}

} // namespace platform
