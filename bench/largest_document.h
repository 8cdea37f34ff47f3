#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/folder_item.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

// The largest legal document: 2,500 topics with bodies, local links and keywords, and 500
// pictures not marked for background loading, written once to a temporary volume. Its first topic is
// the start topic (ID "Contents"), with text, a picture and a link. Benchmarks share the one
// file.
struct LargestDocument
{
    LargestDocument();

    // A new document read from the file, as the viewer opens it.
    std::unique_ptr<HelpDocument> read() const;
    QByteArray fileBytes() const;

    static constexpr const char *kStartTitle = "Start here";
    const QString fileName = QStringLiteral("Disk:Largest.vtrn");
    QTemporaryDir root;
    platform::VolumeRootScope volumes{root.path()};
    mutable EchoDocumentHost host;
    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
};

// The one instance, made at first use (an application object first, when there is none).
LargestDocument &largest();

// The process's peak resident memory so far, and a fresh start for it (Linux).
double peakResidentMiB();
void resetPeakResident();
