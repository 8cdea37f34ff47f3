/*
 * Builds the tester's tabbed window and connects its controls to the actions that exercise the
 * viewer. Small helper functions create each control, set its look and put it on its tab while the
 * constructor is still initialising members. After that everything is driven by events: a button
 * handler reads the path fields and passes them on to Launch, OpenDocument or another action. The
 * handlers also move the default button, so that Return follows the steps of the first tab. Tab
 * numbers run from 1 in the layout but from 0 in the panel, and both depend on the order of the
 * captions.
 */
#include "tools/probelark/probelark.h"

#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/application.h"
#include "platform/menu_bar_view.h"
#include "platform/edit_field.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/text_fit.h"
#include "platform/tab_panel.h"
#include "tools/probelark/probelark_texts.h"

#include <QColor>
#include <QStringList>

namespace {

// Thirty seconds, in milliseconds; the constructor copies it into m_commandTimeoutMs.
constexpr int kCommandTimeoutMs = 30000;

// How a control looks beyond its place: its tab (from 1), and what differs from a plain
// control in "System" 12 (a size of 0 is the framework's own).
struct Look
{
    // Has no default, so each control has to name its tab. The constructor fills these members by
    // position: {6, 12, true} is tab 6, size 12, multiline. Inserting a member in between would
    // change the meaning of those lists.
    int tab;
    int fontSize = 12;
    bool multiline = false;
    bool blue = false;
};

// A single-line label in size 12; all four values are needed because blue is the last member.
constexpr Look blueLabel(int tab) { return Look{tab, 12, false, true}; }

// Runs while the Probelark is still being constructed and uses its TabPanel1. Members are
// initialised in the order of their declaration, so TabPanel1 must be declared before every
// control that is made through these helpers.
void place(Probelark &w, platform::Control &control, const Look &look)
{
    control.setTextFont(QStringLiteral("System"), look.fontSize);
    // Tab 1 in a Look is page 0 of the panel.
    w.TabPanel1.addToPage(control, look.tab - 1);
}

// Position and size are in the window's design coordinates and are final except for the
// growTextsToFit call at the end of the constructor. The name is converted from Latin-1, so it has
// to stay within that character set.
platform::StaticText &label(Probelark &w, const char *name, int left, int top, int width, int height,
                            const QString &text, const Look &look)
{
    auto &t = w.add<platform::StaticText>(QString::fromLatin1(name), left, top, width, height);
    t.setText(text);
    t.setMultiline(look.multiline);
    if (look.blue)
        t.setTextColor(QColor(0, 0, 255));
    place(w, t, look);
    return t;
}

// Multiline is fixed when the field is created, unlike for a label, where it is set afterwards.
// The blue flag of the Look has no effect here.
platform::EditField &field(Probelark &w, const char *name, int left, int top, int width, int height,
                           const QString &text, const Look &look)
{
    auto &f = w.add<platform::EditField>(QString::fromLatin1(name), left, top, width, height, look.multiline);
    f.setText(text);
    // Keeps the Tab key from being entered as text, also in the multiline fields.
    f.setAcceptTabs(false);
    place(w, f, look);
    return f;
}

// The height is the same 20 for every button, and of the Look only the tab and the font size
// count.
platform::PushButton &button(Probelark &w, const char *name, int left, int top, int width, const char *caption,
                             const Look &look)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), left, top, width, 20);
    // The caption is shown as given, so an ampersand is written once and not doubled.
    b.setCaption(QString::fromLatin1(caption));
    place(w, b, look);
    return b;
}

// The order of the captions defines the page numbers. The Look of each control refers to them from
// 1, and TabPanel1_Change tests them from 0, so inserting or moving a tab means adapting both.
platform::TabPanel &tabPanel(Probelark &w)
{
    const QStringList captions{QStringLiteral("VeltorineRT"),      QStringLiteral("Commands"),
                               QStringLiteral("AppleEvent Action"), QStringLiteral("Clipboard Action"),
                               QStringLiteral("Control File"),      QStringLiteral("About")};
    auto &panel = w.add<platform::TabPanel>(QStringLiteral("TabPanel1"), 19, 14, 663, 295, captions);
    // Size 0 leaves the tab captions at the framework's own size, while the controls on the pages
    // mostly ask for 12.
    panel.setTextFont(QStringLiteral("System"), 0);
    return panel;
}

} // namespace

// The controls are made in the order of the window's design, which is also their tab order.
Probelark::Probelark()
    : platform::Window(Frame::Document, QStringLiteral("VeltorineRT.app Tester"), 703, 329),
      TabPanel1(tabPanel(*this)),
      StaticText14(label(*this, "StaticText14", 192, 83, 317, 156, ProbelarkText::About(), {6, 12, true})),
      StaticText15(label(*this, "StaticText15", 33, 58, 253, 20, QStringLiteral("VeltorineRT Application Path:"),
                         blueLabel(1))),
      AppPathEdit(field(*this, "AppPathEdit", 33, 81, 511, 23, QStringLiteral("VeltorineRT.app"), {1})),
      LaunchBtn(button(*this, "LaunchBtn", 608, 81, 59, "Launch", {1})),
      OpenBtn(button(*this, "OpenBtn", 607, 135, 59, "Open", {1})),
      HelpFileEdit(field(*this, "HelpFileEdit", 33, 135, 510, 22, QStringLiteral("Veltorine.vtrn"), {1})),
      StaticText2(label(*this, "StaticText2", 33, 113, 141, 20, QStringLiteral("Help File Path:"), blueLabel(1))),
      StaticText3(label(*this, "StaticText3", 33, 167, 632, 34, ProbelarkText::HelpFileHint(), {1, 12, true})),
      // The design's "Launch && Open" shows one ampersand; the caption here is what shows.
      LaunchOpenBtn(button(*this, "LaunchOpenBtn", 556, 213, 109, "Launch & Open", {1})),
      StaticText18(label(*this, "StaticText18", 33, 213, 470, 23,
                         QStringLiteral("This uses both paths above and combines the Launch and Open buttons ->"),
                         {1})),
      StaticText19(label(*this, "StaticText19", 33, 248, 90, 20, QStringLiteral("TopicID:"), blueLabel(1))),
      TopicIDEdit(field(*this, "TopicIDEdit", 95, 247, 449, 19, QStringLiteral("Contents"), {1})),
      SendBtn(button(*this, "SendBtn", 607, 247, 59, "Send", {1})),
      StaticText4(label(*this, "StaticText4", 33, 279, 632, 20, ProbelarkText::TopicHint(), {1})),
      // Three lines, one per part of the event: a single line could not show them.
      Memo(field(*this, "Memo", 33, 207, 628, 89, QString(), {3, 12, true})),
      StaticText20(label(*this, "StaticText20", 33, 59, 628, 146, ProbelarkText::AppleEventPanel(), {3, 12, true})),
      // As tall as the room above the field, as on the Apple-event tab: at the fonts here the
      // design's 123 pixels cut off the last paragraph.
      StaticText21(label(*this, "StaticText21", 33, 59, 628, 146, ProbelarkText::ClipboardPanel(), {4, 12, true})),
      ClipboardEdit(field(*this, "ClipboardEdit", 33, 207, 628, 89, QString(), {4, 0, true})),
      Timer1(1000),
      StaticText22(label(*this, "StaticText22", 33, 50, 628, 79, ProbelarkText::CommandPanel(), {2, 12, true})),
      ResponseEdit(field(*this, "ResponseEdit", 33, 207, 628, 89, QString(), {2, 12, true})),
      StaticText1(label(*this, "StaticText1", 33, 148, 59, 20, QStringLiteral("Request:"), {2, 0})),
      RequestEdit(field(*this, "RequestEdit", 96, 147, 438, 22, QString(), {2, 0})),
      SendCommandBtn(button(*this, "SendCommandBtn", 546, 147, 115, "Send Command", {2, 0})),
      StaticText23(label(*this, "StaticText23", 33, 181, 97, 20, QStringLiteral("Response:"), {2, 0})),
      PickAppBtn(button(*this, "PickAppBtn", 556, 81, 42, "Pick", {1, 0})),
      PickHelpBtn(button(*this, "PickHelpBtn", 556, 135, 42, "Pick", {1, 0})),
      StaticText16(label(*this, "StaticText16", 33, 58, 253, 20, QStringLiteral("VeltorineRT Application Path:"),
                         blueLabel(5))),
      PickAppBtn1(button(*this, "PickAppBtn1", 556, 81, 42, "Pick", {5, 0})),
      CFAppPathEdit(field(*this, "CFAppPathEdit", 33, 81, 511, 23, QStringLiteral("VeltorineRT.app"), {5})),
      LaunchBtn1(button(*this, "LaunchBtn1", 608, 81, 59, "Launch", {5})),
      StaticText17(label(*this, "StaticText17", 33, 116, 175, 20, QStringLiteral("Control File Data:"), blueLabel(5))),
      ControlFileDataEdit(field(*this, "ControlFileDataEdit", 33, 139, 344, 23,
                                QStringLiteral("VeltorineFile:Veltorine.vtrn"), {5})),
      WriteBtn(button(*this, "WriteBtn", 389, 139, 133, "Write Control File", {5, 0})),
      DeleteBtn(button(*this, "DeleteBtn", 534, 139, 133, "Delete Control File", {5, 0})),
      CFClipboardEdit(field(*this, "CFClipboardEdit", 33, 229, 628, 67, QString(), {5, 0, true})),
      StaticText24(label(*this, "StaticText24", 33, 171, 632, 46, ProbelarkText::ControlFilePanel(), {5, 12, true})),
      m_commandTimeoutMs(kCommandTimeoutMs)
{
    // Controls sit at fixed coordinates, so the window offers no box for resizing, zooming or
    // collapsing it.
    setGrowBox(false);
    setZoomBox(false);
    setCollapseBox(false);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setMenuBarVisible(true);
    platform::showMenuBar(*this, platform::Application::instance());
    // The same choice that TabPanel1_Change makes for page 0, needed here because the handler is
    // not connected yet.
    LaunchBtn.setDefault(true);

    // The handlers capture this window by pointer, so it must stay at its address for as long as a
    // control or the timer can call them.
    TabPanel1.onChange = [this] { TabPanel1_Change(); };
    LaunchBtn.onAction = [this] { LaunchBtn_Action(); };
    OpenBtn.onAction = [this] { OpenBtn_Action(); };
    LaunchOpenBtn.onAction = [this] { LaunchOpenBtn_Action(); };
    SendBtn.onAction = [this] { SendBtn_Action(); };
    SendCommandBtn.onAction = [this] { SendCommandBtn_Action(); };
    PickAppBtn.onAction = [this] { PickAppBtn_Action(); };
    PickHelpBtn.onAction = [this] { PickHelpBtn_Action(); };
    PickAppBtn1.onAction = [this] { PickAppBtn1_Action(); };
    LaunchBtn1.onAction = [this] { LaunchBtn1_Action(); };
    WriteBtn.onAction = [this] { WriteBtn_Action(); };
    DeleteBtn.onAction = [this] { DeleteBtn_Action(); };
    Timer1.onAction = [this] { Timer1_Action(); };
    onClose = [this] { Event_Close(); };
    // Makes the timer fire repeatedly with the period of 1000 given at its construction, rather
    // than once.
    Timer1.setMode(platform::Timer::Mode::Multiple);
    // A desktop font wider than the design's still shows every text whole.
    platform::growTextsToFit(*this);
}

// In main the window is destroyed before the ProbelarkApp, which was created earlier; main
// therefore clears the app's pointer with setWindow(nullptr) first.
Probelark::~Probelark() = default;

// Kept out of the constructor: main registers the window with the app and tries to start serving
// events before it shows the window.
void Probelark::open() { show(); }

// Closing this window ends the whole program, with exit code 0.
void Probelark::Event_Close() { platform::endProgram(0); }

// Each tab that sends something has its own default button; the flags of the others stay.
void Probelark::TabPanel1_Change()
{
    // The page counts from 0: 0 is VeltorineRT, 1 is Commands and 4 is Control File. The tabs at
    // 2, 3 and 5 leave all three of these buttons without the default.
    const int v = TabPanel1.value();
    LaunchBtn.setDefault(v == 0);
    SendCommandBtn.setDefault(v == 1);
    WriteBtn.setDefault(v == 4);
}

// Launch, Open and Send are meant to be used in that order: Return moves along with them.
void Probelark::LaunchBtn_Action()
{
    // The path is read at the click, so an edit in the field counts without further confirmation.
    // No result of Launch is looked at here, and the default moves on in any case.
    Launch(fieldPath(AppPathEdit));
    // Cleared before the next button is set, so that Return does not have two candidates on this
    // tab.
    LaunchBtn.setDefault(false);
    OpenBtn.setDefault(true);
}

void Probelark::OpenBtn_Action()
{
    // Needs both paths of the first tab, the application's as well as the help file's.
    OpenDocument(fieldPath(AppPathEdit), fieldPath(HelpFileEdit));
    OpenBtn.setDefault(false);
    SendBtn.setDefault(true);
}

// Send is the last step, so this handler moves no default and Return can send one topic after
// another.
void Probelark::SendBtn_Action() { ShowTopic(); }

void Probelark::SendCommandBtn_Action() { SendCommandBtnClick(); }

// The Control File tab's launch leaves the default buttons alone: those of the first tab
// follow that tab's own steps.
void Probelark::LaunchBtn1_Action() { Launch(fieldPath(CFAppPathEdit)); }

// The first and the fifth tab each keep their own application path; the two Pick buttons share the
// code and differ only in the field they fill.
void Probelark::PickAppBtn_Action() { takeApplicationPath(AppPathEdit); }

void Probelark::PickAppBtn1_Action() { takeApplicationPath(CFAppPathEdit); }

void Probelark::PickHelpBtn_Action()
{
    // False asks for a file, true for an application. The path is taken as returned, without the
    // trimming that an application's path gets.
    const QString path = SelectAppOrFile(false);
    if (!path.isEmpty())
        HelpFileEdit.setText(ViewConst::UserPath(path));
}

// An empty result counts as no choice and leaves the field's current text alone.
void Probelark::takeApplicationPath(platform::EditField &field)
{
    QString path = SelectAppOrFile(true);
    if (path.isEmpty())
        return;
    // An application can be a folder whose path ends in a separator: "/Apps/VeltorineRT.app/"
    // becomes "/Apps/VeltorineRT.app". One character is cut, and this happens before the
    // conversion for the field.
    if (path.endsWith(GetPathSeparator()))
        path.chop(1);
    // The field holds the UserPath form of the path, and the launch handlers read it back through
    // fieldPath, so a change to one conversion has to suit the other.
    field.setText(ViewConst::UserPath(path));
}
