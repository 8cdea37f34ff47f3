// The main window as the verify command and the conditionals dialog see it, and the two
// commands of the General page that open them.
#include "app/veltorine_form.h"

#include "conditions/verify_command.h"

void VerifyCommandDeleter::operator()(VerifyCommand *command) const { delete command; }

VerifyCommand &VeltorineForm::verifyCommand()
{
    if (!m_verify)
        m_verify.reset(new VerifyCommand(*this));
    return *m_verify;
}

void VeltorineForm::VerifyBtnClick() { verifyCommand().VerifyBtnClick(); }
void VeltorineForm::DefineConditionals() { verifyCommand().DefineConditionals(); }

void VeltorineForm::setVerifyEnabled(bool enabled)
{
    if (auto *button = find<platform::PushButton>(QStringLiteral("VerifyBtn")))
        button->setEnabled(enabled);
}

void VeltorineForm::setWaitCursor(bool wait)
{
    setCursor(wait ? platform::Window::Cursor::Wait : platform::Window::Cursor::Arrow);
}

std::int32_t VeltorineForm::verifiedEditTopic() const { return editedTopic(); }

void VeltorineForm::reloadEditTopic() { LoadTopic(); }
