#pragma once

#include "platform/canvas.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <memory>

// The program's message box: a text, the stop or note icon, and up to three buttons of
// which the pressed one's caption is kept in fBtnName.
class MessageModal : public platform::Window
{
public:
    MessageModal();

    // The shared box: built on first use and again after it was closed, the same window
    // for every use in between. Users hold the handle while they use it, so a nested use
    // that rebuilds the box cannot pull it from under them.
    static std::shared_ptr<MessageModal> shared();
    // The shared box when it exists and is not closed; null otherwise.
    static MessageModal *sharedIfOpen();

    void Btn1_Action();
    void Btn2_Action();
    void Btn3_Action();
    void Canvas1_Paint(platform::Graphics &g);

    // Lays the box out compact (for a short text) or in its full design form.
    void setCompact(bool compact);

    platform::PushButton &Btn2;
    platform::StaticText &MessageText;
    platform::PushButton &Btn3;
    platform::Canvas &Canvas1;
    platform::PushButton &Btn1;

    QString fBtnName;
    bool fIsInfoDialog = false;

private:
    void buttonPressed(platform::PushButton &button);
};

namespace ViewConst {

// StartSize lays the box out for the text: compact for fewer than 300 characters, else full.
// EndSize gives it back its full form, so between uses the box has its design size.
void MessageModalStartSize(MessageModal &box, const QString &text);
void MessageModalEndSize(MessageModal &box, const QString &text);

} // namespace ViewConst
