#pragma once

#include "app/document_owner.h"

class VeltorineForm;

// The main window as the owner of the open document reaches it: what showed the document
// before goes, the document read is shown whole on the pages and the window placed as it
// says, and the boxes and the save dialog of its roads are put to the user. The owner is made
// before the window's pages, so the host reaches them through the window.
class FormDocumentOwnerHost : public DocumentOwnerHost
{
public:
    explicit FormDocumentOwnerHost(VeltorineForm &window) : m_window(window) {}
    FormDocumentOwnerHost(const FormDocumentOwnerHost &) = delete;
    FormDocumentOwnerHost &operator=(const FormDocumentOwnerHost &) = delete;

    void storeEditedTopic() override;
    void showDocumentReading(const QString &basePath) override;
    void showOpenedDocument(const QString &topicID, bool reads) override;
    QString chooseDocumentFile() override;
    void showDocumentSavedAs(const QString &path) override;
    void reportMissing(const QString &path) override;
    void reportUnstorable(const QString &path) override;
    CannotSaveAnswer askCannotSave(const QString &path) override;

private:
    // The topic of the contents tree's first row on the Contents page; none when it has no row.
    void showFirstContentsTopic();

    VeltorineForm &m_window;
};
