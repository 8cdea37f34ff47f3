#include "app/document_owner.h"

#include "document/document_host.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "platform/file_kind.h"

namespace {

const QString kExtension = QStringLiteral(".vtrn");

struct RoadRule
{
    DocumentRoad road;
    RoadWrites writes;
    bool mayCreate;
};

// A document's own text (a link, an action, a history entry, an event it has the program
// send itself) must not choose where files are created: only the user and the host may.
constexpr RoadRule kRoadRules[] = {
    {DocumentRoad::StartUp, RoadWrites::Never, true},
    {DocumentRoad::Open, RoadWrites::WhenModified, false},
    {DocumentRoad::New, RoadWrites::WhenModified, true},
    {DocumentRoad::Reopen, RoadWrites::Never, false},
    {DocumentRoad::History, RoadWrites::Always, false},
    {DocumentRoad::Link, RoadWrites::Never, false}, // the link wrote it before asking
    {DocumentRoad::ActionTopic, RoadWrites::Always, false},
    {DocumentRoad::HostFile, RoadWrites::WhenModified, true},
    {DocumentRoad::ControlFile, RoadWrites::WhenModified, true},
    {DocumentRoad::OpenAndGoto, RoadWrites::Always, true},
    {DocumentRoad::OwnEvent, RoadWrites::Always, false}, // as a link writes it before asking
};

const RoadRule &ruleOf(DocumentRoad road)
{
    for (const RoadRule &rule : kRoadRules) {
        if (rule.road == road)
            return rule;
    }
    return kRoadRules[0];
}

} // namespace

RoadWrites writesOn(DocumentRoad road) { return ruleOf(road).writes; }

bool mayCreate(DocumentRoad road) { return ruleOf(road).mayCreate; }

DocumentOwner::DocumentOwner(DocumentOwnerHost &host, DocumentHost &documentHost)
    : m_host(host), m_documentHost(documentHost), m_doc(std::make_unique<HelpDocument>())
{
}

DocumentOwner::~DocumentOwner() = default;

QString DocumentOwner::basePathOf(const QString &fileName) { return ViewConst::ChangeFileExt(fileName, QString()); }

bool DocumentOwner::namesNoDocument(const QString &fileName)
{
    return ViewConst::ExtractFileName(basePathOf(fileName)).isEmpty();
}

bool DocumentOwner::isOpen(const QString &basePath) const
{
    return !m_doc->fHelpFileName.isEmpty() && basePath.compare(basePathOf(m_doc->fHelpFileName), Qt::CaseInsensitive) == 0;
}

bool DocumentOwner::refuseUnstorable(const QString &path)
{
    // A NUL would cut the path in the system calls, which would then name another file.
    if (platform::isStorablePath(path))
        return false;
    m_host.reportUnstorable(path);
    return true;
}

bool DocumentOwner::mayWriteOpenDocument() const
{
    // A read-only document is never written back. One whose file could not be read is
    // refused by the writer, with its message, only over that file.
    return !m_doc->fReadOnly && !m_doc->fHelpFileName.isEmpty();
}

bool DocumentOwner::writeOpenDocument() { return mayWriteOpenDocument() && m_doc->WriteHelpFile(m_documentHost); }

bool DocumentOwner::writeChanges(bool reported)
{
    return m_doc->WriteHelpFile(m_documentHost, HelpDocument::FileForm::Viewer,
                                reported ? HelpDocument::Failure::Reported : HelpDocument::Failure::Silent,
                                HelpDocument::Unchanged::Skipped);
}

bool DocumentOwner::writeBeforeReplacing()
{
    if (!mayWriteOpenDocument())
        return true;
    if (m_doc->fModified)
        return writeChanges(true);
    // An unchanged document loses nothing when its write fails: the switch goes on, and no
    // box stops the reader on the way.
    writeChanges(false);
    return true;
}

bool DocumentOwner::switchDocument(DocumentRoad road, const QString &basePath, const QString &topicID)
{
    const HostQueryAnswers::Road switching(m_hostAnswers);
    // Every road passes here before it looks at, reads, creates or writes the file.
    if (refuseUnstorable(basePath + kExtension))
        return false;
    // A name that is only the extension, or none, would make a hidden file of the folder's.
    if (ViewConst::ExtractFileName(basePath).isEmpty()) {
        m_host.reportUnstorable(basePath + kExtension);
        return false;
    }
    const bool replaces = !isOpen(basePath);
    if (replaces && !mayCreate(road) && !ViewConst::FileExists(basePath + kExtension)) {
        m_host.reportMissing(basePath + kExtension);
        return false;
    }
    if (replaces)
        m_host.storeEditedTopic();
    const RoadWrites writes = writesOn(road);
    // A document whose write failed stays open: replacing it would lose the changes.
    if ((writes == RoadWrites::Always || (writes == RoadWrites::WhenModified && m_doc->fModified)) &&
        !writeBeforeReplacing())
        return false;
    OpenHelpFile(basePath, topicID);
    return true;
}

void DocumentOwner::readOpenDocument()
{
    m_doc->InitHelpFile(m_documentHost);
    if (!ViewConst::FileExists(m_doc->fHelpFileName))
        m_doc->WriteHelpFile(m_documentHost);
    m_doc->ReadHelpFile(m_documentHost);
    // The changes belonged to the document before; the one just read has none.
    m_doc->fModified = false;
}

void DocumentOwner::OpenHelpFile(const QString &basePath, const QString &topicID)
{
    const bool reads = !isOpen(basePath);
    if (reads && refuseUnstorable(basePath + kExtension))
        return;
    if (reads) {
        m_doc->fHelpFileName = basePath + kExtension;
        m_host.showDocumentReading(basePath);
        readOpenDocument();
    }
    m_host.showOpenedDocument(topicID, reads);
    // Once shown: the window's splits and the parameter file's switches are the document's
    // as read too.
    if (reads)
        m_doc->noteStored(m_documentHost);
}

bool DocumentOwner::createDocument(const QString &path)
{
    const HostQueryAnswers::Road switching(m_hostAnswers);
    if (ViewConst::FileExists(path))
        ViewConst::DeleteFile(path);
    // On the open document's own name too, a new empty document is made, not the old one kept.
    const QString base = basePathOf(path);
    if (isOpen(base))
        m_doc->fHelpFileName.clear();
    m_doc->fModified = false; // written before the file was chosen, or not to be written
    return switchDocument(DocumentRoad::New, base, QString());
}

bool DocumentOwner::reopen()
{
    const HostQueryAnswers::Road switching(m_hostAnswers);
    const QString base = basePathOf(m_doc->fHelpFileName);
    if (base.isEmpty())
        return false;
    if (!ViewConst::FileExists(m_doc->fHelpFileName)) {
        m_host.reportMissing(m_doc->fHelpFileName);
        return false;
    }
    m_doc->fHelpFileName.clear();
    return switchDocument(DocumentRoad::Reopen, base, QString());
}

bool DocumentOwner::SaveAsFile()
{
    const QString path = m_host.chooseDocumentFile();
    if (path.isEmpty())
        return false;
    const QString previous = m_doc->fHelpFileName;
    m_doc->fHelpFileName = path;
    // A write that fails leaves the document where it was: its name, title and label.
    if (!m_doc->WriteHelpFile(m_documentHost)) {
        m_doc->fHelpFileName = previous;
        return false;
    }
    m_host.showDocumentSavedAs(path);
    return true;
}

bool DocumentOwner::saveBeforeQuitting()
{
    m_host.storeEditedTopic();
    if (!m_doc->fModified || m_doc->fReadOnly)
        return true;
    // The file that could not be read is refused without a word of its own: the box below
    // says it cannot be written and offers Save As. Any other file, a Save As target among
    // them, is written as usual.
    const auto write = [this] {
        return writeChanges(!m_doc->isUnreadFile(m_doc->fHelpFileName));
    };
    bool written = write();
    while (!written) {
        switch (m_host.askCannotSave(m_doc->fHelpFileName)) {
        case DocumentOwnerHost::CannotSaveAnswer::Retry:
            written = write();
            break;
        case DocumentOwnerHost::CannotSaveAnswer::SaveAs:
            written = SaveAsFile();
            break;
        case DocumentOwnerHost::CannotSaveAnswer::Quit:
            return false;
        }
    }
    return true;
}
