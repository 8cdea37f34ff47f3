#pragma once

#include "document/document_host.h"
#include "document/help_document.h"

#include <memory>

// A document the tools wrote, read the way the viewer reads it.
inline std::unique_ptr<HelpDocument> readAsViewer(DocumentHost &host, const QString &path)
{
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->fHelpFileName = path;
    doc->InitHelpFile(host);
    doc->ReadHelpFile(host);
    return doc;
}
