/*
 * Builds the Defaults window from fixed coordinates and answers its four buttons. Small helpers
 * create a control inside the window and hand back a reference, which the constructor's
 * initialiser list binds to the public members; the nine tag rows are made in a loop and kept as
 * pointers. OK and Cancel hide the window and leave their own control name in fBtnName, which
 * DoDefaults reads after the modal run to learn how it ended. The other two buttons call the host
 * and leave fBtnName alone, so they do not count as an answer.
 */
#include "styles/defaults_dlg.h"

#include "foundation/named_colors.h"
#include "platform/text_fit.h"
#include "styles/defaults_host.h"

#include <set>

namespace {

using platform::CheckBox;
using platform::EditField;
using platform::GroupBox;
using platform::PopupMenu;
using platform::PushButton;
using platform::RadioButton;
using platform::StaticText;

// Written in braces as left, top, width, height, so the last two are sizes and not a far corner:
// {253, 13, 285, 89} reaches from 253 to 538 across and from 13 to 102 down.
struct Place
{
    int left, top, width, height;
};

// Takes a computed name such as "BoldCheckBox(2)"; the overload below turns a literal into a
// QString and comes here. Names are read as Latin-1, captions as UTF-8.
CheckBox &box(platform::Window &w, const QString &name, const char *caption, Place p)
{
    auto &b = w.add<CheckBox>(name, p.left, p.top, p.width, p.height);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

CheckBox &box(platform::Window &w, const char *name, const char *caption, Place p)
{
    return box(w, QString::fromLatin1(name), caption, p);
}

// The group's address is handed on to the radio, so the GroupBox must exist before its radios do.
// Size and position have separate groups because the document stores them as two independent
// choices.
RadioButton &radio(platform::Window &w, const char *name, const char *caption, const GroupBox &group, Place p)
{
    auto &r = w.add<RadioButton>(QString::fromLatin1(name), p.left, p.top, p.width, p.height, &group);
    r.setCaption(QString::fromUtf8(caption));
    return r;
}

// Check boxes, labels and fields are not tied to a group box and lie inside it just by their
// coordinates. HeaderBoldCheckBox at 23, 268 is within GroupBox4, which spans 11 to 241 and 238 to
// 333, so moving a group box means moving its contents too.
GroupBox &group(platform::Window &w, const char *name, const char *caption, Place p)
{
    auto &g = w.add<GroupBox>(QString::fromLatin1(name), p.left, p.top, p.width, p.height);
    g.setCaption(QString::fromUtf8(caption));
    return g;
}

// Without rightAligned the control keeps its own alignment. The captions before the four size and
// position fields set it, so that their text ends next to the field.
StaticText &label(platform::Window &w, const char *name, const char *text, Place p, bool rightAligned = false)
{
    auto &l = w.add<StaticText>(QString::fromLatin1(name), p.left, p.top, p.width, p.height);
    l.setText(QString::fromUtf8(text));
    if (rightAligned)
        l.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The length is passed on even when it is the default 0. The image limit gives 3, enough for 999,
// the highest value stored, and the tag names give 14.
EditField &edit(platform::Window &w, const QString &name, Place p, int maxLength = 0)
{
    auto &e = w.add<EditField>(name, p.left, p.top, p.width, p.height);
    e.setMaxLength(maxLength);
    return e;
}

EditField &edit(platform::Window &w, const char *name, Place p, int maxLength = 0)
{
    return edit(w, QString::fromLatin1(name), p, maxLength);
}

// Rows follow the order of ColorNames(), but DoDefaults selects and stores a colour by its text.
// What depends on the order is row 0, which is also the choice for a name the list lacks.
PopupMenu &colorPopup(platform::Window &w, const QString &name, Place p)
{
    auto &popup = w.add<PopupMenu>(name, p.left, p.top, p.width, p.height);
    for (const QString &colour : GeneralLib::ColorNames())
        popup.addRow(colour);
    popup.setListIndex(0);
    return popup;
}

PushButton &button(platform::Window &w, const char *name, const char *caption, Place p)
{
    auto &b = w.add<PushButton>(QString::fromLatin1(name), p.left, p.top, p.width, p.height);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

// Row 3 of "TagName" gives "TagName(3)". The number counts rows from 0, so that control edits tag
// 4.
QString rowName(const char *array, int k) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(k); }

} // namespace

// Members are initialised in the order the header declares them, whatever the order of this list,
// so a control used by another, as GroupBox1 is by its radios, must be declared first. The pointer
// arrays must stay declared before GroupBox5: its initialiser runs createCustomTagRows(), and an
// array declared later would then be reset to null by its own {}. m_host is bound last, so nothing
// called from the list may use it.
DefaultsDlg::DefaultsDlg(DefaultsHost &host)
    : platform::Window(Frame::MovableModal, QStringLiteral("Defaults"), 819, 631),
      SaveRevisionsCheckBox(box(*this, "SaveRevisionsCheckBox", "Save Old Revisions", {11, 14, 139, 20})),
      ReopenLastProjectCheckBox(box(*this, "ReopenLastProjectCheckBox", "Reopen Last Project", {11, 34, 145, 20})),
      UnderlineLinksCheckBox(box(*this, "UnderlineLinksCheckBox", "Underline Links", {11, 54, 145, 20})),
      UnderlineActionsCheckBox(box(*this, "UnderlineActionsCheckBox", "Underline Actions", {11, 74, 145, 20})),
      ReadonlyCheckBox(box(*this, "ReadonlyCheckBox", "Read Only", {11, 94, 139, 20})),
      HideIndexCheckBox(box(*this, "HideIndexCheckBox", "Hide Index Panel", {11, 114, 139, 20})),
      OpenNoResizeCheckBox(box(*this, "OpenNoResizeCheckBox", "Open No Resize", {11, 134, 116, 20})),
      OpenNoMinimizeCheckBox(box(*this, "OpenNoMinimizeCheckBox", "Open No Minimize", {11, 154, 131, 20})),
      PreCompiledIndexMacOSXCheckBox(
          box(*this, "PreCompiledIndexMacOSXCheckBox", "Pre-Compiled Index for Mac OSX", {11, 176, 239, 21})),
      PreCompiledIndexWindowsCheckBox(
          box(*this, "PreCompiledIndexWindowsCheckBox", "Pre-Compiled Index for Windows", {11, 196, 239, 20})),
      GroupBox1(group(*this, "GroupBox1", "Open Window Size", {253, 13, 285, 89})),
      FullScreenRadio(radio(*this, "FullScreenRadio", "Full Screen", GroupBox1, {269, 43, 93, 20})),
      SizeRadio(radio(*this, "SizeRadio", "Size", GroupBox1, {269, 67, 54, 20})),
      StaticText1(label(*this, "StaticText1", "Height:", {327, 67, 44, 20}, true)),
      HeightEdit(edit(*this, "HeightEdit", {375, 66, 45, 22})),
      StaticText2(label(*this, "StaticText2", "Width:", {426, 66, 40, 20}, true)),
      WidthEdit(edit(*this, "WidthEdit", {478, 65, 45, 22})),
      GroupBox2(group(*this, "GroupBox2", "Open Window Position", {253, 114, 285, 114})),
      CenterRadio(radio(*this, "CenterRadio", "Center", GroupBox2, {269, 144, 93, 20})),
      TopRightRadio(radio(*this, "TopRightRadio", "Top Right", GroupBox2, {269, 170, 93, 20})),
      PositionRadio(radio(*this, "PositionRadio", "Position", GroupBox2, {269, 196, 66, 20})),
      StaticText3(label(*this, "StaticText3", "Top:", {331, 196, 36, 20}, true)),
      TopEdit(edit(*this, "TopEdit", {374, 195, 45, 22})),
      StaticText4(label(*this, "StaticText4", "Left:", {431, 195, 34, 20}, true)),
      LeftEdit(edit(*this, "LeftEdit", {477, 194, 45, 22})),
      FontBtn(button(*this, "FontBtn", "Macintosh Font", {655, 14, 147, 20})),
      StaticText6(label(*this, "StaticText6", "Windows Font:", {551, 47, 96, 21})),
      WindowsFontEdit(edit(*this, "WindowsFontEdit", {654, 46, 148, 22})),
      StaticText7(label(*this, "StaticText7", "Windows Size:", {552, 76, 96, 21})),
      WindowsSizeEdit(edit(*this, "WindowsSizeEdit", {655, 75, 148, 22})),
      StaticText13(label(*this, "StaticText13", "Image Scale/Trim Size:", {551, 106, 139, 22})),
      ImageSizeLimitEdit(edit(*this, "ImageSizeLimitEdit", {722, 106, 80, 22}, kImageSizeLimitLength)),
      GroupBox4(group(*this, "GroupBox4", "Header Style Tag", {11, 238, 230, 95})),
      HeaderBoldCheckBox(box(*this, "HeaderBoldCheckBox", "Bold", {23, 268, 52, 20})),
      HeaderItalicCheckBox(box(*this, "HeaderItalicCheckBox", "Italic", {84, 268, 52, 20})),
      HeaderUnderlineCheckBox(box(*this, "HeaderUnderlineCheckBox", "Underline", {148, 268, 77, 20})),
      StaticText12(label(*this, "StaticText12", "Color:", {20, 300, 52, 20})),
      HeaderColorPopup(colorPopup(*this, QStringLiteral("HeaderColorPopup"), {84, 300, 141, 20})),
      GroupBox3(group(*this, "GroupBox3", "Custom Style Tags", {253, 238, 548, 339})),
      StaticText9(label(*this, "StaticText9", "Name:", {267, 268, 100, 20})),
      StaticText10(label(*this, "StaticText10", "Style:", {406, 268, 100, 20})),
      StaticText11(label(*this, "StaticText11", "Color:", {627, 268, 100, 20})),
      // The custom style rows come after their headings.
      GroupBox5((createCustomTagRows(), group(*this, "GroupBox5", "Control Bar Buttons", {11, 341, 230, 124}))),
      IncludeBackCheckBox(box(*this, "IncludeBackCheckBox", "Back", {23, 373, 91, 19})),
      IncludeForwardCheckBox(box(*this, "IncludeForwardCheckBox", "Forward", {23, 393, 91, 19})),
      IncludeFindCheckBox(box(*this, "IncludeFindCheckBox", "Find", {23, 413, 91, 19})),
      IncludeFontCheckBox(box(*this, "IncludeFontCheckBox", "Font", {23, 433, 91, 19})),
      IncludeOpenCheckBox(box(*this, "IncludeOpenCheckBox", "Open", {126, 373, 91, 19})),
      IncludePrintCheckBox(box(*this, "IncludePrintCheckBox", "Print", {126, 393, 91, 19})),
      IncludeAboutCheckBox(box(*this, "IncludeAboutCheckBox", "About", {126, 413, 91, 19})),
      GroupBox6(group(*this, "GroupBox6", "Custom Titles:", {11, 470, 230, 107})),
      StaticText14(label(*this, "StaticText14", "Contents", {20, 497, 107, 20})),
      StaticText15(label(*this, "StaticText15", "Index", {20, 523, 107, 20})),
      StaticText16(label(*this, "StaticText16", "Type Search Text:", {20, 547, 116, 20})),
      CustomContents(edit(*this, "CustomContents", {139, 495, 86, 22})),
      CustomIndex(edit(*this, "CustomIndex", {139, 520, 86, 22})),
      CustomSearch(edit(*this, "CustomSearch", {139, 546, 86, 22})),
      StaticText5(label(*this, "StaticText5", "Parameter File:", {11, 591, 88, 20})),
      ParameterFileEdit(edit(*this, "ParameterFileEdit", {111, 589, 280, 23})),
      EditParameterButton(button(*this, "EditParameterBtn", "Edit", {406, 590, 50, 20})),
      CancelBtn(button(*this, "CancelBtn", "Cancel", {649, 587, 69, 20})),
      OKBtn(button(*this, "OKBtn", "OK", {730, 587, 69, 20})),
      m_host(host)
{
    // The control-bar and custom-title boxes keep the system's default size.
    const std::set<const platform::Control *> defaultSize{
        &GroupBox5,          &IncludeBackCheckBox,  &IncludeForwardCheckBox, &IncludeFindCheckBox,
        &IncludeFontCheckBox, &IncludeOpenCheckBox, &IncludePrintCheckBox,   &IncludeAboutCheckBox,
        &GroupBox6,          &StaticText14,         &StaticText15,           &StaticText16,
        &CustomContents,     &CustomIndex,          &CustomSearch};
    // Walks the controls added so far, so it has to follow the last add; one created later would
    // miss the 12 point font. The set holds base-class pointers to match what control.get() is
    // compared with.
    for (const auto &control : controls()) {
        if (!defaultSize.contains(control.get()))
            control->setTextFont(QString(), 12);
    }
    // Both rows are fitted after the font loop, as the width of a caption depends on its font. The
    // lists name the controls to the right of the caption, from left to right.
    platform::growRowToText(PositionRadio, {&StaticText3, &TopEdit, &StaticText4, &LeftEdit});
    platform::growRowToText(StaticText5, {&ParameterFileEdit, &EditParameterButton});
    // A starting value, which DoDefaults replaces with the document's limit before the window is
    // shown.
    ImageSizeLimitEdit.setText(QStringLiteral("0"));
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    // The handlers capture this, so the window must stay at its address for as long as its
    // controls can call them.
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    EditParameterButton.onAction = [this] { EditParameterBtn_Action(); };
    FontBtn.onAction = [this] { FontBtn_Action(); };
}

// Runs from inside the initialiser list, before the members declared after ColorPopup are bound.
// It may use the window base, the members declared above and the five arrays, but nothing further
// down.
void DefaultsDlg::createCustomTagRows()
{
    for (int k = 0; k < kCustomTagRows; ++k) {
        // Row 0 is at 292 and row 8 at 292 + 256 = 548, still inside GroupBox3, whose lower edge
        // is at 238 + 339 = 577. A tenth row would start at 580, below it.
        const int top = 292 + 32 * k;
        // The field is 22 high against 20 for the Bold and Italic boxes, so it starts one unit
        // higher to share their centre line.
        TagName[k] = &edit(*this, rowName("TagName", k), {267, top - 1, 124, 22}, kTagNameLength);
        BoldCheckBox[k] = &box(*this, rowName("BoldCheckBox", k), "Bold", {406, top, 60, 20});
        ItalicCheckBox[k] = &box(*this, rowName("ItalicCheckBox", k), "Italic", {469, top, 54, 20});
        UnderlineCheckBox[k] = &box(*this, rowName("UnderlineCheckBox", k), "Underline", {535, top, 80, 21});
        ColorPopup[k] = &colorPopup(*this, rowName("ColorPopup", k), {627, top, 158, 21});
    }
}

void DefaultsDlg::OKBtn_Action()
{
    hide();
    // DoDefaults compares this with the text "OKBtn", so renaming the control in the constructor
    // would make OK act like Cancel.
    fBtnName = OKBtn.name();
}

void DefaultsDlg::CancelBtn_Action()
{
    hide();
    // DoDefaults takes this name, like an empty one, as a refusal. The controls keep what was
    // typed until the next DoDefaults fills them again.
    fBtnName = CancelBtn.name();
}

void DefaultsDlg::EditParameterBtn_Action() { EditParameterBtn(); }

void DefaultsDlg::FontBtn_Action() { m_host.chooseMacintoshFont(); }

void DefaultsDlg::EditParameterBtn()
{
    // Tests for no characters at all, so a name made of blanks goes to the editor as typed.
    if (ParameterFileEdit.text().isEmpty())
        ParameterFileEdit.setText(QString::fromLatin1(kDefaultParameterFile));
    // The editor names the document's parameter file at once and refuses a name with a path.
    QString name = ParameterFileEdit.text();
    m_host.editParameterFile(name);
    // The editor may change the name it gets by reference. The field must follow, because OK
    // stores the field's text as the document's parameter file and would otherwise put the earlier
    // name back.
    ParameterFileEdit.setText(name);
}
