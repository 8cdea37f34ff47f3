#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "platform/app_exit.h"
#include "platform/binary_stream.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "tests/support/golden.h"
#include "tests/support/temp_volume.h"
#include "tests/tools/read_as_viewer.h"
#include "tools/glossmere/glossmere.h"
#include "tools/glossmere/translation_export.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The tool's window over a volume "Disk" that holds the help document Disk:Help.vtrn. Every
// box it shows is answered (OK, or the answer set for questions) and kept; the end of the
// program is recorded instead of taken.
class GlossmereTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        m_window = std::make_unique<Glossmere>();
        m_window->open();
    }
    void TearDown() override
    {
        m_window.reset();
        ViewConst::gCR.clear();
    }

    Glossmere &window() { return *m_window; }

    void putDocument(const QString &testDataName, const QString &relative = QStringLiteral("Disk/Help.vtrn"))
    {
        m_volume.put(relative, readTestData(testDataName));
    }

    // Fills both fields and presses the button.
    void run(platform::PushButton &button, const QString &helpPath = QStringLiteral("Disk:Help.vtrn"),
             const QString &translationPath = QStringLiteral("Disk:Translation.lang"))
    {
        window().HelpFileEdit.setText(helpPath);
        window().TranslationFileEdit.setText(translationPath);
        button.push();
    }
    void exportFile(bool defaultStrings, const QString &helpPath = QStringLiteral("Disk:Help.vtrn"))
    {
        window().DefaultTranslationCheckBox.setValue(defaultStrings);
        run(window().ExportBtn, helpPath);
    }
    void importFile(const QString &helpPath = QStringLiteral("Disk:Help.vtrn")) { run(window().ImportBtn, helpPath); }

    // The converted document, read the way the viewer reads it.
    std::unique_ptr<HelpDocument> readConverted(const QString &path = QStringLiteral("Disk:Converted Help.vtrn"))
    {
        return readAsViewer(m_host, path);
    }

    bool windowOpen() const { return !m_window->isClosed() && m_ends.isEmpty(); }

    TempVolume m_volume;
    EchoDocumentHost m_host;
    QStringList m_titles;
    QStringList m_messages;
    QString m_answer = QStringLiteral("Yes");
    QList<int> m_ends;
    platform::ProgramEndScope m_end{[this](int code) { m_ends << code; }};
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) {
        m_titles << run.title();
        m_messages << run.text();
        if (!run.press(m_answer))
            run.press(QStringLiteral("OK"));
    }};

private:
    std::unique_ptr<Glossmere> m_window;
};
