#include "app/veltorine_form.h"

#include "app/document_fonts.h"
#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

namespace {

const QString kTitleSeparator = QStringLiteral("<|>");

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

bool titleListHolds(const QString &titles, const QString &title)
{
    for (const QStringView field : QStringView(titles).split(kTitleSeparator)) {
        platform::yield();
        if (platform::equalsIgnoringCase(field, QStringView(title)))
            return true;
    }
    return false;
}

// The keyword row a topic shown on the Index page belongs to: the nearest keyword row at or
// above the selection, or with no selection the last keyword row listing the title; -1 for
// none.
int keywordRowFor(const platform::ListBox &list, const QString &title)
{
    int row = list.listIndex();
    if (row >= 0) {
        while (row >= 0 && list.cell(row, 1).isEmpty()) {
            --row;
            platform::yield();
        }
        return row;
    }
    int found = -1;
    for (int r = 0; r < list.listCount(); ++r) {
        platform::yield();
        if (titleListHolds(list.cell(r, 1), title))
            found = r;
    }
    return found;
}

} // namespace

void VeltorineForm::ShowContentsTopic(const QString &title, bool forContents)
{
    platform::StaticText &label = forContents ? ContentsTitleLabel : IndexTitleLabel;
    TTopicView &view = forContents ? *fContentsTopicView : *fIndexTopicView;
    const bool isNew = !platform::equalsIgnoringCase(AmpersandOut(label.text()), title);

    if (title.isEmpty()) {
        label.setText(QString());
        view.LoadTopic(!forContents && !hasCustomSearchCaption(*m_doc) ? indexInstructions() : QString());
    } else if (isNew) {
        const std::int32_t count = std::clamp(m_doc->fTopicCount, 0, HelpDocument::MaxTopics);
        for (std::int32_t i = 1; i <= count; ++i) {
            platform::yield();
            // The running platform's conditions: what the reader sees on this machine.
            if (!platform::equalsIgnoringCase(m_doc->fTopicTitle[i], title) || !ConditionState(*m_doc, i))
                continue;
            label.setText(AmpersandAdd(m_doc->fTopicTitle[i]));
            view.LoadTopic(m_doc->fTopicBody[i].text());
            if (forContents) {
                AddTopicToHistory(fContentsHistory, title, QString());
            } else if (const int row = keywordRowFor(IndexTreeView, title); row >= 0) {
                AddTopicToHistory(fIndexHistory, title, IndexTreeView.list(row));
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
        fContentsTreeView->SelectByTitle(m_doc->fTopicTitle[t]);
        return;
    }
}

void VeltorineForm::EmptyContentsTopic()
{
    ContentsTitleLabel.setText(QString());
    fContentsTopicView->LoadTopic(QString());
}
