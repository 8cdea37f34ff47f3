#include "app/veltorine_form.h"

#include "app/document_fonts.h"
#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/tree_view.h"

namespace {

// What the Index page shows when no topic is chosen, unless the document has its own
// caption for the search label.
QString indexInstructions()
{
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("%H[To quickly locate a keyword, start typing") + cr + QStringLiteral("its name in the Search field.") + cr + cr
        + QStringLiteral("Click on the arrow to the left of a keyword") + cr + QStringLiteral("to expose a list of related topics.") + cr
        + cr + QStringLiteral("Now click any topic title to view it.]") + cr;
}

bool hasCustomSearchCaption(const HelpDocument &doc)
{
    const QStringList captions = doc.fCustomTitles.split(QStringLiteral("$|~"));
    return captions.size() > 2 && !captions[2].isEmpty();
}

} // namespace

void VeltorineForm::ShowContentsTopic(const QString &title, bool forContents)
{
    const auto show = [&](const QString &label, const QString &body) {
        if (forContents)
            m_contents->showTopic(label, body);
        else
            m_index->showTopic(label, body);
    };
    const QString shown = forContents ? m_contents->shownTitle() : m_index->shownTitle();
    const bool isNew = !platform::equalsIgnoringCase(shown, title);

    if (title.isEmpty()) {
        show(QString(), !forContents && !hasCustomSearchCaption(*m_doc) ? indexInstructions() : QString());
    } else if (isNew) {
        const std::int32_t count = std::clamp(m_doc->fTopicCount, 0, HelpDocument::MaxTopics);
        for (std::int32_t i = 1; i <= count; ++i) {
            platform::yield();
            // The running platform's conditions: what the reader sees on this machine.
            if (!platform::equalsIgnoringCase(m_doc->fTopicTitle[i], title) || !ConditionState(*m_doc, i))
                continue;
            show(AmpersandAdd(m_doc->fTopicTitle[i]), m_doc->fTopicBody[i].text());
            if (forContents) {
                AddTopicToHistory(fContentsHistory, title, QString());
            } else if (const std::optional<QString> keyword = m_index->keywordRowFor(title)) {
                AddTopicToHistory(fIndexHistory, title, *keyword);
            }
            break;
        }
    }
    SetBtnState();
}

void VeltorineForm::GotoTopicID(const QString &topicID)
{
    const QString wanted = topicID.toUpper();
    const std::int32_t count = std::clamp(m_doc->fTopicCount, 0, HelpDocument::MaxTopics);
    for (std::int32_t t = 1; t <= count; ++t) {
        platform::yield();
        if (m_doc->fTopicID[t].toUpper() != wanted)
            continue;
        if (PageControl.value() != 0)
            SetPageControl(0);
        m_contents->fContentsTreeView->SelectByTitle(m_doc->fTopicTitle[t]);
        return;
    }
}

void VeltorineForm::EmptyContentsTopic() { m_contents->showTopic(QString(), QString()); }

void VeltorineForm::RebuildTree(TTreeView &tree)
{
    const bool enable = fEnableChangeTopic;
    fEnableChangeTopic = false;
    // A rebuild may select and show a topic again; that is not a step of the reader's.
    const bool contents = &tree == m_contents->fContentsTreeView.get();
    const bool recording = fContentsHistory.fEnabled;
    if (contents)
        fContentsHistory.fEnabled = false;
    tree.RebuildTree();
    if (contents)
        fContentsHistory.fEnabled = recording;
    tree.ForceRedraw();
    fEnableChangeTopic = enable;
}

void VeltorineForm::setChangeTopicEnabled(bool enabled) { fEnableChangeTopic = enabled; }
