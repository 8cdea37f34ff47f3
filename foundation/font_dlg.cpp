#include "foundation/font_dlg.h"

#include "foundation/dialog_hooks.h"
#include "foundation/list_sorting.h"
#include "platform/dialog_controls.h"
#include "platform/fonts.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <QStringList>

namespace {

const QStringList kLayoutSizes{"7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "28"};
const QStringList kStandardSizes{"8", "9", "10", "11", "12", "14"};

platform::PopupMenu &popup(platform::Window &w, const QString &name, int top,
                           const QStringList &rows)
{
    auto &p = w.add<platform::PopupMenu>(name, 97, top, 266, 20);
    for (const QString &row : rows)
        p.addRow(row);
    return p;
}

platform::EditField &sample(platform::Window &w)
{
    auto &f = w.add<platform::EditField>("SampleEditField", 208, 78, 155, 30);
    f.setText("AaBbYyZz");
    f.setReadOnly(true);
    f.setAlignment(Qt::AlignCenter);
    return f;
}

platform::CheckBox &styleBox(platform::Window &w, const QString &name, const QString &caption,
                             int top)
{
    auto &b = w.add<platform::CheckBox>(name, 20, top, 80, 20);
    b.setCaption(caption);
    return b;
}

platform::PushButton &button(platform::Window &w, const QString &name, const QString &caption,
                             int left)
{
    auto &b = w.add<platform::PushButton>(name, left, 132, 69, 20);
    b.setCaption(caption);
    return b;
}

// A value no row shows gets a row of its own rather than the first row's: documents name
// fonts (and sizes) not installed here, and merely opening the dialog must not change them.
void selectOrAddRow(platform::PopupMenu &popup, const QString &text)
{
    int row = ViewConst::IndexOfPopup(popup, text);
    if (row < 0) {
        popup.addRow(text);
        row = popup.listCount() - 1;
    }
    popup.setListIndex(row);
}

} // namespace

void GeneralLib::DoFontDlg(std::int32_t &size, QString &fontName, bool shortSizeList)
{
    ViewConst::DialogStart("FontDlg");
    FontDlg dialog;
    dialog.Init(size, fontName, false, false, false, false, shortSizeList);
    dialog.setMenuBarVisible(true);
    ViewConst::ModalScriptShow(dialog);
    // OK and Cancel alike: the selected rows, which the sample shows, are the answer. They are
    // read from the rows because the sample cannot hold every value a row can (an empty font
    // name, a size of 0), and a value the dialog was opened on must come back unchanged.
    size = platform::leadingNumber(dialog.FontSizePopup.text());
    fontName = dialog.FontNamePopup.text();
    ViewConst::DialogEnd(&dialog);
}

// Controls are made in their tab order.
FontDlg::FontDlg()
    : platform::Window(Frame::MovableModal, "Fonts", 384, 172),
      StaticText1(platform::addLabel(*this, "StaticText1", "Font Name:", 20, 14, 71, 20)),
      FontNamePopup(popup(*this, "FontNamePopup", 14, {})),
      StaticText2(platform::addLabel(*this, "StaticText2", "Font Size:", 20, 46, 71, 20)),
      FontSizePopup(popup(*this, "FontSizePopup", 46, kLayoutSizes)),
      StaticText3(platform::addLabel(*this, "StaticText3", "Sample:", 153, 78, 51, 30)),
      SampleEditField(sample(*this)),
      BoldCheckBox(styleBox(*this, "BoldCheckBox", "Bold", 79)),
      ItalicCheckBox(styleBox(*this, "ItalicCheckBox", "Italic", 106)),
      UnderlineCheckBox(styleBox(*this, "UnderlineCheckBox", "Underline", 133)),
      OKBtn(button(*this, "OKBtn", "OK", 294)),
      CancelBtn(button(*this, "CancelBtn", "Cancel", 213))
{
    setMenuBarVisible(true);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    FontNamePopup.onChange = [this] { FontNamePopup_Change(); };
    FontSizePopup.onChange = [this] { FontSizePopup_Change(); };
    BoldCheckBox.onAction = [this] { BoldCheckBox_Action(); };
    ItalicCheckBox.onAction = [this] { ItalicCheckBox_Action(); };
    UnderlineCheckBox.onAction = [this] { UnderlineCheckBox_Action(); };
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    onMouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
}

void FontDlg::Init(std::int32_t size, const QString &fontName, bool showStyles, bool bold,
                   bool italic, bool underline, bool standardSizes)
{
    // Every installed font that writes Western text, in the system's order; the system font
    // at 0 is not offered.
    FontNamePopup.deleteAllRows();
    const QStringList fonts = platform::fontList();
    for (qsizetype i = 1; i < fonts.size(); ++i) {
        FontNamePopup.addRow(fonts[i]);
        platform::yield();
    }
    selectOrAddRow(FontNamePopup, fontName);

    if (standardSizes) {
        FontSizePopup.deleteAllRows();
        for (const QString &row : kStandardSizes)
            FontSizePopup.addRow(row);
    }
    selectOrAddRow(FontSizePopup, QString::number(size));

    if (!showStyles) {
        BoldCheckBox.setVisible(false);
        ItalicCheckBox.setVisible(false);
        UnderlineCheckBox.setVisible(false);
    }
    BoldCheckBox.setValue(bold);
    ItalicCheckBox.setValue(italic);
    UnderlineCheckBox.setValue(underline);
    SampleEditField.setBold(bold);
    SampleEditField.setItalic(italic);
    SampleEditField.setUnderline(underline);

    SampleEditField.setTextFont(FontNamePopup.text());
    SampleEditField.setTextSize(platform::leadingNumber(FontSizePopup.text()));
}

void FontDlg::FontNamePopup_Change() { SampleEditField.setTextFont(FontNamePopup.text()); }

void FontDlg::FontSizePopup_Change()
{
    SampleEditField.setTextSize(platform::leadingNumber(FontSizePopup.text()));
}

void FontDlg::BoldCheckBox_Action() { SampleEditField.setBold(BoldCheckBox.value()); }
void FontDlg::ItalicCheckBox_Action() { SampleEditField.setItalic(ItalicCheckBox.value()); }

void FontDlg::UnderlineCheckBox_Action()
{
    SampleEditField.setUnderline(UnderlineCheckBox.value());
}

void FontDlg::OKBtn_Action() { hide(); }
void FontDlg::CancelBtn_Action() { hide(); }

bool FontDlg::Event_MouseDown(std::int32_t x, std::int32_t y)
{
    ViewConst::ModalScriptClick(*this, x, y);
    return false;
}
