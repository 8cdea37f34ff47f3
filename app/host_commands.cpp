// The host command language as the viewer carries it out: one command, one reply.
#include "app/veltorine_form.h"

#include "app/host_commands_parse.h"
#include "document/help_document.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/tree_view.h"

QString VeltorineForm::DoCommand(const QString &command)
{
    using Kind = HostCommand::Kind;
    const HostCommand parsed = ParseHostCommand(command);
    switch (parsed.kind) {
    case Kind::ShowWindow:
        show();
        platform::bringProgramToFront();
        return {};
    case Kind::HideWindow:
        hide();
        return {};
    case Kind::Quit:
        // As at any quit: the document and the preferences are written, then the program ends.
        FormClose();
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
        m_owner->switchDocument(DocumentRoad::HostFile, parsed.text, parsed.topicID);
        return {};
    case Kind::ReadParameterFile:
        ForceReadParameterFile();
        return {};
    case Kind::ShowTopic:
        GotoTopicID(parsed.topicID);
        return {};
    case Kind::GetFile:
        return m_doc->fHelpFileName;
    case Kind::GetTopic:
        return SelectedTopicID();
    case Kind::Invalid:
        break;
    }
    platform::messageBox(InvalidHostCommandMessage(command));
    return {};
}

QString VeltorineForm::selectedTopicTitle() const
{
    switch (PageControl.value()) {
    case 0:
        return m_contents->selectedTitle();
    case 1:
        return m_index->selectedTitle();
    default:
        return {};
    }
}

QString VeltorineForm::SelectedTopicID()
{
    const QString title = selectedTopicTitle();
    if (title.isEmpty())
        return {};
    const std::int32_t count = std::clamp(m_doc->fTopicCount, 0, HelpDocument::MaxTopics);
    for (std::int32_t i = 1; i <= count; ++i) {
        if (platform::equalsIgnoringCase(m_doc->fTopicTitle[i], title))
            return m_doc->fTopicID[i];
        platform::yield();
    }
    return {};
}
