#pragma once

#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

// The "Fonts" dialog: a font name, a size and, where the caller asks, bold, italic and
// underline. It keeps no result of its own: the sample field shows every choice at once,
// and the opener reads the chosen font and size after OK or Cancel (both only hide it).
class FontDlg : public platform::Window
{
public:
    FontDlg();

    // Lists the installed fonts and selects fontName and size (ignoring case); a value no
    // row shows is added as one extra row, selected. standardSizes puts 8 to 14 in place of the
    // long size list; showStyles false hides the style boxes, which still take their values.
    void Init(std::int32_t size, const QString &fontName, bool showStyles, bool bold,
              bool italic, bool underline, bool standardSizes);

    void FontNamePopup_Change();
    void FontSizePopup_Change();
    void BoldCheckBox_Action();
    void ItalicCheckBox_Action();
    void UnderlineCheckBox_Action();
    void OKBtn_Action();
    void CancelBtn_Action();
    bool Event_MouseDown(std::int32_t x, std::int32_t y);

    platform::StaticText &StaticText1;
    platform::PopupMenu &FontNamePopup;
    platform::StaticText &StaticText2;
    platform::PopupMenu &FontSizePopup;
    platform::StaticText &StaticText3;
    platform::EditField &SampleEditField;
    platform::CheckBox &BoldCheckBox;
    platform::CheckBox &ItalicCheckBox;
    platform::CheckBox &UnderlineCheckBox;
    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
};

namespace GeneralLib {

// Shows the font dialog with the size and font given (no style boxes; the short size list
// when asked); afterwards both hold the rows selected when it closed, whichever button
// ended it: unchanged unless the user picked another row.
void DoFontDlg(std::int32_t &size, QString &fontName, bool shortSizeList);

} // namespace GeneralLib
