/*
 * Passes the table commands to the table windows it owns, and gives those windows the document,
 * the preferences and a picture picker in return.
 */
#include "app/form_table_host.h"

#include "foundation/app_string.h"
#include "images/image_host.h"
#include "images/image_library_dlg.h"
#include "tables/table_windows.h"

FormTableHost::FormTableHost(HelpDocument &doc, ImageHost &images)
    : m_doc(doc), m_images(images), m_tables(std::make_unique<TableWindows>(*this))
{
}

FormTableHost::~FormTableHost() = default;

void FormTableHost::DoTableListDlg(QString &tableName)
{
    // The list also reports a number, which is dropped here; the caller gets the name alone.
    std::int32_t number = 0;
    m_tables->DoTableListDlg(tableName, number);
}

bool FormTableHost::DoTableReference(QString &content) { return m_tables->DoTableReference(content); }

AppOptions &FormTableHost::tablePreferences() { return AppString::gAppOptions; }

// Done with nothing selected keeps the cell's picture.
std::int32_t FormTableHost::pickLibraryPicture(std::int32_t selected)
{
    // With picture 7 selected, a pick of 9 returns 9 and a pick of 0 returns 7.
    const std::int32_t picked = m_images.imageLibraryDlg().pick(selected);
    return picked != 0 ? picked : selected;
}
