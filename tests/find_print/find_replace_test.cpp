/*
 * Checks finding and replacing of text over a small document: where each press lands, what the
 * stored bodies hold afterwards and which message boxes come up. The fixture's open builds
 * document, host and dialog in that order and sets the two shared options before Init, because the
 * dialog takes its starting state from them. A hit is shown by bringing its topic up in the host
 * and, for a body, selecting it in the body editor, so the tests read the result from the host.
 * Replace All works on the stored bodies instead.
 */
#include "find_documents.h"

#include "find_print/find_replace_dlg.h"
#include "foundation/app_string.h"
#include "tests/doubles/recording_find_host.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/control_input.h"
#include "tests/support/field_keys.h"
#include "tests/support/module_globals.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

std::vector<FindTopic> topicsOf(const QStringList &titles, const QStringList &bodies)
{
    std::vector<FindTopic> topics;
    for (qsizetype i = 0; i < titles.size(); ++i)
        topics.push_back({titles[i], bodies.value(i)});
    return topics;
}

class FindReplace : public ::testing::Test
{
protected:
    void open(const QStringList &titles, const QStringList &bodies, bool whole = false, bool inTitles = false)
    {
        doc = findDocument(topicsOf(titles, bodies));
        host = std::make_unique<RecordingFindHost>(*doc);
        dlg = std::make_unique<FindReplaceDlg>(*host);
        AppString::gAppOptions.FindWholeWords = whole;
        AppString::gAppOptions.SearchInName = inTitles;
        dlg->Init();
    }

    // What one Find Next shows: "topic:start" of a body hit, "topic" of a title hit, or
    // "end@topic" with the topic brought up after the end.
    QString press()
    {
        // FindNext is called directly because its return value tells a hit from the end, which a
        // click would not hand back.
        const bool found = dlg->FindNext(true);
        const std::int32_t t = host->editedTopic();
        if (!found)
            return QStringLiteral("end@%1").arg(t);
        if (AppString::gAppOptions.SearchInName)
            return QString::number(t);
        return QStringLiteral("%1:%2").arg(t).arg(host->bodyEditor().selStart());
    }

    ModuleGlobalsScope globals;
    AnsweredBoxes boxes;
    std::unique_ptr<HelpDocument> doc;
    std::unique_ptr<RecordingFindHost> host;
    // Declared last and so destroyed first, before the host and the document it works on.
    std::unique_ptr<FindReplaceDlg> dlg;
};

struct NextCase
{
    const char *name;
    const char *titles; // "|" between topics
    const char *bodies;
    const char *search;
    bool whole;
    bool inTitles;
    // The number of entries also sets how often the test presses.
    const char *shown; // what each press shows, "," between presses
    int ends;          // the boxes that reported the end
};

void PrintTo(const NextCase &c, std::ostream *os) { *os << c.name; }

class FindNextSteps : public FindReplace, public ::testing::WithParamInterface<NextCase>
{
};

TEST_P(FindNextSteps, EachPressShowsTheNextHit)
{
    const NextCase &c = GetParam();
    // split keeps empty parts, so "||" stands for three empty bodies.
    open(QString::fromUtf8(c.titles).split(u'|'), QString::fromUtf8(c.bodies).split(u'|'), c.whole, c.inTitles);
    dlg->FindEdit.setText(QString::fromUtf8(c.search));
    const QStringList expected = QString::fromUtf8(c.shown).split(u',');
    QStringList shown;
    for (qsizetype i = 0; i < expected.size(); ++i)
        shown << press();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(boxes.texts.size(), c.ends);
    // An empty search text gets the same message, with nothing between the quotes.
    for (const QString &text : boxes.texts)
        EXPECT_EQ(text, QStringLiteral("Search string '") + QString::fromUtf8(c.search) + QStringLiteral("' not found."));
}

// In "x cat|cat" the presses give 1:2 and 2:0, then the end with topic 1 up, and the next press
// starts over at 1:2. A search goes on behind the last hit, so "aa" in "aaaa" is found at 0 and 2,
// not at 1. A title search leaves out the topic that is up: from "Intro" it goes to 2. At the end
// it brings up the first matching title, which is topic 2 for "Dog|Cat|cat", where a body search
// brings up topic 1.
INSTANTIATE_TEST_SUITE_P(
    Searches, FindNextSteps,
    ::testing::Values(
        NextCase{"first hit after opening", "A|B", "x cat|cat", "cat", false, false, "1:2,2:0,end@1,1:2", 1},
        NextCase{"two hits in one body", "A|B|C", "cat cat|dog|cat", "cat", false, false, "1:0,1:4,3:0,end@1", 1},
        NextCase{"overlaps are not found", "A", "aaaa", "aa", false, false, "1:0,1:2,end@1", 1},
        NextCase{"case ignored", "A", "a Cat", "CAT", false, false, "1:2", 0},
        NextCase{"whole words", "A|B", "concatenate cats|the cat.", "cat", true, false, "2:4,end@1", 1},
        NextCase{"empty text is never found", "A|B", "a|b", "", false, false, "end@1", 1},
        NextCase{"title search skips the topic it stands on", "Intro|Introduction|Other", "||", "intro", false,
                 true, "2,end@1,2", 1},
        NextCase{"whole title", "Intro|Introduction|Other", "||", "intro", true, true, "end@1", 1},
        NextCase{"title at the last topic wraps to the first match", "Dog|Cat|cat", "||", "cat", true, true,
                 "2,3,end@2", 1}),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "case
        // ignored" becomes "case_ignored".
        QString name = QString::fromUtf8(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

// Topics without a hit are scanned where they are stored and never brought up; only the
// topic with the hit, and topic 1 after the end, come up.
TEST_F(FindReplace, TopicsPassedWithoutAHitAreNotBroughtUp)
{
    open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
         {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("the cat")});
    dlg->FindEdit.setText(QStringLiteral("cat"));
    // Drops what opening asked of the host, so the list below holds the two presses alone.
    host->requests.clear();
    EXPECT_EQ(press(), QStringLiteral("4:4"));
    EXPECT_EQ(press(), QStringLiteral("end@1"));
    EXPECT_EQ(host->requests, (std::vector<QString>{QStringLiteral("bringUpTopic 4"), QStringLiteral("bringUpTopic 1")}));
}

// Topics of one title are each searched once, in their own bodies.
TEST_F(FindReplace, EqualTitlesAreEachSearchedOnce)
{
    open({QStringLiteral("Same"), QStringLiteral("same"), QStringLiteral("Same")},
         {QStringLiteral("no"), QStringLiteral("a cat"), QStringLiteral("the cat")});
    dlg->FindEdit.setText(QStringLiteral("cat"));
    EXPECT_EQ(press(), QStringLiteral("2:2"));
    EXPECT_EQ(press(), QStringLiteral("3:4"));
    EXPECT_EQ(press(), QStringLiteral("end@1"));
}

TEST_F(FindReplace, ReplaceTakesTheSelectedHitThenTheNextUnseen)
{
    open({QStringLiteral("A")}, {QStringLiteral("cat and cat")});
    dlg->FindEdit.setText(QStringLiteral("cat"));
    dlg->ReplaceEdit.setText(QStringLiteral("Dog"));
    EXPECT_EQ(press(), QStringLiteral("1:0"));
    EXPECT_TRUE(ControlInput::click(*dlg, QStringLiteral("ReplaceBtn")));
    EXPECT_EQ(doc->fTopicBody[1].text(), QStringLiteral("Dog and cat"));
    // No Find Next comes between the clicks: this one takes the second hit, now at 8, by itself.
    EXPECT_TRUE(ControlInput::click(*dlg, QStringLiteral("ReplaceBtn")));
    EXPECT_EQ(doc->fTopicBody[1].text(), QStringLiteral("Dog and Dog"));
    EXPECT_TRUE(boxes.texts.isEmpty());
}

struct AllCase
{
    const char *name;
    const char *titles;
    const char *bodies;
    const char *search;
    const char *replacement;
    bool whole;
    const char *after;
    const char *message;
};

void PrintTo(const AllCase &c, std::ostream *os) { *os << c.name; }

class ReplaceAllRuns : public FindReplace, public ::testing::WithParamInterface<AllCase>
{
};

// Replace All covers every body from topic 1, whatever topic was up, replaces in the stored
// bodies and ends with topic 1 up and the count shown.
TEST_P(ReplaceAllRuns, ReplacesEveryHitOnceAndCounts)
{
    const AllCase &c = GetParam();
    open(QString::fromUtf8(c.titles).split(u'|'), QString::fromUtf8(c.bodies).split(u'|'), c.whole);
    // Starts from the last topic, so a run that began at the topic in front would miss the earlier
    // bodies.
    host->bringUpTopic(doc->fTopicCount);
    dlg->FindEdit.setText(QString::fromUtf8(c.search));
    dlg->ReplaceEdit.setText(QString::fromUtf8(c.replacement));
    EXPECT_TRUE(ControlInput::click(*dlg, QStringLiteral("ReplaceAllBtn")));
    QStringList bodies;
    for (std::int32_t t = 1; t <= doc->fTopicCount; ++t)
        bodies << doc->fTopicBody[t].text();
    EXPECT_EQ(bodies.join(u'|'), QString::fromUtf8(c.after));
    EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(host->editedTopic(), 1);
    // The editor has to show the new text of topic 1, not the one it held before the run.
    EXPECT_EQ(host->bodyEditor().text(), doc->fTopicBody[1].text());
    EXPECT_EQ(host->bodyEditor().selStart(), 0);
}

// Scanning goes on behind the inserted text. With "cats" for "cat", "cat cat" becomes "cats cats"
// with a count of 2; a scan that looked at the insertion again would keep finding "cat" in it.
// With whole words on, "cat concat cats" has one hit. The message uses the plural for a count of 1
// too.
INSTANTIATE_TEST_SUITE_P(
    Runs, ReplaceAllRuns,
    ::testing::Values(
        AllCase{"inserted text is not matched again", "A|B", "cat cat|dog", "cat", "cats", false, "cats cats|dog",
                "2 replacements made."},
        AllCase{"equal titles each replaced once", "Same|same", "cat|a cat", "cat", "cats", false, "cats|a cats",
                "2 replacements made."},
        AllCase{"whole words", "A", "cat concat cats", "cat", "dog", true, "dog concat cats", "1 replacements made."},
        AllCase{"empty search", "A", "cat", "", "dog", false, "cat", "0 replacements made."},
        AllCase{"titles untouched", "cat", "dog", "cat", "cow", false, "dog", "0 replacements made."}),
    [](const auto &info) {
        QString name = QString::fromUtf8(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

// Texts longer than a line edit keeps unless told: pasted into Find, set in Replace, both
// are used whole.
TEST_F(FindReplace, LongTextsAreFoundAndPutInWhole)
{
    // A QLineEdit holds 32767 characters by default. A search text cut to that length would still
    // match but leave 7233 letters f in the body, so the exact comparison below catches it.
    const QString search(40000, u'f'), replacement(40000, u'r');
    open({QStringLiteral("A")}, {"[" + search + "]"});
    FieldKeys::paste(dlg->FindEdit, search);
    dlg->ReplaceEdit.setText(replacement);
    EXPECT_TRUE(ControlInput::click(*dlg, QStringLiteral("ReplaceAllBtn")));
    EXPECT_EQ(doc->fTopicBody[1].text(), "[" + replacement + "]");
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("1 replacements made.")});
}

// Replacing is for bodies and a text to put in: Title or an empty replacement disables both
// buttons; Find Next and Close stay enabled. The options go to the preferences at once.
TEST_F(FindReplace, ButtonStatesAndOptions)
{
    open({QStringLiteral("A")}, {QStringLiteral("a")});
    // The replacement is still empty after opening, so the button starts disabled.
    EXPECT_FALSE(dlg->ReplaceBtn.isEnabled());
    dlg->ReplaceEdit.setText(QStringLiteral("x"));
    EXPECT_TRUE(dlg->ReplaceBtn.isEnabled());
    EXPECT_TRUE(dlg->ReplaceAllBtn.isEnabled());
    dlg->TitleBtn.setValue(true);
    EXPECT_TRUE(AppString::gAppOptions.SearchInName);
    EXPECT_FALSE(dlg->ReplaceBtn.isEnabled());
    EXPECT_FALSE(dlg->ReplaceAllBtn.isEnabled());
    // A change of the replacement must not enable the buttons while Title is chosen.
    dlg->ReplaceEdit.setText(QStringLiteral("xy"));
    EXPECT_FALSE(dlg->ReplaceAllBtn.isEnabled());
    dlg->BodyBtn.setValue(true);
    EXPECT_TRUE(dlg->ReplaceAllBtn.isEnabled());
    dlg->ReplaceEdit.setText(QString());
    EXPECT_FALSE(dlg->ReplaceAllBtn.isEnabled());
    EXPECT_TRUE(dlg->ReplaceFindBtn.isEnabled());
    EXPECT_TRUE(dlg->CloseBtn.isEnabled());
    dlg->WholeMatchCheckBox.setValue(true);
    EXPECT_TRUE(AppString::gAppOptions.FindWholeWords);
    EXPECT_FALSE(AppString::gAppOptions.SearchInName);

    // Opening shows the stored options without writing one before all are shown.
    AppString::gAppOptions.FindWholeWords = false;
    // Both stored options now differ from what the controls show, which is whole words on and
    // Body. If a control changed by Init wrote back both options at once, the old Body state would
    // overwrite this value.
    AppString::gAppOptions.SearchInName = true;
    dlg->Init();
    EXPECT_FALSE(dlg->WholeMatchCheckBox.value());
    EXPECT_TRUE(dlg->TitleBtn.value());
    EXPECT_TRUE(AppString::gAppOptions.SearchInName);
}

} // namespace
