#pragma once

#include "app/document_owner.h"

#include <QString>
#include <QStringList>
#include <deque>

// The owner's window stand-in: each call is kept as a line ("store", "reading <base path>",
// "shown <topic ID> read|topic", "chose <path>", "saved as <path>", "missing <path>",
// "unstorable <path>", "cannot save <path>"); the save dialog and the cannot-save box take
// their answers from the queues (cancel and Quit when empty).
class RecordingDocumentOwnerHost : public DocumentOwnerHost
{
public:
    void storeEditedTopic() override { calls << QStringLiteral("store"); }
    void showDocumentReading(const QString &basePath) override { calls << QStringLiteral("reading ") + basePath; }
    void showOpenedDocument(const QString &topicID, bool reads) override
    {
        calls << QStringLiteral("shown ") + topicID + (reads ? QStringLiteral(" read") : QStringLiteral(" topic"));
    }
    QString chooseDocumentFile() override
    {
        const QString path = chosenFiles.empty() ? QString() : chosenFiles.front();
        if (!chosenFiles.empty())
            chosenFiles.pop_front();
        calls << QStringLiteral("chose ") + path;
        return path;
    }
    void showDocumentSavedAs(const QString &path) override { calls << QStringLiteral("saved as ") + path; }
    void reportMissing(const QString &path) override { calls << QStringLiteral("missing ") + path; }
    void reportUnstorable(const QString &path) override { calls << QStringLiteral("unstorable ") + path; }
    CannotSaveAnswer askCannotSave(const QString &path) override
    {
        calls << QStringLiteral("cannot save ") + path;
        const CannotSaveAnswer answer = cannotSaveAnswers.empty() ? CannotSaveAnswer::Quit : cannotSaveAnswers.front();
        if (!cannotSaveAnswers.empty())
            cannotSaveAnswers.pop_front();
        return answer;
    }

    QStringList calls;
    std::deque<QString> chosenFiles;
    std::deque<CannotSaveAnswer> cannotSaveAnswers;
};
