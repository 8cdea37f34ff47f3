/*
 * Checks how a help document is read from disk, and that a file which could not be taken in whole
 * is not written over. Small builders put the document text together, the fixture's volume stores
 * it, and readDocument loads it into a new model. The expectations then look at the model's
 * fields, at the boxes gathered by AnsweredBoxes and at the bytes left on disk. An AnsweredBoxes
 * has to exist before the read or write whose boxes it is to gather. Later tests limit the memory
 * and measure the writer's output against the model's bound on elements.
 */
#include "document_fixture.h"
#include "foundation/hex_unicode.h"
#include "platform/memory.h"
#include "tables/table_rec.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace {

#if !defined(__SANITIZE_ADDRESS__)
// The process's virtual memory size in bytes.
std::int64_t virtualSize()
{
    // Linux gives this figure as text in kB, so the result depends on /proc being there.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The prefix is 7 characters long; stoll skips the blanks after it and stops at the unit.
        // "VmSize: 2048 kB" gives 2048 * 1024 = 2097152.
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoll(line.substr(7)) * 1024;
    }
    // Zero stands for a status file that is absent or has no such line.
    return 0;
}
#endif

// Hex digits are plain ASCII, so the Latin-1 conversion loses nothing whatever the text was.
QByteArray hexOf(const char *text) { return ViewConst::UnicodeToHex(QString::fromUtf8(text)).toLatin1(); }

// A document text with the given children of General and of Veltorine.
QByteArray document(const QByteArray &general, const QByteArray &rest = {})
{
    // No Version element is added here: a caller that wants one puts it first in the General
    // children, and a file without one reads as version 1.
    return "\r<Veltorine>\r\r<General>\r" + general + "</General>\r" + rest + "</Veltorine>\r";
}

// A list element with its Count (none when null) and children.
QByteArray list(const char *name, const char *count, const QByteArray &children = {})
{
    // The count is text and not a number, so that callers can write values such as "-4" or "1e9"
    // and counts that disagree with the children.
    QByteArray text = QByteArray("<") + name;
    if (count)
        text += QByteArray(" Count=\"") + count + "\"";
    return text + ">" + children + "</" + name + ">\r";
}

// Children of another name, which take up positions.
QByteArray others(int n) { return QByteArray("<Other/>").repeated(n); }

// The title is hex, which the reader decodes for topics from version 3 on, so callers state
// version 4 in their files.
QByteArray topicWith(const QByteArray &children) { return "<Topic><Title>" + hexOf("T") + "</Title>" + children + "</Topic>"; }

// The box a file beyond the model's ranges is told with, naming what was left out.
QString leftOutBox(const QString &posix, const QStringList &lines)
{
    // The box breaks its lines with a carriage return. Each entry of lines is one kind that lost
    // items, in the order the reader tells them.
    return "BEYOND RANGES.  This file holds more than a help document can: what did not fit was left out, and the file "
           "is not written over.\r\r" + posix + "\r\r" + lines.join(u'\r');
}

// Follows the same text when a save is refused; the box shown on reading ends without it.
const QString kUseSaveAs = QStringLiteral("\r\rUse Save As to keep your changes in another file.");

// Topic texts turn to hex in version 3, action texts in version 4. Each pass stores the same words
// in its version's way and expects the same model from all four.
TEST_F(DocumentTest, OlderVersionsDecodeByTheirRules)
{
    // The same texts stored in each version's way.
    struct Case { int version; bool topicsHex; bool actionsHex; };
    // The flags are the expected rule for each version: in version 3, for example, "word" is
    // stored as hex while "Act" is still plain.
    for (const Case c : {Case{1, false, false}, Case{2, false, false}, Case{3, true, false}, Case{4, true, true}}) {
        SCOPED_TRACE(c.version);
        const auto text = [](bool isHex, const char *s) { return isHex ? hexOf(s) : QByteArray(s); };
        QByteArray general;
        // A version 1 file has no Version element, so its absence alone must give fOldVersion 1.
        if (c.version > 1)
            general += "<Version>" + QByteArray::number(c.version) + "</Version>\r";
        general += "<GlobalTopicLinks Count=\"1\">\r<TopicLink>\r<MatchingWord>" + text(c.topicsHex, "word") +
                   "</MatchingWord>\r<TopicTitle>" + text(c.topicsHex, "Target") + "</TopicTitle>\r</TopicLink>\r"
                   "</GlobalTopicLinks>\r";
        general += "<Conditionals Count=\"1\">\r<Condition Title=\"" + hexOf("Beta") + "\" State=\"TRUE\"/>\r"
                   "</Conditionals>\r";
        // Custom titles follow the rule for actions although they stand in General: plain in
        // version 3, hex in version 4.
        general += "<CustomTitles>" + text(c.actionsHex, "A$|~B$|~C") + "</CustomTitles>\r";
        // The topic's ID is plain in each version. The index is plain text in CDATA before version
        // 4, because its "<|>" would otherwise be taken for markup, and hex in version 4.
        const QByteArray rest =
            "<Topics Count=\"1\">\r<Topic>\r<Title>" + text(c.topicsHex, "Title") + "</Title>\r<ID>Plain</ID>\r"
            "<Keywords Count=\"1\">\r<Keyword>" + text(c.topicsHex, "key") + "</Keyword>\r</Keywords>\r</Topic>\r"
            "</Topics>\r<Actions Count=\"1\">\r<Action>\r<Title>" + text(c.actionsHex, "Act") + "</Title>\r"
            "</Action>\r</Actions>\r<PreCompiledIndexLinux>" +
            (c.actionsHex ? hexOf("k<|>T$|~") : QByteArray("<![CDATA[k<|>T$|~]]>")) +
            "</PreCompiledIndexLinux>\r";
        m_volume.put("Disk/Help.vtrn", document(general, rest));
        const auto doc = readDocument("Disk:Help.vtrn");
        EXPECT_FALSE(doc->readFailed());
        EXPECT_EQ(doc->fOldVersion, c.version);
        EXPECT_EQ(doc->fGlobalLinksMatchingWord[1], "word");
        EXPECT_EQ(doc->fGlobalLinksTopicTitle[1], "Target");
        EXPECT_EQ(doc->fConditionalName[1], "Beta"); // hex in every version
        EXPECT_TRUE(doc->fConditionalState[1]);
        EXPECT_EQ(doc->fCustomTitles, "A$|~B$|~C");
        EXPECT_EQ(doc->fTopicTitle[1], "Title");
        EXPECT_EQ(doc->fTopicID[1], "Plain");
        EXPECT_EQ(doc->fTopicKeywords[1][1], "key");
        EXPECT_EQ(doc->fActionTitle[1], "Act");
        // Nothing in the file sets this flag by name; the presence of the index element is what
        // turns it on.
        EXPECT_TRUE(doc->fPreCompiledIndexLinux);
        EXPECT_EQ(doc->fIndexLinux, "k<|>T$|~");
    }
}

// The file holds settings in their older form and no Version element, so it is read by the rules
// of version 1.
TEST_F(DocumentTest, LegacyElementsAndSettings)
{
    m_volume.put("Disk/Help.vtrn",
                 document("<TextSize>12</TextSize>\r<TextFont>Geneva</TextFont>\r<WindowsSize>10</WindowsSize>\r"
                          "<Revision>7</Revision>\r<HideIndex>TRUE</HideIndex>\r<ContentsListWidth>240</ContentsListWidth>\r"
                          "<ReadOnly>true</ReadOnly>\r",
                          "<PreCompiledIndexMacOS9>" + hexOf("raw") + "</PreCompiledIndexMacOS9>\r"
                          "<IncludeFind>false</IncludeFind>\r"));
    const auto doc = readDocument("Disk:Help.vtrn");
    // The single TextSize serves both Macintosh and Linux, while Windows keeps the 10 from its own
    // element. TextFont is shared between the two in the same way.
    EXPECT_EQ(doc->fMacintoshSize, 12);
    EXPECT_EQ(doc->fLinuxSize, 12);
    EXPECT_EQ(doc->fWindowsSize, 10);
    EXPECT_EQ(doc->fMacintoshFont, "Geneva");
    EXPECT_EQ(doc->fLinuxFont, "Geneva");
    // The model ends one above the number in the file: 7 is stored, 8 is held.
    EXPECT_EQ(doc->fRevision, 8);
    EXPECT_TRUE(doc->fHideIndex);
    // Settings about the window reach the host as well as the model, so the host's state is
    // checked too.
    EXPECT_FALSE(m_host.indexButtonVisible);
    EXPECT_EQ(m_host.splitterLeft(DocumentHost::Splitter::Contents), 240);
    EXPECT_TRUE(doc->fReadOnly);
    EXPECT_TRUE(doc->fPreCompiledIndexMacOS9);
    EXPECT_EQ(doc->fIndexMacOS9, QString(hexOf("raw"))); // never decoded
    // IncludeFind set to false clears button 3 alone; its neighbour stays on.
    EXPECT_FALSE(doc->fControlBarBtns[3]);
    EXPECT_TRUE(doc->fControlBarBtns[4]);
    EXPECT_EQ(m_host.pictureLoaderStarts, 0); // no Images element, no loader
}

// A picture's slot comes from its ID and not from its place in the list. The IDs 30 and 12 are
// kept, 900 and -3 have no slot, and the stated Count of 99 plays no part in the message, which
// counts the 4 elements.
TEST_F(DocumentTest, PicturesFillTheSlotsTheirIdsName)
{
    m_volume.put("Disk/Help.vtrn",
                 document("<Images Count=\"99\">\r<Image ID=\"30\" X=\"1\" Y=\"1\" Background=\"false\">FF0000</Image>\r"
                          "<Image ID=\"12\" X=\"1\" Y=\"1\" Background=\"TRUE\">00FF00</Image>\r"
                          "<Image ID=\"900\" X=\"1\" Y=\"1\">0000FF</Image>\r<Image ID=\"-3\">0000FF</Image>\r</Images>\r"));
    AnsweredBoxes boxes;
    const auto doc = readDocument("Disk:Help.vtrn");
    EXPECT_EQ(boxes.texts,
              QStringList{leftOutBox(m_volume.posix("Disk/Help.vtrn"), {"Pictures: 4 in the file, 2 kept"})});
    // fImageCount is the highest slot in use, 30, whereas GetImageCount below counts the pictures
    // present, 2.
    EXPECT_EQ(doc->fImageCount, 30);
    EXPECT_FALSE(doc->picture(30).isNull());
    EXPECT_TRUE(doc->picture(12).isNull()); // marked: the loader's
    EXPECT_TRUE(doc->picture(900).isNull());
    // A picture marked for the background keeps its pixel text and a loading flag until the loader
    // turns it into a picture. One start of the loader is expected for the whole read.
    EXPECT_TRUE(doc->fImageLoading[12]);
    EXPECT_EQ(doc->fImagePixelString[12], "00FF00");
    EXPECT_EQ(doc->GetImageCount(), 2);
    EXPECT_EQ(m_host.pictureLoaderStarts, 1);
}

// Stated counts and real positions both run past the model here, in several lists at once. The
// read must still succeed, filling each list up to its last slot.
TEST_F(DocumentTest, CountsAndPositionsBeyondTheModelAreIgnored)
{
    AnsweredBoxes boxes;
    QByteArray topics = "<Topics Count=\"99999\">\r";
    // Two topics more than there are slots, so the loop itself passes the end whatever Count says.
    for (int i = 1; i <= HelpDocument::MaxTopics + 2; ++i)
        topics += "<Topic>\r<Title>" + hexOf("T") + "</Title>\r</Topic>\r";
    topics += "</Topics>\r";
    QByteArray keywords = "<Keywords Count=\"70\">\r";
    // 60 keywords under a Count of 70: the cells end at 50, and the message gives the larger
    // figure, 70.
    for (int k = 1; k <= 60; ++k)
        keywords += "<Keyword>" + hexOf("k") + "</Keyword>\r";
    keywords += "</Keywords>\r";
    // QByteArray's replace changes each occurrence, so all 2,502 topics get the keyword list. The
    // message speaks of 2,500 because the two dropped topics are not counted.
    topics.replace("<Title>" + hexOf("T") + "</Title>\r</Topic>", "<Title>" + hexOf("T") + "</Title>\r" + keywords + "</Topic>");
    m_volume.put("Disk/Help.vtrn",
                 document("<Version>4</Version>\r<Conditionals Count=\"-4\"/>\r<GlobalTopicLinks Count=\"5000\"/>\r",
                          topics + "<Actions Count=\"1e9\"/>\r<Tables Count=\"2000\"/>\r"));
    const auto doc = readDocument("Disk:Help.vtrn");
    EXPECT_FALSE(doc->readFailed());
    // The count stops at the last slot, and that slot is really filled, so the limit is inclusive.
    EXPECT_EQ(doc->fTopicCount, HelpDocument::MaxTopics);
    EXPECT_EQ(doc->fTopicTitle[HelpDocument::MaxTopics], "T");
    EXPECT_EQ(doc->fTopicKeywords[1][50], "k");
    // A negative count is taken as an empty list and does not appear in the message.
    EXPECT_EQ(doc->fConditionalCount, 0);
    EXPECT_EQ(doc->fGlobalLinkCount, HelpDocument::MaxGlobalLinks);
    EXPECT_EQ(doc->fActionCount, 1); // "1e9" counts by its leading number only
    EXPECT_EQ(doc->fTableCount, HelpDocument::MaxTables);
    EXPECT_EQ(boxes.texts, QStringList{leftOutBox(m_volume.posix("Disk/Help.vtrn"),
                                                  {"Topics: 99,999 in the file, 2,500 kept",
                                                   "Global links: 5,000 in the file, 2,500 kept",
                                                   "Tables: 2,000 in the file, 1,000 kept",
                                                   "Keywords of 2,500 topics: up to 70 in the file, 50 kept in each"})});
    // What did not fit would be lost for good: the file is not written over.
    const QByteArray before = fileOf();
    // A change makes sure that a save, if it went through, would leave different bytes.
    doc->fTopicTitle[1] = "Changed";
    EXPECT_FALSE(doc->WriteHelpFile(m_host));
    EXPECT_TRUE(fileOf() == before) << "written over";
}

// Each kind beyond the model's ranges, by its count or by an item's position, is told with
// the file's number and the number kept, and the file is never written over; what fits may
// go to another file. Lists that only look large are read as before.
TEST_F(DocumentTest, AFileBeyondTheModelsRangesIsToldAndNeverWrittenOver)
{
    // A null id leaves the attribute out altogether, which is a different case from an ID of 0.
    const auto image = [](const char *id) {
        return (id ? QByteArray("<Image ID=\"") + id + "\"" : QByteArray("<Image")) + " X=\"1\" Y=\"1\">FF0000</Image>";
    };
    const auto general = [](const QByteArray &children) { return document("<Version>4</Version>" + children); };
    const auto rest = [](const QByteArray &children) { return document("<Version>4</Version>", children); };
    // The topic's Count is exact, so only the list inside the topic can go beyond its range.
    const auto oneTopic = [&](const QByteArray &children) { return rest(list("Topics", "1", topicWith(children))); };
    const QByteArray keyword = "<Keyword>" + hexOf("k") + "</Keyword>";
    struct Case
    {
        const char *name;
        QByteArray file;
        QStringList told; // empty: not beyond
    };
    // The number told is the larger of the stated Count and the position of the last real item.
    // With 2,500 other elements before it, a single topic stands at position 2,501 although Count
    // says 1. Pictures are counted by element instead. Kinds are told in a fixed order: topics
    // come before conditionals even though General, which holds the conditionals, is first in the
    // file.
    const Case cases[] = {
        {"topics by count", rest(list("Topics", "2501", topicWith({}))), {"Topics: 2,501 in the file, 2,500 kept"}},
        {"a topic past the last slot", rest(list("Topics", "1", others(HelpDocument::MaxTopics) + topicWith({}))),
         {"Topics: 2,501 in the file, 2,500 kept"}},
        {"global links by count", general(list("GlobalTopicLinks", "2600")),
         {"Global links: 2,600 in the file, 2,500 kept"}},
        {"a global link past the last slot",
         general(list("GlobalTopicLinks", "0", others(HelpDocument::MaxGlobalLinks) + "<TopicLink/>")),
         {"Global links: 2,501 in the file, 2,500 kept"}},
        {"conditionals by count", general(list("Conditionals", "45")), {"Conditionals: 45 in the file, 40 kept"}},
        {"a conditional past the last slot", general(list("Conditionals", "2", QByteArray("<Condition/>").repeated(41))),
         {"Conditionals: 41 in the file, 40 kept"}},
        {"actions by count", rest(list("Actions", "1005")), {"Actions: 1,005 in the file, 1,000 kept"}},
        {"an action past the last slot", rest(list("Actions", "0", others(ActionSlots::MaxAction) + "<Action/>")),
         {"Actions: 1,001 in the file, 1,000 kept"}},
        {"tables by count", rest(list("Tables", "1005")), {"Tables: 1,005 in the file, 1,000 kept"}},
        {"a table past the last slot", rest(list("Tables", "0", others(HelpDocument::MaxTables) + "<Table/>")),
         {"Tables: 1,001 in the file, 1,000 kept"}},
        {"keywords by count", oneTopic(list("Keywords", "60", keyword)), {"Keywords of one topic: 60 in the file, 50 kept"}},
        {"a local link past the last cell", oneTopic(list("TopicLinks", "0", others(50) + "<TopicLink/>")),
         {"Local links of one topic: 51 in the file, 50 kept"}},
        {"keywords of two topics",
         rest(list("Topics", "2", topicWith(list("Keywords", "51")) + topicWith(list("Keywords", "60")))),
         {"Keywords of 2 topics: up to 60 in the file, 50 kept in each"}},
        {"a custom style past the last", rest(list("CustomTags", "10", QByteArray("<CustomTag/>").repeated(12))),
         {"Custom styles: 12 in the file, 10 kept"}},
        {"a picture numbered -1", general(list("Images", nullptr, image("1") + image("-1"))),
         {"Pictures: 2 in the file, 1 kept"}},
        {"a picture numbered 501", general(list("Images", nullptr, image("501"))), {"Pictures: 1 in the file, 0 kept"}},
        {"several kinds at once",
         document("<Version>4</Version>" + list("Conditionals", "41"), list("Tables", "1001") + list("Topics", "2501")),
         {"Topics: 2,501 in the file, 2,500 kept", "Conditionals: 41 in the file, 40 kept",
          "Tables: 1,001 in the file, 1,000 kept"}},
        // Not beyond: what the model has a place for, or passes over as it always has.
        {"a picture numbered 0", general(list("Images", nullptr, image("0"))), {}},
        {"a picture without a number", general(list("Images", nullptr, image(nullptr))), {}},
        {"a count below the items", rest(list("Topics", "1", topicWith({}).repeated(3))), {}},
        {"a negative count", rest(list("Topics", "-5", topicWith({}))), {}},
        {"every list full",
         document("<Version>4</Version>" + list("Conditionals", "40", QByteArray("<Condition/>").repeated(40)),
                  list("CustomTags", "10", QByteArray("<CustomTag/>").repeated(10)) + list("Actions", "1000") +
                      list("Topics", "2500", topicWith(list("Keywords", "50", keyword.repeated(50))))),
         {}},
        {"other elements past the last slot", rest(list("Topics", "0", others(HelpDocument::MaxTopics + 1))), {}},
    };
    const QString posix = m_volume.posix("Disk/Help.vtrn");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_volume.put("Disk/Help.vtrn", c.file);
        AnsweredBoxes readBox;
        auto doc = readDocument("Disk:Help.vtrn");
        // A failed read would refuse the save for another reason and make the checks below
        // meaningless.
        ASSERT_FALSE(doc->readFailed());
        const bool beyond = !c.told.isEmpty();
        EXPECT_EQ(doc->beyondRanges(), beyond);
        EXPECT_EQ(readBox.texts, beyond ? QStringList{leftOutBox(posix, c.told)} : QStringList());

        // A second collector takes the boxes of the save, apart from the one shown on reading.
        AnsweredBoxes writeBox;
        doc->fTopicTitle[1] = "Changed";
        EXPECT_EQ(doc->WriteHelpFile(m_host), !beyond);
        // A file that fitted is now saved over, without any box, and has nothing more to check.
        if (!beyond) {
            EXPECT_TRUE(writeBox.texts.isEmpty()) << writeBox.texts.join(u'|').toStdString();
            continue;
        }
        EXPECT_EQ(writeBox.texts, QStringList{leftOutBox(posix, c.told) + kUseSaveAs});
        EXPECT_TRUE(fileOf() == c.file) << "written over";

        // Save As to another file takes what fits, which then reads whole.
        doc->fHelpFileName = "Disk:Other.vtrn";
        // The refusal belongs to the file and not to the model, so the same model may be written
        // under another name.
        EXPECT_TRUE(doc->WriteHelpFile(m_host));
        const auto other = readDocument("Disk:Other.vtrn");
        // The copy holds only what was kept, so reading it back must find nothing beyond the
        // ranges.
        EXPECT_FALSE(other->beyondRanges());
        EXPECT_EQ(other->fTopicCount, doc->fTopicCount);
        // Rows without topics leave the count at 0, and the changed title in slot 1 is then not
        // part of the saved file.
        if (doc->fTopicCount > 0) {
            EXPECT_EQ(other->fTopicTitle[1], "Changed");
        }
        // The file that went beyond stays refused under the name it is saved to again.
        doc->fHelpFileName = "Disk:Help.vtrn";
        // The successful save elsewhere must not lift the refusal, since the first file still
        // holds items the model lacks.
        EXPECT_FALSE(doc->WriteHelpFile(m_host));
        EXPECT_TRUE(fileOf() == c.file) << "written over";
    }
}

// A Count of 2 is followed by three links. Cell 3 is first emptied to mark the end and then taken
// by the third link, so the list runs on to it.
TEST_F(DocumentTest, TopicCellListsEndWhereTheCountSays)
{
    m_doc->fTopicLinksMatchingWord[1][4] = "stale";
    const QByteArray link = "<TopicLink>\r<MatchingWord>" + hexOf("w") + "</MatchingWord>\r<TopicTitle>" + hexOf("t") +
                            "</TopicTitle>\r</TopicLink>\r";
    // The title element is in capitals on purpose: element names are matched without regard to
    // case.
    m_volume.put("Disk/Help.vtrn", document("<Version>3</Version>\r",
                                            "<Topics Count=\"1\">\r<Topic>\r<TITLE>" + hexOf("Only") + "</TITLE>\r"
                                            "<TopicLinks Count=\"2\">\r" + link + link + link + "</TopicLinks>\r"
                                            "</Topic>\r</Topics>\r"));
    const auto doc = readDocument("Disk:Help.vtrn");
    EXPECT_EQ(doc->fTopicTitle[1], "Only");
    EXPECT_EQ(doc->fTopicLinksMatchingWord[1][3], "w"); // emptied as the end, then filled by the third child
    // The file gives neither setting, so these are the values a topic has by default.
    EXPECT_TRUE(doc->fTopicExpanded[1]);
    EXPECT_TRUE(doc->fTopicState[1]);
    QString target;
    // The word is asked for as "W" and stored as "w", so the lookup ignores case; the link's title
    // comes back through target.
    EXPECT_EQ(doc->HasLocalTopicLink(1, "W", target), 1);
    EXPECT_EQ(target, "t");
}

// Each file fails in its own way, yet the model must report the same failure and show the same
// single box.
TEST_F(DocumentTest, UnreadableFilesAreReportedAndNeverOverwritten)
{
    const QByteArray whole = document("<Version>4</Version>\r");
    struct Case { const char *name; QByteArray bytes; };
    // "cut off" loses its closing tags, and "another document" is well formed but has a different
    // root. The 20 bytes of "garbage" include the literal's closing NUL, so a zero byte reaches
    // the file too.
    const Case cases[] = {
        {"cut off", whole.left(whole.size() / 2)},
        {"garbage", QByteArray("\x01\x02 not xml at all \xFF", 20)},
        {"another document", "<Preferences>\r</Preferences>\r"},
        {"nested too deep", QByteArray("<Veltorine>") + QByteArray("<a>").repeated(1000)},
        {"empty", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_volume.put("Disk/Help.vtrn", c.bytes);
        AnsweredBoxes boxes;
        auto doc = readDocument("Disk:Help.vtrn");
        EXPECT_TRUE(doc->readFailed());
        EXPECT_EQ(boxes.texts, QStringList{"UNREADABLE FILE.   This file(s) could not be openned.   It may be in use "
                                           "by another application.\r\r" + m_volume.posix("Disk/Help.vtrn")});
        // The result is left aside here; what counts is that the bytes on disk stay as they were
        // after the attempt.
        doc->WriteHelpFile(m_host);
        EXPECT_EQ(fileOf(), c.bytes);
    }
}

// The file is small and well formed, so the memory figure is the only thing that can make this
// read fail. The user sees the same box as for an unreadable file.
TEST_F(DocumentTest, ADocumentTooLargeToHoldHasFailedToRead)
{
    m_volume.put("Disk/Help.vtrn", document("<Version>4</Version>\r"));
    // Has to stand before the read, which takes its memory figure from this scope while the scope
    // lasts.
    platform::AvailableMemoryScope nearlyNone(1000);
    AnsweredBoxes boxes;
    const auto doc = readDocument("Disk:Help.vtrn");
    EXPECT_TRUE(doc->readFailed());
    EXPECT_EQ(boxes.texts, QStringList{"UNREADABLE FILE.   This file(s) could not be openned.   It may be in use "
                                       "by another application.\r\r" + m_volume.posix("Disk/Help.vtrn")});
}

TEST_F(DocumentTest, RunningOutOfMemoryWhileReadingIsAFailedRead)
{
#if defined(__SANITIZE_ADDRESS__)
    // virtualSize is compiled out in such a build as well, so the body below could not be built
    // there.
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    // Four million elements: their tree needs well over the 96 MB left below.
    m_volume.put("Disk/Help.vtrn", document("<Version>4</Version>\r", QByteArray("<a><b>1</b></a>").repeated(2000000)));
    // In this style the child process runs the test again from its start instead of carrying on
    // from a fork. The address space limit is set inside the child, so the other tests keep their
    // room. The child exits with 0 only if the read failed and exactly one box was shown.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The memory check passes; the process then has far less room than the tree needs, so an
    // allocation fails part way through building it.
    EXPECT_EXIT(
        {
            platform::AvailableMemoryScope plenty(std::int64_t(1) << 40);
            AnsweredBoxes boxes;
            struct rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = static_cast<rlim_t>(virtualSize() + 96 * 1024 * 1024);
            ::setrlimit(RLIMIT_AS, &limit);
            const auto doc = readDocument("Disk:Help.vtrn");
            std::_Exit(doc->readFailed() && boxes.texts.size() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
#endif
}

// LargestDocumentElements is a constant that has to follow the writer. The test measures what one
// full item of each collection adds to a written file, multiplies by the collection's limit and
// compares the sum with the constant.
TEST_F(DocumentTest, TheElementBoundHoldsTheLargestDocument)
{
    // Every collection's share of the elements, as the writer writes it.
    const auto elements = [this](const std::function<void(HelpDocument &)> &fill) {
        // A new model for each measurement keeps one collection's items out of the next one's
        // figure.
        auto doc = newDocument("Disk:Count.vtrn");
        // The three index elements are written only when their flags are on, and the largest
        // document has them all, so they belong in the base.
        doc->fPreCompiledIndexMacOSX = doc->fPreCompiledIndexWindows = doc->fPreCompiledIndexLinux = true;
        fill(*doc);
        doc->WriteHelpFile(m_host);
        const QByteArray text = fileOf("Disk/Count.vtrn");
        std::int64_t count = 0;
        // Counts each "<" that does not begin a closing tag: "<a><b/></a>" gives 2. The loop stops
        // one byte early so that text[i + 1] stays in range.
        for (qsizetype i = 0; i + 1 < text.size(); ++i)
            count += text[i] == '<' && text[i + 1] != '/';
        return count;
    };
    // What a document with empty collections costs; it is taken off each share and added once to
    // the total.
    const std::int64_t base = elements([](HelpDocument &) {});
    const auto share = [&](const std::function<void(HelpDocument &)> &fill) { return elements(fill) - base; };
    // A topic costs most with all its cells in use, so each link and keyword cell gets a text.
    // Cells are numbered from 1, hence the inclusive bound.
    const std::int64_t topic = share([](HelpDocument &d) {
        d.fTopicCount = 1;
        for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells; ++j) {
            d.fTopicLinksMatchingWord[1][j] = d.fTopicLinksTopicTitle[1][j] = d.fTopicKeywords[1][j] = "w";
        }
    });
    const std::int64_t globalLink = share([](HelpDocument &d) { d.fGlobalLinkCount = 1; });
    // The picture needs pixel text as well as the count, so that slot 1 has something to write.
    const std::int64_t image = share([](HelpDocument &d) {
        d.fImageCount = 1;
        d.fImagePixelString[1] = "FF0000";
    });
    const std::int64_t conditional = share([](HelpDocument &d) { d.fConditionalCount = 1; });
    const std::int64_t action = share([](HelpDocument &d) { d.fActionCount = 1; });
    // The model owns its tables and a slot is empty until one is put there. The table is made
    // small by Init and then widened to all rows, each with all columns, which is its largest
    // form.
    const std::int64_t table = share([](HelpDocument &d) {
        d.fTableCount = 1;
        d.fTable[1] = std::make_unique<TableRec>();
        TableRec &t = *d.fTable[1];
        t.Init(1, 1, 1, 4);
        t.fRowCount = TableRec::MaxRows;
        for (std::int32_t r = 1; r <= TableRec::MaxRows; ++r)
            t.fRowColumnCount[r] = TableRec::MaxColumns;
    });
    // Multiplying one share by the limit holds because each further item of a kind adds the same
    // number of elements.
    const std::int64_t largest = base + HelpDocument::MaxTopics * topic + HelpDocument::MaxGlobalLinks * globalLink +
                                 HelpDocument::MaxImages * image + HelpDocument::MaxConditionals * conditional +
                                 ActionSlots::MaxAction * action + HelpDocument::MaxTables * table;
    // A constant below this sum would be too small for a full document. If the writer gains an
    // element, this is the check that fails, and the constant has to grow with it.
    EXPECT_LE(largest, HelpDocument::LargestDocumentElements);
    // Only the settings older versions wrote and this one does not are counted beyond it.
    EXPECT_LE(HelpDocument::LargestDocumentElements - largest, 8);
    // The bound for files is twice the largest document, which leaves room for files with more
    // elements than the writer makes.
    EXPECT_EQ(HelpDocument::MaxFileElements, 2 * HelpDocument::LargestDocumentElements);
}

// A path with no file behind it ends like a damaged file: a failed read and one box, with no
// silent empty document.
TEST_F(DocumentTest, AMissingFileIsUnreadableToo)
{
    AnsweredBoxes boxes;
    const auto doc = readDocument("Disk:Nothing.vtrn");
    EXPECT_TRUE(doc->readFailed());
    EXPECT_EQ(boxes.texts.size(), 1);
}

} // namespace
