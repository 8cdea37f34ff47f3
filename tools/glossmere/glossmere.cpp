/*
 * Builds the tool's window, connects its controls to their handlers and loads the help document
 * the operations work on. Picking a help file reads it at once, but an operation goes through
 * readDocumentForOperation, which takes the path from the field again and replaces the model.
 * fHelpFileName and m_doc are the state shared between the handlers and the operations, so both
 * must be refreshed before either is used.
 */
#include "tools/glossmere/glossmere.h"

#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/application.h"
#include "platform/menu_bar_view.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text_fit.h"
#include "tools/tool_common/tool_document.h"
#include "tools/tool_common/tool_fields.h"
#include "tools/tool_common/tool_messages.h"

namespace {

using ToolCommon::button;
using ToolCommon::label;

} // namespace

// The controls are made in their tab order.
Glossmere::Glossmere()
    : platform::Window(Frame::Document, QStringLiteral("Glossmere"), 727, 218),
      StaticText1(label(*this, "StaticText1", 20, 14, 100, "Help File:")),
      HelpFileEdit(add<platform::EditField>(QStringLiteral("HelpFileEdit"), 20, 46, 687, 22)),
      SelectHelpBtn(button(*this, "SelectHelpBtn", 642, 14, 65, "Select")),
      SelectTranslationBtn(button(*this, "SelectTranslationBtn", 642, 80, 65, "Select")),
      TranslationFileEdit(add<platform::EditField>(QStringLiteral("TranslationFileEdit"), 20, 112, 687, 22)),
      TranslationFileLabel(label(*this, "TranslationFileLabel", 20, 80, 124, "Translation File:")),
      CancelBtn(button(*this, "CancelBtn", 642, 178, 65, "Cancel")),
      ExportBtn(button(*this, "ExportBtn", 20, 178, 182, "Export Translation File")),
      ImportBtn(button(*this, "ImportBtn", 220, 178, 182, "Import Translation File")),
      StatusLabel(label(*this, "StatusLabel", 20, 146, 687, "Status")),
      DefaultTranslationCheckBox(add<platform::CheckBox>(QStringLiteral("DefaultTranslationCheckBox"), 414, 178, 216, 20)),
      m_doc(std::make_unique<HelpDocument>()),
      m_translationProposal(TranslationFileEdit)
{
    // The handlers are connected only in the body, when every control reference and
    // m_translationProposal, which is bound to TranslationFileEdit, has been initialised.
    ToolCommon::setToolWindowFrame(*this);
    platform::showMenuBar(*this, platform::Application::instance());

    CancelBtn.setCancel(true);
    DefaultTranslationCheckBox.setCaption(QStringLiteral("Default Translation Strings"));
    HelpFileEdit.onTextChange = [this] { HelpFileEdit_TextChange(); };
    SelectHelpBtn.onAction = [this] { SelectHelpBtn_Action(); };
    SelectTranslationBtn.onAction = [this] { SelectTranslationBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    ExportBtn.onAction = [this] { ExportBtn_Action(); };
    ImportBtn.onAction = [this] { ImportBtn_Action(); };
    onClose = [this] { Event_Close(); };
    // A desktop font wider than the design's still shows every text whole.
    platform::growTextsToFit(*this);
}

Glossmere::~Glossmere() = default;

// The status label is built with the caption "Status", which Event_Open clears after the window is
// shown.
void Glossmere::open()
{
    show();
    Event_Open();
}

void Glossmere::Event_Open() { StatusLabel.setText(QString()); }

void Glossmere::Event_Close() { platform::endProgram(0); }

// "Translation.lang" in the help document's folder, made from the whole help path at each
// change: a proposal taken from the first key typed would name no folder at all.
void Glossmere::HelpFileEdit_TextChange()
{
    // The file name is joined on directly, so the folder part has to bring its own closing
    // separator.
    m_translationProposal.propose(ViewConst::ExtractFilePath(ToolCommon::fieldPath(HelpFileEdit)) +
                                  QStringLiteral("Translation.lang"));
}

void Glossmere::SelectHelpBtn_Action()
{
    // An empty path means nothing was picked: the earlier file name and model then stay.
    const QString path = ToolCommon::pickFile(HelpFileEdit, QStringLiteral("veltorine"));
    if (path.isEmpty())
        return;
    fHelpFileName = path;
    // The result is not needed here, since an operation reads the file again and reports a failure
    // itself.
    ReadHelpFile();
}

void Glossmere::SelectTranslationBtn_Action() { ToolCommon::pickFile(TranslationFileEdit, QStringLiteral("lang")); }

void Glossmere::CancelBtn_Action() { close(); }

void Glossmere::ExportBtn_Action() { ExportTranslationFile(); }

void Glossmere::ImportBtn_Action() { ImportTranslationFile(); }

// The old model is destroyed by the assignment even when the new read fails, so a reference
// obtained earlier from document() must not be kept across this call.
bool Glossmere::ReadHelpFile()
{
    m_doc = ToolCommon::readDocument(fHelpFileName, m_host);
    return !m_doc->readFailed();
}

// The checks run from cheap to costly and stop at the first that fails: the file is found, then
// read, then tested against the model's ranges. Only after true may an operation use m_doc.
bool Glossmere::readDocumentForOperation()
{
    // The field counts, not the last picked file, because the path may have been typed or edited
    // since.
    const QString path = ToolCommon::fieldPath(HelpFileEdit);
    if (!ToolCommon::fileFound(QStringLiteral("Help File"), path))
        return false;
    fHelpFileName = path;
    if (!ReadHelpFile()) {
        ToolCommon::showPathMessage(QStringLiteral("Help File Not Read"), path);
        return false;
    }
    // What did not fit the model would be missing from the translation and from the document
    // written back.
    if (m_doc->beyondRanges()) {
        ToolCommon::showMessage(QStringLiteral("Help File Beyond Ranges"), m_doc->leftOutReport());
        return false;
    }
    return true;
}
