/*
 * Notes the title and slot before the list runs, because both are references the run may change.
 */
#include "tests/doubles/recording_action_list_opener.h"

#include "actions/action_list_dlg.h"

void RecordingActionListOpener::openActionList(QString &title, std::int32_t &slot)
{
    visits.push_back(title + QLatin1Char(' ') + QString::number(slot));
    RunActionList(m_doc, title, slot);
}
