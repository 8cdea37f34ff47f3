#pragma once

#include "conditions/verify_host.h"

#include <cstdint>
#include <memory>

class EditPage;
class VerifyCommand;

namespace platform {
class Window;
} // namespace platform

// The General page's Verify and Conditionals commands, with their windows made on first use,
// and what they reach of the main window: its Verify button and cursor, the Edit page's topic.
class FormVerifyHost : public VerifyHost
{
public:
    FormVerifyHost(HelpDocument &doc, DocumentHost &documentHost, EditPage &edit, platform::Window &window);
    ~FormVerifyHost() override;
    FormVerifyHost(const FormVerifyHost &) = delete;
    FormVerifyHost &operator=(const FormVerifyHost &) = delete;

    void VerifyBtnClick();
    void DefineConditionals();

    HelpDocument &verifyDocument() override { return m_doc; }
    DocumentHost &verifyDocumentHost() override { return m_documentHost; }
    void setVerifyEnabled(bool enabled) override;
    void setWaitCursor(bool wait) override;
    std::int32_t verifiedEditTopic() const override;
    void reloadEditTopic() override;

private:
    VerifyCommand &verifyCommand();

    HelpDocument &m_doc;
    DocumentHost &m_documentHost;
    EditPage &m_edit;
    platform::Window &m_window;
    std::unique_ptr<VerifyCommand> m_verify;
};
