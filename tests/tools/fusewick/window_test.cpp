/*
 * Drives the merge window from its opening state to a written document or a refusal. Tests fill
 * the three path fields as text or through a scripted file chooser, push the buttons, then compare
 * the boxes shown, the recorded program ends and the files on the test volume. A change of the
 * main field also updates the output proposal, while picking a main document fills the pop-up
 * whose row places the included topics. The builders at the top make documents that go just past
 * the model's limits, which the stopped merges then report.
 */
#include "fusewick_fixture.h"
#include "reference_check.h"

#include "tests/support/text_fit.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

using WindowTest = FusewickTest;

// A plain help document of `count` topics, titled T1 to Tn.
QByteArray documentOfTopics(int count)
{
    // Count equals the number of topics really written, so such a document goes past the ranges
    // only when `count` itself is above the model's limit.
    QByteArray xml = "<Veltorine><General><Version>2</Version></General><Topics Count=\"" + QByteArray::number(count) + "\">";
    for (int k = 1; k <= count; ++k)
        xml += "<Topic><Title>T" + QByteArray::number(k) + "</Title></Topic>";
    return xml + "</Topics></Veltorine>";
}

// `count` empty elements that are no item of any list: they push the next child's position.
QByteArray fillers(int count) { return QByteArray("<x/>").repeated(count); }

// Two topics whose cell lists reach past the model's 50 cells: one by its Count, one by a
// link at position 51.
QByteArray documentOfWideCells()
{
    // Topic A holds a single keyword, so its stated 60 alone takes it past the range. Topic B
    // states one link, but 1 link + 49 fillers puts the second link at position 51. The refusal
    // has to report 60 and 51, so the filler count and the expected message change together.
    return "<Veltorine><General><Version>2</Version></General><Topics Count=\"2\">"
           "<Topic><Title>A</Title><Keywords Count=\"60\"><Keyword>k</Keyword></Keywords></Topic>"
           "<Topic><Title>B</Title><TopicLinks Count=\"1\"><TopicLink><MatchingWord>w</MatchingWord></TopicLink>" +
           fillers(49) + "<TopicLink><MatchingWord>v</MatchingWord></TopicLink></TopicLinks></Topic>"
                         "</Topics></Veltorine>";
}

// Every other list past the model's ranges where the merge itself neither cuts nor refuses
// it: global links and conditionals by their Count, the rest by an item past their Count.
QByteArray documentOfWideLists()
{
    // The position of the last item is what counts here: 1 topic + 2499 fillers + 1 topic reaches
    // 2501, 1 action or table + 999 fillers + 1 more reaches 1001, and 10 fillers + 1 custom tag
    // reaches 11. Each is one past its limit, and each figure appears again in the expected
    // message of IncludedListsBeyondTheModelsRanges.
    return "<Veltorine><General><Version>2</Version>"
           "<GlobalTopicLinks Count=\"2600\"><TopicLink><MatchingWord>g</MatchingWord></TopicLink></GlobalTopicLinks>"
           "<Conditionals Count=\"45\"><Condition>c</Condition></Conditionals></General>"
           "<Topics Count=\"1\"><Topic><Title>A</Title></Topic>" + fillers(2499) +
           "<Topic><Title>Z</Title></Topic></Topics>"
           "<Actions Count=\"1\"><Action/>" + fillers(999) + "<Action/></Actions>"
           "<Tables Count=\"1\"><Table/>" + fillers(999) + "<Table/></Tables>"
           "<CustomTags>" + fillers(10) + "<CustomTag/></CustomTags></Veltorine>";
}

TEST_F(WindowTest, OpensEmptyWithItsControlsInPlace)
{
    Fusewick &w = window();
    EXPECT_EQ(w.title(), "Fusewick");
    EXPECT_EQ(w.width(), 727);
    EXPECT_EQ(w.height(), 283);
    EXPECT_FALSE(w.hasGrowBox());
    EXPECT_FALSE(w.hasZoomBox());
    EXPECT_TRUE(w.hasCollapseBox());
    EXPECT_TRUE(w.menuBarVisible());
    EXPECT_TRUE(w.MainHelpFileEdit.text().isEmpty());
    EXPECT_TRUE(w.IncludeHelpFileEdit.text().isEmpty());
    EXPECT_TRUE(w.OutputHelpFileEdit.text().isEmpty());
    EXPECT_EQ(w.TopicPopup.listCount(), 0);
    // With no topics there is no row to choose, and -1 says so; 0 would mean the first row.
    EXPECT_EQ(w.TopicPopup.listIndex(), -1);
    EXPECT_EQ(w.defaultButton(), &w.MergeBtn);
    EXPECT_EQ(w.cancelButton(), &w.CancelBtn);
    EXPECT_EQ(w.TopicPopup.left(), 226);
    EXPECT_EQ(w.MergeBtn.top(), 243);
    EXPECT_EQ(w.document().fTopicCount, 0);
}

// Whatever fonts the desktop draws it in, every text shows whole in its place.
TEST_F(WindowTest, EveryTextFitsItsPlace)
{
    EXPECT_TRUE(allTextsFit(textMisfits(window())));
}

struct ProposalCase
{
    const char *name;
    // Set before the main field changes: left empty, the output follows the main path; a path of
    // the user's own must survive.
    QString outputBefore;
    QStringList typed; // successive texts of the main field
    QString outputAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const ProposalCase &c, std::ostream *os) { *os << c.name; }

class OutputProposal : public FusewickTest, public ::testing::WithParamInterface<ProposalCase>
{
};

// The output text goes in first, because each later change of the main field decides at once
// whether to replace it. In PickedAgain the first path gives "@Disk/Docs/New Guide.vtrn"; that is
// still a proposal, so the second path turns it into "@Disk/New Other.vtrn".
TEST_P(OutputProposal, FollowsTheMainPathWhileTheFieldIsEmptyOrProposed)
{
    window().OutputHelpFileEdit.setText(GetParam().outputBefore);
    for (const QString &text : GetParam().typed)
        window().MainHelpFileEdit.setText(text);
    EXPECT_EQ(window().OutputHelpFileEdit.text(), m_volume.rooted(GetParam().outputAfter));
}

// Typed passes through "D" and "Di", so a proposal made from half a path must give way to the next
// one. In PathKept the expected text has no "@" and is compared in the colon form it was written
// in, since a kept path is not converted either.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputProposal,
    ::testing::Values(ProposalCase{"Picked", "", {"Disk:Docs:Guide.vtrn"}, "@Disk/Docs/New Guide.vtrn"},
                      ProposalCase{"PickedAgain", "", {"Disk:Docs:Guide.vtrn", "Disk:Other.vtrn"}, "@Disk/New Other.vtrn"},
                      ProposalCase{"Typed", "", {"D", "Di", "Disk:Guide.vtrn"}, "@Disk/New Guide.vtrn"},
                      ProposalCase{"NoColon", "", {"Guide.vtrn"}, "New Guide.vtrn"},
                      ProposalCase{"PathKept", "Disk:Mine.vtrn", {"Disk:Docs:Guide.vtrn"}, "Disk:Mine.vtrn"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, PickingTheMainDocumentListsItsTopics)
{
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Docs/Guide.vtrn"));
    m_volume.put(QStringLiteral("Disk/Empty.vtrn"), "<Veltorine><Topics Count=\"0\"/></Veltorine>");
    QStringList titles;
    QString chosen;
    // Stands in for the file chooser: an empty `chosen` cancels, anything else is answered as a
    // path on the test volume. `chosen` is captured by reference, so assigning it below changes
    // the next answer.
    const platform::ResponderScope chooser([&](platform::ModalRun &run) {
        titles << run.title();
        if (chosen.isEmpty())
            run.cancel();
        else
            run.answer(m_volume.posix(chosen));
    });
    // `chosen` is still empty, so this run is cancelled and must leave the field and the pop-up as
    // they were.
    window().SelectMainBtn.push();
    EXPECT_TRUE(window().MainHelpFileEdit.text().isEmpty());
    EXPECT_EQ(window().TopicPopup.listCount(), 0);

    chosen = QStringLiteral("Disk/Docs/Guide.vtrn");
    window().SelectMainBtn.push();
    EXPECT_EQ(window().MainHelpFileEdit.text(), m_volume.posix("Disk/Docs/Guide.vtrn"));
    EXPECT_EQ(window().OutputHelpFileEdit.text(), m_volume.posix("Disk/Docs/New Guide.vtrn"));
    // The fields show the picked path in the platform's form, while the window keeps the
    // document's name in the colon form.
    EXPECT_EQ(window().fHelpFileName, "Disk:Docs:Guide.vtrn");
    // An assertion that stops the test, because the rows read next exist only if all four topics
    // were listed.
    ASSERT_EQ(window().TopicPopup.listCount(), 4);
    EXPECT_EQ(window().TopicPopup.list(0), "Welcome");
    EXPECT_EQ(window().TopicPopup.list(3), "Support");
    EXPECT_EQ(window().TopicPopup.listIndex(), 0);

    // A document without topics must clear the rows of the one before and take back the chosen
    // row, from 0 to -1.
    chosen = QStringLiteral("Disk/Empty.vtrn");
    window().SelectMainBtn.push();
    EXPECT_EQ(window().TopicPopup.listCount(), 0);
    EXPECT_EQ(window().TopicPopup.listIndex(), -1);
    // The output field still held the proposal for the first document, so it follows the second
    // pick.
    EXPECT_EQ(window().OutputHelpFileEdit.text(), m_volume.posix("Disk/New Empty.vtrn"));

    // Both buttons are answered with the Empty.vtrn chosen above. The output field takes the
    // picked path as it is, with no "New " put before the name.
    window().SelectIncludeBtn.push();
    window().SelectOutputBtn.push();
    EXPECT_EQ(window().IncludeHelpFileEdit.text(), m_volume.posix("Disk/Empty.vtrn"));
    EXPECT_EQ(window().OutputHelpFileEdit.text(), m_volume.posix("Disk/Empty.vtrn"));
    // Five choosers ran: one cancelled, two for the main document, one for the included and one
    // for the output.
    EXPECT_EQ(titles, QStringList(5, QStringLiteral("Select a file")));
    EXPECT_TRUE(windowOpen());
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(WindowTest, CancelEndsTheProgramWithoutWriting)
{
    window().OutputHelpFileEdit.setText(QStringLiteral("Disk:Out.vtrn"));
    window().CancelBtn.push();
    EXPECT_TRUE(window().isClosed());
    EXPECT_EQ(m_ends, QList<int>{0});
    // The volume starts without files here, so anything left on it would come from the program.
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk")), QStringList());
}

TEST_F(WindowTest, AMergeReplacesAnExistingOutputWithoutAskingAndEnds)
{
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Main.vtrn"));
    putDocument(QStringLiteral("included_v2.vtrn"), QStringLiteral("Disk/Included.vtrn"));
    // Bytes that are no help document, so reading the output back below succeeds only if they were
    // really replaced.
    m_volume.put(QStringLiteral("Disk/Out.vtrn"), "old");
    merge(QStringLiteral("Disk:Main.vtrn"), QStringLiteral("Disk:Included.vtrn"), QStringLiteral("Disk:Out.vtrn"));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(m_ends, QList<int>{0});
    EXPECT_TRUE(window().isClosed());
    // The exact list also shows that no helper file of the write is left beside the output.
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk")), QStringList({"Included.vtrn", "Main.vtrn", "Out.vtrn"}));
    // Never picked, so no row is chosen: the included topics come first.
    EXPECT_EQ(topicTitles(*readAsViewer(QStringLiteral("Disk:Out.vtrn"))).value(0), "Plugin Overview");
}

// A merge that stops says why and writes nothing. Then it ends the program, as every merge
// does, unless only the output path was at fault: the window stays open for another.
struct StopCase
{
    const char *name;
    QString main;
    QString included;
    QString output;
    QString message;
    bool staysOpen;
};

void PrintTo(const StopCase &c, std::ostream *os) { *os << c.name; }

class StoppedMerge : public FusewickTest, public ::testing::WithParamInterface<StopCase>
{
};

// Every case gets the same set of files, whichever it uses, so one list of expected entries serves
// them all. A file added here has to be added to that list too.
TEST_P(StoppedMerge, SaysWhyAndWritesNothing)
{
    const StopCase &c = GetParam();
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Main.vtrn"));
    putDocument(QStringLiteral("included_v2.vtrn"), QStringLiteral("Disk/Included.vtrn"));
    m_volume.put(QStringLiteral("Disk/Plain.txt"), "Some words, no document.");
    // 1300 + 1201 makes 2501 topics, one more than the 2500 allowed, while each document alone is
    // within the range. The refusal therefore has to come from the merge and not from reading
    // either file.
    m_volume.put(QStringLiteral("Disk/Big.vtrn"), documentOfTopics(1300));
    m_volume.put(QStringLiteral("Disk/Bigger.vtrn"), documentOfTopics(1201));
    m_volume.put(QStringLiteral("Disk/Wide.vtrn"), documentOfTopics(HelpDocument::MaxTopics + 1));
    m_volume.put(QStringLiteral("Disk/WideCells.vtrn"), documentOfWideCells());
    m_volume.put(QStringLiteral("Disk/WideLists.vtrn"), documentOfWideLists());
    // Read before the merge, because some cases name the main or the included document as the
    // output, and a changed byte in either must show.
    const QByteArray mainBefore = m_volume.contentOf(QStringLiteral("Disk/Main.vtrn"));
    const QByteArray includedBefore = m_volume.contentOf(QStringLiteral("Disk/Included.vtrn"));

    merge(c.main, c.included, c.output);

    // The whole list is compared, so a second box would fail the case as well as a wrong text.
    EXPECT_EQ(m_messages, QStringList{m_volume.rooted(c.message)});
    EXPECT_EQ(windowOpen(), c.staysOpen);
    EXPECT_EQ(window().isClosed(), !c.staysOpen);
    // A window that stays open has recorded no end; one that closes records a single 0.
    EXPECT_EQ(m_ends, c.staysOpen ? QList<int>() : QList<int>{0});
    // Out.vtrn is absent from this list, which is how the case proves that nothing was written.
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk")),
              QStringList({"Big.vtrn", "Bigger.vtrn", "Included.vtrn", "Main.vtrn", "Plain.txt", "Wide.vtrn",
                           "WideCells.vtrn", "WideLists.vtrn"}));
    EXPECT_EQ(m_volume.contentOf(QStringLiteral("Disk/Main.vtrn")), mainBefore);
    EXPECT_EQ(m_volume.contentOf(QStringLiteral("Disk/Included.vtrn")), includedBefore);
}

const QString kMainPath = QStringLiteral("Disk:Main.vtrn");
const QString kIncludedPath = QStringLiteral("Disk:Included.vtrn");
const QString kOutPath = QStringLiteral("Disk:Out.vtrn");

// OutputNamesTheIncludedInOtherLetters shows that the same file is recognised whatever the case of
// its letters, though the box repeats them as typed. OutputThroughAFile uses Plain.txt as if it
// were a folder, so the failure comes when writing. The last three cases list each range that was
// passed, with the number found and the number kept, on lines ended by \r.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoppedMerge,
    ::testing::Values(
        StopCase{"MainNotFound", "Disk:Missing.vtrn", kIncludedPath, kOutPath, "Main Help File Not Found\r\r@Disk/Missing.vtrn", false},
        StopCase{"MainFieldEmpty", "", kIncludedPath, kOutPath, "Main Help File Not Found\r\r", false},
        StopCase{"IncludedNotFound", kMainPath, "Disk:Gone.vtrn", kOutPath, "Included Help File Not Found\r\r@Disk/Gone.vtrn", false},
        StopCase{"OutputNamesTheMain", kMainPath, kIncludedPath, kMainPath, "Output Help File Not Allowed\r\r@Disk/Main.vtrn", true},
        StopCase{"OutputNamesTheIncludedInOtherLetters", kMainPath, kIncludedPath, "disk:INCLUDED.VTRN",
                 "Output Help File Not Allowed\r\r@disk/INCLUDED.VTRN", true},
        StopCase{"OutputThroughAFile", kMainPath, kIncludedPath, "Disk:Plain.txt:Out.vtrn",
                 "Help File Not Written\r\r@Disk/Plain.txt/Out.vtrn", true},
        StopCase{"OutputFieldEmpty", kMainPath, kIncludedPath, "", "Help File Not Written\r\r", true},
        StopCase{"MainNoHelpDocument", "Disk:Plain.txt", kIncludedPath, kOutPath, "Main Help File Not Read\r\r@Disk/Plain.txt", false},
        StopCase{"IncludedNoHelpDocument", kMainPath, "Disk:Plain.txt", kOutPath, "Included Help File Not Read\r\r@Disk/Plain.txt", false},
        StopCase{"TooManyTopics", "Disk:Big.vtrn", "Disk:Bigger.vtrn", kOutPath,
                 "Too Many Topics\r\rThe merged document would hold more than 2500 topics.", false},
        StopCase{"MainBeyondTheModelsRanges", "Disk:Wide.vtrn", kIncludedPath, kOutPath,
                 "Main Help File Beyond Ranges\r\rBEYOND RANGES.  This file holds more than a help document can: "
                 "what did not fit was left out, and the file is not written over.\r\r@Disk/Wide.vtrn\r\r"
                 "Topics: 2,501 in the file, 2,500 kept", false},
        StopCase{"IncludedCellsBeyondTheModelsRanges", kMainPath, "Disk:WideCells.vtrn", kOutPath,
                 "Included Help File Beyond Ranges\r\rBEYOND RANGES.  This file holds more than a help document can: "
                 "what did not fit was left out, and the file is not written over.\r\r@Disk/WideCells.vtrn\r\r"
                 "Keywords of one topic: 60 in the file, 50 kept\r"
                 "Local links of one topic: 51 in the file, 50 kept", false},
        StopCase{"IncludedListsBeyondTheModelsRanges", kMainPath, "Disk:WideLists.vtrn", kOutPath,
                 "Included Help File Beyond Ranges\r\rBEYOND RANGES.  This file holds more than a help document can: "
                 "what did not fit was left out, and the file is not written over.\r\r@Disk/WideLists.vtrn\r\r"
                 "Topics: 2,501 in the file, 2,500 kept\rGlobal links: 2,600 in the file, 2,500 kept\r"
                 "Conditionals: 45 in the file, 40 kept\rActions: 1,001 in the file, 1,000 kept\r"
                 "Tables: 1,001 in the file, 1,000 kept\rCustom styles: 11 in the file, 10 kept", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, AStoppedMergeCanBeTriedAgain)
{
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Main.vtrn"));
    putDocument(QStringLiteral("included_v2.vtrn"), QStringLiteral("Disk/Included.vtrn"));
    // Naming the main document as the output is a fault of the output path alone, so the window
    // has to stay open for the second try.
    merge(kMainPath, kIncludedPath, kMainPath);
    ASSERT_TRUE(windowOpen());
    // Only the output changes; the main and included paths must still be in their fields from the
    // first try.
    window().OutputHelpFileEdit.setText(kOutPath);
    window().MergeBtn.push();
    // Still just the box of the first try, so the second merge ran without one.
    EXPECT_EQ(m_messages, QStringList{m_volume.rooted("Output Help File Not Allowed\r\r@Disk/Main.vtrn")});
    EXPECT_EQ(m_ends, QList<int>{0});
    EXPECT_EQ(readAsViewer(kOutPath)->fTopicCount, 7);
}

// The pop-up was filled from a larger document, then the main path was typed: a row past the
// main document's topics counts as its last topic.
TEST_F(WindowTest, ARowPastTheMainTopicsPlacesTheIncludedOnesLast)
{
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Main.vtrn"));
    putDocument(QStringLiteral("included_v2.vtrn"), QStringLiteral("Disk/Included.vtrn"));
    m_volume.put(QStringLiteral("Disk/Long.vtrn"), documentOfTopics(9));
    pickMain(QStringLiteral("Disk/Long.vtrn"));
    // Long.vtrn fills rows 0 to 8, so this is its last row; the main document merged below has
    // only rows 0 to 3.
    window().TopicPopup.setListIndex(8);
    merge(kMainPath, kIncludedPath, kOutPath);
    const auto merged = readAsViewer(kOutPath);
    // Row 8 counts as row 3, "Support", and the included topics follow it. With no row chosen they
    // would come first instead.
    EXPECT_EQ(topicTitles(*merged), QStringList({"Welcome", "Installing", "Setup Details", "Support", "Plugin Overview",
                                                  "Plugin Install", "Plugin FAQ"}));
    // The included topics now stand behind four others, so references by position have to be moved
    // along with them; an empty list means that each one still finds its target.
    EXPECT_EQ(unresolvedReferences(*merged), QStringList());
}

// Not a check of pixels: the picture is saved for a person to look at.
TEST_F(WindowTest, Screenshot)
{
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Docs/Guide.vtrn"));
    pickMain(QStringLiteral("Disk/Docs/Guide.vtrn"));
    window().TopicPopup.setListIndex(1);
    // Only text for the picture: no Plugin.vtrn is put on the volume, and no merge is run.
    window().IncludeHelpFileEdit.setText(QStringLiteral("Disk:Docs:Plugin.vtrn"));
    const QImage shot = window().contentWidget()->grab().toImage();
    // A grabbed image is measured in device pixels, so these sizes equal the window's only at a
    // display scale of 1.
    EXPECT_EQ(shot.width(), 727);
    EXPECT_EQ(shot.height(), 283);
    // The picture is written only when this variable names a file; a plain test run leaves nothing
    // behind.
    const QString out = qEnvironmentVariable("FUSEWICK_SCREENSHOT");
    if (!out.isEmpty())
        shot.save(out);
}

} // namespace
