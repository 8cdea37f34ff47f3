/*
 * Runs the form's edit page against a small document and checks both directions of its traffic
 * with the model. Selecting a topic fills the fields from the model's arrays; selecting another
 * one, or calling SaveTopic, writes the fields back into the topic that was selected. Intro, Setup
 * and Usage are topics 1, 2 and 3, and Intro is selected when a test begins, so a test that
 * selects nothing works on Intro. Model cells count from 1 and grid rows from 0, so link k stands
 * in row k - 1.
 */
#include "editor_fixture.h"
#include "tests/app/form_control.h"

#include "app/t_button_palette.h"
#include "document/links.h"
#include "tests/support/link_definitions.h"

#include <QApplication>
#include <QKeyEvent>
#include <ostream>

namespace {

// Body lines and keyword lines are separated by a carriage return alone, in the fields as in the
// model.
const QString kCR(QChar(13));

QStringList numbered(const QString &prefix, int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

// Reads the list as the model defines it: the first empty cell ends it, whatever the cells behind
// hold. The bound is tested first, so a full list of fifty stops without reading cell 51.
QStringList storedKeywords(const HelpDocument &doc, std::int32_t t)
{
    QStringList keywords;
    for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !doc.fTopicKeywords[t][k].isEmpty(); ++k)
        keywords << doc.fTopicKeywords[t][k];
    return keywords;
}

// The texts of all boxes are joined first, so the notice is found whichever box carried it.
bool showedTooManyKeywords(const QStringList &texts)
{
    return texts.join(kCR).contains(QStringLiteral("TOO MANY KEYWORDS."));
}

using TopicEditor = EditorFixture;

// The model is filled before Setup is selected, because the fields take their contents at the
// moment of selection. The title is kept twice, in NameEdit and in fOriginalTitle.
TEST_F(TopicEditor, LoadsEveryFieldOfTheSelectedTopic)
{
    HelpDocument &d = doc();
    const std::int32_t setup = topic(QStringLiteral("Setup"));
    d.fTopicCondition[setup] = QStringLiteral("Mac & !Beta");
    d.fTopicBody[setup] = QStringLiteral("First line") + kCR + QStringLiteral("%B[second]");
    d.fTopicID[setup] = QStringLiteral("an ID long enough to scroll the field sideways when shown at its end");
    d.fTopicKeywords[setup][1] = QStringLiteral("install");
    d.fTopicKeywords[setup][2] = QStringLiteral("first steps");
    testing_links::addLocal(d, setup, QStringLiteral("usage"), QStringLiteral("Usage"));
    // A row the previous topic left is emptied.
    formControl<platform::ListBox>(form(), "StringGrid").setCell(7, 0, QStringLiteral("left over"));

    select(QStringLiteral("Setup"));

    VeltorineForm &f = form();
    EXPECT_EQ(formControl<platform::EditField>(f, "NameEdit").text(), "Setup");
    EXPECT_EQ(f.edit().editor().fOriginalTitle, "Setup");
    EXPECT_EQ(formControl<platform::EditField>(f, "ConditionEdit").text(), "Mac & !Beta");
    EXPECT_EQ(formControl<platform::EditField>(f, "BodyMemo").text(), QStringLiteral("First line") + kCR + QStringLiteral("%B[second]"));
    EXPECT_EQ(formControl<platform::EditField>(f, "KeywordMemo").text(), QStringLiteral("install") + kCR + QStringLiteral("first steps"));
    EXPECT_EQ(formControl<platform::EditField>(f, "IDEdit").text(), d.fTopicID[setup]);
    // The long ID has to show its beginning, so the selection must start at 0 after loading and
    // not behind the last character.
    EXPECT_EQ(formControl<platform::EditField>(f, "IDEdit").selStart(), 0);
    // Link cell 1 appears in row 0, with the matching word in column 0 and the target title in
    // column 1.
    EXPECT_EQ(formControl<platform::ListBox>(f, "StringGrid").cell(0, 0), "usage");
    EXPECT_EQ(formControl<platform::ListBox>(f, "StringGrid").cell(0, 1), "Usage");
    EXPECT_EQ(formControl<platform::ListBox>(f, "StringGrid").cell(7, 0), "");
    EXPECT_FALSE(formControl<platform::EditField>(f, "NameEdit").isReadOnly());
    EXPECT_FALSE(formControl<platform::EditField>(f, "BodyMemo").isReadOnly());
    EXPECT_TRUE(formControl<platform::ListBox>(f, "StringGrid").isEnabled());
}

// Fields are stored as typed: a condition that is no valid expression is kept, and the ID keeps
// its leading and trailing blanks, unlike a keyword, which loses the trailing ones.
TEST_F(TopicEditor, StoresWhatTheFieldsShowIntoTheSelectedTopic)
{
    VeltorineForm &f = form();
    select(QStringLiteral("Setup"));
    formControl<platform::EditField>(f, "ConditionEdit").setText(QStringLiteral("not parsed ((("));
    formControl<platform::EditField>(f, "BodyMemo").setText(QStringLiteral("Line one") + kCR + QStringLiteral("Line two"));
    formControl<platform::EditField>(f, "IDEdit").setText(QStringLiteral("  spaced id "));

    // Leaving Setup is what stores it; no SaveTopic call is needed here.
    select(QStringLiteral("Usage"));

    const std::int32_t setup = topic(QStringLiteral("Setup"));
    EXPECT_EQ(doc().fTopicCondition[setup], "not parsed (((");
    EXPECT_EQ(doc().fTopicBody[setup].text(), QStringLiteral("Line one") + kCR + QStringLiteral("Line two"));
    EXPECT_EQ(doc().fTopicID[setup], "  spaced id ");
}

// SaveTopic only moves text into the model. Neither it nor setting a field's text from code marks
// the document as modified, so storing a topic on a mere change of selection leaves an unchanged
// document unchanged.
TEST_F(TopicEditor, StoringSetsNoModifiedFlag)
{
    doc().fModified = false;
    formControl<platform::EditField>(form(), "BodyMemo").setText(QStringLiteral("changed"));
    form().edit().SaveTopic();
    EXPECT_EQ(doc().fTopicBody[topic(QStringLiteral("Intro"))].text(), "changed");
    EXPECT_FALSE(doc().fModified);
}

// One content of the keyword field, the list the model must then hold, and whether the notice
// about too many keywords appears.
struct KeywordCase
{
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char *name;
    QStringList lines;
    QStringList stored;
    bool notice;
};

// Makes a failing case print by its name and not as the raw bytes of the struct.
void PrintTo(const KeywordCase &c, std::ostream *os) { *os << c.name; }

// Lines that are empty or all blanks take no cell and do not count towards the limit. Fifty
// keywords followed by a blank line therefore bring no notice, while k1 to k52 store k1 to k50 and
// bring it.
const KeywordCase kKeywordCases[] = {
    {"BlanksTrimmedAtTheEndOnly", {"  two leading and trailing  ", "plain"}, {"  two leading and trailing", "plain"}, false},
    {"BlankAndEmptyLinesLeaveNoGap", {"first", "", "     ", "", "second"}, {"first", "second"}, false},
    {"NoKeywords", {}, {}, false},
    {"FiftyAndAnEmptyLine", numbered("k", 50) << "", numbered("k", 50), false},
    {"FiftyTwoKeepTheFirstFifty", numbered("k", 52), numbered("k", 50), true},
    {"FiftyThenBlanksOnly", numbered("k", 50) << "   ", numbered("k", 50), false},
};

class KeywordStoring : public EditorFixture, public ::testing::WithParamInterface<KeywordCase>
{
};

// Every cell starts as "old", so a short list only reads back correctly if the save also empties
// the cell behind its last keyword. With two keywords, cell 3 must become empty, or storedKeywords
// would run on through the old ones.
TEST_P(KeywordStoring, StoresOneKeywordALine)
{
    const KeywordCase &c = GetParam();
    const std::int32_t intro = topic(QStringLiteral("Intro"));
    // Cells a longer list left behind must not show through.
    for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells; ++k)
        doc().fTopicKeywords[intro][k] = QStringLiteral("old");
    formControl<platform::EditField>(form(), "KeywordMemo").setText(c.lines.join(kCR));
    // The ID shows that the save carries on with the other fields after the notice has been
    // answered.
    formControl<platform::EditField>(form(), "IDEdit").setText(QStringLiteral("kept after the notice"));

    form().edit().SaveTopic();

    EXPECT_EQ(storedKeywords(doc(), intro), c.stored);
    EXPECT_EQ(showedTooManyKeywords(texts), c.notice) << texts.join(QStringLiteral(" | ")).toStdString();
    // One notice for the whole save, not one for each line over the limit: fifty-two lines still
    // give a single box.
    EXPECT_EQ(texts.size(), c.notice ? 1 : 0);
    EXPECT_EQ(doc().fTopicID[intro], "kept after the notice");
}

INSTANTIATE_TEST_SUITE_P(Cases, KeywordStoring, ::testing::ValuesIn(kKeywordCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The word decides whether a link row counts. Row 0 has both parts and goes to cell 1; row 1 has a
// title but no word and is dropped; row 2 has a word but no title, is kept and moves up to cell 2.
TEST_F(TopicEditor, LinkRowsWithoutWordsAreDroppedAndTheListEnded)
{
    VeltorineForm &f = form();
    const std::int32_t intro = topic(QStringLiteral("Intro"));
    // These links go into the model while Intro is already selected, so they are old contents the
    // save has to replace.
    for (std::int32_t k = 1; k <= 4; ++k)
        testing_links::addLocal(doc(), intro, QStringLiteral("old %1").arg(k), QStringLiteral("Old"));
    formControl<platform::ListBox>(f, "StringGrid").setCell(0, 0, QStringLiteral("setting up"));
    formControl<platform::ListBox>(f, "StringGrid").setCell(0, 1, QStringLiteral("Setup"));
    formControl<platform::ListBox>(f, "StringGrid").setCell(1, 0, QString());
    formControl<platform::ListBox>(f, "StringGrid").setCell(1, 1, QStringLiteral("Title without words"));
    formControl<platform::ListBox>(f, "StringGrid").setCell(2, 0, QStringLiteral("no target"));
    formControl<platform::ListBox>(f, "StringGrid").setCell(2, 1, QString());
    for (int row = 3; row < 50; ++row)
        formControl<platform::ListBox>(f, "StringGrid").setCell(row, 0, QString());

    f.edit().SaveTopic();

    EXPECT_EQ(doc().fTopicLinksMatchingWord[intro][1], "setting up");
    EXPECT_EQ(doc().fTopicLinksTopicTitle[intro][1], "Setup");
    EXPECT_EQ(doc().fTopicLinksMatchingWord[intro][2], "no target");
    EXPECT_EQ(doc().fTopicLinksTopicTitle[intro][2], "");
    // Cell 3 held "old 3" before the save; now empty, it ends the list behind the two rows kept.
    EXPECT_EQ(doc().fTopicLinksMatchingWord[intro][3], "");

    // Going away and back loads the rows again, which now show the closed-up list: "no target" has
    // moved from row 2 to row 1, and the title without words is gone.
    select(QStringLiteral("Setup"));
    select(QStringLiteral("Intro"));
    EXPECT_EQ(formControl<platform::ListBox>(f, "StringGrid").cell(1, 0), "no target");
    EXPECT_EQ(formControl<platform::ListBox>(f, "StringGrid").cell(1, 1), "");
    EXPECT_EQ(formControl<platform::ListBox>(f, "StringGrid").cell(2, 0), "");
    EXPECT_EQ(formControl<platform::ListBox>(f, "StringGrid").cell(2, 1), "");
}

// A list that uses all fifty cells has no empty cell to end it; the end of the array is its end.
// Loading must reach row 49, and saving must keep the fiftieth link without writing an end behind
// it.
TEST_F(TopicEditor, FiftyLinksFillEveryRowAndWriteNoEnd)
{
    const std::int32_t setup = topic(QStringLiteral("Setup"));
    for (std::int32_t k = 1; k <= 50; ++k)
        testing_links::addLocal(doc(), setup, QStringLiteral("w%1").arg(k), QStringLiteral("Intro"));
    select(QStringLiteral("Setup"));
    EXPECT_EQ(formControl<platform::ListBox>(form(), "StringGrid").cell(49, 0), "w50");

    form().edit().SaveTopic();

    for (std::int32_t k = 1; k <= 50; ++k)
        EXPECT_EQ(doc().fTopicLinksMatchingWord[setup][k], QStringLiteral("w%1").arg(k));
}

// A selection of 0 means no topic. The fields are then emptied and closed and the buttons that act
// on a topic are off, but New and Group stay on because they need no selected topic.
TEST_F(TopicEditor, NothingSelectedLeavesTheEditorEmptyAndClosed)
{
    VeltorineForm &f = form();
    formControl<platform::ListBox>(f, "StringGrid").setCell(3, 1, QStringLiteral("shown"));
    f.edit().fTopicTreeView->fSelected = 0;

    f.edit().SetEditState(false);

    for (platform::EditField *field : {&formControl<platform::EditField>(f, "NameEdit"), &formControl<platform::EditField>(f, "ConditionEdit"), &formControl<platform::EditField>(f, "BodyMemo"), &formControl<platform::EditField>(f, "KeywordMemo"), &formControl<platform::EditField>(f, "IDEdit")}) {
        EXPECT_EQ(field->text(), "") << field->name().toStdString();
        EXPECT_TRUE(field->isReadOnly()) << field->name().toStdString();
    }
    EXPECT_EQ(formControl<platform::ListBox>(f, "StringGrid").cell(3, 1), "");
    EXPECT_FALSE(formControl<platform::ListBox>(f, "StringGrid").isEnabled());
    EXPECT_FALSE(formControl<platform::PushButton>(f, "DeleteBtn").isEnabled());
    EXPECT_FALSE(formControl<platform::PushButton>(f, "MoveBtn").isEnabled());
    EXPECT_TRUE(formControl<platform::PushButton>(f, "NewBtn").isEnabled());
    EXPECT_TRUE(formControl<platform::PushButton>(f, "GroupBtn").isEnabled());
    EXPECT_FALSE(formControl<platform::BevelButton>(f, "TagsBtn").isVisible());
    for (std::int32_t tool = 1; tool <= 4; ++tool)
        EXPECT_FALSE(formControl<TButtonPalette>(f, "EditPalette").GetEnable(tool)) << tool;
    EXPECT_TRUE(formControl<TButtonPalette>(f, "EditPalette").GetEnable(5));
    // Emptying the title is no rename of any topic.
    EXPECT_FALSE(form().calls.join(kCR).contains(QStringLiteral("NameEditChange")));
    // The title field was emptied from code, and that must not reach the model as an empty title
    // for topic 1.
    EXPECT_EQ(doc().fTopicTitle[1], "Intro");
}

// The focus handlers are called directly, so the test does not depend on the window really getting
// the keyboard focus. The tag button follows them, while Delete and Move are on because Intro is
// selected.
TEST_F(TopicEditor, TheTagButtonShowsWhileTheBodyIsEditedWithTheFocus)
{
    VeltorineForm &f = form();
    f.edit().BodyMemo_GotFocus();
    EXPECT_TRUE(formControl<platform::BevelButton>(f, "TagsBtn").isVisible());
    EXPECT_TRUE(formControl<platform::PushButton>(f, "DeleteBtn").isEnabled());
    EXPECT_TRUE(formControl<platform::PushButton>(f, "MoveBtn").isEnabled());
    f.edit().BodyMemo_LostFocus();
    EXPECT_FALSE(formControl<platform::BevelButton>(f, "TagsBtn").isVisible());
}

// The check box takes effect when SetEditState lays out the page. Move is disabled even though a
// topic is selected, which is the difference from the normal layout.
TEST_F(TopicEditor, BodyOnlyHidesTheTopicButtonsAndCannotMove)
{
    VeltorineForm &f = form();
    formControl<platform::CheckBox>(f, "BodyLabelCheckBox").setValue(true);
    f.edit().SetEditState(true);
    EXPECT_FALSE(formControl<platform::PushButton>(f, "NewBtn").isVisible());
    EXPECT_FALSE(formControl<platform::PushButton>(f, "DeleteBtn").isVisible());
    EXPECT_FALSE(formControl<TButtonPalette>(f, "EditPalette").isVisible());
    EXPECT_FALSE(formControl<platform::PushButton>(f, "MoveBtn").isEnabled());
    EXPECT_GT(formControl<platform::EditField>(f, "BodyMemo").height(), 250); // the body took the page
}

// The host answers with the selection of the page in front. Page 0 uses the contents tree, here on
// Setup; pages 1 and 3 use the edit page's tree, still on Usage. Each tree keeps its own selection
// while the other page is shown.
TEST_F(TopicEditor, TheSelectedTopicIsThePagesOwn)
{
    VeltorineForm &f = form();
    select(QStringLiteral("Usage"));
    EXPECT_EQ(f.editPageHost().SelectedTopicIndex(), topic(QStringLiteral("Usage")));

    f.contents().fContentsTreeView->SelectByTitle(QStringLiteral("Setup"));
    f.PageControl.setValue(0);
    EXPECT_EQ(f.editPageHost().SelectedTopicIndex(), topic(QStringLiteral("Setup")));
    f.PageControl.setValue(1);
    EXPECT_EQ(f.editPageHost().SelectedTopicIndex(), topic(QStringLiteral("Usage")));
    f.PageControl.setValue(3);
    EXPECT_EQ(f.editPageHost().SelectedTopicIndex(), topic(QStringLiteral("Usage")));
    f.edit().fTopicTreeView->fSelected = 0;
    EXPECT_EQ(f.editPageHost().SelectedTopicIndex(), 0);
}

// With topic 2 titled Setup and topic 3 SETUP, either spelling finds 2: an exact match further on
// does not win over an earlier one. 0 means not found.
TEST_F(TopicEditor, TitlesAreFoundIgnoringCaseTheEarlierFirst)
{
    doc().fTopicTitle[3] = QStringLiteral("SETUP");
    EXPECT_EQ(form().edit().GetTopicIndex(QStringLiteral("setup")), 2);
    EXPECT_EQ(form().edit().GetTopicIndex(QStringLiteral("SETUP")), 2);
    EXPECT_EQ(form().edit().GetTopicIndex(QStringLiteral("Missing")), 0);
    // The titles are still in the array, but the search goes by the topic count and so finds
    // nothing.
    doc().fTopicCount = 0;
    EXPECT_EQ(form().edit().GetTopicIndex(QStringLiteral("setup")), 0);
}

// With fEnableChangeTopic off, SaveTopic returns without touching the model, and a new selection
// in the tree leaves the fields alone. The typed text therefore stays in the field, even with
// Setup selected.
TEST_F(TopicEditor, WhileTopicChangesAreOffNothingIsStoredOrLoaded)
{
    VeltorineForm &f = form();
    f.fEnableChangeTopic = false;
    formControl<platform::EditField>(f, "BodyMemo").setText(QStringLiteral("typed"));
    f.edit().SaveTopic();
    EXPECT_EQ(doc().fTopicBody[1].text(), "Body of Intro");

    f.edit().fTopicTreeView->SelectByTitle(QStringLiteral("Setup"));
    EXPECT_EQ(formControl<platform::EditField>(f, "NameEdit").text(), "Intro");
    EXPECT_EQ(formControl<platform::EditField>(f, "BodyMemo").text(), "typed");
}

// Loading a topic also changes the title field, but only a key press may report NameEditChange;
// otherwise each selection would look like a rename.
TEST_F(TopicEditor, OnlyTypingInTheTitleFollowsItLive)
{
    EXPECT_FALSE(form().calls.join(kCR).contains(QStringLiteral("NameEditChange")));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    // Position 5 is the end of "Intro", so the typed s gives "Intros".
    formControl<platform::EditField>(form(), "NameEdit").setSelStart(5);
    QApplication::sendEvent(formControl<platform::EditField>(form(), "NameEdit").widget(), &key);
    EXPECT_EQ(form().calls, QStringList{QStringLiteral("NameEditChange Intros")});
}

// Leaving the field empty asks for a free name first and then reports the change with it, so the
// order of the recorded calls matters.
TEST_F(TopicEditor, ATitleLeftEmptyGetsAFreeName)
{
    formControl<platform::EditField>(form(), "NameEdit").setText(QString());
    form().calls.clear();
    form().edit().NameEdit_LostFocus();
    EXPECT_EQ(formControl<platform::EditField>(form(), "NameEdit").text(), "Untitled-1");
    EXPECT_EQ(form().calls,
              (QStringList{QStringLiteral("GetUniqueTopicName"), QStringLiteral("NameEditChange Untitled-1")}));

    // The title is filled now, so losing the focus once more must neither ask for a name nor
    // report a change.
    form().calls.clear();
    form().edit().NameEdit_LostFocus();
    EXPECT_TRUE(form().calls.isEmpty());
}

} // namespace
