/*
 * Measures the wrapped text, builds a window around it with a single button, and blocks in
 * runModal until that window is hidden or closed.
 */
#include "platform/message_box.h"

#include "platform/fonts.h"
#include "platform/modal.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace platform {

void messageBox(const QString &text)
{
    constexpr int kWidth = 420;
    constexpr int kMargin = 20;
    constexpr int kTextWidth = kWidth - 2 * kMargin;
    QString shown = text;
    // Pairs go first; otherwise the CR of a CRLF would become a second line break and the measured
    // height would be too large.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const QFontMetrics metrics(systemFont(12));
    // At least one line, so empty text still has a height, and at most 600.
    const int textHeight =
        std::clamp(metrics.boundingRect(QRect(0, 0, kTextWidth, 100000), Qt::TextWordWrap, shown).height(),
                   metrics.height(), 600);

    // Margins lie above the text, between text and button, and below the button: a text 15 high
    // gives 15 + 60 + 20 = 95.
    Window box(Window::Frame::MovableModal, QCoreApplication::applicationName(), kWidth,
               textHeight + 3 * kMargin + 20);
    auto &message = box.add<StaticText>("Message", kMargin, kMargin, kTextWidth, textHeight);
    message.setMultiline(true);
    message.setText(text);
    auto &ok = box.add<PushButton>("OK", kWidth - kMargin - 80, textHeight + 2 * kMargin, 80, 20);
    ok.setCaption("OK");
    ok.setDefault(true);
    ok.setCancel(true);
    // Hiding ends the modal run. The captured reference holds because box outlives runModal.
    ok.onAction = [&box] { box.hide(); };
    runModal(box);
}

} // namespace platform
