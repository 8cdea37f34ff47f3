/*
 * Runs the Defaults window and checks what OK or Cancel leaves in the document, the preferences,
 * the host's recorded calls and the file on a temporary volume. The fixture writes a document
 * once; run then opens the window, lets the change callback work on its controls and presses the
 * chosen button. Most settings are table entries sharing one test body, which checks the document
 * in memory, writes it, reads it into a fresh object and checks again. That body writes
 * explicitly, because an OK reaches the file by itself only when the read-only state changes.
 */
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/app_options.h"
#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "platform/modal.h"
#include "styles/defaults_dlg.h"
#include "styles/styles_windows.h"
#include "tests/doubles/recording_defaults_host.h"
#include "tests/support/temp_volume.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// A document Disk:Help.vtrn on its own volume, written once, and the Defaults window of a
// main window whose write stores the document there. `change` answers the modal run on the
// filled window; OK is then pressed unless `button` says otherwise.
class Defaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This is a global that outlives each test, so it is set again before the document is
        // prepared and written.
        ViewConst::gCR = QStringLiteral("\r");
        prepare(*doc);
        // Stores the document for real when the window asks its host for a write, so file() and
        // readBack can see what an OK wrote.
        host.write = [this] { return doc->WriteHelpFile(echo); };
        ASSERT_TRUE(doc->WriteHelpFile(echo));
    }

    // Used for the original and for the copy that readBack fills, so both carry the same file
    // name.
    void prepare(HelpDocument &d)
    {
        d.SetOpeningDefaults(echo);
        d.fHelpFileName = QStringLiteral("Disk:Help.vtrn");
        d.InitHelpFile(echo);
    }
    // The document as its file holds it now.
    std::unique_ptr<HelpDocument> readBack()
    {
        // A new object shares nothing with doc, so a changed setting can reach it only through the
        // file.
        auto d = std::make_unique<HelpDocument>();
        prepare(*d);
        d->ReadHelpFile(echo);
        return d;
    }

    void run()
    {
        // The responder must be in place before DoDefaults, because the modal run it answers
        // happens inside that call.
        platform::ResponderScope scope([this](platform::ModalRun &r) {
            EXPECT_EQ(r.title(), "Defaults");
            // With no callback the window is simply opened and the button pressed. The reference
            // cast throws if some other window is being run.
            if (change)
                change(dynamic_cast<DefaultsDlg &>(r.window()));
            r.press(button);
        });
        windows.DoDefaults();
    }

    // The document's name parts volume and file with a colon, but the volume is asked with a
    // slash: Disk:Help.vtrn is Disk/Help.vtrn here.
    QByteArray file() const { return volume.contentOf(QStringLiteral("Disk/Help.vtrn")); }

    TempVolume volume;
    EchoDocumentHost echo;
    // Members are initialised in the order they are declared. host takes *doc and options, and
    // windows takes host, so each must stay below what it uses.
    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
    AppOptions options;
    RecordingDefaultsHost host{*doc, options};
    StylesWindows windows{host};
    std::function<void(DefaultsDlg &)> change;
    QString button = QStringLiteral("OKBtn");
};

// One setting: the document before, what the author does in the window, and what the
// document holds after OK, checked in memory and in the file written and read back.
struct SettingCase
{
    // Becomes part of the test's name, so it must be unique within its suite and hold only
    // letters, digits or underscores.
    const char *name;
    // May be null, which leaves the document as SetUp made it.
    std::function<void(HelpDocument &)> before;
    // Often checks what the window shows before it edits anything, which covers the way from
    // document to control.
    std::function<void(DefaultsDlg &)> change;
    std::function<void(const HelpDocument &)> expect;
};

class DefaultsSettings : public Defaults, public ::testing::WithParamInterface<SettingCase>
{
};

TEST_P(DefaultsSettings, AreShownStoredWrittenAndReadBack)
{
    if (GetParam().before)
        GetParam().before(*doc);
    // Cleared after the before step, so that the flag found set later comes from the OK. Cases
    // that edit nothing in the window expect it set as well.
    doc->fModified = false;
    change = GetParam().change;
    run();
    EXPECT_TRUE(doc->fModified);
    {
        SCOPED_TRACE("in memory");
        GetParam().expect(*doc);
    }
    // These cases leave the read-only state alone, so the OK has not written the file; without
    // this write, readBack would see the document from SetUp.
    ASSERT_TRUE(doc->WriteHelpFile(echo));
    SCOPED_TRACE("read back");
    GetParam().expect(*readBack());
}

// For cases about what a plain OK does to values already in the document.
void nothing(DefaultsDlg &) {}

template <class F>
std::function<void(DefaultsDlg &)> typed(const char *field, const char *text, F)
{
    return [field, text](DefaultsDlg &d) { d.find<platform::EditField>(QString::fromLatin1(field))->setText(QString::fromUtf8(text)); };
}

// A number field typed, and the setting it gives.
SettingCase number(const char *name, const char *field, const char *text, std::int32_t HelpDocument::*setting, std::int32_t expected)
{
    // The lambdas keep the bare char pointers until the test runs, long after this function
    // returns, so callers must pass string literals. The member pointer lets the same check serve
    // every integer setting.
    return {name, nullptr,
            [field, text](DefaultsDlg &d) { d.find<platform::EditField>(QString::fromLatin1(field))->setText(QString::fromUtf8(text)); },
            [setting, expected](const HelpDocument &d) { EXPECT_EQ(d.*setting, expected); }};
}

SettingCase flag(const char *name, const char *box, bool HelpDocument::*setting)
{
    // Starts from false so that the box must open unticked and a true after OK can only come from
    // ticking it.
    return {name, [setting](HelpDocument &d) { d.*setting = false; },
            [box](DefaultsDlg &d) {
                auto *b = d.find<platform::CheckBox>(QString::fromLatin1(box));
                EXPECT_FALSE(b->value());
                b->setValue(true);
            },
            [setting](const HelpDocument &d) { EXPECT_TRUE(d.*setting); }};
}

SettingCase color(const char *name, const char *stored, const char *expected)
{
    return {name,
            [stored](HelpDocument &d) {
                // Entry 0 belongs to the header controls and entry 5 to one of the numbered rows,
                // so both ways of showing a colour are covered.
                d.fCustomTagColor[0] = QString::fromUtf8(stored);
                d.fCustomTagColor[5] = QString::fromUtf8(stored);
            },
            [expected](DefaultsDlg &d) {
                EXPECT_EQ(d.HeaderColorPopup.text(), expected);
                // The rows start at entry 1, so row 4 shows entry 5.
                EXPECT_EQ(d.ColorPopup[4]->text(), expected);
            },
            [expected](const HelpDocument &d) {
                EXPECT_EQ(d.fCustomTagColor[0], expected);
                EXPECT_EQ(d.fCustomTagColor[5], expected);
            }};
}

SettingCase titles(const char *name, const char *before, std::function<void(DefaultsDlg &)> change, const char *expected)
{
    // The three titles live in one string parted by "$|~", so a single comparison covers them all.
    return {name, [before](HelpDocument &d) { d.fCustomTitles = QString::fromUtf8(before); }, std::move(change),
            [expected](const HelpDocument &d) { EXPECT_EQ(d.fCustomTitles, expected); }};
}

using H = HelpDocument;

// Height and width are held to 400 to 2000, top and left to 0 to 1000: 399 becomes 400 and 1001
// becomes 1000. Empty text or letters give the lower bound, and leading digits count, so "650px"
// is 650. The image limit differs: anything under 9 falls back to 200, so 8 gives 200 and not 9.
// The Windows size takes 5000 as typed.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DefaultsSettings,
    ::testing::Values(number("HeightEmpty", "HeightEdit", "", &H::fWindowHeight, 400),
                      number("HeightLetters", "HeightEdit", "tall", &H::fWindowHeight, 400),
                      number("Height399", "HeightEdit", "399", &H::fWindowHeight, 400),
                      number("Height2000", "HeightEdit", "2000", &H::fWindowHeight, 2000),
                      number("Height2001", "HeightEdit", "2001", &H::fWindowHeight, 2000),
                      number("HeightNegative", "HeightEdit", "-50", &H::fWindowHeight, 400),
                      number("HeightWithUnit", "HeightEdit", "650px", &H::fWindowHeight, 650),
                      number("WidthEmpty", "WidthEdit", "", &H::fWindowWidth, 400),
                      number("WidthLetters", "WidthEdit", "wide", &H::fWindowWidth, 400),
                      number("Width399", "WidthEdit", "399", &H::fWindowWidth, 400),
                      number("Width2001", "WidthEdit", "2001", &H::fWindowWidth, 2000),
                      number("WidthNegative", "WidthEdit", "-50", &H::fWindowWidth, 400),
                      number("WidthWithUnit", "WidthEdit", "650px", &H::fWindowWidth, 650),
                      number("TopEmpty", "TopEdit", "", &H::fWindowTop, 0),
                      number("TopNegative", "TopEdit", "-1", &H::fWindowTop, 0),
                      number("Top1000", "TopEdit", "1000", &H::fWindowTop, 1000),
                      number("Top1001", "TopEdit", "1001", &H::fWindowTop, 1000),
                      number("LeftEmpty", "LeftEdit", "", &H::fWindowLeft, 0),
                      number("LeftNegative", "LeftEdit", "-1", &H::fWindowLeft, 0),
                      number("Left1001", "LeftEdit", "1001", &H::fWindowLeft, 1000),
                      number("ImageLimitEmpty", "ImageSizeLimitEdit", "", &H::fImageSizeLimit, 200),
                      number("ImageLimitZero", "ImageSizeLimitEdit", "0", &H::fImageSizeLimit, 200),
                      number("ImageLimit8", "ImageSizeLimitEdit", "8", &H::fImageSizeLimit, 200),
                      number("ImageLimit9", "ImageSizeLimitEdit", "9", &H::fImageSizeLimit, 9),
                      number("ImageLimit999", "ImageSizeLimitEdit", "999", &H::fImageSizeLimit, 999),
                      number("ImageLimitLetters", "ImageSizeLimitEdit", "abc", &H::fImageSizeLimit, 200),
                      number("WindowsSizeEmpty", "WindowsSizeEdit", "", &H::fWindowsSize, 0),
                      number("WindowsSizeUnlimited", "WindowsSizeEdit", "5000", &H::fWindowsSize, 5000)),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Settings, DefaultsSettings,
    ::testing::Values(
        flag("SaveRevisions", "SaveRevisionsCheckBox", &H::fSaveRevisions),
        flag("UnderlineLinks", "UnderlineLinksCheckBox", &H::fUnderlineLinks),
        flag("UnderlineActions", "UnderlineActionsCheckBox", &H::fUnderlineActions),
        flag("OpenNoResize", "OpenNoResizeCheckBox", &H::fOpenNoResize),
        flag("OpenNoMinimize", "OpenNoMinimizeCheckBox", &H::fOpenNoMinimize),
        flag("PreCompiledIndexMacOSX", "PreCompiledIndexMacOSXCheckBox", &H::fPreCompiledIndexMacOSX),
        flag("PreCompiledIndexWindows", "PreCompiledIndexWindowsCheckBox", &H::fPreCompiledIndexWindows),
        SettingCase{"TextsAsTyped", nullptr,
                    [](DefaultsDlg &d) {
                        d.ParameterFileEdit.setText(QStringLiteral("Site Values.prm"));
                        d.WindowsFontEdit.setText(QStringLiteral("Tahoma"));
                    },
                    [](const H &d) {
                        EXPECT_EQ(d.fParameterFile, "Site Values.prm");
                        EXPECT_EQ(d.fWindowsFont, "Tahoma");
                    }},
        SettingCase{"OutOfRangeValuesAreReplacedByAnOkWithoutChanges",
                    [](H &d) {
                        // 300 and 5 are below their limits and get replaced though nobody touches
                        // the fields, while 700 is in range and must survive the same OK.
                        d.fWindowHeight = 300;
                        d.fImageSizeLimit = 5;
                        d.fWindowWidth = 700;
                    },
                    nothing,
                    [](const H &d) {
                        EXPECT_EQ(d.fWindowHeight, 400);
                        EXPECT_EQ(d.fImageSizeLimit, 200);
                        EXPECT_EQ(d.fWindowWidth, 700);
                    }},
        SettingCase{"FullScreen", [](H &d) { d.fOpenFullScreen = false; },
                    [](DefaultsDlg &d) {
                        // With the flag off, the window opens with the size choice selected.
                        EXPECT_TRUE(d.SizeRadio.value());
                        d.FullScreenRadio.setValue(true);
                    },
                    [](const H &d) { EXPECT_TRUE(d.fOpenFullScreen); }},
        SettingCase{"PositionClearsBothFlags", [](H &d) { d.fOpenCenter = d.fOpenTopRight = true; },
                    [](DefaultsDlg &d) {
                        // When both flags are set the window shows Center, so choosing Position
                        // must also clear the top-right flag that no radio was showing.
                        EXPECT_TRUE(d.CenterRadio.value());
                        d.PositionRadio.setValue(true);
                    },
                    [](const H &d) { EXPECT_FALSE(d.fOpenCenter || d.fOpenTopRight); }},
        SettingCase{"CenterWinsOverTopRight", [](H &d) { d.fOpenCenter = d.fOpenTopRight = true; }, nothing,
                    [](const H &d) {
                        // Pressing OK without a change settles the conflict in the document too:
                        // only the flag the window showed is left.
                        EXPECT_TRUE(d.fOpenCenter);
                        EXPECT_FALSE(d.fOpenTopRight);
                    }},
        SettingCase{"TopRight", [](H &d) { d.fOpenCenter = d.fOpenTopRight = false; },
                    [](DefaultsDlg &d) {
                        // There is no flag for a plain position; it is what the window shows when
                        // both flags are off.
                        EXPECT_TRUE(d.PositionRadio.value());
                        d.TopRightRadio.setValue(true);
                    },
                    [](const H &d) {
                        EXPECT_FALSE(d.fOpenCenter);
                        EXPECT_TRUE(d.fOpenTopRight);
                    }},
        color("ColourInOtherCase", "dark blue", "Dark Blue"), color("ColourUnknown", "Mauve", "Black"),
        color("ColourEmpty", "", "Black"),
        SettingCase{"StyleTags",
                    [](H &d) { d.fCustomTagTagName[0] = QStringLiteral("Header"); },
                    [](DefaultsDlg &d) {
                        d.HeaderBoldCheckBox.setValue(true);
                        d.HeaderUnderlineCheckBox.setValue(true);
                        // Colours are picked by their place in the list, 15 for Red and 20 for
                        // Light Green, so reordering the popup changes what these lines store.
                        d.HeaderColorPopup.setListIndex(15);
                        // Row 8 is the last row and edits entry 9, as entry 0 has its own header
                        // controls.
                        d.TagName[8]->setText(QStringLiteral("Warning"));
                        d.ItalicCheckBox[8]->setValue(true);
                        d.ColorPopup[8]->setListIndex(20);
                    },
                    [](const H &d) {
                        EXPECT_EQ(d.fCustomTagTagName[0], "Header");
                        EXPECT_TRUE(d.fCustomTagBold[0] && d.fCustomTagUnderline[0] && !d.fCustomTagItalic[0]);
                        EXPECT_EQ(d.fCustomTagColor[0], "Red");
                        EXPECT_EQ(d.fCustomTagTagName[9], "Warning");
                        EXPECT_TRUE(d.fCustomTagItalic[9] && !d.fCustomTagBold[9]);
                        EXPECT_EQ(d.fCustomTagColor[9], "Light Green");
                    }},
        SettingCase{"ControlBarTools",
                    [](H &d) {
                        // Tools are numbered from 1, and the odd ones start switched on: 1, 3, 5
                        // and 7.
                        for (std::int32_t t = 1; t <= H::ControlBarTools; ++t)
                            d.fControlBarBtns[t] = t % 2 == 1;
                    },
                    [](DefaultsDlg &d) {
                        EXPECT_TRUE(d.IncludeBackCheckBox.value());
                        EXPECT_FALSE(d.IncludeForwardCheckBox.value());
                        d.IncludeAboutCheckBox.setValue(false);
                        d.IncludeFontCheckBox.setValue(true);
                    },
                    [](const H &d) {
                        // Compared with the start, only tool 4 (Font) has gone on and tool 7
                        // (About) off; the rest must come through unchanged. The array counts from
                        // 0, hence t - 1.
                        const bool expected[] = {true, false, true, true, true, false, false};
                        for (std::int32_t t = 1; t <= H::ControlBarTools; ++t)
                            EXPECT_EQ(d.fControlBarBtns[t], expected[t - 1]) << "tool " << t;
                    }},
        titles("ThreeEmptyTitles", "A$|~B$|~C",
               [](DefaultsDlg &d) {
                   EXPECT_EQ(d.CustomContents.text(), "A");
                   EXPECT_EQ(d.CustomIndex.text(), "B");
                   EXPECT_EQ(d.CustomSearch.text(), "C");
                   // With all three titles empty the two separators are still stored, so the
                   // result is "$|~$|~" and not an empty string.
                   d.CustomContents.setText(QString());
                   d.CustomIndex.setText(QString());
                   d.CustomSearch.setText(QString());
               },
               "$|~$|~"),
        titles("TextWithoutSeparatorIsTheContentsTitle", "Start",
               [](DefaultsDlg &d) {
                   // Text without a separator goes wholly to the first title, and the OK then
                   // stores it in the full three-part form.
                   EXPECT_EQ(d.CustomContents.text(), "Start");
                   EXPECT_EQ(d.CustomIndex.text(), "");
                   EXPECT_EQ(d.CustomSearch.text(), "");
               },
               "Start$|~$|~"),
        titles("TitleHoldingTheSeparatorSplitsThere", "X$|~Y$|~Z$|~dropped",
               [](DefaultsDlg &d) {
                   // Only three parts are shown, so the fourth is lost at the next OK. Titles are
                   // joined as typed: "P$|~Q" in the first field, followed by Y and Z, yields four
                   // parts.
                   EXPECT_EQ(d.CustomSearch.text(), "Z");
                   d.CustomContents.setText(QStringLiteral("P$|~Q"));
               },
               "P$|~Q$|~Y$|~Z")),
    [](const auto &info) { return std::string(info.param.name); });

// The title typed with the separator shows split the next time the window opens.
TEST_F(Defaults, ATitleHoldingTheSeparatorOpensSplit)
{
    doc->fCustomTitles = QStringLiteral("C$|~I$|~S");
    change = [](DefaultsDlg &d) { d.CustomContents.setText(QStringLiteral("C1$|~C2")); };
    run();
    // The first OK stored "C1$|~C2$|~I$|~S", so each old title has moved one field along and S no
    // longer has a field.
    change = [](DefaultsDlg &d) {
        EXPECT_EQ(d.CustomContents.text(), "C1");
        EXPECT_EQ(d.CustomIndex.text(), "C2");
        EXPECT_EQ(d.CustomSearch.text(), "I");
    };
    run();
}

TEST_F(Defaults, CancelChangesNothingNotEvenTheModifiedFlag)
{
    doc->fModified = false;
    // 300 is below the lower limit, so a Cancel that still ran the range correction would show up
    // as 400.
    doc->fWindowHeight = 300;
    options.LastHelpFileName = QStringLiteral("Disk:Other");
    const QByteArray before = file();
    button = QStringLiteral("CancelBtn");
    change = [](DefaultsDlg &d) {
        d.ReadonlyCheckBox.setValue(true);
        d.HideIndexCheckBox.setValue(true);
        d.HeightEdit.setText(QStringLiteral("900"));
        d.CustomContents.setText(QStringLiteral("X"));
    };
    run();
    EXPECT_FALSE(doc->fModified);
    EXPECT_FALSE(doc->fReadOnly);
    EXPECT_FALSE(doc->fHideIndex);
    EXPECT_EQ(doc->fWindowHeight, 300);
    EXPECT_EQ(options.LastHelpFileName, "Disk:Other");
    // No recorded call means that the window asked for no write, no read-only update and no change
    // to the index button.
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(u',').toStdString();
    EXPECT_EQ(file(), before);
}

// The hidden box carries the preference through the window.
TEST_F(Defaults, TheReopenPreferenceBecomesTheOpenDocumentWithoutExtension)
{
    struct Row
    {
        const char *before, *after;
    };
    // An empty preference means reopening is off and must stay empty. One that is set, whatever it
    // names, is replaced by the open document's name less its extension: Disk:Help.vtrn gives
    // Disk:Help.
    for (const Row row : {Row{"", ""}, Row{"Disk:Guides:Old", "Disk:Help"}}) {
        options.LastHelpFileName = QString::fromUtf8(row.before);
        change = [](DefaultsDlg &d) { EXPECT_FALSE(d.ReopenLastProjectCheckBox.isVisible()); };
        run();
        EXPECT_EQ(options.LastHelpFileName, row.after) << row.before;
    }
}

TEST_F(Defaults, HideIndexPanelHidesAndShowsTheIndexButtonAtOnce)
{
    // The second pass starts from the hidden state the first one left, so it proves that the
    // button comes back.
    for (const bool hide : {true, false}) {
        change = [hide](DefaultsDlg &d) { d.HideIndexCheckBox.setValue(hide); };
        run();
        EXPECT_EQ(doc->fHideIndex, hide);
        EXPECT_EQ(host.indexButtonVisible, !hide);
    }
}

// Read-only switched in an OK with other changes: the one write carries all of them.
struct ReadOnlyCase
{
    const char *name;
    bool before;
    bool after;
};

class DefaultsReadOnly : public Defaults, public ::testing::WithParamInterface<ReadOnlyCase>
{
};

TEST_P(DefaultsReadOnly, OneWriteCarriesEveryChangeOfTheOk)
{
    doc->fReadOnly = GetParam().before;
    doc->fWindowHeight = 500;
    // Puts the starting state into the file, so that a difference found later is the work of the
    // OK.
    ASSERT_TRUE(doc->WriteHelpFile(echo));
    const QByteArray before = file();
    change = [](DefaultsDlg &d) {
        // Both boxes are flipped rather than set, so the one callback serves turning read-only on
        // and turning it off.
        d.ReadonlyCheckBox.setValue(!d.ReadonlyCheckBox.value());
        d.HeightEdit.setText(QStringLiteral("777"));
        d.TagName[0]->setText(QStringLiteral("Late"));
        d.IncludeAboutCheckBox.setValue(!d.IncludeAboutCheckBox.value());
    };
    run();
    // One write is enough only if every setting is stored in the document before the host is asked
    // to write; a setting stored later would be missing from readBack.
    EXPECT_EQ(host.calls.count(QStringLiteral("writeDocumentSettings")), 1);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("applyReadWriteState")));
    EXPECT_NE(file(), before);
    // Unlike the settings test, nothing here writes after the OK, so these values come from the
    // window's own write.
    const auto read = readBack();
    EXPECT_EQ(read->fReadOnly, GetParam().after);
    EXPECT_EQ(read->fWindowHeight, 777);
    // Row 0 edits entry 1.
    EXPECT_EQ(read->fCustomTagTagName[1], "Late");
    // Tool 7 is the About button flipped above. It is compared with the document in memory because
    // its starting value comes from the opening defaults.
    EXPECT_EQ(read->fControlBarBtns[7], doc->fControlBarBtns[7]);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultsReadOnly,
                         ::testing::Values(ReadOnlyCase{"TurnedOn", false, true}, ReadOnlyCase{"TurnedOff", true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Defaults, AnOkWithTheReadOnlyStateUnchangedWritesNothing)
{
    for (const bool readOnly : {false, true}) {
        // The host keeps adding to its list, so the first pass would otherwise show up in the
        // exact comparison of the second.
        host.calls.clear();
        doc->fReadOnly = readOnly;
        // Writes the read-only state of this pass first, so that the file already agrees with the
        // document when the window opens.
        ASSERT_TRUE(doc->WriteHelpFile(echo));
        const QByteArray before = file();
        change = [](DefaultsDlg &d) { d.HeightEdit.setText(QStringLiteral("900")); };
        run();
        // The whole list is compared, order included, so an extra writeDocumentSettings would fail
        // here.
        EXPECT_EQ(host.calls, (QStringList{"applyReadWriteState", "showIndexButton"}));
        EXPECT_EQ(file(), before);
        // The new height is held in memory only, and the modified flag is what tells that the file
        // is behind.
        EXPECT_TRUE(doc->fModified);
    }
}

// The two buttons that act at once reach the main window; Cancel afterwards keeps what
// they did.
TEST_F(Defaults, EditAndMacintoshFontActAtOnceAndOutliveCancel)
{
    // Plays the main window's part: the name reaches the document during the button press, not at
    // OK.
    host.editor = [this](QString &name) { doc->fParameterFile = name; };
    host.fontDialog = [this] { doc->fMacintoshFont = QStringLiteral("Chosen"); };
    // Leaves the field empty, so that Edit has to come up with a name itself.
    doc->fParameterFile.clear();
    button = QStringLiteral("CancelBtn");
    change = [](DefaultsDlg &d) {
        // Calls the button's handler directly, as a click would, while the modal run is still
        // open.
        d.EditParameterButton.onAction();
        EXPECT_EQ(d.ParameterFileEdit.text(), "Veltorine.prm");
        d.FontBtn.onAction();
        // Typed after Edit and never confirmed, so Cancel drops it and the document keeps the name
        // the editor was given.
        d.ParameterFileEdit.setText(QStringLiteral("Later.prm"));
    };
    run();
    EXPECT_EQ(host.calls, (QStringList{"editParameterFile Veltorine.prm", "chooseMacintoshFont"}));
    EXPECT_EQ(doc->fParameterFile, "Veltorine.prm");
    EXPECT_EQ(doc->fMacintoshFont, "Chosen");
}

TEST(DefaultsWindow, LimitsTypingInTheTagNamesAndTheImageLimit)
{
    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
    AppOptions options;
    RecordingDefaultsHost host{*doc, options};
    // The window is only built, never run, so what is read below is its state before any input.
    DefaultsDlg d(host);
    // Three characters make 999 the largest limit that can be typed.
    EXPECT_EQ(d.ImageSizeLimitEdit.maxLength(), 3);
    // The stored value is shown uncorrected: without opening defaults it is 0, and only an OK
    // would turn that into 200.
    EXPECT_EQ(d.ImageSizeLimitEdit.text(), "0");
    for (int k = 0; k < DefaultsDlg::kCustomTagRows; ++k) {
        EXPECT_EQ(d.TagName[k]->maxLength(), 14);
        EXPECT_EQ(d.TagName[k]->name(), QStringLiteral("TagName(%1)").arg(k));
        // Rows lie 32 apart from 292 down, which puts the last one, row 8, at 548.
        EXPECT_EQ(d.ColorPopup[k]->top(), 292 + 32 * k);
    }
    EXPECT_FALSE(d.hasCloseBox());
    EXPECT_FALSE(d.menuBarVisible());
}

} // namespace
