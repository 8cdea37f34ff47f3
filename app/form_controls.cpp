/*
 * Gives the main window its size limits, button captions, timer settings and painted lines in
 * CreateControls, and connects its events in bindEvents. The events are forwarded to the window's
 * own handlers through lambdas that hold the window's address.
 */
#include "app/veltorine_form.h"

#include "app/command_table.h"

#include <QColor>

namespace {

void pageButton(platform::BevelButton &button, const char *value)
{
    button.setCaption(QString::fromUtf8(value));
    button.setToggle(true);
}

} // namespace

void VeltorineForm::CreateControls()
{
    setMinimumSize(750, 400);
    setMaximumSize(32000, 32000);
    setMenuBarVisible(true);
    setBackgroundColor(QColor(255, 255, 255));

    pageButton(ContentsBtn, "Contents");
    pageButton(IndexBtn, "Index");
    pageButton(EditBtn, "Edit");
    pageButton(GeneralBtn, "General");
    ContentsBtn.setValue(true);
    Timer1.setPeriod(500);
    Timer1.setMode(platform::Timer::Mode::Multiple);

    // The width is read at each paint, so the line spans the separator after a resize as well; the
    // guide below reads its height the same way.
    BtnSeparator.onPaint = [this](platform::Graphics &g) {
        g.fillRect(QRect(0, 0, BtnSeparator.width(), 1), QColor(160, 160, 160));
    };
    SplitterGuide.onPaint = [this](platform::Graphics &g) {
        g.fillRect(QRect(0, 0, 1, SplitterGuide.height()), QColor(0, 0, 0));
    };
    // The guide starts out hidden, so its black line is not part of the resting window.
    SplitterGuide.setVisible(false);
}

void VeltorineForm::bindEvents()
{
    onResized = [this] { Event_Resized(); };
    onActivate = [this] { Event_Activate(); };
    onCloseRequest = [this] { return Event_Close(); };
    Timer1.onAction = [this] { Timer1_Action(); };

    createSplitters();
    bindCommandRows(*this);
    onKeyDown = [this](const QString &key) { return Event_KeyDown(key); };
}
