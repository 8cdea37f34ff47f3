#pragma once

#include "document/document_host.h"

#include <cstdint>

class HelpDocument;

// What the verify command and the conditionals dialog need of the main window: the open
// document and its host (the global link grid and the edited topic stored and shown), the
// Verify button, the wait cursor, and the Edit page's topic. The main window implements it;
// tests use RecordingVerifyHost (tests/doubles/).
class VerifyHost
{
public:
    virtual ~VerifyHost() = default;

    virtual HelpDocument &verifyDocument() = 0;
    virtual DocumentHost &verifyDocumentHost() = 0;
    // The General page's Verify button.
    virtual void setVerifyEnabled(bool enabled) = 0;
    virtual void setWaitCursor(bool wait) = 0;
    // The topic the Edit page edits (0 for none), and loading it again from the model.
    virtual std::int32_t verifiedEditTopic() const = 0;
    virtual void reloadEditTopic() = 0;
};
