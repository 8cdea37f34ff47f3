/*
 * Connects the main window's controls to its named handlers and forwards each handler to the
 * operation it stands for. bindCommands installs the callbacks; a button click then runs its
 * _Action method, while a palette click carries a tool number through _ToolClick to a switch. The
 * controls must exist before binding. bindCommandRows assigns the same callbacks, so if both run
 * on one form, the later call decides what a click does.
 */
#include "app/veltorine_form.h"

#include "document/help_document.h"

void VeltorineForm::bindCommands()
{
    ContentsBtn.onAction = [this] { ContentsBtn_Action(); };
    IndexBtn.onAction = [this] { IndexBtn_Action(); };
    EditBtn.onAction = [this] { EditBtn_Action(); };
    GeneralBtn.onAction = [this] { GeneralBtn_Action(); };
    SpeedBtnPalette.ToolClick = [this](std::int32_t tool) { SpeedBtnPalette_ToolClick(tool); };
    // This palette and the first four buttons below are looked up by name and used at once, so
    // they must already be in the window under exactly these names.
    find<TButtonPalette>(QStringLiteral("EditPalette"))->ToolClick = [this](std::int32_t tool) { EditPalette_ToolClick(tool); };

    struct Binding
    {
        // A reference, so that assigning onAction reaches the window's own button and not a copy.
        // It also limits the list to push buttons.
        platform::PushButton &button;
        void (VeltorineForm::*handler)();
    };
    for (const Binding &b : {
             Binding{*find<platform::PushButton>(QStringLiteral("NewBtn")), &VeltorineForm::NewBtn_Action},
             Binding{*find<platform::PushButton>(QStringLiteral("DeleteBtn")), &VeltorineForm::DeleteBtn_Action},
             Binding{*find<platform::PushButton>(QStringLiteral("MoveBtn")), &VeltorineForm::MoveBtn_Action},
             Binding{*find<platform::PushButton>(QStringLiteral("GroupBtn")), &VeltorineForm::GroupBtn_Action},
             Binding{NewFileBtn, &VeltorineForm::NewFileBtn_Action},
             Binding{OpenFileBtn, &VeltorineForm::OpenFileBtn_Action},
             Binding{ReopenBtn, &VeltorineForm::ReopenBtn_Action},
             Binding{ListBtn, &VeltorineForm::ListBtn_Action},
             Binding{ImagesBtn, &VeltorineForm::ImagesBtn_Action},
             Binding{ConditionalBtn, &VeltorineForm::ConditionalBtn_Action},
             Binding{DefaultsBtn, &VeltorineForm::DefaultsBtn_Action},
             Binding{BookBtn, &VeltorineForm::BookBtn_Action},
             Binding{SaveFileBtn, &VeltorineForm::SaveFileBtn_Action},
             Binding{SaveAsBtn, &VeltorineForm::SaveAsBtn_Action},
             Binding{DefaultIDBtn, &VeltorineForm::DefaultIDBtn_Action},
             Binding{ImportBtn, &VeltorineForm::ImportBtn_Action},
             Binding{ActionsBtn, &VeltorineForm::ActionsBtn_Action},
             Binding{TableBtn, &VeltorineForm::TableBtn_Action},
             Binding{VerifyBtn, &VeltorineForm::VerifyBtn_Action},
             Binding{GuidesBtn, &VeltorineForm::GuidesBtn_Action},
         }) {
        // Copied out because `b` refers to an element of a temporary list that is gone after the
        // loop, while the callback runs much later.
        const auto handler = b.handler;
        b.button.onAction = [this, handler] { (this->*handler)(); };
    }
}

void VeltorineForm::SpeedBtnPalette_ToolClick(std::int32_t tool) { DoSpeedBtn(tool); }

void VeltorineForm::EditPalette_ToolClick(std::int32_t tool) { DoEditBtn(tool); }

// The numbers are those of the SpeedBtnPalette rows in the command table and the ones SetBtnState
// enables and disables, so a renumbering must be made in all three places. For example, tool 6 is
// Print here, in its row and in SetBtnState.
void VeltorineForm::DoSpeedBtn(std::int32_t tool)
{
    switch (tool) {
    case 1:
        BackBtnClick();
        break;
    case 2:
        ForwardBtnClick();
        break;
    case 3:
        FindTopicBtnClick();
        break;
    case 4:
        FontBtnClick();
        break;
    case 5:
        OpenFileBtnClick();
        break;
    case 6:
        PrintBtnClick();
        break;
    case 7:
        DoAboutDlg();
        break;
    // A number outside 1 to 7 is ignored.
    default:
        break;
    }
}

// Edit tools have their own numbering: 3 moves a topic down here but means Find on the control
// bar, so the two switches cannot be merged by number.
void VeltorineForm::DoEditBtn(std::int32_t tool)
{
    switch (tool) {
    case 1:
        LeftBtnClick();
        break;
    case 2:
        RightBtnClick();
        break;
    case 3:
        DownBtnClick();
        break;
    case 4:
        UpBtnClick();
        break;
    case 5:
        FindBtnClick();
        break;
    default:
        break;
    }
}

// The names from here on match the handler column of the command table, where commandRow looks
// them up; a renamed handler needs its row changed too.
void VeltorineForm::NewBtn_Action() { NewBtnClick(); }
void VeltorineForm::DeleteBtn_Action() { DeleteBtnClick(); }
void VeltorineForm::MoveBtn_Action() { MoveBtnClick(); }
void VeltorineForm::GroupBtn_Action() { GroupBtnClick(); }
void VeltorineForm::NewFileBtn_Action() { NewFileBtnClick(); }
void VeltorineForm::OpenFileBtn_Action() { OpenFileBtnClick(); }
void VeltorineForm::ReopenBtn_Action() { ReopenBtnClick(); }
void VeltorineForm::ListBtn_Action() { ListBtnClick(); }
void VeltorineForm::ImagesBtn_Action() { ImagesBtnClick(); }
void VeltorineForm::ConditionalBtn_Action() { DefineConditionals(); }
void VeltorineForm::DefaultsBtn_Action() { DoDefaults(); }
void VeltorineForm::BookBtn_Action() { DoBook(); }
// A document that is read-only or failed to read is never written over its file.
void VeltorineForm::SaveFileBtn_Action() { m_owner->writeOpenDocument(); }
void VeltorineForm::SaveAsBtn_Action() { SaveAsFile(); }
void VeltorineForm::DefaultIDBtn_Action() { DefaultIDBtnClick(); }
void VeltorineForm::ImportBtn_Action() { ImportBtnClick(); }

// The list answers with the action chosen; the button only lets the author edit them.
void VeltorineForm::ActionsBtn_Action()
{
    QString chosen;
    DoActionListDlg(chosen);
}

void VeltorineForm::TableBtn_Action()
{
    // Only the editing done in the dialog matters; the chosen table is discarded, as the action is
    // above.
    QString chosen;
    DoTableListDlg(chosen);
}

void VeltorineForm::VerifyBtn_Action() { VerifyBtnClick(); }
