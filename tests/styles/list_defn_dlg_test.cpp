/*
 * Drives the list item dialog through DoListDefinition without a user and checks the definition
 * string it leaves behind. Each run installs a responder that lets the test inspect or change the
 * filled controls and then presses a button, so changes pass through the dialog's own reading of
 * its controls. The definition and the remembered style go in and come out through the same
 * variables, and the fixture keeps the style between the runs of one test, so a later opening can
 * depend on an earlier OK.
 */
#include "platform/modal.h"
#include "styles/list_defn_dlg.h"
#include "styles/styles_windows.h"
#include "tests/doubles/recording_defaults_host.h"

#include "document/help_document.h"
#include "foundation/app_options.h"
#include "tests/support/field_keys.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The list item dialog of one main window; each modal run is answered by `answer`, which
// sees the dialog as it was filled.
class ListDefinition : public ::testing::Test
{
protected:
    bool run(QString &definition)
    {
        // The responder answers only while this scope lives, so it has to stand before the call
        // that opens the dialog. It runs inside that call.
        platform::ResponderScope scope([this](platform::ModalRun &r) {
            shownTitle = r.title();
            if (answer)
                answer(dynamic_cast<ListDefnDlg &>(r.window()));
            // OK comes after `answer`, so the definition is built from the changed controls. With
            // no `answer` set, the dialog is accepted as it was filled.
            r.press(QStringLiteral("OKBtn"));
        });
        return windows.DoListDefinition(definition, remembered);
    }

    // Members are built in declaration order: the host needs the document and the options, and the
    // windows need the host. Moving one above what it is built from would use an object that does
    // not exist yet.
    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
    AppOptions options;
    RecordingDefaultsHost host{*doc, options};
    StylesWindows windows{host};
    // Starts empty in each test and is rewritten by an accepted run; a test may also set it first
    // to choose the style an empty definition opens on.
    QString remembered;
    std::function<void(ListDefnDlg &)> answer;
    QString shownTitle;
};

// One opening: `definition` goes in, `change` acts on the filled controls, and `expected` is the
// whole definition after OK. Fields are joined by "//", so an empty text shows as four slashes:
// "Black////Black" is two colours with an empty text between them.
struct DialogCase
{
    const char *name;
    const char *definition;
    std::function<void(ListDefnDlg &)> change;
    const char *expected;
};

class ListDefinitionCases : public ListDefinition, public ::testing::WithParamInterface<DialogCase>
{
};

TEST_P(ListDefinitionCases, EveryFieldGoesThroughTheDialogAndBack)
{
    // Each case gets a new fixture, so no style is remembered yet and an empty definition opens on
    // None, Black and White with every flag off.
    QString definition = QString::fromUtf8(GetParam().definition);
    answer = GetParam().change;
    ASSERT_TRUE(run(definition));
    EXPECT_EQ(shownTitle, "List Item Definition");
    EXPECT_EQ(definition, QString::fromUtf8(GetParam().expected));
}

// Leaves the controls as filled, so a case shows what opening and accepting alone do, such as
// turning "dOT" into "Dot".
void none(ListDefnDlg &) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListDefinitionCases,
    ::testing::Values(
        DialogCase{"FirstUseOpensPlain", "", none, "None//Black////Black//0//0////Black//0//0////Black//0//0//0//0//0//White"},
        DialogCase{"EveryControlRead", "",
                   [](ListDefnDlg &d) {
                       d.PlusRadio.setValue(true);
                       d.BulletColorPopup.setListIndex(14); // Light Red
                       d.Text1Edit.setText(QStringLiteral("Title"));
                       // Rows count from zero, and the expected string shows the name each one
                       // gives: 12 is Blue, 2 is Off White, 22 is Dark Green.
                       d.Color1Popup.setListIndex(12);
                       d.Bold1CheckBox.setValue(true);
                       d.Text2Edit.setText(QStringLiteral("Sub"));
                       d.Color2Popup.setListIndex(2);
                       d.Italic2CheckBox.setValue(true);
                       // The body field parts its lines with a carriage return, which the
                       // definition stores as a bar: "one\rtwo" becomes "one|two".
                       d.Text3Edit.setText(QStringLiteral("one\rtwo"));
                       d.Color3Popup.setListIndex(22);
                       d.Bold3CheckBox.setValue(true);
                       d.Italic3CheckBox.setValue(true);
                       d.LeadingBlankCheckBox.setValue(true);
                       d.InsideBlankCheckBox.setValue(true);
                       d.TrailingBlankCheckBox.setValue(true);
                       d.BackgroundColorPopup.setListIndex(1); // Black: the background list starts with White
                   },
                   "Plus//Light Red//Title//Blue//1//0//Sub//Off White//0//1//one|two//Dark Green//1//1//1//1//1//Black"},
        DialogCase{"BulletAndColoursInOtherCaseTakeTheListsCase", "dOT//dark blue//a//light GRAY//1//0////RED//0//1//b//cyan//0//0//1//0//1//yellow", none,
                   "Dot//Dark Blue//a//Light Gray//1//0////Red//0//1//b//Cyan//0//0//1//0//1//Yellow"},
        DialogCase{"UnknownNamesBecomeRowZero", "Star//Mauve////Teal//0//0////Olive//0//0////Puce//0//0//0//0//0//Beige", none,
                   "None//Black////Black//0//0////Black//0//0////Black//0//0//0//0//0//White"},
        DialogCase{"PlainTextIsABulletName", "Check", none, "Check//Black////Black//0//0////Black//0//0////Black//0//0//0//0//0//White"},
        DialogCase{"BodyLinesShowAsLines", "None//Black////Black//0//0////Black//0//0//a|b|c//Black//0//0//0//0//0//White",
                   [](ListDefnDlg &d) { EXPECT_EQ(d.Text3Edit.text(), "a\rb\rc"); }, "None//Black////Black//0//0////Black//0//0//a|b|c//Black//0//0//0//0//0//White"},
        DialogCase{"BarInTheFirstTextsStays", "",
                   [](ListDefnDlg &d) {
                       // In the first two texts a bar is an ordinary character and goes out
                       // unchanged; only in the body does it stand for a line break.
                       d.Text1Edit.setText(QStringLiteral("x|y"));
                       d.Text2Edit.setText(QStringLiteral("p|q"));
                   },
                   "None//Black//x|y//Black//0//0//p|q//Black//0//0////Black//0//0//0//0//0//White"},
        DialogCase{"BracketsAndSlashesAreEscaped", "",
                   [](ListDefnDlg &d) {
                       d.Text1Edit.setText(QStringLiteral("[a]/b"));
                       // Each slash is escaped by itself. Left raw, this pair would read as a
                       // separator and push every later field along by one.
                       d.Text3Edit.setText(QStringLiteral("c//d]"));
                   },
                   "None//Black//&#$1a&#$2&#$3b//Black//0//0////Black//0//0//c&#$3&#$3d&#$2//Black//0//0//0//0//0//White"},
        DialogCase{"BodyOutsideMacRomanIsKept", "",
                   [](ListDefnDlg &d) { d.Text3Edit.setText(QStringLiteral("\u6f22\u5b57\r\u20ac \u0151")); },
                   "None//Black////Black//0//0////Black//0//0//\u6f22\u5b57|\u20ac \u0151//Black//0//0//0//0//0//White"}),
    [](const auto &info) { return std::string(info.param.name); });

// Text after another opening: what was typed comes back the same, escapes and all.
TEST_F(ListDefinition, TypedTextsComeBackAfterAnotherOpening)
{
    // Together these hold each character with a special form in a definition: brackets, slash, a
    // bar in a one-line text and a line break in the body.
    const QString text1 = QStringLiteral("[x]/y|z"), text3 = QStringLiteral("a/b\r[c]");
    QString definition;
    answer = [&](ListDefnDlg &d) {
        d.Text1Edit.setText(text1);
        d.Text3Edit.setText(text3);
    };
    ASSERT_TRUE(run(definition));
    // The second opening gets the definition the first one wrote, so these checks see the texts
    // after both escaping and unescaping.
    answer = [&](ListDefnDlg &d) {
        EXPECT_EQ(d.Text1Edit.text(), text1);
        EXPECT_EQ(d.Text3Edit.text(), text3);
    };
    ASSERT_TRUE(run(definition));
}

// The first two texts are one-line fields: longer than a line edit keeps unless told, they
// come back whole, left as they were or typed on.
TEST_F(ListDefinition, LongTextsComeBackWhole)
{
    // QLineEdit keeps 32767 characters by default, so 40000 would be cut unless the field raises
    // its limit.
    const QString text1 = QString(40000, u'a'), text2 = QString(40000, u'b');
    QString definition = "None//Black//" + text1 + "//Black//0//0//" + text2 +
                         "//Black//0//0////Black//0//0//0//0//0//White";
    // Only the second text is typed on, by key events that the widget handles itself; the first
    // shows that an untouched long text survives too.
    answer = [](ListDefnDlg &d) { FieldKeys::typeAtEnd(d.Text2Edit, QStringLiteral("!")); };
    ASSERT_TRUE(run(definition));
    EXPECT_EQ(definition, "None//Black//" + text1 + "//Black//0//0//" + text2 +
                              "!//Black//0//0////Black//0//0//0//0//0//White");
}

// OK remembers the style without its texts; an empty definition opens on it, a given one
// does not, and its OK replaces the style.
TEST_F(ListDefinition, OkRemembersTheStyleWithEmptyTexts)
{
    QString first;
    answer = [](ListDefnDlg &d) {
        d.BoxRadio.setValue(true);
        d.Text1Edit.setText(QStringLiteral("One"));
        d.Text2Edit.setText(QStringLiteral("Two"));
        d.Text3Edit.setText(QStringLiteral("Three"));
        d.Bold2CheckBox.setValue(true);
        d.Color3Popup.setListIndex(4);
    };
    ASSERT_TRUE(run(first));
    // The three texts are dropped, but Box, the second text's bold flag and Gray (row 4) stay.
    EXPECT_EQ(remembered, "Box//Black////Black//0//0////Black//1//0////Gray//0//0//0//0//0//White");

    QString next;
    answer = [](ListDefnDlg &d) {
        EXPECT_TRUE(d.BoxRadio.value());
        EXPECT_TRUE(d.Bold2CheckBox.value());
        EXPECT_EQ(d.Color3Popup.text(), "Gray");
        EXPECT_EQ(d.Text1Edit.text(), "");
        EXPECT_EQ(d.Text3Edit.text(), "");
    };
    ASSERT_TRUE(run(next));
    // Nothing was typed, so the new definition has empty texts and equals the style it opened on.
    EXPECT_EQ(next, remembered);

    // Only three fields are given. The rest take plain defaults rather than the remembered style,
    // so the second bold flag is off although the style has it on.
    QString given = QStringLiteral("Dot//Red//T");
    answer = [](ListDefnDlg &d) {
        EXPECT_TRUE(d.DotRadio.value());
        EXPECT_FALSE(d.Bold2CheckBox.value());
        EXPECT_EQ(d.Text1Edit.text(), "T");
    };
    ASSERT_TRUE(run(given));
    EXPECT_EQ(remembered, "Dot//Red////Black//0//0////Black//0//0////Black//0//0//0//0//0//White");
}

TEST_F(ListDefinition, CancelChangesNeitherTheDefinitionNorTheStyle)
{
    for (const char *start : {"", "Bar//Blue//keep"}) {
        // Set anew on each pass, so the second start does not depend on what the first one left.
        remembered = QStringLiteral("Check//Green////Black//1//0////Black//0//0////Black//0//0//1//0//0//White");
        const QString style = remembered;
        QString definition = QString::fromLatin1(start);
        // Changes a control before Cancel, so that there is something to discard.
        answer = [](ListDefnDlg &d) { d.NoneRadio.setValue(true); };
        // Cancel is pressed in place of OK.
        platform::ResponderScope scope([this](platform::ModalRun &r) {
            answer(dynamic_cast<ListDefnDlg &>(r.window()));
            r.press(QStringLiteral("CancelBtn"));
        });
        EXPECT_FALSE(windows.DoListDefinition(definition, remembered)) << start;
        EXPECT_EQ(definition, QString::fromLatin1(start));
        EXPECT_EQ(remembered, style);
    }
}

} // namespace
