/*
 * Makes each dialog on first request and hands it to the free function that runs it.
 */
#include "styles/styles_windows.h"

#include "styles/defaults_dlg.h"
#include "styles/defaults_host.h"
#include "styles/list_defn_dlg.h"

StylesWindows::StylesWindows(DefaultsHost &host) : m_host(host) {}

// Defined here, where both dialog types are complete, as unique_ptr needs to delete them.
StylesWindows::~StylesWindows() = default;

bool StylesWindows::DoListDefinition(QString &definition, QString &rememberedStyle)
{
    // The leading "::" reaches the free function, which the member of the same name hides.
    return ::DoListDefinition(listDefnDlg(), definition, rememberedStyle);
}

void StylesWindows::DoDefaults() { ::DoDefaults(defaultsDlg(), m_host); }

ListDefnDlg &StylesWindows::listDefnDlg()
{
    if (!m_listDefn)
        m_listDefn = std::make_unique<ListDefnDlg>();
    return *m_listDefn;
}

DefaultsDlg &StylesWindows::defaultsDlg()
{
    if (!m_defaults)
        m_defaults = std::make_unique<DefaultsDlg>(m_host);
    return *m_defaults;
}
