#include "app/veltorine_form.h"

#include "app/document_path_reports.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/file_dialogs.h"
#include "platform/folder_item.h"
#include "view/tree_view.h"

namespace {

const QString kExtension = QStringLiteral(".vtrn");

// Whether a road writes the open document before it replaces it: always, only when it was
// changed, or not at all (the road wrote it already, or re-reads it).
enum class Writes { Always, WhenModified, Never };

Writes writesOn(DocumentRoad road)
{
    switch (road) {
    case DocumentRoad::Open:
    case DocumentRoad::New:
    case DocumentRoad::HostFile:
    case DocumentRoad::ControlFile:
        return Writes::WhenModified;
    case DocumentRoad::History:
    case DocumentRoad::ActionTopic:
    case DocumentRoad::OpenAndGoto:
    case DocumentRoad::OwnEvent: // as a link writes it before asking
        return Writes::Always;
    case DocumentRoad::StartUp:
    case DocumentRoad::Reopen:
    case DocumentRoad::Link: // the link wrote it before asking
        return Writes::Never;
    }
    return Writes::Never;
}

// A document's own text (a link, an action, a history entry, an event it has the program
// send itself) must not choose where files are created: only the user and the host may.
bool mayCreate(DocumentRoad road)
{
    switch (road) {
    case DocumentRoad::StartUp:
    case DocumentRoad::New:
    case DocumentRoad::HostFile:
    case DocumentRoad::ControlFile:
    case DocumentRoad::OpenAndGoto:
        return true;
    default:
        return false;
    }
}

QString basePathOf(const QString &fileName) { return ViewConst::ChangeFileExt(fileName, QString()); }

bool sameDocument(const QString &basePath, const QString &openFileName)
{
    return !openFileName.isEmpty() && basePath.compare(basePathOf(openFileName), Qt::CaseInsensitive) == 0;
}

} // namespace

bool VeltorineForm::mayWriteOpenDocument() const
{
    // A read-only document is never written back. One whose file could not be read is
    // refused by the writer, with its message, only over that file.
    return !m_doc->fReadOnly && !m_doc->fHelpFileName.isEmpty();
}

bool VeltorineForm::writeOpenDocument()
{
    return mayWriteOpenDocument() && m_doc->WriteHelpFile(*this);
}

bool VeltorineForm::writeBeforeReplacing()
{
    if (!mayWriteOpenDocument())
        return true;
    if (m_doc->fModified)
        return m_doc->WriteHelpFile(*this);
    // An unchanged document loses nothing when its write fails: the switch goes on, and no
    // box stops the reader on the way.
    m_doc->WriteHelpFile(*this, HelpDocument::FileForm::Viewer, HelpDocument::Failure::Silent);
    return true;
}

void VeltorineForm::showNotFound(const QString &path) { reportMissingDocument(path); }

bool VeltorineForm::switchDocument(DocumentRoad road, const QString &basePath, const QString &topicID)
{
    // Every road passes here before it looks at, reads, creates or writes the file.
    if (refuseUnstorablePath(basePath + kExtension))
        return false;
    const bool replaces = !sameDocument(basePath, m_doc->fHelpFileName);
    if (replaces && !mayCreate(road) && !ViewConst::FileExists(basePath + kExtension)) {
        showNotFound(basePath + kExtension);
        return false;
    }
    if (replaces)
        SaveTopic();
    const Writes writes = writesOn(road);
    // A document whose write failed stays open: replacing it would lose the changes.
    if ((writes == Writes::Always || (writes == Writes::WhenModified && m_doc->fModified)) && !writeBeforeReplacing())
        return false;
    OpenHelpFile(basePath, topicID);
    return true;
}

void VeltorineForm::readOpenDocument()
{
    m_doc->InitHelpFile(*this);
    if (!ViewConst::FileExists(m_doc->fHelpFileName))
        m_doc->WriteHelpFile(*this);
    m_doc->ReadHelpFile(*this);
    // The changes belonged to the document before; the one just read has none.
    m_doc->fModified = false;
}

void VeltorineForm::OpenHelpFile(const QString &path, const QString &topicID)
{
    const bool reads = !sameDocument(path, m_doc->fHelpFileName);
    if (reads && refuseUnstorablePath(path + kExtension))
        return;
    if (reads) {
        setTitle(ViewConst::ExtractFileName(path) + QStringLiteral(" Help"));
        setCursor(Cursor::Wait);
        m_doc->fHelpFileName = path + kExtension;
        m_general->setFileLabel(m_doc->fHelpFileName);
        fContentsTreeView->fSelected = 0;
        fTopicTreeView->fSelected = 0;
        readOpenDocument();
        ReadParameterFile();
        SetFontAndSize();
        PlaceWindow();
        // Nothing of the document before stays on view: its topics were drawn with its own
        // pictures, and a label naming one would keep a topic of that title from showing.
        EmptyContentsTopic();
        ShowContentsTopic(QString(), false);
        RebuildTree(*fTopicTreeView);
        RebuildTree(*fContentsTreeView);
        if (PageControl.value() == 1) {
            if (m_doc->fPreCompiledIndexMacOSX && !m_doc->fIndexMacOSX.isEmpty())
                PreCompiledKeywordTree();
            else
                BuildKeywordTree();
            fRebuildIndex = false;
        } else {
            fRebuildIndex = true;
        }
        LoadGlobalTopicLinks(*m_doc);
        m_general->ShowTopicCount();
        if (fFirstHelpFileOpened) {
            SetPageControl(0);
            fFirstHelpFileOpened = false;
        }
        SetEditState(fTopicTreeView->fSelected != 0);
        setCursor(Cursor::Arrow);
    }
    GotoTopicID(topicID.isEmpty() ? QStringLiteral("Contents") : topicID);
    if (reads && fContentsTreeView->fSelected == 0)
        showFirstContentsTopic();
}

void VeltorineForm::showFirstContentsTopic()
{
    if (fContentsTreeView->fCount < 1 || fContentsTreeView->fList.size() < 2)
        return;
    const std::int32_t t = fContentsTreeView->fList[1];
    fContentsTreeView->SelectByTitle(m_doc->fTopicTitle[t]);
}

void VeltorineForm::OpenHelpAndOrGotoTopic(const QString &request) { openRequested(request, DocumentRoad::OpenAndGoto); }

void VeltorineForm::openHelpAsLink(const QString &request) { openRequested(request, DocumentRoad::OwnEvent); }

void VeltorineForm::openRequested(const QString &request, DocumentRoad road)
{
    const qsizetype slash = request.indexOf(u'/');
    QString file = slash < 0 ? request : request.left(slash);
    const QString topic = slash < 0 ? QString() : request.mid(slash + 1);
    if (file.compare(m_doc->fHelpFileName, Qt::CaseInsensitive) == 0) {
        if (topic.compare(QLatin1String("ReadParameterFile"), Qt::CaseInsensitive) == 0)
            ForceReadParameterFile();
        else
            GotoTopicID(topic);
        return;
    }
    if (!file.contains(u':'))
        file = ViewConst::ExtractFilePath(m_doc->fHelpFileName) + file;
    switchDocument(road, basePathOf(file), topic);
}

void VeltorineForm::OpenFileBtnClick()
{
    const QString chosen = ViewConst::MySelectFile(ViewConst::ExtractFilePath(m_doc->fHelpFileName), QStringLiteral("veltorine"));
    if (chosen.isEmpty())
        return;
    ClearHistory(fContentsHistory);
    ClearHistory(fIndexHistory);
    fFirstHelpFileOpened = true;
    const std::int32_t page = PageControl.value();
    const QString base = basePathOf(chosen);
    if (!sameDocument(base, m_doc->fHelpFileName))
        setTitle(QString());
    if (!switchDocument(DocumentRoad::Open, base, QString()))
        fFirstHelpFileOpened = false;
    SetPageControl(page);
    m_general->ShowTopicCount();
}

QString VeltorineForm::chooseDocumentFile()
{
    const QString startFolder = GeneralLib::MyGetFolderItem(ViewConst::ExtractFilePath(m_doc->fHelpFileName)).posixPath();
    const QString posix = platform::chooseSaveFile(QStringLiteral("Save As"), startFolder, QStringLiteral("Untitled.vtrn"));
    if (posix.isEmpty())
        return {};
    const QString chosen = ViewConst::MyAbsolutePath(platform::FolderItem::fromPosixPath(posix));
    const QString path = ViewConst::ChangeFileExt(chosen, kExtension);
    // The save dialog asked about the name typed; a file the new extension reaches is
    // another one, and is not replaced without asking.
    if (ViewConst::FileExists(path) && ViewConst::ExtractFileExt(chosen).compare(kExtension, Qt::CaseInsensitive) != 0) {
        GeneralConst::gErrorString =
            QStringLiteral("Replace existing file, ") + ViewConst::ExtractFileName(path) + QStringLiteral("?");
        if (!ViewConst::YesNoDialog(-1))
            return {};
    }
    return path;
}

void VeltorineForm::NewFileBtnClick()
{
    if (m_doc->fModified && !writeBeforeReplacing())
        return;
    const QString path = chooseDocumentFile();
    if (path.isEmpty())
        return;
    if (ViewConst::FileExists(path))
        ViewConst::DeleteFile(path);
    setTitle(QString());
    // On the open document's own name too, a new empty document is made, not the old one kept.
    if (sameDocument(basePathOf(path), m_doc->fHelpFileName))
        m_doc->fHelpFileName.clear();
    m_doc->fModified = false; // written above, or not to be written
    switchDocument(DocumentRoad::New, basePathOf(path), QString());
    SetPageControl(3);
    m_general->ShowTopicCount();
}

void VeltorineForm::ReopenBtnClick()
{
    const QString base = basePathOf(m_doc->fHelpFileName);
    if (base.isEmpty())
        return;
    if (!ViewConst::FileExists(m_doc->fHelpFileName)) {
        showNotFound(m_doc->fHelpFileName);
        return;
    }
    m_doc->fHelpFileName.clear();
    switchDocument(DocumentRoad::Reopen, base, QString());
    SetPageControl(3);
}
