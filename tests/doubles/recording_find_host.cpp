/*
 * Plays the main window's part for the find code, with a real edit field that holds one topic body
 * at a time. Bringing up a topic loads the field, and saving stores it back under the remembered
 * slot.
 */
#include "tests/doubles/recording_find_host.h"

#include "document/help_document.h"

RecordingFindHost::RecordingFindHost(HelpDocument &doc)
    : m_doc(doc),
      m_window(std::make_unique<platform::Window>(platform::Window::Frame::Document, QStringLiteral("Edit"), 400, 300)),
      m_body(m_window->add<platform::EditField>(QStringLiteral("BodyMemo"), 0, 0, 400, 300, true))
{
}

void RecordingFindHost::showFoundTopic(std::int32_t slot)
{
    requests.push_back(QStringLiteral("showFoundTopic %1 %2")
                           .arg(slot)
                           .arg(page == ViewHost::Page::Contents ? QStringLiteral("Contents") : QStringLiteral("Index")));
}

void RecordingFindHost::saveEditedTopic()
{
    ++saves;
    // Slots run from 1 to fTopicCount; 0 means no topic is being edited, so the save is counted
    // but stores nothing.
    if (m_edited >= 1 && m_edited <= m_doc.fTopicCount)
        m_doc.fTopicBody[m_edited] = m_body.text();
}

void RecordingFindHost::bringUpTopic(std::int32_t t)
{
    ++broughtUp;
    requests.push_back(QStringLiteral("bringUpTopic %1").arg(t));
    // A slot out of range becomes 0 and empties the editor. The edited text is not stored first,
    // so a caller must save before moving on.
    m_edited = t >= 1 && t <= m_doc.fTopicCount ? t : 0;
    m_body.setText(m_edited != 0 ? m_doc.fTopicBody[m_edited].text() : QString());
    m_body.setSelStart(0);
    m_body.setSelLength(0);
}
