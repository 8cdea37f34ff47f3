#include "foundation/font_names.h"

#include "platform/fonts.h"
#include "platform/popup_menu.h"
#include "platform/yield.h"

void GeneralLib::FillMacintoshFontPopup(platform::PopupMenu &popup)
{
    popup.deleteAllRows();
    popup.addRow(QStringLiteral("Default"));
    // Every family from the first: none may be left unchoosable.
    for (const QString &family : platform::installedFontFamilies()) {
        popup.addRow(family);
        platform::yield();
    }
}
