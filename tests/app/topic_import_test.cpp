/*
 * Tests the import of topics from marked text at two levels. The table cases pass text straight to
 * ImportTopicText and check the counts it returns and the topics it appends. The ImportButton
 * tests go through the form: a first box asks for the source, "Yes" meaning a file and "No" the
 * clipboard, and one or two report boxes follow if there was something to import. Replies must be
 * queued before the click, because the boxes are answered while it runs.
 */
#include "form_fixture.h"
#include "tests/app/form_control.h"

#include "app/veltorine_form.h"
#include "document/help_document.h"
#include "document/topic_import.h"
#include "foundation/app_string.h"
#include "platform/clipboard.h"
#include "view/tree_view.h"

#include <QFile>
#include <memory>
#include <string>

namespace {

struct ImportCase
{
    std::string name;
    QStringList existing;   // titles the document holds before
    QString text;
    QStringList titles;     // the new topics' titles, in order
    QStringList bodies;     // their bodies
    // Spelled as in the imported text, not as in the document: "alpha" is reported although the
    // document has "Alpha".
    QStringList duplicates;
    std::int32_t fillTo = 0; // topics put in first, after `existing`, to reach the limit
    std::int32_t notImported = 0;
};

void PrintTo(const ImportCase &c, std::ostream *os) { *os << c.name; }

// A marker is %TOPIC in any case plus a blank, and the title runs from there to the next carriage
// return. Without that return there is no topic, so text with line feeds only gives none. The body
// reaches to the next marker, even one in the middle of a line, and is cleaned at both ends.
std::vector<ImportCase> importCases()
{
    // In FillsTheLastSlotsThenStops two slots are free: A and B take them, C and D count as not
    // imported, and E does not count because its title line never ends. In the full document of
    // the last case "old" is still named as a duplicate, so only N and M count as not imported.
    return {
        {"TwoBlocks", {}, "%TOPIC One\rBody one\r%TOPIC Two\rBody two", {"One", "Two"}, {"Body one", "Body two"}, {}},
        {"ExportedFormReadsBack", {}, "%TOPIC One\r\rLine 1\r\rLine 3\r\r%TOPIC Two\r\rx\r\r", {"One", "Two"},
         {"Line 1\r\rLine 3", "x"}, {}},
        {"TextBeforeFirstMarkerIgnored", {}, "preface\r%TOPIC A\rb", {"A"}, {"b"}, {}},
        {"MarkerLettersInAnyCase", {}, "%topic a\rx\r%ToPiC b\ry", {"a", "b"}, {"x", "y"}, {}},
        {"TabsBecomeBlanksAndEndsAreTrimmed", {}, "%TOPIC \tIntro \r\t a\tb \r\r", {"Intro"}, {"a b"}, {}},
        {"MarkerMidLineStartsANewTopic", {}, "%TOPIC A\rfor more see %TOPIC B\rbody b", {"A", "B"},
         {"for more see", "body b"}, {}},
        {"MarkerWithoutBlankIsNoMarker", {}, "%TOPIC\rbody", {}, {}, {}},
        {"EmptyTitle", {}, "%TOPIC \rbody", {""}, {"body"}, {}},
        {"EmptyTitleThatExists", {""}, "%TOPIC \rbody", {}, {}, {""}},
        {"LastBlockWithoutCrDropped", {}, "%TOPIC A\ra\r%TOPIC B", {"A"}, {"a"}, {}},
        {"LfLineEndsHaveNoTitleLine", {}, "%TOPIC A\na\n%TOPIC B\nb\n", {}, {}, {}},
        {"ExistingTitlesAreDuplicates", {"Alpha", "Beta"}, "%TOPIC alpha\rx\r%TOPIC Gamma\ry\r%TOPIC BETA\rz",
         {"Gamma"}, {"y"}, {"alpha", "BETA"}},
        {"SameNewTitleTwiceInOneText", {}, "%TOPIC New\r1\r%TOPIC NEW\r2", {"New"}, {"1"}, {"NEW"}},
        {"MarkerInsideTitleLineIsTitleText", {}, "%TOPIC a %TOPIC b\rx", {"a %TOPIC b"}, {"x"}, {}},
        {"FillsTheLastSlotsThenStops", {}, "%TOPIC A\ra\r%TOPIC B\rb\r%TOPIC C\rc\r%TOPIC D\rd\r%TOPIC E", {"A", "B"},
         {"a", "b"}, {}, HelpDocument::MaxTopics - 2, 2},
        {"DuplicateStillNamedWhenFull", {"Old"}, "%TOPIC old\rx\r%TOPIC N\ry\r%TOPIC M\rz", {}, {}, {"old"},
         HelpDocument::MaxTopics, 2},
    };
}

class TopicImportText : public ::testing::TestWithParam<ImportCase>
{
};

// New topics must follow the existing ones in text order, and every field checked must be set by
// the import itself, not left over from the slot's earlier use.
TEST_P(TopicImportText, AppendsNewTopicsAtTheTopLevel)
{
    const ImportCase &c = GetParam();
    auto doc = std::make_unique<HelpDocument>();
    for (const QString &title : c.existing)
        doc->fTopicTitle[++doc->fTopicCount] = title;
    while (doc->fTopicCount < c.fillTo)
        doc->fTopicTitle[++doc->fTopicCount] = QStringLiteral("Filler %1").arg(doc->fTopicCount);
    const std::int32_t before = doc->fTopicCount;
    // A slot used before keeps nothing of its old topic the import sets.
    if (before < HelpDocument::MaxTopics) {
        // Only the first free slot is made stale, and only if there is one; in a full document
        // before + 1 would lie beyond the last topic.
        doc->fTopicID[before + 1] = QStringLiteral("stale");
        doc->fTopicLevel[before + 1] = 3;
        doc->fTopicExpanded[before + 1] = true;
        doc->fTopicKeywords[before + 1][1] = QStringLiteral("stale");
    }

    const TopicImportResult result = ImportTopicText(*doc, c.text);

    EXPECT_EQ(result.imported, c.titles.size());
    EXPECT_EQ(result.duplicates, c.duplicates);
    EXPECT_EQ(result.notImported, c.notImported);
    // Stops the test here if the count is wrong, since the loop below would then compare slots the
    // import did not fill.
    ASSERT_EQ(doc->fTopicCount, before + c.titles.size());
    ASSERT_LE(doc->fTopicCount, HelpDocument::MaxTopics);
    for (qsizetype i = 0; i < c.titles.size(); ++i) {
        const std::int32_t t = before + std::int32_t(i) + 1;
        EXPECT_EQ(doc->fTopicTitle[t], c.titles[i]);
        EXPECT_EQ(doc->fTopicBody[t].text(), c.bodies[i]);
        EXPECT_TRUE(doc->fTopicID[t].isEmpty());
        EXPECT_TRUE(doc->fTopicCondition[t].isEmpty());
        EXPECT_EQ(doc->fTopicLevel[t], 0);
        EXPECT_FALSE(doc->fTopicExpanded[t]);
        // An empty first cell is enough to make the list empty, for keywords and links alike.
        EXPECT_TRUE(doc->fTopicKeywords[t][1].isEmpty());
        EXPECT_TRUE(doc->fTopicLinksMatchingWord[t][1].isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(TopicImport, TopicImportText, ::testing::ValuesIn(importCases()),
                         [](const auto &info) { return info.param.name; });

// In the first text the inner carriage returns stay and the inner tab becomes a blank, while
// everything before the a and after the c goes. Text made only of such characters ends up empty.
TEST(CleanStr, TrimsLineBreaksTabsAndBlanksAtBothEndsOnly)
{
    EXPECT_EQ(CleanStr(QStringLiteral("\r\n\t  a\r\r\tb c \r\n")), QStringLiteral("a\r\r b c"));
    EXPECT_EQ(CleanStr(QStringLiteral(" \t\r\n")), QString());
    EXPECT_EQ(CleanStr(QString()), QString());
}

// The Import button on the General page of a window over a copy of the sample.
class ImportButton : public FormFixture
{
protected:
    VeltorineForm &openSample()
    {
        return openSampleOn(3);
    }

    // Writes the bytes as they are, without converting line ends. The file is closed when the
    // function returns, so the import that follows finds it complete. The assertion leaves only
    // this helper, not the calling test.
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(posix(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(ImportButton, ClipboardTopicsAreAddedCountedAndOutlined)
{
    VeltorineForm &form = openSample();
    const std::int32_t before = doc().fTopicCount;
    platform::setClipboardText(QStringLiteral("%TOPIC Imported one\rFirst\r%TOPIC Imported two\rSecond\r"));
    // "No" takes the clipboard as the source, and "OK" closes the report.
    answers << QStringLiteral("No") << QStringLiteral("OK");
    formControl<platform::PushButton>(form, "ImportBtn").push();

    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0], QStringLiteral("Confirmation"));
    EXPECT_EQ(titles[1], QStringLiteral("Information Message"));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Successfully imported topics: 2")));
    EXPECT_EQ(doc().fTopicCount, before + 2);
    EXPECT_EQ(formControl<platform::StaticText>(form, "TopicCountLabel").text(),
              QStringLiteral("Topic Count: %1").arg(before + 2));
    EXPECT_EQ(doc().fTopicTitle[before + 2], QStringLiteral("Imported two"));
    // The outline shows them at its end.
    const TTreeView &outline = *form.edit().fTopicTreeView;
    // Makes sure both entries read below exist: the list counts from 1 and its last entry is at
    // fCount. The entries are topic indexes, so the two new topics stand there in the order of the
    // text.
    ASSERT_GE(outline.fCount, 2);
    EXPECT_EQ(outline.fList[std::size_t(outline.fCount)], before + 2);
    EXPECT_EQ(outline.fList[std::size_t(outline.fCount - 1)], before + 1);
}

// The report of an import is read over the General page: its count is already the new one,
// in the information box and in the stop box of duplicates alike.
TEST_F(ImportButton, TheCountBehindTheReportIsTheNewOne)
{
    VeltorineForm &form = openSample();
    const QString existing = doc().fTopicTitle[1];
    // The first text brings two new topics and the information box; the second repeats an existing
    // title next to one new topic and brings the stop box. The document grows from round to round,
    // so the expected count is read anew each time.
    for (const QString &clipboard : {QStringLiteral("%TOPIC New one\ra\r%TOPIC New two\rb\r"),
                                     QStringLiteral("%TOPIC ") + existing + QStringLiteral("\rx\r%TOPIC New three\ry\r")}) {
        SCOPED_TRACE(clipboard.toStdString());
        const std::int32_t before = doc().fTopicCount;
        platform::setClipboardText(clipboard);
        QStringList seen; // the box's title and the count behind it
        // Runs while a box is open, which is the only moment the label behind it can be read. The
        // first box is the question about the source and gets "No"; the one after it is the report
        // and gets "OK".
        platform::ResponderScope answer([&](platform::ModalRun &run) {
            seen << run.title() + QStringLiteral(": ") +
                        formControl<platform::StaticText>(form, "TopicCountLabel").text();
            run.press(seen.size() == 1 ? QStringLiteral("No") : QStringLiteral("OK"));
        });
        formControl<platform::PushButton>(form, "ImportBtn").push();
        const std::int32_t after = doc().fTopicCount;
        EXPECT_GT(after, before);
        ASSERT_EQ(seen.size(), 2);
        // Both possible titles, "Information Message" and "Error Message", end in "Message", so
        // this one check fits either round.
        EXPECT_TRUE(seen[1].endsWith(QStringLiteral("Message: Topic Count: %1").arg(after))) << seen[1].toStdString();
        EXPECT_EQ(formControl<platform::StaticText>(form, "TopicCountLabel").text(),
                  QStringLiteral("Topic Count: %1").arg(after));
    }
}

// A duplicate does not stop the import. One box names the title left out and also gives the number
// of topics that were added, here 1.
TEST_F(ImportButton, DuplicatesGoToTheStopBoxWithTheCount)
{
    VeltorineForm &form = openSample();
    const QString existing = doc().fTopicTitle[1];
    platform::setClipboardText(QStringLiteral("%TOPIC ") + existing + QStringLiteral("\rx\r%TOPIC Brand new\ry\r"));
    answers << QStringLiteral("No") << QStringLiteral("OK");
    form.ImportBtnClick();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[1], QStringLiteral("Error Message"));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("DUPLICATE TOPICS.  The following duplicate topics were not imported: ") +
                                  existing + QStringLiteral("\r\rSuccessfully imported topics: 1")))
        << texts[1].toStdString();
}

TEST_F(ImportButton, FileTopicsFollowTheLineEndingPreference)
{
    VeltorineForm &form = openSample();
    const std::int32_t before = doc().fTopicCount;
    AppString::gAppOptions.AutoDetectLineEndings = true;
    writeFile(QStringLiteral("topics.txt"), "%TOPIC From file\r\nCaf\xc3\xa9 line\r\n");
    // "Yes" chooses a file, the "path:" reply answers the file dialog, and "OK" closes the report.
    // The bytes c3 a9 in the file are é in UTF-8, so the body only matches if the file was decoded
    // as such.
    answers << QStringLiteral("Yes") << QStringLiteral("path:") + posix(QStringLiteral("topics.txt")) << QStringLiteral("OK");
    form.ImportBtnClick();
    ASSERT_EQ(doc().fTopicCount, before + 1);
    EXPECT_EQ(doc().fTopicTitle[before + 1], QStringLiteral("From file"));
    EXPECT_EQ(doc().fTopicBody[before + 1].text(), QString::fromUtf8("Caf\xc3\xa9 line"));
}

// Three ways to end without an import: cancelling the question, an empty clipboard, and a
// cancelled file dialog. They show 1, 1 and 2 boxes, so a total of 4 means that no report
// appeared.
TEST_F(ImportButton, CancelOrNothingToImportChangesNothingAndSaysNothing)
{
    VeltorineForm &form = openSample();
    const std::int32_t before = doc().fTopicCount;
    answers << QStringLiteral("Cancel");
    form.ImportBtnClick();
    platform::setClipboardText(QString());
    answers << QStringLiteral("No");
    form.ImportBtnClick();
    answers << QStringLiteral("Yes") << QString(); // the file dialog cancelled
    form.ImportBtnClick();
    EXPECT_EQ(titles.size(), 4) << titles.join(u'|').toStdString();
    EXPECT_EQ(doc().fTopicCount, before);
}

TEST_F(ImportButton, ImportBeyondTheLimitSaysHowManyWereLeft)
{
    VeltorineForm &form = openSample();
    // Leaves exactly one free slot, so of the four topics in the clipboard one is imported and
    // three are left over.
    while (doc().fTopicCount < HelpDocument::MaxTopics - 1)
        doc().fTopicTitle[++doc().fTopicCount] = QStringLiteral("Filler %1").arg(doc().fTopicCount);
    platform::setClipboardText(QStringLiteral("%TOPIC Last fits\ra\r%TOPIC Left 1\rb\r%TOPIC Left 2\rc\r%TOPIC Left 3\rd\r"));
    // The limit has a box of its own before the report, so this import needs two "OK" replies
    // after the choice of the clipboard.
    answers << QStringLiteral("No") << QStringLiteral("OK") << QStringLiteral("OK");
    form.ImportBtnClick();
    EXPECT_EQ(doc().fTopicCount, HelpDocument::MaxTopics);
    EXPECT_EQ(doc().fTopicTitle[HelpDocument::MaxTopics], QStringLiteral("Last fits"));
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(titles[1], QStringLiteral("Information Message"));
    EXPECT_TRUE(texts[1].contains(
        QStringLiteral("TOO MANY TOPICS.  The document holds at most 2500 topics; 3 topics were not imported.")))
        << texts[1].toStdString();
    EXPECT_TRUE(texts[2].contains(QStringLiteral("Successfully imported topics: 1")));
}

} // namespace
