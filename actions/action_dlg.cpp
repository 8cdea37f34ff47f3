/*
 * Builds and drives a tabbed editor for one action, with kind buttons and four text fields for
 * each of two platforms. CreateControls records each tab's buttons, kinds, labels and fields in a
 * Tab, and the later code works mostly from those arrays. A click on a kind button, or a call to
 * setKind, leads to ChangeAction, which looks up the selected kind in a table per platform and
 * shows, hides and relabels controls to match. The pick buttons write their choice into a field.
 * The opener fills the controls, runs the window, then reads fBtnName and the controls.
 */
#include "actions/action_dlg.h"

#include "actions/action_slots.h"
#include "actions/action_topic_dlg.h"
#include "foundation/path_helpers.h"
#include "platform/modal.h"
#include "platform/text_compare.h"

namespace {

// The tab panel spans 10 to 631, so contents from 30 to 611 keep a margin of 20 on both sides.
constexpr int kTabLeft = 30;
constexpr int kTabWidth = 581;

// The values are page indexes and must follow the order of the captions given to TabPanel1 in the
// constructor.
enum Page { General = 0, MacOSXPage = 1, WindowsPage = 2 };

template <class T>
T &editorControl(platform::Window &w, const char *name, int left, int top, int width, int height)
{
    return w.add<T>(QString::fromLatin1(name), left, top, width, height);
}

// Kind buttons: the first row holds seven, the second the platform's own kinds.
platform::RadioButton &kindRadio(platform::Window &w, const char *name, const platform::GroupBox &group, int row,
                                 int column)
{
    // As wide as their captions: None, Executable, Message, Topic, Clipboard, URL, Movie.
    static constexpr int lefts[] = {0, 66, 168, 260, 332, 428, 490};
    // Each left is the previous left plus its width plus a gap of 4, as in 66 + 98 + 4 = 168; the
    // last button ends at 570, inside kTabWidth. A changed width means moving every later left.
    static constexpr int widths[] = {62, 98, 88, 68, 92, 58, 80};
    // Row 0, column 3 gives left 290 and top 48; row 1, column 0 gives left 30 and top 72. The
    // group pointer is what keeps the two tabs' buttons from turning each other off.
    return w.add<platform::RadioButton>(QString::fromLatin1(name), kTabLeft + lefts[column], 48 + row * 24,
                                        widths[column], 20, &group);
}

// Fields are numbered from 1 to 4, and other numbers would index outside tops. The first label is
// 380 wide and so ends at 410, clear of the pick buttons that start at 431 on the same line.
platform::StaticText &fieldLabel(platform::Window &w, const char *name, int field)
{
    static constexpr int tops[] = {102, 174, 222, 270};
    return editorControl<platform::StaticText>(w, name, kTabLeft, tops[field - 1], field == 1 ? 380 : kTabWidth, 20);
}

// Field 1 is taller and scrolls because a message can have several lines: it runs from 124 to 170,
// just above label 2 at 174. The other fields are 22 high, so field 2 ends at 216, above label 3
// at 222.
platform::EditField &fieldEdit(platform::Window &w, const char *name, int field)
{
    static constexpr int tops[] = {124, 194, 242, 290};
    if (field == 1) {
        auto &edit = w.add<platform::EditField>(QString::fromLatin1(name), kTabLeft, tops[0], kTabWidth, 46, true);
        edit.setScrollBar(true);
        return edit;
    }
    return editorControl<platform::EditField>(w, name, kTabLeft, tops[field - 1], kTabWidth, 22);
}

// What a tab shows for a kind: label captions (null: label and field hidden) and the pick
// button of field 1 (null: hidden).
struct KindLayout
{
    std::int32_t kind;
    const char *labels[4];
    // On the Mac OS X tab this is also the button's caption. On the Windows tab it only decides
    // whether the button shows, since that button's caption is set once in CreateControls.
    const char *pickApp;
    // Read for the Mac OS X tab only; the Windows tab has no second pick button.
    bool pickDoc;
};

// None has no entry here or in the Windows table, so its lookup gives null and layOut hides every
// field and pick button. Labels are filled from the front, and each caption position matches the
// field of the same number.
constexpr KindLayout kMacOSXLayouts[] = {
    {ActionKind::Executable, {"Executable Path", "Parameter:", nullptr, nullptr}, "Pick App", true},
    {ActionKind::Message,
     {"Text of Popup Message:", "Width,Height in Pixels (leave blank for default):", nullptr, nullptr},
     nullptr,
     false},
    {ActionKind::AppleEvent,
     {"Event Class:", "Event ID:", "Creator Code of Target Application:", "String Parameter:"},
     nullptr,
     false},
    {ActionKind::AppleScript, {"Compiled AppleScript Path:", nullptr, nullptr, nullptr}, "Pick App", false},
    {ActionKind::QuickTime, {"Movie Path:", nullptr, nullptr, nullptr}, nullptr, false},
    {ActionKind::Topic, {"Topic:", nullptr, nullptr, nullptr}, "Pick Topic", false},
    {ActionKind::Clipboard, {"Clipboard:", nullptr, nullptr, nullptr}, nullptr, false},
    {ActionKind::URL, {"URL:", nullptr, nullptr, nullptr}, nullptr, false},
};

// COM methods take the place of Apple events and AppleScript, and only Topic has a pick button.
constexpr KindLayout kWindowsLayouts[] = {
    {ActionKind::Executable, {"Executable Path:", "Parameter:", nullptr, nullptr}, nullptr, false},
    {ActionKind::Message,
     {"Text of Popup Message:", "Width,Height in Pixels (leave blank for default):", nullptr, nullptr},
     nullptr,
     false},
    {ActionKind::ComMethod, {"DLL File Path:", "COM Method Name:", "Parameter Value:", nullptr}, nullptr, false},
    {ActionKind::QuickTime, {"Movie Path:", nullptr, nullptr, nullptr}, nullptr, false},
    {ActionKind::Topic, {"Topic:", nullptr, nullptr, nullptr}, "Pick Topic", false},
    {ActionKind::Clipboard, {"Clipboard:", nullptr, nullptr, nullptr}, nullptr, false},
    {ActionKind::URL, {"URL:", nullptr, nullptr, nullptr}, nullptr, false},
};

// Searches the table in order and returns a pointer into it, or null for a kind it lacks. N is
// deduced from the argument, so the two tables can differ in length.
template <std::size_t N>
const KindLayout *layoutOf(const KindLayout (&layouts)[N], std::int32_t kind)
{
    for (const KindLayout &layout : layouts) {
        if (layout.kind == kind)
            return &layout;
    }
    return nullptr;
}

} // namespace

// The group boxes must be bound before the radio buttons, whose creation takes a reference to
// them. Members initialize in the order the class declares them, so that order matters, not just
// the one written here. The document is held by reference for the topic picker and must outlive
// the window.
ActionDlg::ActionDlg(HelpDocument &doc)
    : platform::Window(Frame::MovableModal, QStringLiteral("Action"), 641, 396),
      TabPanel1(add<platform::TabPanel>(QStringLiteral("TabPanel1"), 10, 10, 621, 340,
                                        QStringList{QStringLiteral("General"), QStringLiteral("Mac OS X"),
                                                    QStringLiteral("Windows")})),
      OKBtn(editorControl<platform::PushButton>(*this, "OKBtn", 552, 362, 69, 20)),
      CancelBtn(editorControl<platform::PushButton>(*this, "CancelBtn", 471, 362, 69, 20)),
      StaticText1(editorControl<platform::StaticText>(*this, "StaticText1", kTabLeft, 56, 100, 20)),
      TitleEdit(editorControl<platform::EditField>(*this, "TitleEdit", kTabLeft, 78, kTabWidth, 22)),
      MacOSXKinds(editorControl<platform::GroupBox>(*this, "MacOSXKinds", 0, 0, 0, 0)),
      WindowsKinds(editorControl<platform::GroupBox>(*this, "WindowsKinds", 0, 0, 0, 0)),
      MacOSXNoneRadio(kindRadio(*this, "MacOSXNoneRadio", MacOSXKinds, 0, 0)),
      MacOSXExecutableRadio(kindRadio(*this, "MacOSXExecutableRadio", MacOSXKinds, 0, 1)),
      MacOSXMessageRadio(kindRadio(*this, "MacOSXMessageRadio", MacOSXKinds, 0, 2)),
      MacOSXTopicRadio(kindRadio(*this, "MacOSXTopicRadio", MacOSXKinds, 0, 3)),
      MacOSXAppleEventRadio(kindRadio(*this, "MacOSXAppleEventRadio", MacOSXKinds, 1, 0)),
      MacOSXAppleScriptRadio(kindRadio(*this, "MacOSXAppleScriptRadio", MacOSXKinds, 1, 1)),
      MacOSXQuickTimeRadio(kindRadio(*this, "MacOSXQuickTimeRadio", MacOSXKinds, 0, 6)),
      MacOSXClipboardRadio(kindRadio(*this, "MacOSXClipboardRadio", MacOSXKinds, 0, 4)),
      MacOSXURLRadio(kindRadio(*this, "MacOSXURLRadio", MacOSXKinds, 0, 5)),
      MacOSXLabel1(fieldLabel(*this, "MacOSXLabel1", 1)),
      MacOSXEdit1(fieldEdit(*this, "MacOSXEdit1", 1)),
      MacOSXLabel2(fieldLabel(*this, "MacOSXLabel2", 2)),
      MacOSXEdit2(fieldEdit(*this, "MacOSXEdit2", 2)),
      MacOSXLabel3(fieldLabel(*this, "MacOSXLabel3", 3)),
      MacOSXEdit3(fieldEdit(*this, "MacOSXEdit3", 3)),
      MacOSXLabel4(fieldLabel(*this, "MacOSXLabel4", 4)),
      MacOSXEdit4(fieldEdit(*this, "MacOSXEdit4", 4)),
      PickOSXAppBtn(editorControl<platform::PushButton>(*this, "PickOSXAppBtn", 431, 100, 86, 20)),
      PickOSXDocBtn(editorControl<platform::PushButton>(*this, "PickOSXDocBtn", 525, 100, 86, 20)),
      WindowsNoneRadio(kindRadio(*this, "WindowsNoneRadio", WindowsKinds, 0, 0)),
      WindowsExecutableRadio(kindRadio(*this, "WindowsExecutableRadio", WindowsKinds, 0, 1)),
      WindowsMessageRadio(kindRadio(*this, "WindowsMessageRadio", WindowsKinds, 0, 2)),
      WindowsTopicRadio(kindRadio(*this, "WindowsTopicRadio", WindowsKinds, 0, 3)),
      WindowsComMethodRadio(kindRadio(*this, "WindowsComMethodRadio", WindowsKinds, 1, 0)),
      WindowsClipboardRadio(kindRadio(*this, "WindowsClipboardRadio", WindowsKinds, 0, 4)),
      WindowsURLRadio(kindRadio(*this, "WindowsURLRadio", WindowsKinds, 0, 5)),
      WindowsQuickTimeRadio(kindRadio(*this, "WindowsQuickTimeRadio", WindowsKinds, 0, 6)),
      WindowsLabel1(fieldLabel(*this, "WindowsLabel1", 1)),
      WindowsEdit1(fieldEdit(*this, "WindowsEdit1", 1)),
      WindowsLabel2(fieldLabel(*this, "WindowsLabel2", 2)),
      WindowsEdit2(fieldEdit(*this, "WindowsEdit2", 2)),
      WindowsLabel3(fieldLabel(*this, "WindowsLabel3", 3)),
      WindowsEdit3(fieldEdit(*this, "WindowsEdit3", 3)),
      WindowsLabel4(fieldLabel(*this, "WindowsLabel4", 4)),
      WindowsEdit4(fieldEdit(*this, "WindowsEdit4", 4)),
      PickWindowsAppBtn(editorControl<platform::PushButton>(*this, "PickWindowsAppBtn", 525, 100, 86, 20)),
      m_doc(doc)
{
    CreateControls();
}

// Runs once, from the constructor: fillTab appends to the Tab arrays, so a second call would write
// past their nine entries.
void ActionDlg::CreateControls()
{
    OKBtn.setCaption(QStringLiteral("OK"));
    OKBtn.setDefault(true);
    CancelBtn.setCaption(QStringLiteral("Cancel"));
    CancelBtn.setCancel(true);
    StaticText1.setText(QStringLiteral("Title:"));
    TabPanel1.addToPage(StaticText1, General);
    TabPanel1.addToPage(TitleEdit, General);
    MacOSXKinds.setVisible(false);
    WindowsKinds.setVisible(false);

    // Records one tab's controls and puts them on its page. The order of the radios list is the
    // order in which selectedKind tests them. The Mac OS X tab uses all nine array entries and the
    // Windows tab eight, so another Mac OS X kind needs larger arrays in Tab.
    const auto fillTab = [this](Tab &tab, Page page, std::initializer_list<std::pair<platform::RadioButton *, std::int32_t>> radios,
                                std::array<platform::StaticText *, 4> labels, std::array<platform::EditField *, 4> fields) {
        for (const auto &[radio, kind] : radios) {
            tab.radios[std::size_t(tab.radioCount)] = radio;
            tab.kinds[std::size_t(tab.radioCount)] = kind;
            ++tab.radioCount;
            TabPanel1.addToPage(*radio, page);
            // Both tabs share one handler, which works out the kinds from the buttons and needs no
            // word of which one was clicked.
            radio->onAction = [this] { ChangeAction(); };
        }
        tab.labels = labels;
        tab.fields = fields;
        for (int k = 0; k < 4; ++k) {
            // These captions are provisional: layOut replaces them for each field that the
            // selected kind uses.
            labels[std::size_t(k)]->setText(k == 0 ? QStringLiteral("Path:") : QStringLiteral("Parameter:"));
            TabPanel1.addToPage(*labels[std::size_t(k)], page);
            TabPanel1.addToPage(*fields[std::size_t(k)], page);
        }
    };
    fillTab(m_macOSX, MacOSXPage,
            {{&MacOSXNoneRadio, ActionKind::None},
             {&MacOSXExecutableRadio, ActionKind::Executable},
             {&MacOSXMessageRadio, ActionKind::Message},
             {&MacOSXTopicRadio, ActionKind::Topic},
             {&MacOSXAppleEventRadio, ActionKind::AppleEvent},
             {&MacOSXAppleScriptRadio, ActionKind::AppleScript},
             {&MacOSXQuickTimeRadio, ActionKind::QuickTime},
             {&MacOSXClipboardRadio, ActionKind::Clipboard},
             {&MacOSXURLRadio, ActionKind::URL}},
            {&MacOSXLabel1, &MacOSXLabel2, &MacOSXLabel3, &MacOSXLabel4},
            {&MacOSXEdit1, &MacOSXEdit2, &MacOSXEdit3, &MacOSXEdit4});
    // QuickTime is listed last here although its button sits at the end of the first row, before
    // the COM button's row; list order and screen position are independent.
    fillTab(m_windows, WindowsPage,
            {{&WindowsNoneRadio, ActionKind::None},
             {&WindowsExecutableRadio, ActionKind::Executable},
             {&WindowsMessageRadio, ActionKind::Message},
             {&WindowsTopicRadio, ActionKind::Topic},
             {&WindowsComMethodRadio, ActionKind::ComMethod},
             {&WindowsClipboardRadio, ActionKind::Clipboard},
             {&WindowsURLRadio, ActionKind::URL},
             {&WindowsQuickTimeRadio, ActionKind::QuickTime}},
            {&WindowsLabel1, &WindowsLabel2, &WindowsLabel3, &WindowsLabel4},
            {&WindowsEdit1, &WindowsEdit2, &WindowsEdit3, &WindowsEdit4});

    // Captions need not match the kind names: QuickTime shows as "Movie" and ComMethod as "COM
    // Command".
    const std::pair<platform::RadioButton *, const char *> captions[] = {
        {&MacOSXNoneRadio, "None"},         {&MacOSXExecutableRadio, "Executable"},
        {&MacOSXMessageRadio, "Message"},   {&MacOSXTopicRadio, "Topic"},
        {&MacOSXAppleEventRadio, "Apple Event"}, {&MacOSXAppleScriptRadio, "AppleScript"},
        {&MacOSXQuickTimeRadio, "Movie"},   {&MacOSXClipboardRadio, "Clipboard"},
        {&MacOSXURLRadio, "URL"},           {&WindowsNoneRadio, "None"},
        {&WindowsExecutableRadio, "Executable"}, {&WindowsMessageRadio, "Message"},
        {&WindowsTopicRadio, "Topic"},      {&WindowsComMethodRadio, "COM Command"},
        {&WindowsClipboardRadio, "Clipboard"}, {&WindowsURLRadio, "URL"},
        {&WindowsQuickTimeRadio, "Movie"},
    };
    for (const auto &[radio, caption] : captions)
        radio->setCaption(QString::fromLatin1(caption));
    // The second row's captions are longer than the first's.
    MacOSXAppleEventRadio.setWidth(110);
    // The Apple Event button now ends at 30 + 110 = 140, past the left of 96 that kindRadio gave
    // this one, so it moves to 146.
    MacOSXAppleScriptRadio.setLeft(kTabLeft + 116);
    MacOSXAppleScriptRadio.setWidth(110);
    // It stands alone in its row, so it can widen without moving another button.
    WindowsComMethodRadio.setWidth(130);

    // This caption is also state: layOut switches it with the kind, and PickOSXAppBtn_Action reads
    // it to choose a picker.
    PickOSXAppBtn.setCaption(QStringLiteral("Pick App"));
    PickOSXDocBtn.setCaption(QStringLiteral("Pick Doc"));
    PickWindowsAppBtn.setCaption(QStringLiteral("Pick Topic"));
    TabPanel1.addToPage(PickOSXAppBtn, MacOSXPage);
    TabPanel1.addToPage(PickOSXDocBtn, MacOSXPage);
    TabPanel1.addToPage(PickWindowsAppBtn, WindowsPage);

    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    PickOSXAppBtn.onAction = [this] { PickOSXAppBtn_Action(); };
    PickOSXDocBtn.onAction = [this] { PickOSXDocBtn_Action(); };
    PickWindowsAppBtn.onAction = [this] { PickWindowsAppBtn_Action(); };
}

// Stores nothing but the button name; the opener copies the edited values out after the modal run
// ends.
void ActionDlg::OKBtn_Action()
{
    fBtnName = QStringLiteral("OKBtn");
    hide();
}

void ActionDlg::CancelBtn_Action()
{
    fBtnName = QStringLiteral("CancelBtn");
    hide();
}

// Turns on the matching button and lays out the tabs. A kind the tab lacks, such as AppleEvent on
// the Windows tab, turns all its buttons off, so a leftover choice from an earlier action cannot
// pass for this one's.
void ActionDlg::setKind(Variant variant, std::int32_t kind)
{
    const Tab &t = tab(variant);
    bool found = false;
    for (int i = 0; i < t.radioCount; ++i) {
        if (t.kinds[std::size_t(i)] == kind) {
            t.radios[std::size_t(i)]->setValue(true);
            found = true;
        }
    }
    if (!found) {
        for (int i = 0; i < t.radioCount; ++i)
            t.radios[std::size_t(i)]->setValue(false);
    }
    // Turning a button off fires nothing, and one already on fires nothing either.
    ChangeAction();
}

// When no button is on, kind keeps the value the caller put in it. layOut relies on this for its
// default, and a caller that passes a stored kind keeps it unchanged.
bool ActionDlg::selectedKind(Variant variant, std::int32_t &kind) const
{
    const Tab &t = tab(variant);
    for (int i = 0; i < t.radioCount; ++i) {
        if (t.radios[std::size_t(i)]->value()) {
            kind = t.kinds[std::size_t(i)];
            return true;
        }
    }
    return false;
}

// Lays out both tabs whichever one changed; the result depends only on the buttons, so repeating
// it is harmless.
void ActionDlg::ChangeAction()
{
    layOut(Variant::MacOSX);
    layOut(Variant::Windows);
}

// Derives a tab's look from its selected kind. For Executable on Mac OS X, labels and fields 1 and
// 2 show, 3 and 4 hide, and both pick buttons appear; for Topic, only field 1 and a button
// captioned "Pick Topic" remain.
void ActionDlg::layOut(Variant variant)
{
    const Tab &t = tab(variant);
    const bool macOSX = variant == Variant::MacOSX;
    // Stays None when no button is on, so a tab without a choice looks the same as one set to
    // None.
    std::int32_t kind = ActionKind::None;
    selectedKind(variant, kind);
    const KindLayout *layout = macOSX ? layoutOf(kMacOSXLayouts, kind) : layoutOf(kWindowsLayouts, kind);

    for (int k = 0; k < 4; ++k) {
        const char *caption = layout ? layout->labels[k] : nullptr;
        if (caption)
            t.labels[std::size_t(k)]->setText(QString::fromLatin1(caption));
        // Label and field are shown or hidden together. A hidden field keeps its text, so
        // switching to another kind and back loses nothing.
        t.labels[std::size_t(k)]->setVisible(caption != nullptr);
        t.fields[std::size_t(k)]->setVisible(caption != nullptr);
    }
    platform::PushButton &pickApp = macOSX ? PickOSXAppBtn : PickWindowsAppBtn;
    if (layout && layout->pickApp && macOSX)
        pickApp.setCaption(QString::fromLatin1(layout->pickApp));
    // Set on every pass, since the previous kind may have left the button in the other state.
    pickApp.setVisible(layout && layout->pickApp);
    if (macOSX)
        PickOSXDocBtn.setVisible(layout && layout->pickDoc);
    t.fields[0]->setFocus();
}

// Starts the picker from the field's current text and runs it modally. The picker is local, so its
// result must be copied before this returns.
void ActionDlg::pickTopic(platform::EditField &field)
{
    TActionTopicDlg picker(m_doc);
    picker.Init(field.text());
    platform::runModal(picker);
    if (platform::equalsIgnoringCase(picker.fBtnName, QLatin1String("OKBtn")) && !picker.fPath.isEmpty())
        field.setText(picker.fPath);
}

// One button serves two kinds of pick: with the caption "Pick Topic" it opens the topic picker,
// otherwise an application chooser. Changing that caption in the layout table or here alone would
// send Topic actions to the application chooser. An empty choice leaves field 1 alone.
void ActionDlg::PickOSXAppBtn_Action()
{
    if (platform::equalsIgnoringCase(PickOSXAppBtn.caption(), QLatin1String("Pick Topic"))) {
        pickTopic(MacOSXEdit1);
        return;
    }
    const QString chosen = ViewConst::MySelectApplication(MacOSXEdit1.text());
    if (!chosen.isEmpty())
        MacOSXEdit1.setText(chosen);
}

// The chosen document goes into field 2, the parameter of an Executable action, while the
// application stays in field 1.
void ActionDlg::PickOSXDocBtn_Action()
{
    const QString chosen = ViewConst::MySelectFile(MacOSXEdit2.text(), QStringLiteral("anyfile"));
    if (!chosen.isEmpty())
        MacOSXEdit2.setText(chosen);
}

void ActionDlg::PickWindowsAppBtn_Action() { pickTopic(WindowsEdit1); }
