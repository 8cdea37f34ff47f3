/*
 * Builds the progress window and runs it through one global pointer that owns it. Starting
 * replaces whatever form the pointer holds, an update changes only the count line, and closing
 * empties the pointer. Updates before a start or after a close therefore do nothing.
 */
#include "app/progress_window.h"

#include "foundation/progress_form.h"
#include "platform/screen.h"

#include <QColor>
#include <QRect>

namespace {

void systemText(platform::StaticText &text, const QString &value)
{
    text.setText(value);
    text.setTextFont(QStringLiteral("System"), 12);
    text.setTextColor(QColor(0, 0, 0));
}

} // namespace

TProgressDlg::TProgressDlg()
    : platform::Window(platform::Window::Frame::Floating, QStringLiteral("Please Wait"), 355, 222),
      ProgressLabel(add<platform::StaticText>(QStringLiteral("ProgressLabel"), 20, 14, 320, 20)),
      Memo(add<platform::StaticText>(QStringLiteral("Memo"), 20, 46, 315, 156))
{
    // The minimum has to stay below the 140 by 70 that start sets.
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setMenuBarVisible(true);
    systemText(ProgressLabel, QStringLiteral("Progress Label:"));
    systemText(Memo, QStringLiteral("Command in progress..."));
    Memo.setMultiline(true);
}

namespace ProgressWindow {

namespace {

// Null when the global is empty or holds another kind of form.
TProgressDlg *current() { return dynamic_cast<TProgressDlg *>(AppConst::gProgressForm.get()); }

} // namespace

void start(const QString &label)
{
    // The former form is only closed here; the assignment at the end destroys it.
    if (AppConst::gProgressForm)
        AppConst::gProgressForm->close();
    auto dialog = std::make_unique<TProgressDlg>();
    dialog->setHeight(70);
    dialog->setWidth(140);
    const QRect screen = platform::availableScreenGeometry();
    // Centring needs the final size, so it follows the resizing: on a screen 1440 wide starting at
    // 0, left is (1440 - 140) / 2 = 650.
    dialog->setLeft(screen.left() + (screen.width() - dialog->width()) / 2);
    dialog->setTop(screen.top() + (screen.height() - dialog->height()) / 2);
    dialog->show();
    dialog->ProgressLabel.setText(label);
    dialog->Memo.setText(QString());
    dialog->redrawNow();
    AppConst::gProgressForm = std::move(dialog);
}

void update(const QString &count)
{
    if (TProgressDlg *dialog = current()) {
        dialog->Memo.setText(count);
        dialog->redrawNow();
    }
}

void close()
{
    // Unlike update, this closes a form of any type. The reset makes a second call harmless.
    if (AppConst::gProgressForm) {
        AppConst::gProgressForm->close();
        AppConst::gProgressForm.reset();
    }
}

} // namespace ProgressWindow
