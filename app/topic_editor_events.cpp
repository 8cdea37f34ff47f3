#include "app/veltorine_form.h"

#include "foundation/text_helpers.h"
#include "platform/system_timing.h"
#include "view/tree_view.h"

namespace {

// The tag command that edits a tag of each kind InsideImageActionTableTag reports.
QString tagCommandFor(std::int32_t kind)
{
    switch (kind) {
    case 10:
        return QStringLiteral("IMAGE %$[image properties]");
    case 11:
        return QStringLiteral("ACTION %A[action text]");
    case 13:
        return QStringLiteral("List %L[list properties]");
    default:
        return QStringLiteral("TABLE %T[table text]");
    }
}

} // namespace

// The editor's events, and the link grid's two columns sharing its width.
void VeltorineForm::bindTopicEditor()
{
    StringGrid.setColumnWidths(QStringLiteral("50%,50%"));
    NameEdit.onTextChange = [this] { NameEdit_TextChange(); };
    NameEdit.onLostFocus = [this] { NameEdit_LostFocus(); };
    BodyMemo.onMouseDown = [this](int x, int y) { return BodyMemo_MouseDown(x, y); };
    BodyMemo.onGotFocus = [this] { BodyMemo_GotFocus(); };
    BodyMemo.onLostFocus = [this] { BodyMemo_LostFocus(); };
    BodyLabelCheckBox.onAction = [this] { BodyLabelCheckBox_Action(); };
    TagsBtn.onMouseDown = [this](int x, int y) { return TagsBtn_MouseDown(x, y); };
    TagPopup.onAction = [this](const QString &item) { TagPopup_Action(item); };
}

void VeltorineForm::NameEdit_TextChange()
{
    if (!m_fillingEditor)
        NameEditChange();
}

// A title left empty gets a free default one.
void VeltorineForm::NameEdit_LostFocus()
{
    if (fTopicTreeView->fSelected != 0 && NameEdit.text().isEmpty()) {
        {
            FillingEditor filling(*this);
            NameEdit.setText(GetUniqueTopicName());
        }
        NameEditChange();
    }
}

// The second press of a double click anywhere in the body, with the caret inside an image,
// action, table or list tag, opens that tag's editor; the click then goes on as usual.
bool VeltorineForm::BodyMemo_MouseDown(std::int32_t, std::int32_t)
{
    fBodyHasFocus = true;
    const std::int32_t now = platform::tickCount();
    const std::int32_t elapsed = platform::ticksBetween(fLastTickInBody, now);
    fLastTickInBody = now;
    if (elapsed < ViewConst::API_GetDblTime()) {
        std::int32_t kind = 0;
        if (InsideImageActionTableTag(kind))
            DoTagsCmd(tagCommandFor(kind));
    }
    return false;
}

void VeltorineForm::BodyMemo_GotFocus()
{
    fBodyHasFocus = true;
    SetEditState(fTopicTreeView->fSelected != 0);
}

void VeltorineForm::BodyMemo_LostFocus()
{
    fBodyHasFocus = false;
    SetEditState(fTopicTreeView->fSelected != 0);
}

void VeltorineForm::BodyLabelCheckBox_Action() { FormResize(); }
