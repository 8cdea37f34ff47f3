#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "platform/app_exit.h"
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "tests/support/golden.h"
#include "tests/support/temp_volume.h"
#include "tests/tools/read_as_viewer.h"
#include "tools/fusewick/fusewick.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The tool's window over a volume "Disk". Every box it shows is answered with OK and kept;
// the end of the program is recorded instead of taken.
class FusewickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        m_window = std::make_unique<Fusewick>();
        m_window->show();
    }
    void TearDown() override
    {
        m_window.reset();
        ViewConst::gCR.clear();
    }

    Fusewick &window() { return *m_window; }

    // A file of tests/data/fusewick on the volume ("Disk/Main.vtrn").
    void putDocument(const QString &testDataName, const QString &relative)
    {
        m_volume.put(relative, readTestData(QStringLiteral("fusewick/") + testDataName));
    }

    // Picks the main document as its Select button does, then fills the other two paths and
    // chooses the row; -1 leaves the row the pick chose.
    void pickMain(const QString &relative)
    {
        const platform::ResponderScope chooser([&](platform::ModalRun &run) { run.answer(m_volume.posix(relative)); });
        window().SelectMainBtn.push();
    }
    void merge(const QString &mainPath, const QString &includePath, const QString &outputPath)
    {
        window().MainHelpFileEdit.setText(mainPath);
        window().IncludeHelpFileEdit.setText(includePath);
        window().OutputHelpFileEdit.setText(outputPath);
        window().MergeBtn.push();
    }

    // A document as the viewer reads it.
    std::unique_ptr<HelpDocument> readAsViewer(const QString &path) { return ::readAsViewer(m_host, path); }

    bool windowOpen() const { return !m_window->isClosed() && m_ends.isEmpty(); }

    TempVolume m_volume;
    EchoDocumentHost m_host;
    QStringList m_messages;
    QList<int> m_ends;
    platform::ProgramEndScope m_end{[this](int code) { m_ends << code; }};
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) {
        m_messages << run.text();
        run.press(QStringLiteral("OK"));
    }};

private:
    std::unique_ptr<Fusewick> m_window;
};
