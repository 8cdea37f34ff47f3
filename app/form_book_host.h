#pragma once

#include "find_print/book_host.h"
#include "platform/deferred_requests.h"

#include <QSize>
#include <memory>
#include <optional>

class ContentsPage;
class Navigation;
class PrintPDFDlg;
class VeltorineForm;

// The main window's book dialog, made on first use: the printer with the kept page setup, and
// the window sized so that the Contents page lays each printed topic out at the page's size.
class FormBookHost : public BookHost
{
public:
    FormBookHost(HelpDocument &doc, VeltorineForm &window, ContentsPage &contents, Navigation &navigation);
    ~FormBookHost() override;
    FormBookHost(const FormBookHost &) = delete;
    FormBookHost &operator=(const FormBookHost &) = delete;

    void DoBook();

    HelpDocument &bookDocument() override { return m_doc; }
    std::unique_ptr<platform::PageSink> openBookPrinter() override;
    void beginBookLayout(QSize area) override;
    BookTopic showBookTopic(std::int32_t slot) override;
    void endBookLayout() override;

private:
    HelpDocument &m_doc;
    VeltorineForm &m_window;
    ContentsPage &m_contents;
    Navigation &m_navigation;
    std::unique_ptr<PrintPDFDlg> m_bookDlg;
    // The window's size before a book run, and the loan that keeps hosts from changing it
    // until the run gives it back.
    QSize m_sizeBeforeBook;
    std::optional<platform::WindowLoanScope> m_windowLoan;
};
