/*
 * Runs the Verify and Conditionals commands through one shared VerifyCommand, and answers what
 * that command asks of the main window: the button's state, the cursor, the edited topic and its
 * reloading.
 */
#include "app/form_verify_host.h"

#include "app/edit_page.h"
#include "app/form_edit_page_host.h"
#include "conditions/verify_command.h"
#include "platform/push_button.h"
#include "platform/window.h"

FormVerifyHost::FormVerifyHost(HelpDocument &doc, DocumentHost &documentHost, EditPage &edit, platform::Window &window)
    : m_doc(doc), m_documentHost(documentHost), m_edit(edit), m_window(window)
{
}

// Defined here, where VerifyCommand is a complete type, because the unique_ptr member needs that
// to destroy it.
FormVerifyHost::~FormVerifyHost() = default;

VerifyCommand &FormVerifyHost::verifyCommand()
{
    if (!m_verify)
        m_verify = std::make_unique<VerifyCommand>(*this);
    return *m_verify;
}

void FormVerifyHost::VerifyBtnClick() { verifyCommand().VerifyBtnClick(); }
void FormVerifyHost::DefineConditionals() { verifyCommand().DefineConditionals(); }

void FormVerifyHost::setVerifyEnabled(bool enabled)
{
    // The button is found by name; if the window has none of that name, the call does nothing.
    if (auto *button = m_window.find<platform::PushButton>(QStringLiteral("VerifyBtn")))
        button->setEnabled(enabled);
}

void FormVerifyHost::setWaitCursor(bool wait)
{
    m_window.setCursor(wait ? platform::Window::Cursor::Wait : platform::Window::Cursor::Arrow);
}

std::int32_t FormVerifyHost::verifiedEditTopic() const { return editedOutlineTopic(m_edit); }

void FormVerifyHost::reloadEditTopic() { m_edit.LoadTopic(); }
