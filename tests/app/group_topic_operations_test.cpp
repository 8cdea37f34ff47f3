/*
 * Runs the group operations over a range of topics and checks what they leave in the document, in
 * the editor's fields and in the message boxes. A test opens a document built from TestTopic rows,
 * may put one topic into the editor with edit, and then calls runGroup with a lambda that ticks
 * the dialog's boxes. The range is counted from 0 with both ends included, while the document's
 * arrays count from 1, so runGroup(0, 3) works on topics 1 to 4. Changes to the topic being edited
 * land in the form's fields and not in the document. File dialogs take their path from answers,
 * which must be filled before runGroup.
 */
#include "group_fixture.h"
#include "tests/app/form_control.h"

#include "foundation/app_string.h"

#include "../support/link_definitions.h"

#include <QFile>

namespace {

class GroupTopicOperationsTest : public GroupFixture
{
protected:
    // Collects the stored keywords of topic t, counted from 1, up to the first empty cell.
    // Keywords still waiting in the editor's field are not in the list.
    QStringList keywordsOf(std::int32_t t)
    {
        QStringList list;
        // The bound is tested before the cell is read, so a topic with every cell filled ends the
        // loop without reading past MaxTopicCells.
        for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !doc().fTopicKeywords[t][j].isEmpty(); ++j)
            list << doc().fTopicKeywords[t][j];
        return list;
    }
};

// A title already among the keywords in any case, or a topic without a free cell, gets none;
// the topic being edited gets it in its field.
TEST_F(GroupTopicOperationsTest, CopyTitleToIndex)
{
    std::vector<TestTopic> topics{{"Alpha", {"ALPHA"}, {}, {}}, {"Beta", {"x"}, {}, {}}, {"Gamma", {}, {}, {}}, {"Delta", {}, {}, {}}, {"Edited", {"e"}, {}, {}}};
    // Fills all of Delta's cells, which leaves no room for its title; its keyword count must come
    // out unchanged.
    for (int k = 1; k <= HelpDocument::MaxTopicCells; ++k)
        topics[3].keywords << QStringLiteral("k%1").arg(k);
    openOn(topics);
    edit("Edited");
    runGroup(0, 4, [](TGroupDlg &d) { d.CopyTitleToIndexCheckBox.setValue(true); });
    EXPECT_EQ(keywordsOf(1), QStringList{"ALPHA"});
    EXPECT_EQ(keywordsOf(2), (QStringList{"x", "Beta"}));
    EXPECT_EQ(keywordsOf(3), QStringList{"Gamma"});
    EXPECT_EQ(keywordsOf(4).size(), HelpDocument::MaxTopicCells);
    // The stored row keeps its single keyword although topic 5 is in the range, because the title
    // went to KeywordMemo.
    EXPECT_EQ(keywordsOf(5), QStringList{"e"});
    EXPECT_TRUE(formControl<platform::EditField>(*m_form, "KeywordMemo").text().endsWith("Edited"));
}

TEST_F(GroupTopicOperationsTest, DefaultIDsForTopicsWithoutOne)
{
    // Each row is one outcome: an ID that stays, a title with signs to drop, a title with nothing
    // to keep, the edited topic, and one past the range.
    openOn({{"Kept", {}, {}, "mine"}, {"2.1 Getting Started!", {}, {}, {}}, {"*** ---", {}, {}, {}}, {"Edited Topic", {}, {}, {}}, {"Outside", {}, {}, {}}});
    edit("Edited Topic");
    runGroup(0, 3, [](TGroupDlg &d) { d.GenerateDefaultIDCheckBox.setValue(true); });
    EXPECT_EQ(doc().fTopicID[1], "mine");
    // The full stop, the blanks and the exclamation mark are dropped, and letters, digits and case
    // are kept.
    EXPECT_EQ(doc().fTopicID[2], "21GettingStarted");
    // A title of only stars, dashes and a blank has no character left for an ID, so the topic
    // stays without one.
    EXPECT_EQ(doc().fTopicID[3], "");
    EXPECT_EQ(doc().fTopicID[4], ""); // the editor's field holds it until the topic is stored
    EXPECT_EQ(formControl<platform::EditField>(*m_form, "IDEdit").text(), "EditedTopic");
    EXPECT_EQ(doc().fTopicID[5], ""); // outside the range
}

TEST_F(GroupTopicOperationsTest, GlobalLinkPerTitle)
{
    openOn({{"Setup", {}, {}, {}}, {"Printing", {}, {}, {}}, {"About", {}, {}, {}}});
    // Differs from the title in case, in the word as well as in the target. It still counts as the
    // link for "Setup", so no second one is added and nothing is reported.
    testing_links::addGlobal(doc(), "setup", "SETUP");
    // The word is taken but leads elsewhere. The run keeps this link and reports the title.
    testing_links::addGlobal(doc(), "Printing", "Other Topic");
    m_form->documentHost().LoadGlobalTopicLinks(doc());
    runGroup(0, 2, [](TGroupDlg &d) { d.MakeGlobalLinkForTopicTitleCheckBox.setValue(true); });
    ASSERT_EQ(doc().fGlobalLinkCount, 3);
    EXPECT_EQ(doc().fGlobalLinksMatchingWord[3], "About");
    EXPECT_EQ(doc().fGlobalLinksTopicTitle[3], "About");
    m_form->general().ensureGrid();
    // Grid rows count from 0, so the third link is in row 2, with its word in column 0 and its
    // target title in column 1.
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "GlobalStringGrid").cell(2, 0), "About");
    EXPECT_EQ(formControl<platform::ListBox>(*m_form, "GlobalStringGrid").cell(2, 1), "About");
    EXPECT_EQ(doc().fGlobalLinksTopicTitle[2], "Other Topic");
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains("different target topic for title: .Printing")) << boxTexts[0].toStdString();
}

TEST_F(GroupTopicOperationsTest, GlobalLinkPerTitleStopsAtTheLimit)
{
    openOn({{"One", {}, {}, {}}, {"Two", {}, {}, {}}, {"Three", {}, {}, {}}});
    // Leaves exactly one free place. "One" takes it, and "Two" and "Three" each bring up the
    // message, hence the two boxes below.
    for (int i = 1; i < HelpDocument::MaxGlobalLinks; ++i)
        testing_links::addGlobal(doc(), QStringLiteral("w%1").arg(i), "One");
    runGroup(0, 2, [](TGroupDlg &d) { d.MakeGlobalLinkForTopicTitleCheckBox.setValue(true); });
    EXPECT_EQ(doc().fGlobalLinkCount, HelpDocument::MaxGlobalLinks);
    EXPECT_EQ(doc().fGlobalLinksMatchingWord[HelpDocument::MaxGlobalLinks], "One");
    ASSERT_EQ(boxTexts.size(), 2);
    for (const QString &text : boxTexts)
        EXPECT_TRUE(text.contains("Exceeded the maximum allowed global link definitions"));
}

// Each link applies in link order, never to the topic it names by its title; the topic being
// edited gets its linked body in its field.
TEST_F(GroupTopicOperationsTest, LinkMatchingWords)
{
    openOn({{"Print Setup", {}, {}, {}}, {"Setup", {}, {}, {}}, {"Guide", {}, {}, {}}, {"Edited", {}, {}, {}}});
    doc().fTopicBody[1] = "Print Setup and Setup";
    doc().fTopicBody[2] = "Print Setup then setup, print setup";
    doc().fTopicBody[3] = "%B[Setup] Setup";
    doc().fTopicBody[4] = "Setup";
    testing_links::addGlobal(doc(), "Print Setup", "Print Setup");
    testing_links::addGlobal(doc(), "Setup", "Setup");
    edit("Edited");
    runGroup(0, 3, [](TGroupDlg &d) { d.LinkMatchingWordsThroughGlobalLinksCheckBox.setValue(true); });
    // The first link is skipped because it names this very topic. The second then applies to both
    // places, even inside the words "Print Setup".
    EXPECT_EQ(doc().fTopicBody[1].text(), "Print %@[Setup] and %@[Setup]");
    // Here "Setup" is the topic's own title, so the lone "setup" stays plain. The link word's
    // spelling replaces "print setup" as it stood in the text.
    EXPECT_EQ(doc().fTopicBody[2].text(), "%@[Print Setup] then setup, %@[Print Setup]");
    // Text already inside a bracketed mark is not linked again.
    EXPECT_EQ(doc().fTopicBody[3].text(), "%B[Setup] %@[Setup]");
    EXPECT_EQ(doc().fTopicBody[4].text(), "Setup");
    EXPECT_EQ(formControl<platform::EditField>(*m_form, "BodyMemo").text(), "%@[Setup]");
}

TEST_F(GroupTopicOperationsTest, LinkFirstOccurrenceOnly)
{
    openOn({{"Guide", {}, {}, {}}});
    doc().fTopicBody[1] = "Print, Print";
    testing_links::addGlobal(doc(), "Print", "Printing");
    runGroup(0, 0, [](TGroupDlg &d) {
        d.LinkMatchingWordsThroughGlobalLinksCheckBox.setValue(true);
        d.LinkFirstOccurranceOnlyCheckBox.setValue(true);
    });
    EXPECT_EQ(doc().fTopicBody[1].text(), "%@[Print], Print");
    // The pointer must be back to the arrow once the run has ended.
    EXPECT_EQ(m_form->cursor(), platform::Window::Cursor::Arrow);
}

// The IDs of the range, one a line with the report line ending; the topic being edited with
// the ID its field shows.
TEST_F(GroupTopicOperationsTest, ListIDsToDisk)
{
    openOn({{"A", {}, {}, "alpha"}, {"B", {}, {}, {}}, {"C", {}, {}, "gamma"}, {"D", {}, {}, "delta"}});
    edit("B");
    // Typed but not stored: topic B has no ID in the document, so "beta" in the list can come only
    // from the field.
    formControl<platform::EditField>(*m_form, "IDEdit").setText("beta");
    AppString::gAppOptions.ReportLineEndings = "Windows";
    // The "path:" answer makes the save dialog return this path.
    answers << QStringLiteral("path:") + posix("ID List.txt");
    runGroup(0, 2, [](TGroupDlg &d) { d.ListIDToDiskCheckBox.setValue(true); });
    QFile file(posix("ID List.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alpha\r\nbeta\r\ngamma\r\n"));
    EXPECT_EQ(boxTitles, QStringList{"Save ID List"});
}

TEST_F(GroupTopicOperationsTest, ListIDsThatCannotBeWrittenAreReportedWithThePath)
{
    openOn({{"A", {}, {}, "alpha"}});
    // An ordinary file stands where the path chosen below needs a folder, so the list cannot be
    // created there.
    QFile blocker(posix("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    answers << QStringLiteral("path:") + posix("blocker/ID List.txt");
    runGroup(0, 0, [](TGroupDlg &d) { d.ListIDToDiskCheckBox.setValue(true); });
    ASSERT_EQ(boxTitles.size(), 2); // the save dialog, then the report
    EXPECT_TRUE(boxTexts[1].contains("CANNOT CREATE FILE.")) << boxTexts[1].toStdString();
    EXPECT_TRUE(boxTexts[1].contains(posix("blocker/ID List.txt"))) << boxTexts[1].toStdString();
}

TEST_F(GroupTopicOperationsTest, ListIDsCancelledWritesNothing)
{
    openOn({{"A", {}, {}, "alpha"}});
    answers << QString(); // the save dialog dismissed
    runGroup(0, 0, [](TGroupDlg &d) { d.ListIDToDiskCheckBox.setValue(true); });
    // The one title is the save dialog's own; cancelling brings up no report.
    EXPECT_EQ(boxTitles.size(), 1);
    EXPECT_FALSE(QFile::exists(posix("ID List.txt")));
}

} // namespace
