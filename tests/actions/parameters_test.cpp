#include "actions/parameters.h"

#include "actions/parameter_file_lines.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "platform/app_folders.h"
#include "tests/support/special_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The application folder is "app" inside a folder of the test's own, so a name that tried
// to leave it would find files beside it ("outside.prm") rather than in the system's /tmp.
class ParametersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("app/sub")));
        m_previousFolder = platform::applicationFolder();
        platform::setApplicationFolder(m_root.filePath(QStringLiteral("app")));
        doc = std::make_unique<HelpDocument>();
    }
    void TearDown() override { platform::setApplicationFolder(m_previousFolder); }

    // `relative` is a POSIX path below the test's folder.
    void put(const QString &relative, const QByteArray &bytes)
    {
        QFile file(m_root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Writes the parameter file into the application folder and reads it.
    void readFile(const QByteArray &bytes, const QString &name = QStringLiteral("Veltorine.prm"))
    {
        put(QStringLiteral("app/") + name, bytes);
        doc->fParameterFile = name;
        ReadParameterFile(*doc);
    }

    QString replaced(QString text) const
    {
        ParameterReplacement(*doc, text);
        return text;
    }

    QString rootPosix() const { return m_root.path(); }

    std::unique_ptr<HelpDocument> doc;

private:
    QTemporaryDir m_root;
    QString m_previousFolder;
};

TEST_F(ParametersTest, LinesGiveNamesAndValuesExactlyAsWritten)
{
    readFile("; comment\r"
             "$$Product$$ = Atlas\r"
             "$$Version$$ = 2 = beta\r"
             " $$Lead$$ = x\r"
             "$$Tight$$=Atlas\r"
             "Product = Bare\r"
             "$$Trail$$ = v \r"
             "$$Empty$$ = \r"
             "\r"
             "$$Version$$ = 3");
    const std::vector<std::pair<QString, QString>> expected = {
        {"$$Product$$", "Atlas"}, {"$$Version$$", "2"},  {" $$Lead$$", "x"},
        {"Product", "Bare"},      {"$$Trail$$", "v "},   {"$$Empty$$", ""},
        {"$$Version$$", "3"},
    };
    ASSERT_EQ(doc->fParameterCount, std::int32_t(expected.size()));
    for (std::int32_t i = 1; i <= doc->fParameterCount; ++i) {
        EXPECT_EQ(doc->fParameterNames[i], expected[i - 1].first) << i;
        EXPECT_EQ(doc->fParameterValues[i], expected[i - 1].second) << i;
    }

    QString value = QStringLiteral("stale");
    EXPECT_TRUE(GetParameterValue(*doc, QStringLiteral("$$version$$"), value));
    EXPECT_EQ(value, "2") << "the first of two lines counts";
    EXPECT_FALSE(GetParameterValue(*doc, QStringLiteral("$$Tight$$"), value));
    EXPECT_EQ(value, "") << "emptied when undefined";
}

TEST_F(ParametersTest, EveryLineEndingReadsAlike)
{
    for (const QByteArray &lineEnd : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        readFile("$$A$$ = 1" + lineEnd + "$$B$$ = 2" + lineEnd);
        ASSERT_EQ(doc->fParameterCount, 2) << lineEnd.toHex().toStdString();
        EXPECT_EQ(doc->fParameterValues[1], "1");
        EXPECT_EQ(doc->fParameterNames[2], "$$B$$");
        EXPECT_EQ(doc->fParameterValues[2], "2");
    }
}

TEST_F(ParametersTest, BytesAreUtf8WhenValidElseMacRoman)
{
    readFile("$$U$$ = gr\xC3\xBC\xC3\x9F\r$$M$$ = caf\x8E");
    // One invalid byte makes the whole file MacRoman.
    EXPECT_EQ(doc->fParameterValues[1], QString::fromUtf8("gr\xE2\x88\x9A\xC2\xBA\xE2\x88\x9A\xC3\xBC"));
    EXPECT_EQ(doc->fParameterValues[2], QString::fromUtf8("caf\xC3\xA9"));

    readFile("$$U$$ = gr\xC3\xBC\xC3\x9F");
    EXPECT_EQ(doc->fParameterValues[1], QString::fromUtf8("gr\xC3\xBC\xC3\x9F"));
}

TEST_F(ParametersTest, AtMostOneThousandParametersAreKept)
{
    QByteArray text;
    for (int i = 1; i <= 1005; ++i)
        text += "$$P" + QByteArray::number(i) + "$$ = " + QByteArray::number(i) + "\n";
    readFile(text);
    EXPECT_EQ(doc->fParameterCount, HelpDocument::MaxParameters);
    EXPECT_EQ(doc->fParameterValues[HelpDocument::MaxParameters], "1000");
}

// The file is read no further than the last parameter kept: what follows it, here a byte
// that is no UTF-8, is never seen.
TEST_F(ParametersTest, ReadingEndsAtTheLastParameterKept)
{
    QByteArray text("$$First$$ = gr\xC3\xBC\xC3\x9F\n");
    for (int i = 2; i <= HelpDocument::MaxParameters; ++i)
        text += "$$P" + QByteArray::number(i) + "$$ = " + QByteArray::number(i) + "\n";
    readFile(text + "$$Late$$ = caf\x8E\n");
    ASSERT_EQ(doc->fParameterCount, HelpDocument::MaxParameters);
    EXPECT_EQ(doc->fParameterValues[1], QString::fromUtf8("gr\xC3\xBC\xC3\x9F"));
}

// A line longer than the reader takes gives no parameter; the lines around it do.
TEST_F(ParametersTest, AnOverlongLineIsPassedOver)
{
    readFile("$$A$$ = 1\r$$Long$$ = " + QByteArray(kLongestParameterLine, 'x') + "\r$$B$$ = 2");
    ASSERT_EQ(doc->fParameterCount, 2);
    EXPECT_EQ(doc->fParameterNames[1], "$$A$$");
    EXPECT_EQ(doc->fParameterNames[2], "$$B$$");
}

// A byte order mark starts the file, not the first parameter's name.
TEST_F(ParametersTest, AByteOrderMarkIsNoPartOfTheFirstName)
{
    readFile("\xEF\xBB\xBF$$A$$ = 1\n$$B$$ = \xC3\xBC");
    ASSERT_EQ(doc->fParameterCount, 2);
    EXPECT_EQ(doc->fParameterNames[1], "$$A$$");
    EXPECT_EQ(doc->fParameterValues[2], QString::fromUtf8("\xC3\xBC"));
}

// No file to read: the table is emptied, conditionals keep their states, nothing is shown
// (the test main fails any box).
TEST_F(ParametersTest, NoReadableFileEmptiesTheTableSilently)
{
    const std::vector<QString> names = {
        "",             // names the folder itself
        "Missing.prm",  // absent
        "sub",          // a folder
    };
    for (const QString &name : names) {
        readFile("$$Beta$$ = true");
        doc->fConditionalCount = 1;
        doc->fConditionalName[1] = QStringLiteral("$$Beta$$");
        doc->fConditionalState[1] = false;
        doc->fParameterFile = name;
        ReadParameterFile(*doc);
        EXPECT_EQ(doc->fParameterCount, 0) << name.toStdString();
        EXPECT_FALSE(doc->fConditionalState[1]) << name.toStdString();
    }
}

// A parameter file that is a FIFO, socket, device or folder is not opened: the table is
// emptied as for any file that cannot be read, and nothing waits for a writer.
class SpecialParameterFile : public ParametersTest, public ::testing::WithParamInterface<SpecialFileCase>
{
};

TEST_P(SpecialParameterFile, IsNotOpenedAndEmptiesTheTable)
{
    readFile("$$Beta$$ = true");
    ASSERT_EQ(doc->fParameterCount, 1);
    const QString path = rootPosix() + QStringLiteral("/app/Odd.prm");
    ASSERT_TRUE(makeSpecialFile(path, GetParam().kind));
    const FifoReaderWatch watch({path});
    doc->fParameterFile = QStringLiteral("Odd.prm");
    ReadParameterFile(*doc);
    EXPECT_EQ(doc->fParameterCount, 0);
    EXPECT_EQ(watch.opened(), 0) << "the FIFO was opened";
    EXPECT_TRUE(isStillSpecial(path, GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialParameterFile, ::testing::ValuesIn(kSpecialFileCases), specialFileCaseName);

// The document names the file: a name that would reach beyond the application folder is
// refused and nothing is read, though a parameter file waits where the name points.
TEST_F(ParametersTest, NamesLeavingTheApplicationFolderAreRefused)
{
    put(QStringLiteral("outside.prm"), "$$Secret$$ = leaked");
    put(QStringLiteral("app/sub/inner.prm"), "$$Secret$$ = leaked");
    put(QStringLiteral("app/sub:inner.prm"), "$$Secret$$ = leaked"); // what "sub/inner.prm" would open
    const QString absolute = ViewConst::ExtractFilePath(ViewConst::GetApplicationPath().chopped(1)) +
                             QStringLiteral("outside.prm");
    ASSERT_TRUE(ViewConst::FileExists(absolute)) << absolute.toStdString();

    const std::vector<QString> names = {
        "..:outside.prm",                 // up and out
        "::outside.prm",                  // the classic parent step
        "sub:inner.prm",                  // a sub-folder
        "sub/inner.prm",                  // a POSIX separator
        "../outside.prm",
        absolute,                         // a whole path text from the volume down
        rootPosix() + "/outside.prm",     // a POSIX absolute path
        "..",
        ".",
        ":",
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(isSafeParameterFileName(name));
        doc->fParameterFile = name;
        EXPECT_EQ(parameterFilePath(*doc), "");
        doc->fParameterCount = 3;
        ReadParameterFile(*doc);
        EXPECT_EQ(doc->fParameterCount, 0);
    }
}

TEST_F(ParametersTest, PlainNamesStayInTheApplicationFolder)
{
    for (const QString &name : {QStringLiteral("Veltorine.prm"), QStringLiteral("..prm"), QStringLiteral("tmp")}) {
        EXPECT_TRUE(isSafeParameterFileName(name)) << name.toStdString();
        doc->fParameterFile = name;
        EXPECT_EQ(parameterFilePath(*doc), ViewConst::GetApplicationPath() + name);
    }
    readFile("$$X$$ = 1", QStringLiteral("tmp")); // a volume's name is just a file name here
    EXPECT_EQ(doc->fParameterCount, 1);
}

TEST_F(ParametersTest, ParametersSwitchTheirConditionals)
{
    struct Case
    {
        const char *conditional;
        bool before;
        bool after;
    };
    const std::vector<Case> cases = {
        {"$$Beta$$", false, true},    // "TRUE" counts
        {"$$Case$$", false, true},    // names compare ignoring case
        {"$$Gamma$$", true, false},   // "yes" is not true
        {"$$One$$", true, false},     // nor is "1"
        {"$$Spaced$$", true, false},  // nor "true" with a blank after it
        {"$$Delta$$", true, true},    // no line: kept
        {"$$Delta$$", false, false},  //
        {"$$", false, false},         // never a parameter conditional
        {"Plain", false, false},      // not "$$...": the line "Plain = true" does nothing
    };
    doc->fConditionalCount = std::int32_t(cases.size());
    for (std::int32_t i = 1; i <= doc->fConditionalCount; ++i) {
        doc->fConditionalName[i] = QString::fromLatin1(cases[i - 1].conditional);
        doc->fConditionalState[i] = cases[i - 1].before;
    }
    doc->fIndexMacOS9 = QStringLiteral("nine");
    doc->fIndexMacOSX = QStringLiteral("ten");
    doc->fIndexWindows = QStringLiteral("win");
    doc->fIndexLinux = QStringLiteral("lin");

    const QByteArray file = "$$Beta$$ = TRUE\n$$CASE$$ = True\n$$Gamma$$ = yes\n$$One$$ = 1\n"
                            "$$Spaced$$ = true \n$$ = true\nPlain = true\n";
    readFile(file);
    for (std::int32_t i = 1; i <= doc->fConditionalCount; ++i)
        EXPECT_EQ(doc->fConditionalState[i], cases[i - 1].after) << cases[i - 1].conditional;
    // The Macintosh index texts were built under the old states.
    EXPECT_EQ(doc->fIndexMacOS9, "");
    EXPECT_EQ(doc->fIndexMacOSX, "");
    EXPECT_EQ(doc->fIndexWindows, "win");
    EXPECT_EQ(doc->fIndexLinux, "lin");

    // Reading again changes no state, so the index texts stay.
    doc->fIndexMacOSX = QStringLiteral("ten");
    readFile(file);
    EXPECT_EQ(doc->fIndexMacOSX, "ten");
}

TEST_F(ParametersTest, SubstitutionCases)
{
    readFile("$$Product$$ = Atlas\n"
             "$$Version$$ = 2 = beta\n"
             " $$Lead$$ = x\n"
             "$$Tight$$=Atlas\n"
             "Product = Bare\n"
             "$$A$$ = a\n"
             "$$B$$ = b\n"
             "$$Nested$$ = has $$Product$$ inside\n"
             "$$Half$$ = $$A\n"
             "$$Empty$$ = \n"
             "$$Trail$$ = v \n"
             "$$VeltorineFolder$$ = /etc/\n"
             "$$Ünï$$ = ü\n");
    const QString folder = ViewConst::GetApplicationPath();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(folder.endsWith(u':'));

    struct Case
    {
        QString text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"Buy $$Product$$ now", "Buy Atlas now"},
        {"$$product$$", "Atlas"},                                  // case ignored
        {"$$Version$$", "2"},                                      // a second " = " ends the value
        {"$$Lead$$ $$Tight$$ $$Product", "$$Lead$$ $$Tight$$ $$Product"},
        {"$$A$$$$B$$", "ab"},
        {"Price $$ 10 and $$Product$$", "Price $$ 10 and $$Product$$"},
        {"$$Missing$$ and $$A$$", "$$Missing$$ and a"},
        {"$$Nested$$!", "has $$Product$$ inside!"},                // values are not scanned
        {"$$Half$$B$$", "$$AB$$"},                                 // nor joined with what follows
        {"$$Empty$$$$A$$", "a"},                                   // scan goes on where the token was
        {"$$Trail$$.", "v ."},
        {"$$$$A$$", "$$$$A$$"},                                    // "$$$$" is a token, "A$$" unpaired
        {"tail $$", "tail $$"},
        {"", ""},
        {"$$VeltorineFolder$$Guide.pdf", folder + "Guide.pdf"},    // the file's line is not used
        {"$$veltorinefolder$$", folder},
        {"$$ÜNÏ$$", "ü"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(replaced(c.text), c.expected) << c.text.toStdString();
}

TEST_F(ParametersTest, TheFolderTokenNeedsNoParameterFile)
{
    doc->fParameterFile.clear();
    ReadParameterFile(*doc);
    EXPECT_EQ(replaced(QStringLiteral("[$$VeltorineFolder$$]")),
              "[" + ViewConst::GetApplicationPath() + "]");
}

} // namespace
