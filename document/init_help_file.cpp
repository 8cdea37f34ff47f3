/*
 * Returns the model to an empty document with default fonts and revision 1. Where a collection's
 * slots are cleared too, its count drops to 0 first, so an event handled in a yield finds no
 * half-cleared entries through it.
 */
#include "document/document_host.h"
#include "document/help_document.h"
#include "platform/deferred_requests.h"
#include "platform/yield.h"
#include "tables/table_rec.h"

void HelpDocument::InitHelpFile(DocumentHost &host)
{
    // The emptying yields: until it ends the model is part the old document, part the new.
    const platform::DocumentBusyScope busy;
    // Raised before the first yield, so work of the old document that resumes during the clearing
    // already sees a different generation.
    ++m_generation;
    m_readFailed = false;
    m_leftOut = LeftOut();
    m_failedReadPath.clear();
    m_failedReadIdentity.reset();
    m_storedPrint.reset();
    fRevision = 1;
    fWindowsSize = 12;
    fWindowsFont = QStringLiteral("Times New Roman");
    fMacintoshSize = 14;
    fMacintoshFont = QStringLiteral("Helvetica");
    fLinuxSize = 10;
    fLinuxFont = QStringLiteral("helvetica");
    // The topic slots keep their old text; the zero count puts them out of reach of loops that
    // stop at it.
    fTopicCount = 0;
    fImageCount = 0;
    for (std::int32_t k = 1; k <= MaxImages; ++k) {
        fImage[k] = QImage();
        fImagePixelString[k].clear();
        fImageLoading[k] = false;
        m_failedPicture[k] = {};
        platform::yield();
    }
    fConditionalCount = 0;
    for (std::int32_t k = 1; k <= MaxConditionals; ++k) {
        fConditionalName[k].clear();
        fConditionalState[k] = false;
        platform::yield();
    }
    fActionCount = 0;
    for (std::int32_t k = 1; k <= MaxAction; ++k) {
        InitAction(k);
        platform::yield();
    }
    fTableCount = 0;
    for (std::int32_t k = 1; k <= MaxTables; ++k) {
        fTable[k].reset();
        platform::yield();
    }
    resetCustomTags();
    for (std::int32_t k = 1; k <= ControlBarTools; ++k)
        fControlBarBtns[k] = true;
    fReadOnly = false;
    fGlobalLinkCount = 0;
    host.LoadGlobalTopicLinks(*this);
}
