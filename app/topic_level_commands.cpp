#include "app/veltorine_form.h"

#include "app/topic_levels.h"
#include "document/help_document.h"
#include "platform/yield.h"

// The edit palette's Left, Right, Down and Up: the edited topic is stored, the step is
// taken on the selected topic, and the outline is rebuilt with that topic still selected
// where it now stands. A step that does not apply changes nothing else.
void VeltorineForm::runLevelCommand(std::int32_t (*step)(HelpDocument &, std::int32_t))
{
    SaveTopic();
    // An exchange passes through the scratch slot: no event may store into the slots midway.
    const platform::NoYieldScope atomic;
    const std::int32_t now = step(*m_doc, SelectedTopicIndex());
    if (now != 0)
        selectOutlineTopic(now);
}

void VeltorineForm::LeftBtnClick() { runLevelCommand(&outdentTopic); }
void VeltorineForm::RightBtnClick() { runLevelCommand(&indentTopic); }
void VeltorineForm::DownBtnClick() { runLevelCommand(&moveTopicDown); }
void VeltorineForm::UpBtnClick() { runLevelCommand(&moveTopicUp); }
