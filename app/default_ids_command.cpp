#include "app/veltorine_form.h"

#include "app/default_topic_id.h"
#include "document/help_document.h"
#include "foundation/questions.h"
#include "platform/yield.h"

void VeltorineForm::DefaultIDBtnClick()
{
    constexpr std::int32_t kCreateDefaultIDs = 10018;
    if (!ViewConst::YesNoDialog(kCreateDefaultIDs))
        return;
    // An ID just typed for the topic being edited is its ID: stored first, it is kept.
    SaveTopic();
    const std::int32_t edited = SelectedTopicIndex();
    for (std::int32_t t = 1; t <= std::min(m_doc->fTopicCount, HelpDocument::MaxTopics); ++t) {
        if (m_doc->fTopicID[t].isEmpty()) {
            const QString id = IDforTitle(m_doc->fTopicTitle[t]);
            if (t == edited)
                IDEdit.setText(id);
            else
                m_doc->fTopicID[t] = id;
        }
        platform::yield();
    }
}
