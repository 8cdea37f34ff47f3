#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/window.h"
#include "tools/tool_common/tool_fields.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace platform {
class CheckBox;
class EditField;
class PushButton;
class StaticText;
} // namespace platform

// The translation tool's one window: it names a help document and a translation file, and
// exports the document's texts to the file or builds a converted copy of the document from
// a filled-in file. Each operation that runs through closes the window, which ends the
// program; one that stops with a message leaves it open for another try.
class Glossmere : public platform::Window
{
public:
    Glossmere();
    ~Glossmere() override;

    // Shows the window; once it is open its status line is emptied.
    void open();

    // Handlers (glossmere.cpp)
    void HelpFileEdit_TextChange();
    void SelectHelpBtn_Action();
    void SelectTranslationBtn_Action();
    void CancelBtn_Action();
    void ExportBtn_Action();
    void ImportBtn_Action();
    void Event_Open();
    void Event_Close();

    // Reads the document at fHelpFileName into a fresh model: nothing of a document read
    // before stays. False when the file could not be read as a help document.
    bool ReadHelpFile();

    // The operations (glossmere_export.cpp, glossmere_import.cpp)
    void ExportTranslationFile();
    void ImportTranslationFile();
    QString GetOutputHelpFile();
    void UpdateStatus(std::int32_t kind, const QString &sourceText);

    HelpDocument &document() { return *m_doc; }
    QString fHelpFileName;

    platform::StaticText &StaticText1;
    platform::EditField &HelpFileEdit;
    platform::PushButton &SelectHelpBtn;
    platform::PushButton &SelectTranslationBtn;
    platform::EditField &TranslationFileEdit;
    platform::StaticText &TranslationFileLabel;
    platform::PushButton &CancelBtn;
    platform::PushButton &ExportBtn;
    platform::PushButton &ImportBtn;
    platform::StaticText &StatusLabel;
    platform::CheckBox &DefaultTranslationCheckBox;

private:
    // Reads the document named in the help field for an operation; false, after its message,
    // when there is none to use.
    bool readDocumentForOperation();

    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    ToolCommon::ProposedPath m_translationProposal;
};
