// The merge driver: the main document read again, the included one appended to it, the
// result written to the output path.
#include "foundation/path_helpers.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "tools/fusewick/fusewick.h"
#include "tools/fusewick/include_reader.h"
#include "tools/tool_common/tool_fields.h"
#include "tools/tool_common/tool_messages.h"

namespace {

bool sameFile(const QString &a, const QString &b)
{
    const platform::FolderItem first = GeneralLib::MyGetFolderItem(a);
    return !first.isNull() && first.isSameFile(GeneralLib::MyGetFolderItem(b));
}

} // namespace

Fusewick::MergeEnd Fusewick::MergeFiles()
{
    const QString mainPath = ToolCommon::fieldPath(MainHelpFileEdit);
    if (!ToolCommon::fileFound(QStringLiteral("Main Help File"), mainPath))
        return MergeEnd::Stopped;
    const QString includePath = ToolCommon::fieldPath(IncludeHelpFileEdit);
    if (!ToolCommon::fileFound(QStringLiteral("Included Help File"), includePath))
        return MergeEnd::Stopped;
    // The writer keeps only what the tools' model holds of a document: written over one of
    // the two, the rest of it would be gone.
    const QString outputPath = ToolCommon::pathBeside(OutputHelpFileEdit, mainPath);
    if (sameFile(outputPath, mainPath) || sameFile(outputPath, includePath)) {
        ToolCommon::showPathMessage(QStringLiteral("Output Help File Not Allowed"), outputPath);
        return MergeEnd::OutputRefused;
    }

    // Read again even when picked: the model holds the main document as it is stored now.
    fHelpFileName = mainPath;
    if (!ReadHelpFile()) {
        ToolCommon::showPathMessage(QStringLiteral("Main Help File Not Read"), mainPath);
        return MergeEnd::Stopped;
    }
    // The merged document would lack what did not fit the model.
    if (m_doc->beyondRanges()) {
        ToolCommon::showMessage(QStringLiteral("Main Help File Beyond Ranges"), m_doc->leftOutReport());
        return MergeEnd::Stopped;
    }
    fHelpFileName = includePath;
    const IncludeResult included = ReadIncludeFile(*m_doc, fHelpFileName, TopicPopup.listIndex());
    if (included.unreadable) {
        ToolCommon::showPathMessage(QStringLiteral("Included Help File Not Read"), includePath);
        return MergeEnd::Stopped;
    }
    if (included.overflow != IncludeResult::Overflow::None) {
        ToolCommon::showMessage(included.overflowTitle(), included.overflowText());
        return MergeEnd::Stopped;
    }
    if (included.beyondRanges()) {
        ToolCommon::showMessage(QStringLiteral("Included Help File Beyond Ranges"),
                                included.leftOut.report(includePath));
        return MergeEnd::Stopped;
    }

    // Written beside the old output and renamed over it: a failed write leaves it whole.
    fHelpFileName = outputPath;
    m_doc->fHelpFileName = outputPath;
    if (!m_doc->WriteHelpFile(m_host, HelpDocument::FileForm::Tool)) {
        ToolCommon::showPathMessage(QStringLiteral("Help File Not Written"), outputPath);
        return MergeEnd::OutputRefused;
    }
    if (included.repaired())
        ToolCommon::showMessage(QStringLiteral("Included Help File Repaired"),
                                included.repairLines().join(ToolCommon::gLineBreak));
    return MergeEnd::Written;
}
