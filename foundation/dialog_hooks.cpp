/*
 * Does the little that modal dialogs need here: showing a window runs the platform's modal loop,
 * exceptions go to a message box, and the remaining hooks do nothing.
 */
#include "foundation/dialog_hooks.h"

#include "platform/control.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/window.h"

void ViewConst::DialogStart(const QString &) {}

void ViewConst::DialogEnd(platform::Window *) {}

void ViewConst::ModalScriptShow(platform::Window &window) { platform::runModal(window); }

void ViewConst::ModalScriptClick(platform::Window &, std::int32_t, std::int32_t) {}

void ViewConst::ShowException(const platform::Control &control)
{
    platform::messageBox("Exception in control " + control.name() + " in window " + control.window().title());
}
