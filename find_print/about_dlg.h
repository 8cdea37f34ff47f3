#pragma once

#include "platform/image_well.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

// The project's notice of rights and web site, as the About box shows them.
namespace AboutTexts {
inline const QString kNoticeOfRights = QStringLiteral("Copyright \u00A9 2026 the Veltorine authors");
inline const QString kWebAddress = QStringLiteral("https://veltorine.example/");
} // namespace AboutTexts

// The modal About box: the program's picture, name and version, the notice of rights and
// the web address, which pulses in size and colour and opens the site when clicked. One
// instance, hidden by OK; its animation goes on from where it stood.
class AboutDlg : public platform::Window
{
public:
    static constexpr int kStartSize = 14;

    AboutDlg();

    void OKBtn_Action() { hide(); }
    void Timer1_Action();
    bool URLStatic_MouseDown();
    bool Event_MouseDown(int x, int y);

    // The address's text size and blue, as the animation left them.
    int urlSize() const { return m_urlSize; }
    int urlBlue() const { return fBlue; }

    platform::ImageWell &ImageWell1;
    platform::PushButton &OKBtn;
    platform::StaticText &AppNameLabel;
    platform::StaticText &StaticText1;
    platform::StaticText &URLStatic;
    platform::Timer Timer1{200};

    std::int32_t fBlue = 0;
    std::int32_t fIncrement = 0;

private:
    void showUrlStyle();
    int m_urlSize = kStartSize;
};
