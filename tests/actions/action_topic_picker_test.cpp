/*
 * Exercises the topic picker against small help documents written to a test volume. Init takes a
 * target, either a title or "[file]title", fills the pop-up from the open document or the named
 * file and preselects a row; OK then joins file and title into fPath. Changing the external check
 * box swaps the list of titles, and checking it runs a file chooser, which needs a queued step.
 * SetUp writes the files and parameters that the targets refer to, and Init has to come before a
 * click on OK.
 */
#include "action_authoring_fixture.h"

#include "../app/topic_documents.h"
#include "actions/action_topic_dlg.h"
#include "tests/support/control_input.h"

#include <ostream>

namespace {

QStringList rowsOf(const platform::PopupMenu &popup)
{
    QStringList rows;
    for (int row = 0; row < popup.listCount(); ++row)
        rows << popup.list(row);
    return rows;
}

// SetUp below does not write these titles; the open document gets them from the shared fixture, so
// the two have to agree.
const QStringList kLocal{"Alpha", "Beta", "Gamma"};
// The second title is not ASCII, so it also shows that titles survive being written to a file and
// read back.
const QStringList kOther{"Other One", QString::fromUtf8("\u00dcbersicht")};

// Beside the open document "Disk:Help.vtrn" lies "Other.vtrn"; "Far.vtrn" lies in another
// folder; the parameter "$$Where$$" names the other document.
class ActionTopicPicker : public ActionAuthoring
{
protected:
    void SetUp() override
    {
        ActionAuthoring::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a missing file is reported
        // here and not as wrong rows later.
        ASSERT_TRUE(writeDocument("Disk:Other.vtrn", {{kOther[0], {}, {}, {}}, {kOther[1], {}, {}, {}}}));
        ASSERT_TRUE(m_volume.mkpath("Disk/Elsewhere"));
        // "Beta" is also a title of the open document, which lets a test follow one selection from
        // one document to the other.
        ASSERT_TRUE(writeDocument("Disk:Elsewhere:Far.vtrn", {{"Far Away", {}, {}, {}}, {"Beta", {}, {}, {}}}));
        // This file exists but does not hold a document, unlike Missing.vtrn, which is never
        // written.
        m_volume.put("Disk/Broken.vtrn", "<no document");
        // Parameters are numbered from 1, so the count is also the last index in use.
        doc->fParameterCount = 2;
        doc->fParameterNames[1] = "$$Where$$";
        doc->fParameterValues[1] = "Other.vtrn";
        doc->fParameterNames[2] = "$$Start$$";
        doc->fParameterValues[2] = "Beta";
    }

    // OK on the picker as Init left it.
    QString okAfterInit(const QString &target)
    {
        // Hides the fixture's member of the same name: this picker is built from doc as it is at
        // the call, for instance after its topic count was set to 0.
        TActionTopicDlg picker(*doc);
        picker.Init(target);
        EXPECT_TRUE(ControlInput::click(picker, QStringLiteral("OKBtn")));
        return picker.fPath;
    }

    // Constructed before SetUp has written files and parameters, so the tests rely on the later
    // Init to read them.
    TActionTopicDlg picker{*doc};
};

struct InitCase
{
    const char *name;
    QString target;
    QStringList rows;
    QString selected;
    bool external;
    // The full path on the volume, even where the target gives only a file name: "[Other.vtrn]"
    // shows "Disk:Other.vtrn".
    QString field;
    QString ok; // fPath after OK
};

void PrintTo(const InitCase &c, std::ostream *os) { *os << c.name; }

class PickerInit : public ActionTopicPicker, public ::testing::WithParamInterface<InitCase>
{
};

TEST_P(PickerInit, ListsAndPreselects)
{
    const InitCase &c = GetParam();
    picker.Init(c.target);
    EXPECT_EQ(rowsOf(picker.TopicTitlePopup), c.rows);
    EXPECT_EQ(picker.TopicTitlePopup.text(), c.selected);
    EXPECT_EQ(picker.ExternalCheckBox.value(), c.external);
    EXPECT_EQ(picker.ExternalFileEdit.text(), c.field);
    EXPECT_TRUE(picker.ExternalCheckBox.isEnabled());
    EXPECT_TRUE(ControlInput::click(picker, QStringLiteral("OKBtn")));
    EXPECT_EQ(picker.fBtnName, "OKBtn");
    EXPECT_EQ(picker.fPath, c.ok);
}

// Titles match regardless of letter case, and the result takes the document's spelling: "gAMMA"
// gives "Gamma". An unknown title falls back to the first row. A file beside the open document is
// cut to its name in fPath, while one in another folder keeps its path. With a broken or missing
// file there is no row, and OK returns the brackets with no title after them.
INSTANTIATE_TEST_SUITE_P(
    Targets, PickerInit,
    ::testing::Values(
        InitCase{"Empty", "", kLocal, "Alpha", false, "", "Alpha"},
        InitCase{"UnknownTitle", "Nothing", kLocal, "Alpha", false, "", "Alpha"},
        InitCase{"OtherLetterCase", "gAMMA", kLocal, "Gamma", false, "", "Gamma"},
        InitCase{"ParametersReplaced", "$$Start$$", kLocal, "Beta", false, "", "Beta"},
        InitCase{"SameFolderCutToTheFileName", "[Other.vtrn]Other One", kOther, "Other One", true, "Disk:Other.vtrn",
                 "[Other.vtrn]Other One"},
        InitCase{"ParameterNamesTheDocument", "[$$Where$$]" + kOther[1], kOther, kOther[1], true, "Disk:Other.vtrn",
                 "[Other.vtrn]" + kOther[1]},
        InitCase{"OtherFolderKeptWhole", "[Disk:Elsewhere:Far.vtrn]beta", {"Far Away", "Beta"}, "Beta", true,
                 "Disk:Elsewhere:Far.vtrn", "[Disk:Elsewhere:Far.vtrn]Beta"},
        InitCase{"UnreadableDocumentListsNothing", "[Broken.vtrn]X", {}, "", true, "Disk:Broken.vtrn", "[Broken.vtrn]"},
        InitCase{"MissingDocumentListsNothing", "[Missing.vtrn]X", {}, "", true, "Disk:Missing.vtrn", "[Missing.vtrn]"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ActionTopicPicker, WindowAndAnOpenDocumentWithoutTopics)
{
    EXPECT_EQ(picker.title(), "Action Reference");
    EXPECT_EQ(picker.width(), 442);
    EXPECT_EQ(picker.height(), 149);
    EXPECT_EQ(picker.ExternalCheckBox.caption(), "External Help File");
    // Without topics there is no first row to fall back on, so OK gives an empty path.
    doc->fTopicCount = 0;
    EXPECT_EQ(okAfterInit(""), "");
}

// Checking the box chooses a document; the title selected before stays where it has a row.
TEST_F(ActionTopicPicker, CheckingChoosesADocumentAndUncheckingReturns)
{
    picker.Init("Beta");
    // Queued first because setValue(true) below runs the chooser and returns only after it has
    // been answered.
    queue({[this](platform::ModalRun &run) {
        EXPECT_EQ(run.kind(), platform::ModalRun::Kind::ChooseFile);
        // The chooser answers with a path of the host system; the field shows the same file in
        // colon form.
        run.answer(m_volume.posix("Disk/Elsewhere/Far.vtrn"));
    }});
    picker.ExternalCheckBox.setValue(true);
    EXPECT_EQ(rowsOf(picker.TopicTitlePopup), (QStringList{"Far Away", "Beta"}));
    EXPECT_EQ(picker.TopicTitlePopup.text(), "Beta");
    EXPECT_EQ(picker.ExternalFileEdit.text(), "Disk:Elsewhere:Far.vtrn");

    // Unchecking opens no window, so no step is queued for it.
    picker.ExternalCheckBox.setValue(false);
    EXPECT_EQ(rowsOf(picker.TopicTitlePopup), kLocal);
    EXPECT_EQ(picker.TopicTitlePopup.text(), "Beta");
    EXPECT_EQ(picker.ExternalFileEdit.text(), "");
    EXPECT_TRUE(ControlInput::click(picker, QStringLiteral("OKBtn")));
    EXPECT_EQ(picker.fPath, "Beta");
}

TEST_F(ActionTopicPicker, ACancelledChooserUnchecksTheBox)
{
    picker.Init("Gamma");
    queue({[](platform::ModalRun &run) { run.cancel(); }});
    picker.ExternalCheckBox.setValue(true);
    // The box is already unchecked again when setValue returns, and the list and selection are
    // those from before.
    EXPECT_FALSE(picker.ExternalCheckBox.value());
    EXPECT_EQ(rowsOf(picker.TopicTitlePopup), kLocal);
    EXPECT_EQ(picker.TopicTitlePopup.text(), "Gamma");
}

// A path typed by hand is used as typed.
TEST_F(ActionTopicPicker, ATypedPathIsKept)
{
    picker.Init("[Other.vtrn]Other One");
    // No such file was written: the rows stay those of Other.vtrn, and the title selected there is
    // joined to the typed path.
    picker.ExternalFileEdit.setText("Disk:Elsewhere:Typed.vtrn");
    EXPECT_TRUE(ControlInput::click(picker, QStringLiteral("OKBtn")));
    EXPECT_EQ(picker.fPath, "[Disk:Elsewhere:Typed.vtrn]Other One");
    // The picker is not in a modal run, so it can be clicked again after OK; fBtnName then names
    // the latest button.
    EXPECT_TRUE(ControlInput::click(picker, QStringLiteral("CancelBtn")));
    EXPECT_EQ(picker.fBtnName, "CancelBtn");
}

} // namespace
