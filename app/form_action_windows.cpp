// The main window's entry points to the authoring windows of actions, and the parameter
// reference checks on its open document.
#include "app/veltorine_form.h"

#include "actions/action_defn_dlg.h"
#include "actions/action_list_dlg.h"
#include "actions/parameter_file_dlg.h"
#include "actions/parameter_references.h"

void VeltorineForm::DoActionListDlg(QString &actionName)
{
    std::int32_t slot = 0;
    openActionList(actionName, slot);
}

void VeltorineForm::openActionList(QString &title, std::int32_t &slot) { RunActionList(doc(), title, slot); }

bool VeltorineForm::DoActionReference(QString &content) { return RunActionReference(doc(), *this, content); }

bool VeltorineForm::EditParameterFile(QString &parameterFileName)
{
    return ::EditParameterFile(doc(), parameterFileName);
}

bool VeltorineForm::EachParameterReference(std::int32_t &pos, const QString &text, QString &token) const
{
    return ::EachParameterReference(pos, text, token);
}

void VeltorineForm::TestParameters(const QString &text, StrList &list, std::int32_t index, bool isAction) const
{
    ::TestParameters(doc(), text, list, index, isAction);
}

void VeltorineForm::UndefinedParameterUsedInAction(StrList &list) const { ::UndefinedParameterUsedInAction(doc(), list); }

void VeltorineForm::UndefinedParameterUsedInTable(StrList &list) const { ::UndefinedParameterUsedInTable(doc(), list); }

bool VeltorineForm::ParameterUsedInAction(const QString &name) const { return ::ParameterUsedInAction(doc(), name); }
