#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;

// How the action tag dialog reaches the action list of the main window. title and slot name
// the action to select on entry (slot 0: by title) and the one selected when the list
// closes; both stay when none is.
class ActionListOpener
{
public:
    virtual ~ActionListOpener() = default;
    virtual void openActionList(QString &title, std::int32_t &slot) = 0;
};

// The list without the main window: each visit is remembered as "title slot"; the list
// itself runs on the document, where a test's responder answers it.
class RecordingActionListOpener : public ActionListOpener
{
public:
    explicit RecordingActionListOpener(HelpDocument &doc) : m_doc(doc) {}
    void openActionList(QString &title, std::int32_t &slot) override;

    std::vector<QString> visits;

private:
    HelpDocument &m_doc;
};
