/*
 * Builds the about box with its image well, texts and OK button, and makes its web address pulse
 * in size and colour. The constructor lays out the controls and then connects their handlers to
 * the member functions. Each Timer1 action moves fBlue and m_urlSize one step and applies both,
 * and a press on the address opens it.
 */
#include "find_print/about_dlg.h"

#include "platform/text_fit.h"
#include "platform/url_opener.h"

#include <QColor>

namespace {

// The address as the box shows it: without its scheme and final "/".
QString shownAddress()
{
    QString shown = AboutTexts::kWebAddress;
    shown.remove(QStringLiteral("https://"));
    if (shown.endsWith(u'/'))
        shown.chop(1);
    return shown;
}

} // namespace

AboutDlg::AboutDlg()
    : platform::Window(platform::Window::Frame::MovableModal, QStringLiteral("About Veltorine"), 326, 306),
      ImageWell1(add<platform::ImageWell>(QStringLiteral("ImageWell1"), 10, 14, 306, 76)),
      OKBtn(add<platform::PushButton>(QStringLiteral("OKBtn"), 237, 271, 69, 20)),
      AppNameLabel(add<platform::StaticText>(QStringLiteral("AppNameLabel"), 10, 96, 306, 20)),
      StaticText1(add<platform::StaticText>(QStringLiteral("StaticText1"), 10, 121, 301, 20)),
      URLStatic(add<platform::StaticText>(QStringLiteral("URLStatic"), 14, 271, 211, 21))
{
    OKBtn.setTextFont(QStringLiteral("System"), 12);
    OKBtn.setCaption(QStringLiteral("OK"));
    OKBtn.setDefault(true);
    setEscapeCloses(&OKBtn);
    AppNameLabel.setTextFont(QStringLiteral("System"), 16);
    AppNameLabel.setBold(true);
    AppNameLabel.setAlignment(Qt::AlignHCenter);
    AppNameLabel.setText(QStringLiteral("Veltorine 4.0"));
    platform::growRowToText(AppNameLabel, {});
    StaticText1.setTextFont(QStringLiteral("System"), 12);
    StaticText1.setAlignment(Qt::AlignHCenter);
    StaticText1.setText(AboutTexts::kNoticeOfRights);
    URLStatic.setAlignment(Qt::AlignHCenter);
    URLStatic.setText(shownAddress());
    showUrlStyle();
    URLStatic.setTextColor(QColor(0, 0, 0));

    OKBtn.onAction = [this] { OKBtn_Action(); };
    URLStatic.onMouseDown = [this](int, int) { return URLStatic_MouseDown(); };
    onMouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    Timer1.onAction = [this] { Timer1_Action(); };
    Timer1.setMode(platform::Timer::Mode::Multiple);
}

// Shared by the constructor and the timer, so that a new m_urlSize reaches the control with the
// same font and weight.
void AboutDlg::showUrlStyle()
{
    URLStatic.setTextFont(QStringLiteral("System"), m_urlSize);
    URLStatic.setBold(true);
}

void AboutDlg::Timer1_Action()
{
    if (fIncrement == 0) {
        fBlue = 80;
        fIncrement = 40;
    }
    // From 80 the blue goes 120, 160, 200, turns, falls through 160, 120 and 80 to 40, and turns
    // again. The size follows by one a step: 3 above its start at the first peak, then 1 below it
    // at the low point, so it does not drift.
    fBlue += fIncrement;
    m_urlSize += fIncrement > 0 ? 1 : -1;
    if (fBlue > 180)
        fIncrement = -40;
    else if (fBlue < 80)
        fIncrement = 40;
    showUrlStyle();
    URLStatic.setTextColor(QColor(0, 0, fBlue));
}

bool AboutDlg::URLStatic_MouseDown()
{
    // Opens the full address, not the shortened text on the control.
    platform::openWebAddress(AboutTexts::kWebAddress);
    return false;
}

// A click on the background goes to the modal script hook, which does nothing.
bool AboutDlg::Event_MouseDown(int, int) { return false; }
