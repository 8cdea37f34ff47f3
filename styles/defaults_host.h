#pragma once

#include <QString>

class AppOptions;
class HelpDocument;

// What the Defaults window needs of the main window: the open document and the preferences,
// the window's read/write state and Index page button, the document's write, and the two
// tools the window opens while it stays up. The main window implements it; tests use
// RecordingDefaultsHost (tests/doubles/).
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
