#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class AppOptions;
class HelpDocument;

// What the Defaults window needs of the main window: the open document and the preferences,
// the window's read/write state and Index page button, the document's write, and the two
// tools the window opens while it stays up. The main window implements it; tests use
// RecordingDefaultsHost.
class DefaultsHost
{
public:
    virtual ~DefaultsHost() = default;

    virtual HelpDocument &defaultsDocument() = 0;
    virtual AppOptions &defaultsPreferences() = 0;
    // The main window shows what the document's read-only flag allows.
    virtual void applyReadWriteState() = 0;
    virtual void showIndexButton(bool visible) = 0;
    // Writes the open document whatever its read-only flag (the write is what stores a flag
    // just turned on); a file that failed to read is refused and a failed write reported as
    // every write is. False when nothing was written.
    virtual bool writeDocumentSettings() = 0;
    // The parameter file editor on the name given (an empty name becomes the default one,
    // a name with a path is refused with its message); the name is the document's after.
    virtual void editParameterFile(QString &parameterFileName) = 0;
    // The font dialog on the document's Macintosh font and size, applied at once.
    virtual void chooseMacintoshFont() = 0;
};

// The host without a window: it records what was asked; the write and the two tools do what
// the test gives them.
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
        return write ? write() : false;
    }
    void editParameterFile(QString &parameterFileName) override
    {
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
