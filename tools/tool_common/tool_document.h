#pragma once

#include "document/help_document.h"

#include <QString>
#include <memory>

class DocumentHost;

namespace ToolCommon {

// The help document at the path read into a new model in the tools' form, so that nothing of
// a document read before stays. The model says readFailed() when the file could not be read
// as a help document; the reader itself shows nothing.
std::unique_ptr<HelpDocument> readDocument(const QString &path, DocumentHost &host);

} // namespace ToolCommon
