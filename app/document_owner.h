#pragma once

#include "app/host_query_answers.h"

#include <QString>
#include <memory>

class DocumentHost;
class HelpDocument;

// The roads by which another document replaces the open one. They differ in whether the
// open document is written first and whether a missing document may be created.
enum class DocumentRoad {
    StartUp,     // the first document, created when missing
    Open,        // the Open button or tool
    New,         // the New button: always a new file
    Reopen,      // the open document read again
    History,     // a back or forward step into another document
    Link,        // a link of a topic to another document
    ActionTopic, // an action of kind Topic naming another document
    HostFile,    // the host command naming a document and topic
    ControlFile, // the control file's document/topic line
    OpenAndGoto, // the open-document and topic-request events
    OwnEvent,    // those events sent by the program itself (a document's Event action)
};

// Whether a road writes the open document before it replaces it: always, only when it was
// changed, or not at all (the road wrote it already, or re-reads it).
enum class RoadWrites { Always, WhenModified, Never };

RoadWrites writesOn(DocumentRoad road);
// Whether a missing document named on the road is created rather than reported.
bool mayCreate(DocumentRoad road);

// What the owner of the open document needs of the window that shows it.
class DocumentOwnerHost
{
public:
    enum class CannotSaveAnswer { Retry, SaveAs, Quit };

    virtual ~DocumentOwnerHost() = default;

    // The topic being edited goes into the document before it is written or replaced.
    virtual void storeEditedTopic() = 0;
    // The document at basePath is about to be read: what showed the one before goes.
    virtual void showDocumentReading(const QString &basePath) = 0;
    // The document shown at the topic of that ID: all of it after a read (reads), else only
    // the topic.
    virtual void showOpenedDocument(const QString &topicID, bool reads) = 0;
    // The save dialog of New and Save As: the chosen path with the document extension;
    // empty when cancelled.
    virtual QString chooseDocumentFile() = 0;
    // The document is now the file at path, after Save As.
    virtual void showDocumentSavedAs(const QString &path) = 0;
    // The boxes that stop a road: no document at path; a path the file system cannot hold.
    virtual void reportMissing(const QString &path) = 0;
    virtual void reportUnstorable(const QString &path) = 0;
    // The changes cannot be written to path: what the user does about it before quitting.
    virtual CannotSaveAnswer askCannotSave(const QString &path) = 0;
};

// The open document: it holds it, opens, creates, reads and writes it, and decides by the
// road whether the document before is written and a missing one created. Showing it is the
// host's.
class DocumentOwner
{
public:
    DocumentOwner(DocumentOwnerHost &host, DocumentHost &documentHost);
    ~DocumentOwner();
    DocumentOwner(const DocumentOwner &) = delete;
    DocumentOwner &operator=(const DocumentOwner &) = delete;

    // The one document for the owner's life: a switch reads into it again.
    HelpDocument &doc() { return *m_doc; }
    const HelpDocument &doc() const { return *m_doc; }
    // What hosts are told of the document; held while a road switches or empties it.
    HostQueryAnswers &hostAnswers() { return m_hostAnswers; }

    // A document's file name without its extension: the name every road passes.
    static QString basePathOf(const QString &fileName);
    // Whether the file name has no name of its own before the extension ("Disk:Help:.vtrn",
    // "Disk:Help:"): no road opens or creates such a document.
    static bool namesNoDocument(const QString &fileName);
    // Whether basePath names the open document (case aside).
    bool isOpen(const QString &basePath) const;

    // Reads the document at basePath unless it is the open one, then shows the topic.
    void OpenHelpFile(const QString &basePath, const QString &topicID);
    // Replaces the open document by the one at basePath following the road's rule: the
    // edited topic stored, the open document written where the road writes it, a missing
    // document created only where the road may create it (else reported). False when
    // nothing changed.
    bool switchDocument(DocumentRoad road, const QString &basePath, const QString &topicID);
    // A new empty document at path (a file there is replaced), the open one having been
    // written first where it had to be.
    bool createDocument(const QString &path);
    // The open document read again from its file; false when it has none or the file is gone
    // (reported).
    bool reopen();

    // The open document written unless it is read-only (the file it failed to read from is
    // refused by the writer, with its message). False when it was not written.
    bool writeOpenDocument();
    bool mayWriteOpenDocument() const;
    // Writes the open document, when it may be written and was changed since its file was
    // read or written, before something replaces it; false when the write of a modified
    // document failed (reported), and the document must stay. A document not marked modified
    // has its failed write unreported, and it stops nothing.
    bool writeBeforeReplacing();
    // Asks for a new file and writes the document there. False when cancelled or not written;
    // the document then keeps its file.
    bool SaveAsFile();
    // The edited topic stored and a modified document written when changed since its file was
    // read or written; when it cannot be, the user retries, saves it elsewhere or quits
    // without it. True when the changes are kept.
    bool saveBeforeQuitting();

private:
    // Reads the document at fHelpFileName (created first when missing) into the model.
    void readOpenDocument();
    // The box refusing a path that cannot name a file as it stands; true when refused.
    bool refuseUnstorable(const QString &path);
    // The one decision of every road that leaves the document, and of quitting: it is written
    // only when changed since its file was last read or written. Nothing else the file now
    // holds, another program's change to it among them, is written over for nothing; a file
    // that failed to read is not even refused then. A failure is reported or silent.
    bool writeChanges(bool reported);

    DocumentOwnerHost &m_host;
    DocumentHost &m_documentHost;
    std::unique_ptr<HelpDocument> m_doc;
    HostQueryAnswers m_hostAnswers;
};
