/*
 * Carries out one host command at a time. The text is parsed into a kind with its arguments, which
 * is then passed to the target for window and topic actions or to the document owner for files.
 * Only the two queries reply with text; they prefer an answer held by the owner's hostAnswers over
 * the current state.
 */
#include "app/host_commands.h"

#include "app/document_owner.h"
#include "document/help_document.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/text_compare.h"
#include "platform/window.h"
#include "platform/yield.h"

#include <algorithm>

HostCommands::HostCommands(HostCommandTarget &target, DocumentOwner &owner) : m_target(target), m_owner(owner)
{
    // The source captures this and works out the file and topic ID afresh at each call.
    m_owner.hostAnswers().setSource([this] { return HostQueryAnswers::Pair{m_owner.doc().fHelpFileName, SelectedTopicID()}; });
}

// The source is cleared because it would otherwise call into a destroyed object.
HostCommands::~HostCommands() { m_owner.hostAnswers().setSource({}); }

QString HostCommands::DoCommand(const QString &command)
{
    using Kind = HostCommand::Kind;
    const HostCommand parsed = ParseHostCommand(command);
    switch (parsed.kind) {
    case Kind::ShowWindow:
        m_target.window().show();
        platform::bringProgramToFront();
        return {};
    case Kind::HideWindow:
        m_target.window().hide();
        return {};
    case Kind::Quit:
        // As at any quit: the document and the preferences are written, then the program ends.
        m_target.closeAsUser();
        return {};
    case Kind::Title:
        setTitleFromHost(parsed.text);
        return {};
    case Kind::Top:
    case Kind::Left:
    case Kind::Width:
    case Kind::Height:
        placeWindowFromHost(parsed.kind, parsed.number);
        return {};
    case Kind::OpenFile:
        m_owner.switchDocument(DocumentRoad::HostFile, parsed.text, parsed.topicID);
        return {};
    case Kind::ReadParameterFile:
        m_target.ForceReadParameterFile();
        return {};
    case Kind::ShowTopic:
        m_target.GotoTopicID(parsed.topicID);
        return {};
    case Kind::GetFile:
        // A held answer wins over the live file name, and GetTopic below follows the same rule, so
        // both replies come from the same held pair.
        if (const auto &held = m_owner.hostAnswers().held())
            return held->file;
        return m_owner.doc().fHelpFileName;
    case Kind::GetTopic:
        if (const auto &held = m_owner.hostAnswers().held())
            return held->topicID;
        return SelectedTopicID();
    case Kind::Invalid:
        break;
    }
    // Every other kind has returned by now, so only a command the parser could not take arrives
    // here.
    platform::messageBox(InvalidHostCommandMessage(command));
    return {};
}

QString HostCommands::SelectedTopicID()
{
    // The page gives a title, not an index, so the ID has to be looked up by title.
    const QString title = m_target.selectedTopicTitle();
    if (title.isEmpty())
        return {};
    const HelpDocument &doc = m_owner.doc();
    // Clamping keeps the loop inside the topic table; a count of 0 or less skips it and gives an
    // empty ID.
    const std::int32_t count = std::clamp(doc.fTopicCount, 0, HelpDocument::MaxTopics);
    for (std::int32_t i = 1; i <= count; ++i) {
        // Case is ignored, and among equal titles the first in the outline supplies the ID.
        if (platform::equalsIgnoringCase(doc.fTopicTitle[i], title))
            return doc.fTopicID[i];
        platform::yield();
    }
    return {};
}
