// The main window's entry points to the authoring windows of actions.
#include "app/veltorine_form.h"

#include "actions/action_defn_dlg.h"
#include "actions/action_list_dlg.h"
#include "actions/parameter_file_dlg.h"

void VeltorineForm::DoActionListDlg(QString &actionName)
{
    // The slot starts at zero and is discarded on return, so the chosen name is all the caller
    // gets.
    std::int32_t slot = 0;
    openActionList(actionName, slot);
}

void VeltorineForm::openActionList(QString &title, std::int32_t &slot) { RunActionList(doc(), title, slot); }

bool VeltorineForm::DoActionReference(QString &content) { return RunActionReference(doc(), *this, content); }

bool VeltorineForm::EditParameterFile(QString &parameterFileName)
{
    // The leading :: is needed: inside the class the plain name finds this one-parameter method
    // and hides the free function.
    return ::EditParameterFile(doc(), parameterFileName);
}
