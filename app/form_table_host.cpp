// The main window as the table windows see it: the open document, the preferences, and the
// image library as a picker.
#include "app/veltorine_form.h"

#include "foundation/app_string.h"
#include "images/image_library_dlg.h"
#include "tables/table_windows.h"

void VeltorineForm::DoTableListDlg(QString &tableName)
{
    std::int32_t number = 0;
    m_tables->DoTableListDlg(tableName, number);
}

bool VeltorineForm::DoTableReference(QString &content) { return m_tables->DoTableReference(content); }

HelpDocument &VeltorineForm::tableDocument() { return *m_doc; }

AppOptions &VeltorineForm::tablePreferences() { return AppString::gAppOptions; }

// Done with nothing selected keeps the cell's picture.
std::int32_t VeltorineForm::pickLibraryPicture(std::int32_t selected)
{
    const std::int32_t picked = imageLibraryDlg().pick(selected);
    return picked != 0 ? picked : selected;
}
