// Paths that name a FIFO, a socket, a device or a folder where the viewer expects a file, and
// a control file too long or endless to read whole: the viewer neither waits nor grows on
// them, and the host's title is held to what a window system takes.
#include "app/control_file_line.h"
#include "control_file_fixture.h"

#include "foundation/strings.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "tests/support/special_files.h"

#include <QDateTime>
#include <QDir>

namespace {

class OddFiles : public ControlFileFixture
{
protected:
    void removeControl()
    {
        const QByteArray path = QFile::encodeName(posix(kControlFile));
        ASSERT_TRUE(::unlink(path.constData()) == 0 || ::rmdir(path.constData()) == 0);
    }

    // The window armed on a control file, its first version run.
    VeltorineForm &openArmed()
    {
        writeControl("Intro", 0);
        VeltorineForm &form = open();
        tick();
        EXPECT_EQ(shown(), QStringLiteral("Intro"));
        form.GotoTopicID(QStringLiteral("Contents"));
        return form;
    }
};

class SpecialFileRoads : public OddFiles, public ::testing::WithParamInterface<SpecialFileCase>
{
};

// Named by a host through the control file: the stop box with message 10029 and the path,
// and the file is still what it was once the window has closed.
TEST_P(SpecialFileRoads, ADocumentIsReportedUnreadable)
{
    VeltorineForm &form = openArmed();
    const QString path = posix(QStringLiteral("Odd.vtrn"));
    ASSERT_TRUE(makeSpecialFile(path, GetParam().kind));
    const FifoReaderWatch watch({path});
    answers << QStringLiteral("OK");
    writeControl(pathText(QStringLiteral("Odd/Contents")).toUtf8(), 100);
    tick();
    EXPECT_EQ(texts, QStringList{Strings::MyGetString(10029) + path});
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Odd.vtrn")));
    form.FormClose();
    EXPECT_EQ(watch.opened(), 0) << "the FIFO was opened";
    EXPECT_TRUE(isStillSpecial(path, GetParam().kind));
}

// A control file of that kind is passed over for that tick, silently; the next regular
// version runs.
TEST_P(SpecialFileRoads, AControlFileIsIgnoredForThatTick)
{
    openArmed();
    fronts = 0;
    removeControl();
    const QString path = posix(kControlFile);
    ASSERT_TRUE(makeSpecialFile(path, GetParam().kind));
    const FifoReaderWatch watch({path});
    tick();
    tick();
    EXPECT_EQ(watch.opened(), 0) << "the FIFO was opened";
    EXPECT_EQ(shown(), QStringLiteral("Contents"));
    EXPECT_EQ(platform::clipboardText(), kUntouched);
    EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_EQ(fronts, 0);
    EXPECT_TRUE(isStillSpecial(path, GetParam().kind));

    removeControl();
    writeControl("Details", 200);
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Details"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileRoads, ::testing::ValuesIn(kSpecialFileCases), specialFileCaseName);

// A first line up to the bound runs; one byte more and nothing runs, though the same text
// with the line cut would open a document.
TEST_F(OddFiles, AControlFileLineLongerThanTheBoundIsIgnored)
{
    const QByteArray prefix = "Manual/";
    const QByteArray longest = prefix + QByteArray(kLongestControlFileLine - prefix.size(), 'x');
    openArmed();
    writeControl(longest + 'x' + "\rIntro", 100);
    tick();
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(shown(), QStringLiteral("Contents"));
    writeControl(longest + "\rIntro", 200);
    tick();
    EXPECT_EQ(doc().fHelpFileName, QStringLiteral("Manual.vtrn"));
}

TEST_F(OddFiles, AControlFileLinkedToAnEndlessDeviceIsNotRead)
{
    VeltorineForm &form = openArmed();
    removeControl();
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), posix(kControlFile)));
    tick();
    EXPECT_EQ(shown(), QStringLiteral("Contents"));
    EXPECT_EQ(form.controlFile().fVeltorineControl, QStringLiteral("Intro"));
    EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
}

// A title line of 200 KB is too long to run; a title within the bound is cut to 255
// characters, from the control file as from any host.
TEST_F(OddFiles, AHostTitleIsCutTo255Characters)
{
    VeltorineForm &form = openArmed();
    const QString before = form.title();
    writeControl("VeltorineWindow:Title=" + QByteArray(200 * 1024, 'T'), 100);
    tick();
    EXPECT_EQ(form.title(), before);

    const QString title = QString(300, u'a');
    writeControl("VeltorineWindow:Title=" + title.toLatin1(), 200);
    tick();
    EXPECT_EQ(form.title(), title.left(255));

    form.DoCommand(QStringLiteral("VeltorineWindow:Title=") + QString(254, u'b') + QStringLiteral("\U0001F600"));
    EXPECT_EQ(form.title(), QString(254, u'b')) << "a character is not split";
    form.DoCommand(QStringLiteral("VeltorineWindow:Title=Short"));
    EXPECT_EQ(form.title(), QStringLiteral("Short"));
}

// The bounded reader on sources of any length: it never asks for more than the line and
// one line end, and takes the line the whole file would give where that fits.
struct EndlessSource
{
    QByteArray start;
    char endless; // repeated without end after `start`; 0: the file ends there
    qsizetype read = 0;

    QByteArray operator()(qsizetype count)
    {
        QByteArray piece = start.mid(read, count);
        if (endless && piece.size() < count)
            piece += QByteArray(count - piece.size(), endless);
        read += piece.size();
        return piece;
    }
};

struct ControlStartCase
{
    const char *name;
    QByteArray start;
    char endless;
    std::optional<QByteArray> expected;
};

void PrintTo(const ControlStartCase &c, std::ostream *os) { *os << c.name; }

class ControlFileStart : public ::testing::TestWithParam<ControlStartCase>
{
};

TEST_P(ControlFileStart, ReadsNoFurtherThanTheFirstLine)
{
    constexpr qsizetype kBound = 10;
    EndlessSource source{GetParam().start, GetParam().endless};
    EXPECT_EQ(ReadControlFileStart(std::ref(source), kBound), GetParam().expected);
    EXPECT_LE(source.read, kBound + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ControlFileStart,
    ::testing::Values(ControlStartCase{"EndlessWithoutLineEnd", "", 'x', std::nullopt},
                      ControlStartCase{"EndlessAfterAShortLine", "Intro\r", 'x', QByteArray("Intro\r")},
                      ControlStartCase{"EndlessAfterAnLfLine", "Intro\n", 'x', QByteArray("Intro\n")},
                      ControlStartCase{"LineAtTheBound", "0123456789\r", 'x', QByteArray("0123456789\r")},
                      ControlStartCase{"LineOneOverTheBound", "0123456789A\r", 0, std::nullopt},
                      ControlStartCase{"ShortFileTakenWhole", "A\nB\rC", 0, QByteArray("A\nB\r")},
                      ControlStartCase{"ShortFileWithoutCr", "A\nB", 0, QByteArray("A\nB")},
                      ControlStartCase{"EmptyFile", "", 0, QByteArray("")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
