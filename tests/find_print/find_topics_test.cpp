/*
 * Checks the window that lists the topics whose bodies hold a text and asks the host to show the
 * topic of a chosen row. The search leaves out hidden text and takes its order from the document's
 * natural-order setting, which the window's radios also write. Rows stay after the search, so some
 * tests change the document under them and check that a row still leads to its own topic or to
 * none. What the window asks for is read from the host's request list.
 */
#include "find_documents.h"

#include "find_print/find_topics_dlg.h"
#include "tests/doubles/recording_find_host.h"

#include "tests/support/control_input.h"
#include "tests/support/user_input.h"

#include <QRegularExpression>
#include <QTreeWidget>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Topics for every rule of the search; "beta" is on and "gamma" off.
std::vector<FindTopic> searchTopics()
{
    // "secret" stands in two places that must not be found: inside a block whose condition "gamma"
    // is off, and in "Child", a level 2 topic under a parent that is not shown. The child itself
    // is marked as shown, so its parent alone hides it.
    return {
        {QStringLiteral("Intro"), QStringLiteral("Print the page")},
        {QStringLiteral("Cat topic"), QStringLiteral("nothing here")},
        {QStringLiteral("Hidden block"), QStringLiteral("#ifcondition gamma\rsecret word\r#endcondition\rvisible")},
        {QStringLiteral("Parent hidden"), QStringLiteral("plain"), 1, false},
        {QStringLiteral("Child"), QStringLiteral("secret child"), 2},
        {QStringLiteral("Upper"), QStringLiteral("PRINT everything")},
        {QStringLiteral("Bold"), QStringLiteral("some %b[bold] text $$ParamName$$")},
        {QStringLiteral("Dot"), QStringLiteral("the cat.")},
        {QStringLiteral("Underscore"), QStringLiteral("cat_x here")},
        {QStringLiteral("Plural"), QStringLiteral("cats only")},
        {QStringLiteral("Concat"), QStringLiteral("concat only")},
        {QStringLiteral("Concatenate"), QStringLiteral("concatenate the cat")},
        {QStringLiteral("alpha"), QStringLiteral("print")},
    };
}

struct SearchCase
{
    const char *name;
    const char *text;
    bool whole;
    bool natural;
    const char *rows; // titles joined by "|"
};

void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }

class FindTopicsSearch : public ::testing::TestWithParam<SearchCase>
{
protected:
    // The host is built from the document and the window from the host, so this order has to stay.
    std::unique_ptr<HelpDocument> doc = findDocument(searchTopics());
    RecordingFindHost host{*doc};
    FindTopicsDlg dlg{host};

    QStringList rows() const
    {
        QStringList titles;
        for (int r = 0; r < dlg.TopicListBox.listCount(); ++r)
            titles << dlg.TopicListBox.list(r);
        return titles;
    }
};

TEST_P(FindTopicsSearch, ListsTheShownTopicsWhoseBodiesHoldTheText)
{
    const SearchCase &c = GetParam();
    // Set before Init, which puts the order radios in line with the document.
    doc->fNaturalTopicOrder = c.natural;
    dlg.Init();
    dlg.FindEdit.setText(QString::fromUtf8(c.text));
    dlg.MatchWordsCheckBox.setValue(c.whole);
    EXPECT_TRUE(ControlInput::click(dlg, QStringLiteral("SearchBtn")));
    const QString expected = QString::fromUtf8(c.rows);
    // Splitting an empty string gives one empty entry, so a case without rows needs an empty list
    // instead.
    EXPECT_EQ(rows(), expected.isEmpty() ? QStringList() : expected.split(u'|'));
}

// With whole words, "cat." and "cat_x" both match, so an underscore ends a word as a full stop
// does, while "cats" and "concat" do not. "concatenate the cat" matches by its last word: the
// search goes on after an occurrence that fails. "Cat topic" is in no result for "cat" because its
// body lacks the text.
INSTANTIATE_TEST_SUITE_P(
    Rules, FindTopicsSearch,
    ::testing::Values(
        SearchCase{"empty text lists nothing", "", false, true, ""},
        SearchCase{"titles are not searched", "cat topic", false, true, ""},
        SearchCase{"false block and hidden parent hide the text", "secret", false, true, ""},
        SearchCase{"text after a false block is found", "visible", false, true, "Hidden block"},
        SearchCase{"letter case is ignored", "print", false, true, "Intro|Upper|alpha"},
        SearchCase{"tags are text", "b[", false, true, "Bold"},
        SearchCase{"parameter found by its name", "paramname", false, true, "Bold"},
        SearchCase{"any occurrence without whole words", "cat", false, true, "Dot|Underscore|Plural|Concat|Concatenate"},
        SearchCase{"whole words", "cat", true, true, "Dot|Underscore|Concatenate"},
        SearchCase{"alphabetical order ignores case", "print", false, false, "alpha|Intro|Upper"}),
    [](const auto &info) {
        QString name = QString::fromUtf8(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

class FindTopicsWindow : public ::testing::Test
{
protected:
    std::unique_ptr<HelpDocument> doc = findDocument({
        {QStringLiteral("Same"), QStringLiteral("a cat")},
        {QStringLiteral("Other"), QStringLiteral("a dog")},
        {QStringLiteral("same"), QStringLiteral("the cat")},
    });
    RecordingFindHost host{*doc};
    FindTopicsDlg dlg{host};
};

// Each row shows its own topic, on the Contents page and on any other: equal titles do not
// fold two topics into one.
TEST_F(FindTopicsWindow, EachRowShowsItsOwnTopicOnThePageInFront)
{
    dlg.Init();
    dlg.FindEdit.setText(QStringLiteral("cat"));
    EXPECT_TRUE(ControlInput::click(dlg, QStringLiteral("SearchBtn")));
    ASSERT_EQ(dlg.TopicListBox.listCount(), 2);
    dlg.TopicListBox.setListIndex(1);
    // From here a page other than Contents is in front, and the row's topic is asked for on the
    // Index page instead.
    host.page = ViewHost::Page::Edit;
    dlg.TopicListBox.setListIndex(0);
    EXPECT_EQ(host.requests, (std::vector<QString>{QStringLiteral("showFoundTopic 3 Contents"),
                                                   QStringLiteral("showFoundTopic 1 Index")}));
}

// The order radios write the document's setting and search again with the text in the
// field, even when Search was not pressed; opening resets them and searches nothing.
TEST_F(FindTopicsWindow, OrderRadiosSearchAgainOpeningDoesNot)
{
    dlg.Init();
    EXPECT_TRUE(dlg.NaturalRadioButton.value());
    EXPECT_EQ(dlg.TopicListBox.listCount(), 0);
    dlg.FindEdit.setText(QStringLiteral("a"));
    // All three bodies hold an "a", so the search this starts lists three rows, with "Other" first
    // by title.
    dlg.AlphabeticalRadioButton.setValue(true);
    EXPECT_FALSE(doc->fNaturalTopicOrder);
    ASSERT_EQ(dlg.TopicListBox.listCount(), 3);
    EXPECT_EQ(dlg.TopicListBox.list(0), QStringLiteral("Other"));

    doc->fNaturalTopicOrder = true;
    // A search for "dog" would leave one row, so the three rows below show that Init did not
    // search.
    dlg.FindEdit.setText(QStringLiteral("dog"));
    dlg.Init();
    EXPECT_TRUE(dlg.NaturalRadioButton.value());
    EXPECT_EQ(dlg.TopicListBox.listCount(), 3); // the rows of the last search stay
}

// The window stays up while the document changes under it. After a search for "cat" the rows
// are "Same" (slot 1) and "same" (slot 3); then the titles in the slots become these.
struct ChangeCase
{
    const char *name;
    std::vector<const char *> titles;
    std::vector<QString> shown; // what a click on row 0, then on row 1, shows
};

void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.name; }

class FindTopicsRowsAfterChanges : public FindTopicsWindow, public ::testing::WithParamInterface<ChangeCase>
{
protected:
    // A click on the row's middle, as the user makes it.
    void clickRow(int row)
    {
        auto *tree = qobject_cast<QTreeWidget *>(dlg.TopicListBox.widget());
        ASSERT_TRUE(tree);
        const QRect box = tree->visualItemRect(tree->topLevelItem(row));
        // An item that is not laid out has an empty rectangle, so the window has to be shown
        // before a row is clicked.
        ASSERT_FALSE(box.isEmpty());
        UserInput::click(tree->viewport(), box.center());
    }
};

TEST_P(FindTopicsRowsAfterChanges, ARowShowsItsOwnTopicOrNothing)
{
    const ChangeCase &c = GetParam();
    dlg.Init();
    dlg.FindEdit.setText(QStringLiteral("cat"));
    EXPECT_TRUE(ControlInput::click(dlg, QStringLiteral("SearchBtn")));
    ASSERT_EQ(dlg.TopicListBox.listCount(), 2);
    dlg.show();

    // Slots above a lowered count keep their old titles. In "TopicDeleted" slot 3 still reads
    // "same", but the row must lead to slot 2, within the count.
    doc->fTopicCount = std::int32_t(c.titles.size());
    for (std::int32_t t = 1; t <= doc->fTopicCount; ++t)
        doc->fTopicTitle[t] = QString::fromUtf8(c.titles[std::size_t(t - 1)]);
    clickRow(0);
    clickRow(1);
    EXPECT_EQ(host.requests, c.shown);
}

// The two titles differ in the case of one letter, and that tells the rows apart. When they change
// places, row 0 follows "Same" to slot 3 and row 1 follows "same" to slot 1. In "TopicDeleted"
// there is no "Same" left, so the click on row 0 adds no request.
INSTANTIATE_TEST_SUITE_P(
    Changes, FindTopicsRowsAfterChanges,
    ::testing::Values(ChangeCase{"Unchanged", {"Same", "Other", "same"}, {"showFoundTopic 1 Contents", "showFoundTopic 3 Contents"}},
                      ChangeCase{"TopicAddedBefore", {"New", "Same", "Other", "same"},
                                 {"showFoundTopic 2 Contents", "showFoundTopic 4 Contents"}},
                      ChangeCase{"TopicDeleted", {"Other", "same"}, {"showFoundTopic 2 Contents"}},
                      ChangeCase{"TopicsMoved", {"same", "Other", "Same"}, {"showFoundTopic 3 Contents", "showFoundTopic 1 Contents"}},
                      ChangeCase{"AnotherDocument", {"Intro"}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FindTopicsWindow, DoubleClickOnARowHides)
{
    dlg.Init();
    dlg.FindEdit.setText(QStringLiteral("cat"));
    EXPECT_TRUE(ControlInput::click(dlg, QStringLiteral("SearchBtn")));
    ASSERT_EQ(dlg.TopicListBox.listCount(), 2);
    dlg.show();
    ASSERT_TRUE(ControlInput::doubleClickRow(dlg, QStringLiteral("TopicListBox"), 1));
    // The double click asks for the topic once, not once for each press.
    EXPECT_EQ(host.requests, std::vector<QString>{QStringLiteral("showFoundTopic 3 Contents")});
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.isClosed());
}

} // namespace
