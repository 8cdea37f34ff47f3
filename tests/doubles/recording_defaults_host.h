/*
 * Stands in for the window behind the defaults dialogs. Each action is noted in calls, in order,
 * and then handed to a std::function the test may have set; the two accessors return the test's
 * own objects and leave no note. Those objects are held by reference and must outlive the host.
 */
#pragma once

#include "styles/defaults_host.h"

#include <QString>
#include <QStringList>
#include <functional>

class AppOptions;
class HelpDocument;

// The defaults host without a window: it records what was asked; the write and the two tools
// do what the test gives them.
class RecordingDefaultsHost : public DefaultsHost
{
public:
    RecordingDefaultsHost(HelpDocument &doc, AppOptions &options) : m_doc(doc), m_options(options) {}

    HelpDocument &defaultsDocument() override { return m_doc; }
    AppOptions &defaultsPreferences() override { return m_options; }
    void applyReadWriteState() override { calls << QStringLiteral("applyReadWriteState"); }
    void showIndexButton(bool visible) override
    {
        indexButtonVisible = visible;
        calls << QStringLiteral("showIndexButton");
    }
    bool writeDocumentSettings() override
    {
        calls << QStringLiteral("writeDocumentSettings");
        // With no write given, the save reports failure, so a test that needs it to succeed must
        // set one.
        return write ? write() : false;
    }
    void editParameterFile(QString &parameterFileName) override
    {
        // Noted first, since the editor gets the name by reference and may change it.
        calls << QStringLiteral("editParameterFile ") + parameterFileName;
        if (editor)
            editor(parameterFileName);
    }
    void chooseMacintoshFont() override
    {
        calls << QStringLiteral("chooseMacintoshFont");
        if (fontDialog)
            fontDialog();
    }

    std::function<bool()> write;
    std::function<void(QString &)> editor;
    std::function<void()> fontDialog;
    QStringList calls;
    bool indexButtonVisible = true;

private:
    HelpDocument &m_doc;
    AppOptions &m_options;
};
