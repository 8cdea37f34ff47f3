#include "conditions/verify_command.h"

#include "conditions/verifier.h"
#include "conditions/verify_host.h"
#include "foundation/app_string.h"
#include "platform/modal.h"
#include "platform/text_compare.h"

#include <algorithm>

VerifyCommand::VerifyCommand(VerifyHost &host) : m_host(host) {}
VerifyCommand::~VerifyCommand() = default;

VerifyOptionsDlg &VerifyCommand::optionsDialog()
{
    if (!m_options)
        m_options = std::make_unique<VerifyOptionsDlg>();
    return *m_options;
}

ConditionalDlg &VerifyCommand::conditionalDialog()
{
    if (!m_conditionals)
        m_conditionals = std::make_unique<ConditionalDlg>();
    return *m_conditionals;
}

void VerifyCommand::VerifyBtnClick()
{
    // The run yields to the event loop; a key or a host command may ask again meanwhile.
    if (m_running)
        return;
    m_running = true;
    VerifyOptionsDlg &dlg = optionsDialog();
    dlg.setOptions(AppString::gAppOptions); // the preferences keep the last run's options
    dlg.fBtnName.clear();
    platform::runModal(dlg);
    if (platform::equalsIgnoringCase(dlg.fBtnName, QLatin1String("OKBtn"))) {
        m_host.setVerifyEnabled(false);
        DoVerify();
        m_host.setVerifyEnabled(true);
        static_cast<VerifyOptions &>(AppString::gAppOptions) = dlg.options();
    }
    m_running = false;
}

void VerifyCommand::DoVerify()
{
    m_host.setWaitCursor(true);
    const VerifyOutcome outcome = VerifyDocument(m_host.verifyDocument(), optionsDialog().options(), m_host.verifyDocumentHost());
    // The Edit page still shows definitions the run removed; its next store would bring them back.
    const std::int32_t edited = m_host.verifiedEditTopic();
    if (edited != 0 && std::find(outcome.topicsWithRemovedLinks.begin(), outcome.topicsWithRemovedLinks.end(), edited) !=
                           outcome.topicsWithRemovedLinks.end())
        m_host.reloadEditTopic();
    if (!m_report || m_report->isClosed())
        m_report = std::make_unique<VerifyDlg>();
    m_report->Memo.setText(outcome.report);
    m_report->setMenuBarVisible(true);
    m_report->show();
    m_host.setWaitCursor(false);
}

void VerifyCommand::DefineConditionals() { ::DefineConditionals(m_host.verifyDocument(), conditionalDialog()); }
