#pragma once

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/window.h"
#include "tools/tool_common/tool_fields.h"

#include <QString>
#include <memory>

namespace platform {
class EditField;
class PopupMenu;
class PushButton;
class StaticText;
} // namespace platform

// The merge tool's one window: it names a main document, an included document and an output
// document, and the main topic after which the included topics go. A merge is a one-shot run:
// whatever its end, it closes the window, which ends the program, except where the output
// path alone is at fault (refused or not written): the window stays open for another path.
class Fusewick : public platform::Window
{
public:
    Fusewick();
    ~Fusewick() override;

    // Handlers (fusewick.cpp)
    void MainHelpFileEdit_TextChange();
    void SelectMainBtn_Action();
    void SelectIncludeBtn_Action();
    void SelectOutputBtn_Action();
    void CancelBtn_Action();
    void MergeBtn_Action();
    void Event_Close();

    // Refills the topic pop-up with the model's topic titles; the first is chosen.
    void BuildTopicPopup();
    // Reads the document at fHelpFileName into a fresh model. False when the file could not
    // be read as a help document.
    bool ReadHelpFile();

    // How a merge ended. Every end but Written has said why, and nothing was written.
    enum class MergeEnd {
        Written,
        Stopped,       // a document missing, unreadable or too large to merge
        OutputRefused, // the output path names an input, or the output could not be written
    };
    // The merge driver (fusewick_merge.cpp).
    MergeEnd MergeFiles();

    HelpDocument &document() { return *m_doc; }
    QString fHelpFileName;

    platform::StaticText &StaticText1;
    platform::EditField &MainHelpFileEdit;
    platform::PushButton &SelectMainBtn;
    platform::PushButton &SelectIncludeBtn;
    platform::EditField &IncludeHelpFileEdit;
    platform::StaticText &StaticText2;
    platform::StaticText &StaticText3;
    platform::PopupMenu &TopicPopup;
    platform::PushButton &SelectOutputBtn;
    platform::EditField &OutputHelpFileEdit;
    platform::StaticText &StaticText4;
    platform::PushButton &CancelBtn;
    platform::PushButton &MergeBtn;

private:
    // The readers and the writer give the event loop turns: while they run, the buttons and
    // the close box wait, so no second merge or pick replaces the model being merged.
    bool m_busy = false;
    EchoDocumentHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
    ToolCommon::ProposedPath m_outputProposal;
};
