#pragma once

#include "document/help_document.h"
#include "platform/binary_stream.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "tests/support/golden.h"
#include "tests/tools/tool_window_fixture.h"
#include "tools/glossmere/glossmere.h"
#include "tools/glossmere/translation_export.h"

#include <QStringList>
#include <gtest/gtest.h>

// The translation tool's window over a volume "Disk" that holds the help document
// Disk:Help.vtrn; questions are answered with Yes unless a test sets m_answer.
class GlossmereTest : public ToolWindowTest<Glossmere>
{
protected:
    GlossmereTest() { m_answer = QStringLiteral("Yes"); }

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
        return readAsViewer(path);
    }
};
