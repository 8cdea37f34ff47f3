/*
 * Delegates to the free index builder; without the leading :: this member would hide it.
 */
#include "document/echo_document_host.h"

#include "document/keyword_index.h"

QString EchoDocumentHost::GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode)
{
    return ::GetPreCompiledIndex(doc, platformCode, *this);
}
