/*
 * Reads a help file into a newly made HelpDocument that the caller then owns, whether or not the
 * read succeeded.
 */
#include "tools/tool_common/tool_document.h"

std::unique_ptr<HelpDocument> ToolCommon::readDocument(const QString &path, DocumentHost &host)
{
    auto doc = std::make_unique<HelpDocument>();
    // ReadHelpFile is passed no path, so the name is set first.
    doc->fHelpFileName = path;
    doc->ReadHelpFile(host, HelpDocument::FileForm::Tool);
    return doc;
}
