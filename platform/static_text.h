#pragma once

#include "platform/control.h"

#include <functional>

#include <QColor>

class QLabel;

namespace platform {

// A label. Its text breaks lines with CR, as every text inside the program does.
class StaticText : public Control
{
public:
    StaticText(Window &window, const QString &name);

    QString text() const { return m_text; }
    void setText(const QString &text);

    // A label whose text holds every "&" doubled, as the framework's labels take it: each
    // "&&" shows as one "&". text() keeps the doubled form.
    void setAmpersandsDoubled(bool doubled);

    bool isMultiline() const;
    void setMultiline(bool multiline);
    void setAlignment(Qt::Alignment alignment);
    void setTextColor(const QColor &color);
    void setBold(bool bold);
    // The label fills its area with this colour behind the text.
    void setOpaque(const QColor &background);

    // A mouse button went down on the label at (x, y). True: handled.
    std::function<bool(int x, int y)> onMouseDown;

private:
    QLabel *label() const;
    void showText();
    QString m_text;
    bool m_ampersandsDoubled = false;
};

} // namespace platform
