/*
 * Asks the user a question in a box built for that one call and turns the caption of the pressed
 * button into the answer. Both questions pass a button set-up to the same routine, which fits the
 * box to its text, runs it modally and returns the caption. The captions therefore serve as labels
 * and as answer codes.
 */
#include "foundation/questions.h"

#include "foundation/dialog_hooks.h"
#include "foundation/error_report.h"
#include "foundation/message_modal.h"
#include "foundation/strings.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text_compare.h"

namespace {

QString questionText(std::int32_t id)
{
    const QString text = id == -1 ? GeneralConst::gErrorString : Strings::MyGetString(id);
    return text.isEmpty() ? Strings::MyGetString(2) : text;
}

// Sets every mark the button needs, including the caption the callers later compare with.
void setButton(platform::PushButton &button, const QString &caption, bool isDefault, bool isCancel)
{
    button.setCaption(caption);
    button.setDefault(isDefault);
    button.setCancel(isCancel);
    button.setVisible(true);
}

// Shows a new box set up by the caller and gives the caption of the button pressed.
template <class SetUpButtons>
QString ask(std::int32_t id, SetUpButtons setUpButtons)
{
    const QString text = questionText(id);
    ViewConst::DialogStart("Dialog");
    MessageModal box;
    box.setTitle("Confirmation");
    box.MessageText.setText(text);
    box.fIsInfoDialog = false;
    setUpButtons(box);
    box.setMenuBarVisible(true);
    ViewConst::MessageModalStartSize(box, text);
    ViewConst::ModalScriptShow(box);
    ViewConst::MessageModalEndSize(box, text);
    // The caption is copied out while the box still exists, since the box ends with this function.
    const QString pressed = box.fBtnName;
    ViewConst::DialogEnd(&box);
    return pressed;
}

} // namespace

bool ViewConst::YesNoDialog(std::int32_t id)
{
    const QString pressed = ask(id, [](MessageModal &box) {
        box.Btn1.setVisible(false);
        setButton(box.Btn2, "Yes", true, false);
        setButton(box.Btn3, "No", false, true);
    });
    // Anything but "Yes" counts as no.
    return platform::equalsIgnoringCase(pressed, "Yes");
}

void ViewConst::YesNoCancel(std::int32_t id, bool &yes, bool &cancel)
{
    const QString pressed = ask(id, [](MessageModal &box) {
        setButton(box.Btn1, "Yes", true, false);
        setButton(box.Btn2, "No", false, false);
        setButton(box.Btn3, "Cancel", false, true);
    });
    // Both results are written on every call, so earlier values in the caller's variables do not
    // survive.
    yes = platform::equalsIgnoringCase(pressed, "Yes");
    cancel = platform::equalsIgnoringCase(pressed, "Cancel");
}
