/*
 * Edits one list item definition in a modal window and remembers its look for the next item.
 * DoListDefinition parses the text into named attributes, puts them in the controls, runs the
 * window and, after OK, collects the controls into a new set of attributes and builds the text
 * again. The attribute keys tie the two halves together, so a key must be spelled the same when it
 * is read and when it is set. The window's own code just lays out the controls and records in
 * fBtnName which button closed it.
 */
#include "styles/list_defn_dlg.h"

#include "foundation/attribute_string.h"
#include "foundation/list_sorting.h"
#include "foundation/named_colors.h"
#include "foundation/text_helpers.h"
#include "platform/modal.h"
#include "platform/text_compare.h"
#include "styles/list_item_def.h"

#include <array>
#include <type_traits>

namespace {

// T is given by the caller, and the reference returned has that exact type, so the helpers below
// can call its setters without a cast.
template <class T>
T &make(platform::Window &w, const char *name, int left, int top, int width, int height)
{
    return w.add<T>(QString::fromLatin1(name), left, top, width, height);
}

platform::PushButton &button(platform::Window &w, const char *name, const char *caption, int left)
{
    // OK and Cancel share the top of 399 and the width of 69, so callers give just the left edge.
    // OK at 474 ends at 543, level with the right edge of the text fields, 20 + 523.
    auto &b = make<platform::PushButton>(w, name, left, 399, 69, 20);
    b.setCaption(QString::fromUtf8(caption));
    b.setTextFont(QString(), 12);
    return b;
}

platform::RadioButton &radio(platform::Window &w, const char *name, int left, int width)
{
    auto &r = make<platform::RadioButton>(w, name, left, 14, width, 20);
    // The caption is the control's name without its last five characters: "DotRadio" shows "Dot".
    // A radio whose name does not end in "Radio" would get a wrong caption.
    r.setCaption(QString::fromLatin1(name).chopped(5));
    return r;
}

platform::CheckBox &box(platform::Window &w, const char *name, const char *caption, int left, int top, int width)
{
    auto &b = make<platform::CheckBox>(w, name, left, top, width, 20);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

platform::EditField &edit(platform::Window &w, const char *name, int left, int top, int width, int height,
                          bool multiline = false)
{
    // Calls add directly because make has no place for the multiline argument, which the body
    // field Text3Edit sets.
    auto &e = w.add<platform::EditField>(QString::fromLatin1(name), left, top, width, height, multiline);
    e.setTextFont(QString(), 12);
    e.setAcceptTabs(false);
    return e;
}

// A colour pop-up: the colour list, with "White" first for a background.
platform::PopupMenu &colorPopup(platform::Window &w, const char *name, int left, int top, int width,
                                bool background = false)
{
    auto &p = make<platform::PopupMenu>(w, name, left, top, width, 20);
    // A local list, so the swap below leaves the other pop-ups' order alone. It needs at least two
    // names, and it gives background pop-ups a different row 0, the row selectColor falls back to.
    QStringList names = GeneralLib::ColorNames();
    if (background)
        names.swapItemsAt(0, 1);
    for (const QString &n : names)
        p.addRow(n);
    p.setListIndex(0);
    return p;
}

platform::StaticText &label(platform::Window &w, const char *name, const char *text, int left, int top, int width)
{
    auto &l = make<platform::StaticText>(w, name, left, top, width, 20);
    l.setText(QString::fromUtf8(text));
    return l;
}

// The colour rule: the row of that name, case ignored, else row 0.
void selectColor(platform::PopupMenu &popup, const QString &name)
{
    // A negative index means the name was not found, which would not be a valid row to select.
    const std::int32_t row = ViewConst::IndexOfPopup(popup, name);
    popup.setListIndex(row < 0 ? 0 : row);
}

// Ties a bullet's name in the definition to its radio. The pointer refers to a control of the
// dialog and is not owned here.
struct BulletRadio
{
    const char *bullet;
    platform::RadioButton *radio;
};

// The bullets in the order a name is matched and the radios are read.
std::array<BulletRadio, 5> bullets(ListDefnDlg &d)
{
    // "None" is left out on purpose of both searches: it is what remains when no entry matches. A
    // definition with "plus" selects PlusRadio, while an unlisted name selects NoneRadio and is
    // written back as "None" on OK.
    return {{{"Dot", &d.DotRadio}, {"Box", &d.BoxRadio}, {"Bar", &d.BarRadio}, {"Plus", &d.PlusRadio}, {"Check", &d.CheckRadio}}};
}

// The body "a|b" in a definition is shown as two lines, a and b, split by "\r", and goes back to
// "a|b" on OK.
const QString kLineBreak = QStringLiteral("\r");
const QString kBodyLineSeparator = QStringLiteral("|");

} // namespace

ListDefnDlg::ListDefnDlg()
    : platform::Window(Frame::MovableModal, QStringLiteral("List Item Definition"), 563, 439),
      OKBtn(button(*this, "OKBtn", "OK", 474)),
      CancelBtn(button(*this, "CancelBtn", "Cancel", 394)),
      Text1Edit(edit(*this, "Text1Edit", 20, 71, 523, 22)),
      NoneRadio(radio(*this, "NoneRadio", 20, 56)),
      DotRadio(radio(*this, "DotRadio", 81, 47)),
      BoxRadio(radio(*this, "BoxRadio", 137, 46)),
      BulletColorPopup(colorPopup(*this, "BulletColorPopup", 412, 13, 131)),
      StaticText1(label(*this, "StaticText1", "-", 20, 98, 10)),
      Text2Edit(edit(*this, "Text2Edit", 39, 99, 504, 22)),
      Bold1CheckBox(box(*this, "Bold1CheckBox", "Bold", 20, 134, 49)),
      Italic1CheckBox(box(*this, "Italic1CheckBox", "Italic", 79, 134, 49)),
      Color1Popup(colorPopup(*this, "Color1Popup", 137, 133, 129)),
      Bold2CheckBox(box(*this, "Bold2CheckBox", "Bold", 295, 133, 49)),
      Italic2CheckBox(box(*this, "Italic2CheckBox", "Italic", 354, 133, 49)),
      Color2Popup(colorPopup(*this, "Color2Popup", 412, 132, 131)),
      Text3Edit(edit(*this, "Text3Edit", 20, 166, 523, 220, true)),
      Bold3CheckBox(box(*this, "Bold3CheckBox", "Bold", 20, 399, 49)),
      Italic3CheckBox(box(*this, "Italic3CheckBox", "Italic", 79, 399, 49)),
      Color3Popup(colorPopup(*this, "Color3Popup", 137, 398, 129)),
      BarRadio(radio(*this, "BarRadio", 253, 46)),
      PlusRadio(radio(*this, "PlusRadio", 303, 46)),
      CheckRadio(radio(*this, "CheckRadio", 189, 57)),
      LeadingBlankCheckBox(box(*this, "LeadingBlankCheckBox", "Leading", 113, 39, 72)),
      TrailingBlankCheckBox(box(*this, "TrailingBlankCheckBox", "Trailing", 253, 39, 71)),
      InsideBlankCheckBox(box(*this, "InsideBlankCheckBox", "Inside", 189, 39, 60)),
      BackgroundColorPopup(colorPopup(*this, "BackgroundColorPopup", 412, 39, 131, true)),
      StaticText2(label(*this, "StaticText2", "Background:", 20, 39, 81))
{
    StaticText1.setBold(true);
    BackgroundColorPopup.setTextFont(QString(), 12);
    // A first choice for a new window; DoListDefinition selects a radio from the definition before
    // each showing.
    DotRadio.setValue(true);
    setMenuBarVisible(true);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
}

void ListDefnDlg::OKBtn_Action()
{
    hide();
    // Set from the control's name, which must stay "OKBtn" for DoListDefinition to accept the
    // result.
    fBtnName = OKBtn.name();
}

void ListDefnDlg::CancelBtn_Action()
{
    hide();
    fBtnName = CancelBtn.name();
}

// Both strings are input and output. They are read before the window opens and assigned together
// at the very end, so on Cancel the function returns false with both as they were.
bool DoListDefinition(ListDefnDlg &d, QString &definition, QString &rememberedStyle)
{
    AttributeCollection shown;
    // An empty definition, as for a new item, starts from the remembered style: the last accepted
    // bullet, colours and flags, with the three texts blank.
    ListItemParse(definition.isEmpty() ? rememberedStyle : definition, shown);
    const auto text = [&shown](const char *key) { return shown.text(QString::fromLatin1(key)); };
    const auto flag = [&shown](const char *key) { return shown.boolean(QString::fromLatin1(key)); };

    // Starts at None and changes on the first name that matches, case ignored, so a missing or
    // unknown bullet needs no branch of its own.
    platform::RadioButton *bulletRadio = &d.NoneRadio;
    for (const BulletRadio &b : bullets(d)) {
        if (platform::equalsIgnoringCase(text("Bullet"), QString::fromLatin1(b.bullet))) {
            bulletRadio = b.radio;
            break;
        }
    }
    bulletRadio->setValue(true);
    selectColor(d.BulletColorPopup, text("BulletColor"));
    d.LeadingBlankCheckBox.setValue(flag("Leading"));
    d.InsideBlankCheckBox.setValue(flag("Inside"));
    d.TrailingBlankCheckBox.setValue(flag("Trailing"));
    selectColor(d.BackgroundColorPopup, text("BackgroundColor"));
    d.Text1Edit.setText(text("Text1"));
    selectColor(d.Color1Popup, text("Color1"));
    d.Bold1CheckBox.setValue(flag("B1"));
    d.Italic1CheckBox.setValue(flag("I1"));
    d.Text2Edit.setText(text("Text2"));
    selectColor(d.Color2Popup, text("Color2"));
    d.Bold2CheckBox.setValue(flag("B2"));
    d.Italic2CheckBox.setValue(flag("I2"));
    // The body's lines are "|"-separated in the tag and lines in the field.
    d.Text3Edit.setText(ViewConst::ReplaceCh1WithCh2(text("Text3"), kBodyLineSeparator, kLineBreak));
    selectColor(d.Color3Popup, text("Color3"));
    d.Bold3CheckBox.setValue(flag("B3"));
    d.Italic3CheckBox.setValue(flag("I3"));

    // Clears the answer of an earlier run, so a window that closes without either button is taken
    // as a cancel.
    d.fBtnName.clear();
    d.setMenuBarVisible(true);
    platform::runModal(d);
    if (!platform::equalsIgnoringCase(d.fBtnName, QStringLiteral("OKBtn")))
        return false;

    // A fresh collection rather than an update of shown: an attribute of the old definition that
    // has no control here is not carried over.
    AttributeCollection chosen;
    QString bullet = QStringLiteral("None");
    // The first radio that is on wins, and with none of the five on the bullet stays "None".
    for (const BulletRadio &b : bullets(d)) {
        if (b.radio->value()) {
            bullet = QString::fromLatin1(b.bullet);
            break;
        }
    }
    // Sends check box values to addBoolean and strings to addText. The choice is made at compile
    // time from the argument's type with const and reference removed, so the branch not taken need
    // not accept that type.
    const auto set = [&chosen](const char *key, const auto &value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>)
            chosen.addBoolean(QString::fromLatin1(key), value);
        else
            chosen.addText(QString::fromLatin1(key), value);
    };
    set("Bullet", bullet);
    set("BulletColor", d.BulletColorPopup.text());
    set("Text1", d.Text1Edit.text());
    set("Color1", d.Color1Popup.text());
    set("B1", d.Bold1CheckBox.value());
    set("I1", d.Italic1CheckBox.value());
    set("Text2", d.Text2Edit.text());
    set("Color2", d.Color2Popup.text());
    set("B2", d.Bold2CheckBox.value());
    set("I2", d.Italic2CheckBox.value());
    set("Text3", ViewConst::ReplaceCh1WithCh2(d.Text3Edit.text(), kLineBreak, kBodyLineSeparator));
    set("Color3", d.Color3Popup.text());
    set("B3", d.Bold3CheckBox.value());
    set("I3", d.Italic3CheckBox.value());
    set("Leading", d.LeadingBlankCheckBox.value());
    set("Inside", d.InsideBlankCheckBox.value());
    set("Trailing", d.TrailingBlankCheckBox.value());
    set("BackgroundColor", d.BackgroundColorPopup.text());

    // Built in a local string because two results come from it: the full definition and the style
    // without its texts.
    QString built;
    ListItemBuild(built, chosen);
    const QString separator = QStringLiteral("//");
    QString style = built;
    // Counted from 1, Text1, Text2 and Text3 are the 3rd, 7th and 11th values set above, so a
    // change to that order needs new numbers here. The loop counts on a blanked field keeping its
    // place; if it were removed, the later numbers would hit a colour or a flag instead.
    for (const std::int32_t textField : {3, 7, 11})
        style = ViewConst::SetNthField(style, separator, textField, QString());
    // Kept without the texts, so the next new item takes over the look of this one but not its
    // wording.
    rememberedStyle = style;
    definition = built;
    return true;
}
