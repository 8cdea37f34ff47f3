#include "foundation/font_names.h"

#include "platform/fonts.h"
#include "platform/popup_menu.h"
#include "platform/yield.h"

void GeneralLib::FillMacintoshFontPopup(platform::PopupMenu &popup)
{
    popup.deleteAllRows();
    popup.addRow(QStringLiteral("Default"));
    // The platform's font 0, the system font, is not offered.
    const QStringList fonts = platform::fontList();
    for (qsizetype i = 1; i < fonts.size(); ++i) {
        popup.addRow(fonts[i]);
        platform::yield();
    }
}
