#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "platform/app_exit.h"
#include "platform/modal.h"
#include "tests/support/temp_volume.h"
#include "tests/tools/read_as_viewer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A tool's window, opened as the program opens it, over a volume "Disk". Every box it shows
// is answered and kept: with m_answer where the box has that button, else with OK. The end
// of the program is recorded instead of taken.
template <class Tool>
class ToolWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        m_window = std::make_unique<Tool>();
        if constexpr (requires(Tool &tool) { tool.open(); })
            m_window->open();
        else
            m_window->show();
    }
    void TearDown() override { m_window.reset(); }

    Tool &window() { return *m_window; }

    // A document the tool wrote, read the way the viewer reads it.
    std::unique_ptr<HelpDocument> readAsViewer(const QString &path) { return ::readAsViewer(m_host, path); }

    bool windowOpen() const { return !m_window->isClosed() && m_ends.isEmpty(); }

    TempVolume m_volume;
    EchoDocumentHost m_host;
    QStringList m_titles;
    QStringList m_messages;
    QString m_answer;
    QList<int> m_ends;
    platform::ProgramEndScope m_end{[this](int code) { m_ends << code; }};
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) {
        m_titles << run.title();
        m_messages << run.text();
        if (m_answer.isEmpty() || !run.press(m_answer))
            run.press(QStringLiteral("OK"));
    }};

private:
    std::unique_ptr<Tool> m_window;
};
