#pragma once

#include "document/help_document.h"
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "tests/support/golden.h"
#include "tests/tools/tool_window_fixture.h"
#include "tools/fusewick/fusewick.h"

#include <QStringList>
#include <gtest/gtest.h>

// The merge tool's window; its test documents come from tests/data/fusewick.
class FusewickTest : public ToolWindowTest<Fusewick>
{
protected:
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
};
