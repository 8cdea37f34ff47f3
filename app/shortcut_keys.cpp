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
}

bool VeltorineForm::Event_KeyDown(const QString &key) { return ShortcutKeys(nullptr, key); }

// Enter and forward delete are the Edit page's New and Delete wherever its focus is, a text
// field included. A field is read-only while no topic is selected; typing there says why.
bool VeltorineForm::ShortcutKeys(platform::EditField *field, const QString &key)
{
    const char16_t c = key.isEmpty() ? 0 : key.at(0).unicode();
    const std::int32_t page = PageControl.value();
    if (page == 2 && c == kEnterKey) {
        NewBtnClick();
        return true;
    }
    if (page == 2 && c == kForwardDeleteKey) {
        DeleteBtnClick();
        return true;
    }
    if (page == 0) {
        if (fContentsTreeView)
            fContentsTreeView->MoveByArrow(key);
        return false;
    }
    if (field && field->isReadOnly()) {
        field->setText(QString());
        GeneralConst::gConflictType = kNoTopicSelected;
        GeneralLib::PoseInfoDialog();
    }
    return false;
}
