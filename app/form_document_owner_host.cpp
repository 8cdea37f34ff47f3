#include "app/form_document_owner_host.h"

#include "app/document_path_reports.h"
#include "app/veltorine_form.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/message_modal.h"
#include "foundation/path_helpers.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "platform/file_dialogs.h"
#include "platform/folder_item.h"
#include "platform/modal.h"
#include "view/tree_view.h"

namespace {

const QString kExtension = QStringLiteral(".vtrn");

} // namespace

void FormDocumentOwnerHost::storeEditedTopic() { m_window.edit().SaveTopic(); }

void FormDocumentOwnerHost::reportMissing(const QString &path) { reportMissingDocument(path); }

void FormDocumentOwnerHost::reportUnstorable(const QString &path) { reportUnstorablePath(path); }

void FormDocumentOwnerHost::showDocumentReading(const QString &path)
{
    m_window.setTitle(ViewConst::ExtractFileName(path) + QStringLiteral(" Help"));
    m_window.setCursor(platform::Window::Cursor::Wait);
    m_window.general().setFileLabel(m_window.doc().fHelpFileName);
    m_window.contents().fContentsTreeView->fSelected = 0;
    m_window.edit().fTopicTreeView->fSelected = 0;
}

void FormDocumentOwnerHost::showOpenedDocument(const QString &topicID, bool reads)
{
    if (reads) {
        m_window.ReadParameterFile();
        m_window.SetFontAndSize();
        m_window.PlaceWindow();
        // Nothing of the document before stays on view: its topics were drawn with its own
        // pictures, and a label naming one would keep a topic of that title from showing.
        m_window.navigation().EmptyContentsTopic();
        m_window.navigation().ShowContentsTopic(QString(), false);
        // The outline and the keyword list are built where they show; elsewhere when first
        // needed, so the first topic is drawn without waiting for them.
        m_window.edit().outlineChanged();
        m_window.RebuildTree(*m_window.contents().fContentsTreeView);
        m_window.index().keywordsChanged();
        m_window.general().LoadGlobalTopicLinks(m_window.doc());
        m_window.general().ShowTopicCount();
        if (m_window.fFirstHelpFileOpened) {
            m_window.SetPageControl(0);
            m_window.fFirstHelpFileOpened = false;
        }
        m_window.edit().showEditState();
        m_window.setCursor(platform::Window::Cursor::Arrow);
    }
    m_window.GotoTopicID(topicID.isEmpty() ? QStringLiteral("Contents") : topicID);
    if (reads && m_window.contents().fContentsTreeView->fSelected == 0)
        showFirstContentsTopic();
}

void FormDocumentOwnerHost::showFirstContentsTopic()
{
    TTreeView &tree = *m_window.contents().fContentsTreeView;
    if (tree.fCount < 1 || tree.fList.size() < 2)
        return;
    const std::int32_t t = tree.fList[1];
    tree.SelectByTitle(m_window.doc().fTopicTitle[t]);
}

QString FormDocumentOwnerHost::chooseDocumentFile()
{
    const QString startFolder = GeneralLib::MyGetFolderItem(ViewConst::ExtractFilePath(m_window.doc().fHelpFileName)).posixPath();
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

void FormDocumentOwnerHost::showDocumentSavedAs(const QString &path)
{
    m_window.setTitle(ViewConst::ExtractFileName(ViewConst::ChangeFileExt(path, QString())) + QStringLiteral(" Help"));
    m_window.general().setFileLabel(path);
}

// The shared box: the changes cannot be written where they belong. Return retries, Escape
// quits. The file that could not be read is never written, so Retry is not offered for it.
DocumentOwnerHost::CannotSaveAnswer FormDocumentOwnerHost::askCannotSave(const QString &path)
{
    const bool retry = !m_window.doc().isUnreadFile(path);
    const std::shared_ptr<MessageModal> box = MessageModal::shared();
    const QString text = QStringLiteral("CANNOT SAVE.  ") + ViewConst::UserPath(path) +
                         QStringLiteral(" could not be written. Your changes are lost if you quit now.");
    box->setTitle(QStringLiteral("Error Message"));
    box->fIsInfoDialog = false;
    box->Canvas1.invalidate();
    ViewConst::MessageModalStartSize(*box, text);
    box->MessageText.setText(text);
    box->Btn1.setCaption(QStringLiteral("Retry"));
    box->Btn2.setCaption(QStringLiteral("Save As..."));
    box->Btn3.setCaption(QStringLiteral("Quit"));
    // The shared box keeps every button's marks from its last use: all are set anew.
    for (platform::PushButton *b : {&box->Btn1, &box->Btn2, &box->Btn3}) {
        b->setVisible(true);
        b->setDefault(false);
        b->setCancel(false);
    }
    box->Btn1.setVisible(retry);
    box->Btn1.setDefault(retry);
    box->Btn3.setCancel(true);
    box->setMenuBarVisible(true);
    box->fBtnName.clear();
    platform::runModal(*box);
    const QString pressed = box->fBtnName;
    ViewConst::MessageModalEndSize(*box, text);
    if (retry && pressed == box->Btn1.caption())
        return CannotSaveAnswer::Retry;
    if (pressed == box->Btn2.caption())
        return CannotSaveAnswer::SaveAs;
    return CannotSaveAnswer::Quit;
}
