#include "app/veltorine_form.h"

#include "app/document_fonts.h"
#include "document/help_document.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

namespace {

// The first topic of that title, ignoring letter case; 0 for none.
std::int32_t topicByTitle(const HelpDocument &doc, const QString &title)
{
    for (std::int32_t t = 1; t <= std::min(doc.fTopicCount, HelpDocument::MaxTopics); ++t) {
        if (doc.fTopicTitle[t].compare(title, Qt::CaseInsensitive) == 0)
            return t;
    }
    return 0;
}

} // namespace

// Shows the topic in the topic view of a viewing page; the page's history comes with the
// navigation work.
void VeltorineForm::ShowContentsTopic(const QString &title, bool forContents)
{
    const std::int32_t t = topicByTitle(*m_doc, title);
    TTopicView &view = forContents ? *fContentsTopicView : *fIndexTopicView;
    platform::StaticText &label = forContents ? ContentsTitleLabel : IndexTitleLabel;
    if (t == 0) {
        label.setText(QString());
        view.LoadTopic(QString());
        return;
    }
    label.setText(AmpersandAdd(m_doc->fTopicTitle[t]));
    view.LoadTopic(m_doc->fTopicBody[t].text());
}

// Selects the first topic with this ID in the contents tree, which shows it.
void VeltorineForm::GotoTopicID(const QString &topicID)
{
    for (std::int32_t t = 1; t <= std::min(m_doc->fTopicCount, HelpDocument::MaxTopics); ++t) {
        if (m_doc->fTopicID[t].compare(topicID, Qt::CaseInsensitive) == 0) {
            fContentsTreeView->SelectByTitle(m_doc->fTopicTitle[t]);
            return;
        }
    }
}

void VeltorineForm::EmptyContentsTopic()
{
    ContentsTitleLabel.setText(QString());
    fContentsTopicView->LoadTopic(QString());
}

void VeltorineForm::ClearHistory(THistoryRec &history)
{
    const bool forContents = history.fForContents;
    history = THistoryRec();
    history.fForContents = forContents;
    history.fEnabled = true;
}

void VeltorineForm::RebuildTree(TTreeView &tree)
{
    const bool enable = fEnableChangeTopic;
    fEnableChangeTopic = false;
    tree.RebuildTree();
    tree.ForceRedraw();
    fEnableChangeTopic = enable;
}
