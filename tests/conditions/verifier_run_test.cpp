/*
 * Runs the verifier with many options together and checks what single checks cannot show: the
 * order of the report lines, what a run does with all options off, how deletions affect each
 * other, and when the parameter file is read. The tests build documents with the fixture and look
 * at the report, the recorded host calls and the model after the run. One writes the document to
 * disk after deletions and reads it back, to show that emptied slots and counts survive.
 */
#include "verifier_fixture.h"

namespace {

// A document in which every check finds one thing, in two topics and two tables.
void buildFaultyDocument(VerifierTest &t)
{
    t.conditional("Unused");
    t.picture(5);
    t.action(1, "Lonely");
    t.globalLink("spare", "Nowhere");
    // The first topic shows table 1, so it gives only the line for its cell. Table 2 below is
    // shown nowhere and gives two lines, one for its cell and one for being unused.
    t.table(1, "First", {{9, 0}});
    t.table(2, "Second", {{0, 8}});
    // Picture 4 lies below the image count of 5 but has no pixels, so it is undefined. The last
    // two arguments give an unknown condition and no index word.
    t.topic("One", "%Q[x] %@[gone] " + VerifierTest::imageTag(4) + "%T[1]", "Bad", "");
    // Repeats the title, so the duplicate line is raised at this second topic, ahead of the line
    // for its open link tag.
    t.topic("One", "%@[open", "");
}

// Topic lines come first, one topic after the other; then cells, unused tables, images, actions,
// parameters and conditionals, with global definitions last.
const char kFaultyReport[] =
    "Invalid topic condition in topic 'One'\r"
    "Topic 'One' has an invalid tag of the form %Q[\r"
    "Topic 'One' has tagged text 'gone' with no local or global link defined.\r"
    "Topic 'One' has no index words.\r"
    "Topic 'One' references undefined image ID = '4'.\r"
    "Duplicate topic title 'One'\r"
    "Topic 'One' has an unterminated link tag.\r"
    "Table 'First' references an undefined image in row 1 column 1.\r"
    "Table 'Second' references an undefined action in row 1 column 1.\r"
    "Unused table titled 'Second'.\r"
    "Unused image with ID of '5'.\r"
    "Unused action titled 'Lonely'.\r"
    "Unused parameter named '$$Known$$'.\r"
    "Unused conditional named 'Unused'.\r"
    "Global link definition with undefined topic reference 'Nowhere'.\r"
    "Unused global link definition with matching words 'spare'.\r";

TEST_F(VerifierTest, LinesComeInTheOrderOfTheChecksTopicsAndTables)
{
    buildFaultyDocument(*this);
    EXPECT_EQ(verify(VerifyOptions::all(true)), kFaultyReport);
}

TEST_F(VerifierTest, CleanDocumentGivesTheSuccessLineAlone)
{
    // Everything built here is also used: the cell names picture 1 and action 1, the topic shows
    // the table, has Beta as its condition, follows both links and mentions $$Known$$. Leaving out
    // one use would add a line.
    picture(1);
    action(1, "Run");
    table(1, "Prices", {{1, 1}});
    conditional("Beta");
    globalLink("help", "Intro");
    localLinks(topic("Intro", "%@[help] %@[more] %T[1] $$Known$$", "Beta"), {{"more", "Intro"}});
    EXPECT_EQ(verify(VerifyOptions::all(true)), "SUCCESS.  No errors found");
}

TEST_F(VerifierTest, EveryOptionOffStillStoresMarksAndWarns)
{
    picture(1, true);
    globalLink("help", "Intro");
    // The topic also has an unknown condition, no index word, an open %Q tag and a link to a
    // missing topic. With the options off none of these is reported; the warning does not depend
    // on an option.
    localLinks(topic("Intro", imageTag(1) + "%@[help] %@[own] %Q[", "Bad", ""), {{"own", "Missing"}});
    EXPECT_EQ(verify(VerifyOptions{}),
              "WARNING.  The first topic may be displayed first and contains a background loaded image which is "
              "processed last.\r");
    // The definitions and the topic being edited are stored before the checks, so the run sees the
    // user's latest changes.
    EXPECT_EQ(host.calls, QStringList({"SaveGlobalTopicLinks", "SaveTopic"}));
    EXPECT_TRUE(doc->fGlobalLinksIsused[1]);
    EXPECT_TRUE(doc->fTopicLinksIsUsed[1][1]);
}

TEST_F(VerifierTest, ModifiedFlagIsLeftAsItWas)
{
    buildFaultyDocument(*this);
    doc->fModified = false;
    // The full set includes the deleting options, so the flag is tested on a run that really
    // changes the model.
    VerifyOptions options = VerifyOptions::all(true);
    verify(options);
    EXPECT_FALSE(doc->fModified);
}

// Deletions free slots in place; only the global definitions close up, and the grid is
// reloaded after that.
TEST_F(VerifierTest, DeletionRunRemovesOnlyUnusedItems)
{
    picture(2);
    picture(3);
    action(1, "Used");
    action(2, "Spare");
    table(1, "Kept", {{2, 0}});
    // The unused table holds picture 3 and action 2, which nothing else refers to.
    table(2, "Dropped", {{3, 2}});
    globalLink("a", "Intro");
    // The unused a and b stand next to each other. Once a is removed b moves into its slot, so
    // that slot has to be looked at again or b would be missed.
    globalLink("b", "Intro");
    globalLink("c", "Intro");
    localLinks(topic("Intro", "%T[1] %A[x//1] %@[c] %@[own]"), {{"spare", "Intro"}, {"own", "Intro"}});
    VerifyOptions options;
    options.VerifyDeleteUnusedImage = options.VerifyDeleteUnusedAction = options.VerifyDeleteUnusedTable =
        options.VerifyDeleteUnusedLinkDefinition = true;

    EXPECT_EQ(verify(options), "SUCCESS.  No errors found");

    EXPECT_EQ(doc->fTable[2]->fTitle, "");
    EXPECT_EQ(doc->fTableCount, 2);
    // The dropped table's cells were walked before it went, so what they named stays.
    EXPECT_FALSE(doc->fImagePixelString[3].isEmpty());
    EXPECT_EQ(doc->fActionTitle[2], "Spare");
    EXPECT_EQ(doc->fGlobalLinkCount, 1);
    EXPECT_EQ(doc->fGlobalLinksMatchingWord[1], "c");
    // The topic's own definitions close up too: "own" moves from slot 2 to slot 1, and slot 2 is
    // emptied.
    EXPECT_EQ(doc->fTopicLinksMatchingWord[1][1], "own");
    EXPECT_EQ(doc->fTopicLinksMatchingWord[1][2], "");
    // Holds the slots of topics that lost definitions, so that a caller can refresh what it shows
    // of them.
    EXPECT_EQ(outcome.topicsWithRemovedLinks, std::vector<std::int32_t>{1});
    EXPECT_EQ(host.calls, QStringList({"SaveGlobalTopicLinks", "SaveTopic", "LoadGlobalTopicLinks"}));

    // A second run finds the rest unused now that the table is gone.
    verify(options);
    // Table 2 has lost its cells, so nothing marks picture 3 and action 2 any more and the second
    // run removes both.
    EXPECT_TRUE(doc->fImagePixelString[3].isEmpty());
    EXPECT_EQ(doc->fActionTitle[2], "");
}

TEST_F(VerifierTest, DocumentWrittenAfterDeletionsReadsBackTheSame)
{
    picture(2);
    action(1, "Spare");
    table(1, "Dropped");
    // The kept table comes second, so the file must carry the emptied slot 1 for %T[2] to mean the
    // same table after reading.
    table(2, "Kept");
    globalLink("a", "Intro");
    globalLink("b", "Intro");
    topic("Intro", "%T[2] %@[b]");
    VerifyOptions options = VerifyOptions::all(true);
    verify(options);
    ASSERT_TRUE(doc->WriteHelpFile(host));

    // The second document has the same file name, so it reads the file just written, and its
    // values come from disk rather than from the first document.
    auto back = newDocument();
    back->ReadHelpFile(host);
    ASSERT_FALSE(back->readFailed());
    EXPECT_EQ(back->fTableCount, 2);
    EXPECT_EQ(back->fTable[1]->fTitle, "");
    EXPECT_EQ(back->fTable[2]->fTitle, "Kept");
    // The action count is still 1 although its one slot is empty: counts are written as they
    // stand, not reduced to the items left.
    EXPECT_EQ(back->fActionCount, 1);
    EXPECT_EQ(back->fActionTitle[1], "");
    EXPECT_TRUE(back->fImagePixelString[2].isEmpty());
    EXPECT_EQ(back->fGlobalLinkCount, 1);
    EXPECT_EQ(back->fGlobalLinksMatchingWord[1], "b");
    EXPECT_EQ(back->fTopicBody[1], doc->fTopicBody[1].text());
}

// The scanner's table holds 1000 entries; the tags after them count all the same.
TEST_F(VerifierTest, ReferenceTagsBeyondTheScannerTableAreChecked)
{
    picture(1);
    action(1, "Run");
    table(1, "Prices");
    QString body;
    // These tags serve to fill the scanner's table ahead of the references that follow.
    for (int n = 0; n < 700; ++n)
        body += QStringLiteral("%B[bold] ");
    body += imageTag(1) + QStringLiteral("%A[go//1]%T[1]%T[7] $$Known$$");
    topic("Intro", body);
    VerifyOptions options = VerifyOptions::all(true);
    // With deletion on, a reference missed at the end of the body would cost the picture, action
    // or table it names; the three checks below rest on that.
    options.VerifyDeleteUnusedImage = options.VerifyDeleteUnusedAction = options.VerifyDeleteUnusedTable = true;
    // %T[7] shows that late tags are reported as well as marked.
    EXPECT_EQ(verify(options), "Topic 'Intro' has an table tag that references an undefined table.\r");
    EXPECT_FALSE(doc->fImagePixelString[1].isEmpty());
    EXPECT_EQ(doc->fActionTitle[1], "Run");
    EXPECT_EQ(doc->fTable[1]->fTitle, "Prices");
}

// A count above the tables held: the slot without a record is a deleted table.
TEST_F(VerifierTest, TableSlotWithoutRecordIsADeletedTable)
{
    table(1, "Prices");
    // Slots 2 and 3 now lie within the count but hold a null pointer, so a walk over the tables
    // has to test the pointer before it reads a title.
    doc->fTableCount = 3;
    topic("Intro", "%T[1] %T[2] $$Known$$");
    VerifyOptions options = VerifyOptions::all(true);
    EXPECT_EQ(verify(options), "Topic 'Intro' has an table tag that references an undefined table.\r");
    // The run must not create a record for the empty slot either.
    EXPECT_FALSE(doc->fTable[2]);
}

TEST_F(VerifierTest, ParameterFileIsReadOnlyForParameterOptions)
{
    topic("Intro", "$$Known$$");
    writeParameters("$$Known$$ = yes\r$$Other$$ = no\r");
    // No parameter option is on, so the count stays at 0 although the file now lists two.
    verify(VerifyOptions{});
    EXPECT_EQ(doc->fParameterCount, 0);
    verify(only(&VerifyOptions::VerifyUndefinedParameterReference));
    EXPECT_EQ(doc->fParameterCount, 2);
    writeParameters("");
    // The file is read anew and replaces the earlier list instead of adding to it. With no
    // parameters left there is nothing to call unused.
    EXPECT_EQ(verify(only(&VerifyOptions::VerifyUnusedParameter)), "SUCCESS.  No errors found");
    EXPECT_EQ(doc->fParameterCount, 0);
}

} // namespace
