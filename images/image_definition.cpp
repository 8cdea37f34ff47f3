/*
 * Runs one modal edit of an image tag. The tag's text is parsed into a collection that fills the
 * dialog's controls; on OK the controls fill a second collection, from which the text is built
 * again. The first collection is kept until then, because values that no control can show are
 * copied from it into the second. The dialog is reused between edits, so its controls and result
 * fields are set before it is shown.
 */
#include "images/image_definition.h"

#include "images/image_defn_dlg.h"
#include "foundation/attribute_string.h"
#include "foundation/dialog_hooks.h"
#include "foundation/font_names.h"
#include "foundation/line_break.h"
#include "foundation/list_sorting.h"
#include "foundation/text_helpers.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>
#include <array>

namespace {

// Stands for size 0 in the dialog. It has to match the first row of the size popups, or
// selectOrAddRow would add a second row for it.
const QString kDefaultRow = QStringLiteral("Default");

// "1" for the first caption line's keys, "2" for the further lines'.
QString key(const char *name, int line) { return QString::fromLatin1(name) + QString::number(line); }

// The row of the value, -1 when none matches.
void selectRow(platform::PopupMenu &popup, const QString &value)
{
    popup.setListIndex(ViewConst::IndexOfPopup(popup, value));
}

// The number of rows the dialog gives its size popups when it is made. Rows from index 14 on are
// taken as additions and removed, so this has to change together with that list.
constexpr int kSizeRows = 14;

// The row of a stored value; one no row shows gets an extra row of its own, selected, so
// that confirming the dialog keeps it. Rows added for an earlier tag go first.
void selectOrAddRow(platform::PopupMenu &popup, int fixedRows, const QString &value)
{
    while (popup.listCount() > fixedRows)
        popup.removeRow(popup.listCount() - 1);
    // Size 13 has no row, so it is added at index 14 and selected. If the next tag has size 12,
    // the loop above removes that row first and index 5 is selected. An empty value selects row 0.
    int row = value.isEmpty() ? 0 : ViewConst::IndexOfPopup(popup, value);
    if (row < 0) {
        popup.addRow(value);
        row = popup.listCount() - 1;
    }
    popup.setListIndex(row);
}

// What the dialog shows of one caption line's style, and what it stores of it.
struct LineControls
{
    platform::PopupMenu &color;
    platform::PopupMenu &fontName;
    platform::PopupMenu &fontSize;
    platform::EditField &windowsFont;
    platform::EditField &windowsSize;
    platform::CheckBox &bold;
    platform::CheckBox &italic;
    platform::CheckBox &underline;
};

void showLine(const LineControls &c, const AttributeCollection &a, int line)
{
    selectRow(c.color, a.text(key("Color", line)));
    GeneralLib::FillMacintoshFontPopup(c.fontName);
    // The font list was just refilled, so its full count is passed as the fixed rows and nothing
    // is removed; a font the list lacks still gets its extra row.
    selectOrAddRow(c.fontName, c.fontName.listCount(), a.text(key("MacintoshFont", line)));
    c.windowsFont.setText(a.text(key("WindowsFont", line)));
    const std::int32_t size = a.number(key("MacintoshSize", line));
    selectOrAddRow(c.fontSize, kSizeRows, size == 0 ? kDefaultRow : QString::number(size));
    const std::int32_t windowsSize = a.number(key("WindowsSize", line));
    c.windowsSize.setText(windowsSize == 0 ? kDefaultRow : QString::number(windowsSize));
    c.bold.setValue(a.boolean(key("B", line)));
    c.italic.setValue(a.boolean(key("I", line)));
    c.underline.setValue(a.boolean(key("U", line)));
}

// A colour no row matched (a hand-written tag) is kept as it was read.
void storeLine(const LineControls &c, const AttributeCollection &read, AttributeCollection &a, int line)
{
    a.addText(key("Color", line), c.color.listIndex() >= 0 ? c.color.text() : read.text(key("Color", line)));
    a.addText(key("MacintoshFont", line), c.fontName.text());
    a.addNumber(key("MacintoshSize", line), ViewConst::MyStrToInt(c.fontSize.text()));
    a.addText(key("WindowsFont", line), c.windowsFont.text());
    a.addNumber(key("WindowsSize", line), ViewConst::MyStrToInt(c.windowsSize.text()));
    // The dialog has no Linux controls, so these two values pass through from the tag; without
    // this a confirmed edit would drop them.
    a.addText(key("LinuxFont", line), read.text(key("LinuxFont", line)));
    a.addNumber(key("LinuxSize", line), read.number(key("LinuxSize", line)));
    a.addBoolean(key("B", line), c.bold.value());
    a.addBoolean(key("I", line), c.italic.value());
    a.addBoolean(key("U", line), c.underline.value());
}

struct Margin
{
    const char *key;
    platform::EditField *field;
};

std::array<Margin, 5> margins(ImageDefnDlg &dlg)
{
    return {{{"TopMargin", &dlg.TopMarginEdit},
             {"LeftMargin", &dlg.LeftMarginEdit},
             {"BottomMargin", &dlg.BottomMarginEdit},
             {"RightMargin", &dlg.RightMarginEdit},
             {"InsideMargin", &dlg.InsideMarginEdit}}};
}

} // namespace

// The caption's lines are one line each in the dialog and "|"-separated in the tag.
bool defineImage(ImageDefnDlg &dlg, QString &attributes, QString &lastProperties)
{
    AttributeCollection read;
    AppConst::ImageCaptionParse(attributes.isEmpty() ? lastProperties : attributes, read);

    // The braces fill the struct by position, and color, fontName and fontSize share one type: two
    // of them swapped would still compile and store values under the wrong keys.
    const LineControls line1{dlg.ColorPopup,       dlg.FontNamePopup, dlg.FontSizePopup,  dlg.WindowsFontEdit1,
                             dlg.WindowsSizeEdit1, dlg.BoldCheckBox,  dlg.ItalicCheckBox, dlg.UnderlineCheckBox};
    const LineControls line2{dlg.Color2Popup,      dlg.FontName2Popup, dlg.FontSize2Popup,  dlg.WindowsFontEdit2,
                             dlg.WindowsSizeEdit2, dlg.Bold2CheckBox,  dlg.Italic2CheckBox, dlg.Underline2CheckBox};

    // While this is false the font popups' change handlers copy nothing, so filling a popup cannot
    // overwrite the separate Windows font and size.
    dlg.fCtrlEnabled = false;
    dlg.CaptionEdit.setText(ViewConst::ReplaceCh1WithCh2(read.text("Caption"), QStringLiteral("|"), ViewConst::gCR));
    dlg.fImageID = read.number("ImageID");
    dlg.DrawPicture(dlg.fImageID);
    dlg.ToggleStyleBtn(read.number("ImageStyle"));
    dlg.fHotspots = read.text("Hotspots");
    showLine(line1, read, 1);
    showLine(line2, read, 2);
    selectRow(dlg.AlignmentPopup, read.text("Alignment"));
    for (const Margin &m : margins(dlg))
        m.field->setText(QString::number(read.number(QLatin1String(m.key))));
    dlg.setMenuBarVisible(true);
    dlg.HotspotBtn.setVisible(dlg.fImageID != 0);
    dlg.fCtrlEnabled = true;
    // A name left from the previous showing could read as OK if this one ended without a button.
    dlg.fBtnName.clear();
    ViewConst::ModalScriptShow(dlg);
    if (!platform::equalsIgnoringCase(dlg.fBtnName, QStringLiteral("OKBtn")))
        return false;

    AttributeCollection chosen;
    chosen.addText("Caption", ViewConst::ReplaceCh1WithCh2(dlg.CaptionEdit.text(), ViewConst::gCR, QStringLiteral("|")));
    chosen.addNumber("ImageID", dlg.fImageID);
    chosen.addNumber("ImageStyle", dlg.GetImageStyle());
    storeLine(line1, read, chosen, 1);
    storeLine(line2, read, chosen, 2);
    chosen.addText("Alignment", dlg.AlignmentPopup.listIndex() >= 0 ? dlg.AlignmentPopup.text() : read.text("Alignment"));
    for (const Margin &m : margins(dlg))
        chosen.addNumber(QLatin1String(m.key), ViewConst::MyStrToInt(m.field->text()));
    chosen.addText("Hotspots", dlg.fHotspots);

    QString built;
    AppConst::ImageCaptionBuild(built, chosen);
    // The next new image starts from these properties, without this one's caption,
    // picture and hot spots.
    QString defaults = built;
    // These are positions in the "//"-separated text from ImageCaptionBuild, so they depend on its
    // field order.
    for (const std::int32_t field : {1, 2, 22})
        defaults = ViewConst::SetNthField(defaults, QStringLiteral("//"), field, QString());
    lastProperties = defaults;
    attributes = built;
    return true;
}
