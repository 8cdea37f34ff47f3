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

} // namespace

void VeltorineForm::storeEditedTopic() { SaveTopic(); }

void VeltorineForm::reportMissing(const QString &path) { reportMissingDocument(path); }

void VeltorineForm::reportUnstorable(const QString &path) { reportUnstorablePath(path); }

void VeltorineForm::showDocumentReading(const QString &path)
{
    setTitle(ViewConst::ExtractFileName(path) + QStringLiteral(" Help"));
    setCursor(Cursor::Wait);
    m_general->setFileLabel(m_doc->fHelpFileName);
    m_contents->fContentsTreeView->fSelected = 0;
    m_edit->fTopicTreeView->fSelected = 0;
}

void VeltorineForm::showOpenedDocument(const QString &topicID, bool reads)
{
    if (reads) {
        ReadParameterFile();
        SetFontAndSize();
        PlaceWindow();
        // Nothing of the document before stays on view: its topics were drawn with its own
        // pictures, and a label naming one would keep a topic of that title from showing.
        EmptyContentsTopic();
        ShowContentsTopic(QString(), false);
        // The outline and the keyword list are built where they show; elsewhere when first
        // needed, so the first topic is drawn without waiting for them.
        m_edit->outlineChanged();
        RebuildTree(*m_contents->fContentsTreeView);
        m_index->keywordsChanged();
        LoadGlobalTopicLinks(*m_doc);
        m_general->ShowTopicCount();
        if (fFirstHelpFileOpened) {
            SetPageControl(0);
            fFirstHelpFileOpened = false;
        }
        m_edit->showEditState();
        setCursor(Cursor::Arrow);
    }
    GotoTopicID(topicID.isEmpty() ? QStringLiteral("Contents") : topicID);
    if (reads && m_contents->fContentsTreeView->fSelected == 0)
        showFirstContentsTopic();
}

void VeltorineForm::showFirstContentsTopic()
{
    TTreeView &tree = *m_contents->fContentsTreeView;
    if (tree.fCount < 1 || tree.fList.size() < 2)
        return;
    const std::int32_t t = tree.fList[1];
    tree.SelectByTitle(m_doc->fTopicTitle[t]);
}

void VeltorineForm::OpenHelpAndOrGotoTopic(const QString &request) { openRequested(request, DocumentRoad::OpenAndGoto); }

void VeltorineForm::openHelpAsLink(const QString &request) { openRequested(request, DocumentRoad::OwnEvent); }

void VeltorineForm::openRequested(const QString &request, DocumentRoad road)
{
    const qsizetype slash = request.indexOf(u'/');
    QString file = slash < 0 ? request : request.left(slash);
    const QString topic = slash < 0 ? QString() : request.mid(slash + 1);
    if (file.compare(doc().fHelpFileName, Qt::CaseInsensitive) == 0) {
        if (topic.compare(QLatin1String("ReadParameterFile"), Qt::CaseInsensitive) == 0)
            ForceReadParameterFile();
        else
            GotoTopicID(topic);
        return;
    }
    if (!file.contains(u':'))
        file = ViewConst::ExtractFilePath(doc().fHelpFileName) + file;
    m_owner->switchDocument(road, DocumentOwner::basePathOf(file), topic);
}

void VeltorineForm::OpenFileBtnClick()
{
    const QString chosen = ViewConst::MySelectFile(ViewConst::ExtractFilePath(doc().fHelpFileName), QStringLiteral("veltorine"));
    if (chosen.isEmpty())
        return;
    m_navigation->ClearHistory(m_navigation->fContentsHistory);
    m_navigation->ClearHistory(m_navigation->fIndexHistory);
    fFirstHelpFileOpened = true;
    const std::int32_t page = PageControl.value();
    const QString base = DocumentOwner::basePathOf(chosen);
    if (!m_owner->isOpen(base))
        setTitle(QString());
    if (!m_owner->switchDocument(DocumentRoad::Open, base, QString()))
        fFirstHelpFileOpened = false;
    SetPageControl(page);
    m_general->ShowTopicCount();
}

QString VeltorineForm::chooseDocumentFile()
{
    const QString startFolder = GeneralLib::MyGetFolderItem(ViewConst::ExtractFilePath(doc().fHelpFileName)).posixPath();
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
    if (doc().fModified && !m_owner->writeBeforeReplacing())
        return;
    const QString path = chooseDocumentFile();
    if (path.isEmpty())
        return;
    setTitle(QString());
    m_owner->createDocument(path);
    SetPageControl(3);
    m_general->ShowTopicCount();
}

void VeltorineForm::ReopenBtnClick()
{
    if (m_owner->reopen())
        SetPageControl(3);
}
