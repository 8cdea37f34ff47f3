/*
 * Follows a link definition from the words handed to DoLinkDefinition, through the dialog, to
 * where it ends up: the document's global link arrays or the grid of the topic being edited. The
 * fixture opens a four-topic document and sends the dialog to a callback, while other boxes are
 * recorded and answered from a queue. A test replaces the callback or prepares the document before
 * it calls DoLinkDefinition, then checks the result, the words, the grids and the document. Grid
 * rows and columns count from 0, the document's link arrays from 1.
 */
#include "links_form_fixture.h"
#include "tests/app/form_control.h"

#include "app/link_defn_dlg.h"
#include "foundation/path_helpers.h"

#include "../support/link_definitions.h"

#include <QDir>
#include <ostream>

namespace {

// Copies the rows in the order shown, so one comparison covers both the titles and their sequence.
QStringList popupRows(const platform::PopupMenu &popup)
{
    QStringList rows;
    for (int row = 0; row < popup.listCount(); ++row)
        rows << popup.list(row);
    return rows;
}

// The Edit page on topic "Setup" of four topics, the link definition dialog answered by
// `answerDialog` (which presses its button).
class LinkDefinitionTest : public LinksFormFixture
{
protected:
    void SetUp() override
    {
        LinksFormFixture::SetUp();
        openOn({{"Setup", {}, {}, {}}, {"Printing", {}, {}, {}}, {"About", {}, {}, {}}, {"Zebra", {}, {}, {}}});
        // Comes after openOn, which creates the form and the outline in which the title is looked
        // up.
        edit("Setup");
        // The inherited predicate accepts no window. Without this one the dialog would be recorded
        // like any other box and answered by caption, and onDialog would not run.
        isTestedDialog = [](platform::Window &w) { return dynamic_cast<LinkDefnDlg *>(&w) != nullptr; };
        // Reads answerDialog at each run, so a test can swap it between two calls. The cast needs
        // no check because isTestedDialog has already tested the window's type.
        onDialog = [this](platform::ModalRun &run) {
            ++dialogRuns;
            answerDialog(static_cast<LinkDefnDlg &>(run.window()));
        };
    }

    LinkDefnDlg &dialog() { return m_form->editPageHost().linkDefinitionDialog(); }

    // Counts the times the dialog came up, so a test can also show that it did not.
    int dialogRuns = 0;
    // Unless a test replaces it, OK is pushed on whatever the dialog proposes.
    std::function<void(LinkDefnDlg &)> answerDialog = [](LinkDefnDlg &d) { d.OKBtn.push(); };
};

// Words already defined, globally or in topic 1 ("Setup", the one being edited), are found
// whatever their case. The call then succeeds without the dialog and leaves the words as the
// author typed them.
TEST_F(LinkDefinitionTest, DefinedWordsAskNothing)
{
    testing_links::addGlobal(doc(), "Print Dialog", "Printing");
    testing_links::addLocal(doc(), 1, "local words", "About");
    // A copy, because DoLinkDefinition may write new words into its argument; `before` holds the
    // spelling to compare with.
    for (QString words : {QStringLiteral("print dialog"), QStringLiteral("LOCAL WORDS")}) {
        const QString before = words;
        EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
        EXPECT_EQ(words, before);
    }
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(doc().fGlobalLinkCount, 1);
}

// Text typed before Cancel must not reach the caller: the words come back unchanged, although OK
// would have replaced them with the field's text.
TEST_F(LinkDefinitionTest, CancelStoresNothing)
{
    answerDialog = [](LinkDefnDlg &d) {
        d.MatchingWordEdit.setText("changed");
        d.CancelBtn.push();
    };
    QString words = QStringLiteral("new words");
    EXPECT_FALSE(m_form->editPageHost().DoLinkDefinition(words));
    EXPECT_EQ(words, "new words");
    EXPECT_EQ(doc().fGlobalLinkCount, 0);
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(0, 0), "");
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "GlobalStringGrid").cell(0, 0), "");
}

// What OK stores, and where, for the choices the author makes in the dialog.
struct DefinitionCase
{
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    std::string name;
    bool local;
    // Written with slashes, as the file chooser is answered with a POSIX path; the expected target
    // names the same file with colons.
    QString file;       // a file chosen for an external target ("" for none), under the app folder
    // Counts from 0 in the list showing once the file is chosen, so with an external file it is a
    // row of that other document.
    int row;            // the title row chosen; -1 for none
    // The marker is "=" and not an empty string because an emptied field is itself one of the
    // cases.
    QString typedWords; // the words the author leaves in the field ("=" keeps the given ones)
    QString words;
    QString target;     // "%F" stands for the application folder's path text
};

// Lets GoogleTest name a failing case instead of dumping the bytes of the struct.
void PrintTo(const DefinitionCase &c, std::ostream *os) { *os << c.name; }

class LinkDefinitionOK : public LinkDefinitionTest, public ::testing::WithParamInterface<DefinitionCase>
{
};

// Plays one case through the dialog, then checks the scope that was chosen and that the other
// scope stayed empty.
TEST_P(LinkDefinitionOK, StoresTheDefinition)
{
    const DefinitionCase &c = GetParam();
    writeDocument(pathText("Other.vtrn"), {{"Other One", {}, {}, {}}, {QString::fromUtf8("\u00dcbersicht"), {}, {}, {}}});
    // The folder has to exist before a document can be written into it.
    ASSERT_TRUE(QDir().mkpath(posix("Sub")));
    writeDocument(pathText("Sub:Far.vtrn"), {{"Far Away", {}, {}, {}}});
    answerDialog = [&](LinkDefnDlg &d) {
        (c.local ? d.LocalBtn : d.GlobalBtn).setValue(true);
        if (!c.file.isEmpty()) {
            // Queued before the box is ticked, because ticking it opens the file chooser at once
            // and that takes the next answer.
            answers << QStringLiteral("path:") + posix(c.file);
            d.ExternalCheckBox.setValue(true);
        }
        // Set after the external option, since choosing a file refills the list and selects its
        // first row; an earlier choice would be lost.
        d.TopicTitlePopup.setListIndex(c.row);
        if (c.typedWords != "=")
            d.MatchingWordEdit.setText(c.typedWords);
        d.OKBtn.push();
    };
    QString words = QStringLiteral("new words");
    EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
    EXPECT_EQ(words, c.words);
    QString target = c.target;
    // The folder is known only at run time. Nothing separates "%F" from "Sub" in the cases, so the
    // path text has to end with its own separator.
    target.replace("%F", ViewConst::GetApplicationPath());

    if (c.local) {
        EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(0, 0), c.words);
        EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(0, 1), target);
        EXPECT_EQ(doc().fGlobalLinkCount, 0);
        // In the topic only once the editor stores it.
        EXPECT_EQ(doc().fTopicLinksMatchingWord[1][1], "");
    } else {
        ASSERT_EQ(doc().fGlobalLinkCount, 1);
        EXPECT_EQ(doc().fGlobalLinksMatchingWord[1], c.words);
        EXPECT_EQ(doc().fGlobalLinksTopicTitle[1], target);
        // The fixture shows the Edit page, and the global grid is made only when needed; this
        // makes it so that its cells can be read.
        m_form->general().ensureGrid();
        EXPECT_EQ(formControl<platform::ListBox>(*m_form, "GlobalStringGrid").cell(0, 0), c.words);
        EXPECT_EQ(formControl<platform::ListBox>(*m_form, "GlobalStringGrid").cell(0, 1), target);
        EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(0, 0), "");
    }
    // Only titles with "Error" count, because the file chooser of the external cases is recorded
    // in the same list.
    EXPECT_TRUE(boxTitles.filter("Error").isEmpty()) << boxTexts.join(" | ").toStdString();
}

// Rows follow the document's order, so row 1 of Setup, Printing, About, Zebra gives "Printing",
// and row 1 of Other.vtrn gives its second title with the file name in brackets before it. Row -1
// gives "Contents", with the same bracketed prefix when a file is chosen.
INSTANTIATE_TEST_SUITE_P(
    LinkDefinition, LinkDefinitionOK,
    ::testing::Values(
        DefinitionCase{"GlobalToTheChosenTitle", false, "", 1, "=", "new words", "Printing"},
        DefinitionCase{"LocalToTheChosenTitle", true, "", 2, "=", "new words", "About"},
        DefinitionCase{"WordsChangedInTheDialog", false, "", 0, "Print Setup", "Print Setup", "Setup"},
        DefinitionCase{"NoTitleChosenIsContents", false, "", -1, "=", "new words", "Contents"},
        DefinitionCase{"DocumentBesideByFileName", false, "Other.vtrn", 1, "=", "new words",
                       QString::fromUtf8("[Other.vtrn]\u00dcbersicht")},
        DefinitionCase{"DocumentElsewhereByFullPath", true, "Sub/Far.vtrn", 0, "=", "new words", "[%FSub:Far.vtrn]Far Away"},
        DefinitionCase{"DocumentWithoutTitleIsItsContents", false, "Sub/Far.vtrn", -1, "=", "new words",
                       "[%FSub:Far.vtrn]Contents"},
        DefinitionCase{"EmptyWordsAreStoredAsTyped", false, "", 0, "", "", "Setup"}),
    [](const auto &info) { return info.param.name; });

// The author may have typed into the grid since the topic was stored: the new definition
// goes below what the grid shows, never over it.
TEST_F(LinkDefinitionTest, LocalDefinitionTakesTheFirstEmptyRowOfTheGrid)
{
    // Rows 0 to 2 are full, row 3 holds typed words and row 4 only a title. A row is free only
    // when both cells are empty, so the definition lands in row 5.
    for (int row = 0; row < 3; ++row) {
        formControl<platform::ListBox>(*m_form, "StringGrid").setCell(row, 0, QStringLiteral("stored %1").arg(row));
        formControl<platform::ListBox>(*m_form, "StringGrid").setCell(row, 1, "About");
    }
    formControl<platform::ListBox>(*m_form, "StringGrid").setCell(3, 0, "typed words");
    formControl<platform::ListBox>(*m_form, "StringGrid").setCell(3, 1, "Zebra");
    formControl<platform::ListBox>(*m_form, "StringGrid").setCell(4, 1, "a title typed without words");
    answerDialog = [](LinkDefnDlg &d) {
        d.LocalBtn.setValue(true);
        d.OKBtn.push();
    };
    QString words = QStringLiteral("new words");
    EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(3, 0), "typed words");
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(3, 1), "Zebra");
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(4, 1), "a title typed without words");
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(5, 0), "new words");
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(5, 1), "Setup");
}

// All 50 rows, 0 to 49, are taken, and words alone are enough to take a row. The definition is
// refused with one message and the last row survives, yet the call still returns true: the result
// tells OK from Cancel, not whether the link was stored.
TEST_F(LinkDefinitionTest, FullGridIsReported)
{
    for (int row = 0; row < 50; ++row)
        formControl<platform::ListBox>(*m_form, "StringGrid").setCell(row, 0, QStringLiteral("w%1").arg(row));
    answerDialog = [](LinkDefnDlg &d) {
        d.LocalBtn.setValue(true);
        d.OKBtn.push();
    };
    QString words = QStringLiteral("one too many");
    EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains("Exceeded the maximum allowed link definitions for one topic"));
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(49, 0), "w49");
}

TEST_F(LinkDefinitionTest, FullGlobalLinksAreReported)
{
    // Setting the count is enough to make the list full, although only the first entry has words;
    // the limit goes by the count.
    doc().fGlobalLinkCount = HelpDocument::MaxGlobalLinks;
    doc().fGlobalLinksMatchingWord[1] = "first";
    QString words = QStringLiteral("one too many");
    EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains("Exceeded the maximum allowed global link definitions"));
    EXPECT_EQ(doc().fGlobalLinkCount, HelpDocument::MaxGlobalLinks);
}

TEST_F(LinkDefinitionTest, ADocumentWithoutTopicsLinksToContents)
{
    // The titles stay in the document's array; the popup goes by the count and so lists none. With
    // no row to select, OK falls back to "Contents".
    doc().fTopicCount = 0;
    answerDialog = [](LinkDefnDlg &d) {
        EXPECT_EQ(d.TopicTitlePopup.listCount(), 0);
        EXPECT_EQ(d.TopicTitlePopup.listIndex(), -1);
        d.OKBtn.push();
    };
    QString words = QStringLiteral("words");
    EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
    EXPECT_EQ(doc().fGlobalLinksTopicTitle[1], "Contents");
}

// The scope and the file field carry over from one use to the next; the words, the list,
// its selection and the external option are set afresh each time.
TEST_F(LinkDefinitionTest, ScopeAndFileFieldCarryOver)
{
    writeDocument(pathText("Other.vtrn"), {{"Other One", {}, {}, {}}});
    answerDialog = [this](LinkDefnDlg &d) {
        EXPECT_TRUE(d.GlobalBtn.value());
        d.LocalBtn.setValue(true);
        answers << QStringLiteral("path:") + posix("Other.vtrn");
        d.ExternalCheckBox.setValue(true);
        d.OKBtn.push();
    };
    QString words = QStringLiteral("first");
    EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(0, 1), "[Other.vtrn]Other One");

    // The file name is still in the field but the option is off, so the target is plain "Setup"
    // without a bracketed prefix: the check box decides, not the field's text.
    answerDialog = [](LinkDefnDlg &d) {
        EXPECT_TRUE(d.LocalBtn.value());
        EXPECT_FALSE(d.ExternalCheckBox.value());
        EXPECT_EQ(d.ExternalFileEdit.text(), "Other.vtrn");
        EXPECT_EQ(d.MatchingWordEdit.text(), "second");
        EXPECT_EQ(popupRows(d.TopicTitlePopup), (QStringList{"Setup", "Printing", "About", "Zebra"}));
        EXPECT_EQ(d.TopicTitlePopup.listIndex(), 0);
        d.OKBtn.push();
    };
    words = QStringLiteral("second");
    EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
    // The first definition took row 0, so this one goes to row 1.
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(1, 0), "second");
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "StringGrid").cell(1, 1), "Setup");
}

// The order is the document's setting: chosen in the dialog it holds even after Cancel.
TEST_F(LinkDefinitionTest, TopicOrderChosenHoldsAfterCancel)
{
    // Starts from the opposite order, so the change made in the dialog can be seen.
    doc().fNaturalTopicOrder = true;
    answerDialog = [](LinkDefnDlg &d) {
        d.AlphabeticalBtn.setValue(true);
        d.CancelBtn.push();
    };
    QString words = QStringLiteral("words");
    EXPECT_FALSE(m_form->editPageHost().DoLinkDefinition(words));
    EXPECT_FALSE(doc().fNaturalTopicOrder);

    answerDialog = [](LinkDefnDlg &d) {
        EXPECT_TRUE(d.AlphabeticalBtn.value());
        EXPECT_FALSE(d.NaturalBtn.value());
        // The list is already sorted when the dialog opens again, and its first row in that order,
        // "About", is selected.
        EXPECT_EQ(popupRows(d.TopicTitlePopup), (QStringList{"About", "Printing", "Setup", "Zebra"}));
        EXPECT_EQ(d.TopicTitlePopup.text(), "About");
        d.NaturalBtn.setValue(true);
        d.OKBtn.push();
    };
    // The cancelled run left `words` as it was, so the same variable serves again.
    EXPECT_TRUE(m_form->editPageHost().DoLinkDefinition(words));
    EXPECT_TRUE(doc().fNaturalTopicOrder);
    EXPECT_EQ(dialogRuns, 2);
}

} // namespace
