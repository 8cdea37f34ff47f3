#pragma once

#include <QString>
#include <memory>

class DefaultsDlg;
class DefaultsHost;
class ListDefnDlg;

// The list item dialog and the Defaults window of one main window, each made on first use
// and only hidden afterwards.
class StylesWindows
{
public:
    explicit StylesWindows(DefaultsHost &host);
    ~StylesWindows();

    // See DoListDefinition (styles/list_defn_dlg.h).
    bool DoListDefinition(QString &definition, QString &rememberedStyle);
    // See DoDefaults (styles/defaults_dlg.h).
    void DoDefaults();

    ListDefnDlg &listDefnDlg();
    DefaultsDlg &defaultsDlg();

private:
    DefaultsHost &m_host;
    std::unique_ptr<ListDefnDlg> m_listDefn;
    std::unique_ptr<DefaultsDlg> m_defaults;
};
