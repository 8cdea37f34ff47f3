/*
 * Runs the round-trip command as a process of its own and judges it from outside, by its exit
 * code, its two output streams and the file it leaves. runRoundTrip starts the program that
 * VELTORINE_ROUNDTRIP names, waits for it and hands all three results to the tests. The code is 0
 * for a document written, 1 for one that can't be read or kept whole, and 2 for bad arguments.
 * Input and output files made here lie in a temporary folder that goes with the test.
 */
#include "tests/support/golden.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RoundTrip
{
    int exitCode;
    QByteArray output;
    QByteArray errors;
};

RoundTrip runRoundTrip(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(VELTORINE_ROUNDTRIP), arguments);
    // Waits up to a minute. The exit code and both streams are complete only once the process has
    // ended, so they are read after this.
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

TEST(RoundTripCommand, WritesWhatTheViewerWouldInTheGivenLineEndings)
{
    QTemporaryDir folder;
    const QByteArray stored = readTestData("document/every_element.vtrn");
    // Saving raises the revision from 1 to 2, and nothing else in the document may change.
    QByteArray expected = stored;
    expected.replace("<Revision>1</Revision>", "<Revision>2</Revision>");
    const struct { const char *name; QByteArray lineBreak; } cases[] = {
        {"Macintosh", "\r"}, {"Unix", "\n"}, {"Windows", "\r\n"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = folder.filePath(QString("out-%1.vtrn").arg(c.name));
        const RoundTrip run = runRoundTrip({testData("document/every_element.vtrn"), out, c.name});
        EXPECT_EQ(run.exitCode, 0) << run.errors.constData();
        EXPECT_TRUE(run.output.startsWith("read ")) << run.output.constData();
        QFile written(out);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // The stored document breaks its lines with "\r", so the Macintosh case leaves it as it
        // is. The replacement works on a copy, because replace() changes the array in place and
        // the next case needs the original breaks.
        EXPECT_EQ(written.readAll(), QByteArray(expected).replace("\r", c.lineBreak));
    }
}

TEST(RoundTripCommand, FailsOnAnUnreadableDocumentOrBadArguments)
{
    QTemporaryDir folder;
    const RoundTrip unreadable = runRoundTrip({folder.filePath("missing.vtrn"), folder.filePath("out.vtrn")});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_TRUE(unreadable.errors.contains("UNREADABLE FILE.")) << unreadable.errors.constData();
    EXPECT_FALSE(QFile::exists(folder.filePath("out.vtrn")));
    // The first call names an unknown kind of line ending, the second has no output path.
    EXPECT_EQ(runRoundTrip({"a.vtrn", "b.vtrn", "Amiga"}).exitCode, 2);
    EXPECT_EQ(runRoundTrip({"a.vtrn"}).exitCode, 2);
}

// Written as it stands, a document beyond the model's ranges would lose what did not fit.
TEST(RoundTripCommand, RefusesADocumentBeyondTheModelsRanges)
{
    QTemporaryDir folder;
    const QString in = folder.filePath("Wide.vtrn");
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both counts are beyond what the model keeps: 2720 topics against 2500, and 45 conditionals
    // against 40. The error must list each with both numbers.
    file.write("\r<Veltorine>\r<General>\r<Version>4</Version>\r<Conditionals Count=\"45\"/>\r</General>\r"
               "<Topics Count=\"2720\"/>\r</Veltorine>\r");
    file.close();
    const RoundTrip run = runRoundTrip({in, folder.filePath("out.vtrn")});
    EXPECT_EQ(run.exitCode, 1);
    // The toolkit's own warnings may stand around it.
    EXPECT_TRUE(run.errors.contains("Error Message: BEYOND RANGES.  This file holds more than a help document can: what "
                                    "did not fit was left out, and the file is not written over.\n\n" + in.toUtf8() +
                                    "\n\nTopics: 2,720 in the file, 2,500 kept\nConditionals: 45 in the file, 40 kept\n"))
        << run.errors.constData();
    EXPECT_TRUE(run.output.isEmpty()) << run.output.constData();
    // The refusal must come before the output is created, so that no shortened document is left
    // behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("out.vtrn")));
}

} // namespace
