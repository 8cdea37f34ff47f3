// The main window's roads to another document or topic, its commands on the open document
// and the re-reading of the document's parameter file.
#include "app/veltorine_form.h"

#include "actions/parameters.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "view/tree_view.h"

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
    // The road begins with the topic shown forgotten: hosts see none of it until it ends.
    const HostQueryAnswers::Road road(m_owner->hostAnswers());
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

void VeltorineForm::NewFileBtnClick()
{
    if (doc().fModified && !m_owner->writeBeforeReplacing())
        return;
    const QString path = m_ownerHost.chooseDocumentFile();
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

bool VeltorineForm::SaveAsFile() { return m_owner->SaveAsFile(); }

bool VeltorineForm::saveBeforeQuitting() { return m_owner->saveBeforeQuitting(); }

void VeltorineForm::ReadParameterFile() { ::ReadParameterFile(*m_doc); }

// The parameter file was changed outside: conditionals it switches show or hide topics in
// the tree and the index at once.
void VeltorineForm::ForceReadParameterFile()
{
    ReadParameterFile();
    m_edit->SaveTopic();
    m_contents->fContentsTreeView->fSelected = 0;
    RebuildTree(*m_contents->fContentsTreeView);
    m_index->BuildKeywordTree();
    m_index->fRebuildIndex = false;
}
