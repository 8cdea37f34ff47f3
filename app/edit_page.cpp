#include "app/veltorine_form.h"

#include "document/help_document.h"

// The topic editor arrives with the authoring work. Until then the Edit page's fields show
// nothing to edit and nothing is stored back, so no topic can be changed through them.
void VeltorineForm::SaveTopic() {}

void VeltorineForm::LoadTopic() {}

void VeltorineForm::SetEditState(bool editable)
{
    for (platform::EditField *field : {&NameEdit, &BodyMemo, &KeywordMemo, &ConditionEdit, &IDEdit})
        field->setReadOnly(!editable);
}

void VeltorineForm::EmptyTopicEditor()
{
    for (platform::EditField *field : {&NameEdit, &BodyMemo, &KeywordMemo, &ConditionEdit, &IDEdit})
        field->setText(QString());
}

// The writer's request to store the edited topic first.
void VeltorineForm::SaveTopic(HelpDocument &) { SaveTopic(); }
