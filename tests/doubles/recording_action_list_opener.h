#pragma once

#include "actions/action_list_opener.h"

#include <QString>
#include <cstdint>
#include <vector>

class HelpDocument;

// The action list without the main window: each visit is remembered as "title slot"; the list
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
