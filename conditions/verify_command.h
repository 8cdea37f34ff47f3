#pragma once

#include "conditions/conditional_dlg.h"
#include "conditions/verify_dlg.h"
#include "conditions/verify_options_dlg.h"

#include <memory>

class VerifyHost;

// The Verify and Conditionals commands of the General page, with their windows: the options
// dialog and the conditionals dialog made on first use and kept, the report window kept
// while it is open and made anew once it was closed.
class VerifyCommand
{
public:
    explicit VerifyCommand(VerifyHost &host);
    ~VerifyCommand();

    // Options from the preferences, the run after OK, then the confirmed options into the
    // preferences. A command that arrives while a run goes on does nothing.
    void VerifyBtnClick();
    // One run with the options the dialog holds; its report shown in the report window.
    void DoVerify();
    void DefineConditionals();

    bool isRunning() const { return m_running; }
    VerifyOptionsDlg &optionsDialog();
    ConditionalDlg &conditionalDialog();
    // The report window, null before the first run.
    VerifyDlg *reportWindow() const { return m_report.get(); }

private:
    VerifyHost &m_host;
    std::unique_ptr<VerifyOptionsDlg> m_options;
    std::unique_ptr<VerifyDlg> m_report;
    std::unique_ptr<ConditionalDlg> m_conditionals;
    bool m_running = false;
};
