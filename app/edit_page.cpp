#include "app/veltorine_form.h"

#include "document/help_document.h"

// The outline found no row for the title: the editor shows no topic.
void VeltorineForm::EmptyTopicEditor()
{
    FillingEditor filling(*this);
    for (platform::EditField *field : {&NameEdit, &BodyMemo, &KeywordMemo, &ConditionEdit, &IDEdit})
        field->setText(QString());
    emptyLinkGrid();
}

// The writer's request to store the edited topic first.
void VeltorineForm::SaveTopic(HelpDocument &) { SaveTopic(); }
