#pragma once

#include "styles/defaults_host.h"

#include <QString>
#include <memory>

class DocumentHost;
class StylesWindows;
class VeltorineForm;

// The main window's list item dialog and Defaults window, each made on first use. The
// Defaults window changes what the main window shows (its read/write state, its Index button,
// its font), so the host reaches the window for those.
class FormDefaultsHost : public DefaultsHost
{
public:
    // lastListProperties: the list tag's properties the dialog last gave, kept for the next tag.
    FormDefaultsHost(HelpDocument &doc, DocumentHost &documentHost, QString &lastListProperties, VeltorineForm &window);
    ~FormDefaultsHost() override;
    FormDefaultsHost(const FormDefaultsHost &) = delete;
    FormDefaultsHost &operator=(const FormDefaultsHost &) = delete;

    // The list item dialog on a list tag's definition. False, unchanged, when cancelled.
    bool DoListDefinition(QString &definition);
    void DoDefaults();

    HelpDocument &defaultsDocument() override { return m_doc; }
    AppOptions &defaultsPreferences() override;
    void applyReadWriteState() override;
    void showIndexButton(bool visible) override;
    bool writeDocumentSettings() override;
    void editParameterFile(QString &parameterFileName) override;
    void chooseMacintoshFont() override;

private:
    HelpDocument &m_doc;
    DocumentHost &m_documentHost;
    QString &m_lastListProperties;
    VeltorineForm &m_window;
    std::unique_ptr<StylesWindows> m_styles;
};
