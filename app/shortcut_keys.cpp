#include "app/veltorine_form.h"

#include "foundation/error_report.h"
#include "foundation/report_boxes.h"
#include "view/tree_view.h"

namespace {

constexpr char16_t kEnterKey = 3;
constexpr char16_t kForwardDeleteKey = 127;
constexpr std::int32_t kNoTopicSelected = 10015;

} // namespace

void VeltorineForm::bindShortcutKeys()
{
    onKeyDown = [this](const QString &key) { return Event_KeyDown(key); };
    for (platform::EditField *field : {&NameEdit, &BodyMemo, &KeywordMemo, &ConditionEdit, &IDEdit})
        field->onKeyDown = [this, field](const QString &key) { return ShortcutKeys(field, key); };
    // A click gives the outline the focus, so forward delete can tell it from the fields.
    TopicView.setTakesFocus(true);
}

bool VeltorineForm::Event_KeyDown(const QString &key) { return ShortcutKeys(nullptr, key); }

// Enter is the Edit page's New wherever its focus is, a text field included. Forward delete
// is its Delete only on the outline: in a field it deletes the character after the caret, as
// in every text field here. A field is read-only while no topic is selected; typing there
// says why.
bool VeltorineForm::ShortcutKeys(platform::EditField *field, const QString &key)
{
    const char16_t c = key.isEmpty() ? 0 : key.at(0).unicode();
    const std::int32_t page = PageControl.value();
    if (page == 2 && c == kEnterKey) {
        NewBtnClick();
        return true;
    }
    if (page == 2 && c == kForwardDeleteKey && !field && TopicView.hasFocus()) {
        DeleteBtnClick();
        return true;
    }
    if (page == 0) {
        if (m_contents->fContentsTreeView)
            m_contents->fContentsTreeView->MoveByArrow(key);
        return false;
    }
    if (field && field->isReadOnly()) {
        field->setText(QString());
        GeneralConst::gConflictType = kNoTopicSelected;
        GeneralLib::PoseInfoDialog();
    }
    return false;
}
