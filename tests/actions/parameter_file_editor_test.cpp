/*
 * Runs the parameter file editor on files in the application folder of a test volume.
 * EditParameterFile reads the file, opens the window and, after OK, writes the text back and
 * returns true; it returns false after Cancel or when it refuses a file. Refusals and failed
 * writes appear as message boxes, which need a queued step of their own and whose texts the
 * fixture collects in seen. Two rules run through the tests: a file keeps its own line ends, and
 * its content survives whenever the edit is not completed.
 */
#include "action_authoring_fixture.h"

#include "actions/parameter_file_dlg.h"
#include "platform/binary_stream.h"
#include "tests/support/field_keys.h"

#include <optional>
#include <ostream>

namespace {

ParameterFileDlg &fileEditorOf(platform::ModalRun &run) { return ActionAuthoring::windowOf<ParameterFileDlg>(run); }

class ParameterFileEditor : public ActionAuthoring
{
protected:
    // Reads the stored bytes straight from the volume and not through the editor, so line ends and
    // encoding are compared as written.
    QByteArray bytes(const char *name = "Veltorine.prm") const
    {
        return m_volume.contentOf(QStringLiteral("Disk/App/") + QString::fromLatin1(name));
    }
};

// The title shows the path as this platform writes it; the text keeps the file's own line
// ends, also when it is replaced.
TEST_F(ParameterFileEditor, ShowsTheFileAndWritesItOnOK)
{
    m_volume.put("Disk/App/Veltorine.prm", "$$A$$ = 1\n$$B$$ = \xc3\xbc\n");
    queue({[this](platform::ModalRun &run) {
        ParameterFileDlg &editor = fileEditorOf(run);
        EXPECT_EQ(editor.title(), "Parameter File: " + m_volume.posix(QStringLiteral("Disk/App/Veltorine.prm")));
        EXPECT_EQ(editor.width(), 684);
        EXPECT_EQ(editor.height(), 304);
        EXPECT_EQ(editor.Memo.text(), QString::fromUtf8("$$A$$ = 1\n$$B$$ = \u00fc\n"));
        EXPECT_EQ(editor.StaticText1.text(), "One parameter per line with format:\r$$ParameterName$$ = Parameter Value");
        // The new text uses "\r", but the file on disk uses "\n", so "\n" is expected in the
        // result. The arrow is written as its three UTF-8 bytes, and no line end is added after
        // the last line.
        editor.Memo.setText(QString::fromUtf8("$$A$$ = 2\r$$C$$ = \u2192"));
        run.press(QStringLiteral("OKBtn"));
    }});
    // An empty name asks for the document's parameter file; the call fills in the name it used.
    QString name;
    EXPECT_TRUE(EditParameterFile(*doc, name));
    EXPECT_EQ(name, "Veltorine.prm");
    EXPECT_EQ(bytes(), QByteArray("$$A$$ = 2\n$$C$$ = \xe2\x86\x92"));
}

struct LineEndCase
{
    const char *name;
    QByteArray file;  // null: no file
    bool typeLine;    // Return and "$$N$$ = 9" typed at the end
    QByteArray written;
};

void PrintTo(const LineEndCase &c, std::ostream *os) { *os << c.name; }

class ParameterFileLineEnds : public ParameterFileEditor, public ::testing::WithParamInterface<LineEndCase>
{
};

// OK without an edit writes the file as it was; lines typed get the file's line ends.
TEST_P(ParameterFileLineEnds, AreTheFilesOwn)
{
    const LineEndCase &c = GetParam();
    // A null QByteArray means that no file is created; an empty but non-null one would create an
    // empty file.
    if (!c.file.isNull())
        m_volume.put("Disk/App/Veltorine.prm", c.file);
    queue({[&c](platform::ModalRun &run) {
        platform::EditField &memo = fileEditorOf(run).Memo;
        if (c.typeLine) {
            FieldKeys::toEnd(memo);
            // Return arrives as "\r" whatever the file uses; the expected bytes show it turned
            // into the file's own line end.
            FieldKeys::press(memo, Qt::Key_Return, QStringLiteral("\r"));
            FieldKeys::typeAtEnd(memo, QStringLiteral("$$N$$ = 9"));
        }
        run.press(QStringLiteral("OKBtn"));
    }});
    QString name = QStringLiteral("Veltorine.prm");
    EXPECT_TRUE(EditParameterFile(*doc, name));
    EXPECT_EQ(bytes(), c.written);
}

// Without typing, even a mix of "\r\n" and "\n\r" comes back byte for byte. A typed Return becomes
// "\n" in the Unix file and "\r\n" in the Windows file, and stays "\r" in a new file, which has no
// line end to follow.
INSTANTIATE_TEST_SUITE_P(
    Files, ParameterFileLineEnds,
    ::testing::Values(LineEndCase{"UnixKept", "$$A$$ = 1\n$$B$$ = 2\n", false, "$$A$$ = 1\n$$B$$ = 2\n"},
                      LineEndCase{"WindowsKept", "$$A$$ = 1\r\n$$B$$ = 2\r\n", false, "$$A$$ = 1\r\n$$B$$ = 2\r\n"},
                      LineEndCase{"MacintoshKept", "$$A$$ = 1\r$$B$$ = 2", false, "$$A$$ = 1\r$$B$$ = 2"},
                      LineEndCase{"MixedKept", "$$A$$ = 1\r\n$$B$$ = 2\n\r", false, "$$A$$ = 1\r\n$$B$$ = 2\n\r"},
                      LineEndCase{"UnixTyped", "$$A$$ = 1\n$$B$$ = 2", true, "$$A$$ = 1\n$$B$$ = 2\n$$N$$ = 9"},
                      LineEndCase{"WindowsTyped", "$$A$$ = 1\r\n$$B$$ = 2", true, "$$A$$ = 1\r\n$$B$$ = 2\r\n$$N$$ = 9"},
                      LineEndCase{"NewFileTyped", QByteArray(), true, "\r$$N$$ = 9"}),
    [](const auto &info) { return std::string(info.param.name); });

// The editor holds the whole file: one larger than it holds is named and left alone, and
// one at the size opens.
TEST_F(ParameterFileEditor, AFileLargerThanTheEditorHoldsIsRefused)
{
    constexpr qsizetype kLargest = 1024 * 1024;
    QByteArray large("$$A$$ = 1\n");
    // The first line takes 10 bytes, so 1,048,566 more fill the file to exactly 1,048,576. The "y"
    // appended below makes it one byte too large.
    large += QByteArray(kLargest - large.size(), 'x');
    m_volume.put("Disk/App/Veltorine.prm", large + "y");
    // Answers the message box; no step is queued for an editor, because none may open.
    queue({press("OK")});
    QString name = QStringLiteral("Veltorine.prm");
    EXPECT_FALSE(EditParameterFile(*doc, name));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0], "Error Message: PARAMETER FILE TOO LARGE.  The parameter file editor opens files of at most "
                       "1 MB (1,048,576 bytes): " +
                           m_volume.posix(QStringLiteral("Disk/App/Veltorine.prm")));
    EXPECT_EQ(bytes(), large + "y");

    m_volume.put("Disk/App/Veltorine.prm", large);
    queue({[&large](platform::ModalRun &run) {
        // The content is pure ASCII, so the number of characters equals the number of bytes.
        EXPECT_EQ(fileEditorOf(run).Memo.text().size(), large.size());
        run.press(QStringLiteral("OKBtn"));
    }});
    EXPECT_TRUE(EditParameterFile(*doc, name));
    EXPECT_EQ(bytes(), large);
}

// Lines run on past the field's width: the editor scrolls them sideways.
TEST_F(ParameterFileEditor, LongLinesDoNotWrap)
{
    m_volume.put("Disk/App/Veltorine.prm", "$$Long$$ = " + QByteArray(400, 'w') + "\n$$B$$ = 2");
    queue({[](platform::ModalRun &run) {
        ParameterFileDlg &editor = fileEditorOf(run);
        EXPECT_TRUE(editor.Memo.hasHorizontalScrollBar());
        // The first line has 411 characters, far more than the window can show across, so a
        // wrapping field would count more than the file's two lines.
        EXPECT_EQ(editor.Memo.lineCount(), 2);
        run.press(QStringLiteral("CancelBtn"));
    }});
    QString name = QStringLiteral("Veltorine.prm");
    EXPECT_FALSE(EditParameterFile(*doc, name));
}

TEST_F(ParameterFileEditor, TheDefaultNameStaysAfterCancelAndTheFileIsUntouched)
{
    const QByteArray original("$$A$$ = 1\r\n$$B$$ = 2\r\n");
    m_volume.put("Disk/App/Veltorine.prm", original);
    queue({[](platform::ModalRun &run) {
        fileEditorOf(run).Memo.setText("changed");
        run.press(QStringLiteral("CancelBtn"));
    }});
    // With both names empty the call has to supply the default. It sets name and fParameterFile
    // before the window is answered, so they stay set although Cancel makes it return false.
    doc->fParameterFile.clear();
    QString name;
    EXPECT_FALSE(EditParameterFile(*doc, name));
    EXPECT_EQ(name, "Veltorine.prm");
    EXPECT_EQ(doc->fParameterFile, "Veltorine.prm");
    EXPECT_EQ(bytes(), original);
}

TEST_F(ParameterFileEditor, AMissingFileOpensEmptyAndOKWritesAnEmptyFile)
{
    queue({[](platform::ModalRun &run) {
        EXPECT_EQ(fileEditorOf(run).Memo.text(), "");
        run.press(QStringLiteral("OKBtn"));
    }});
    // A name passed in also becomes the document's fParameterFile. A file that does not exist is
    // no error: the editor starts empty and OK creates it.
    QString name = QStringLiteral("Site.prm");
    EXPECT_TRUE(EditParameterFile(*doc, name));
    EXPECT_EQ(doc->fParameterFile, "Site.prm");
    EXPECT_EQ(bytes("Site.prm"), QByteArray());
}

// Names that would reach outside the application folder open nothing.
TEST_F(ParameterFileEditor, ANameWithAPathIsRefused)
{
    for (const char *refused : {"Disk:Other.prm", "../Other.prm", ".."}) {
        queue({press("OK")});
        QString name = QString::fromLatin1(refused);
        EXPECT_FALSE(EditParameterFile(*doc, name));
        // takeLast removes the text, so a later round cannot match the message of an earlier one.
        EXPECT_EQ(seen.takeLast(),
                  "Error Message: INVALID PARAMETER FILE.  The parameter file must be named without a path: " + name);
    }
    // From Disk/App, both "Disk:Other.prm" and "../Other.prm" lead to this file.
    EXPECT_FALSE(m_volume.exists("Disk/Other.prm"));
}

// A file that cannot be read is never opened, so nothing can write an empty text over it.
TEST_F(ParameterFileEditor, AnUnreadableFileIsReportedAndKept)
{
    m_volume.put("Disk/App/Veltorine.prm", "$$A$$ = 1");
    queue({press("OK")});
    QString name = QStringLiteral("Veltorine.prm");
    {
        // The fault lasts only for this block, so the content can be read normally in the checks
        // after it.
        const platform::StreamFaultScope unreadable(platform::StreamFault::Open);
        EXPECT_FALSE(EditParameterFile(*doc, name));
    }
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].startsWith("Error Message: UNREADABLE FILE."));
    EXPECT_TRUE(seen[0].endsWith("Veltorine.prm"));
    EXPECT_EQ(bytes(), QByteArray("$$A$$ = 1"));
}

// A failed write shows why and opens the editor again with the text, until a write works.
TEST_F(ParameterFileEditor, AFailedWriteKeepsTheTextForTheNextTry)
{
    m_volume.put("Disk/App/Veltorine.prm", "old");
    // Held in an optional so that the last step can lift the fault while EditParameterFile is
    // still running; a plain object would keep it until the test ends.
    std::optional<platform::StreamFaultScope> failing;
    failing.emplace(platform::StreamFault::Write);
    queue({[](platform::ModalRun &run) {
               fileEditorOf(run).Memo.setText("new text");
               run.press(QStringLiteral("OKBtn"));
           },
           press("OK"),
           [&failing](platform::ModalRun &run) {
               // The second editor has to show the text from the failed try, not the "old" still
               // on disk.
               EXPECT_EQ(fileEditorOf(run).Memo.text(), "new text");
               // Has to come before OK, or this write would fail as well and open windows for
               // which no step is queued.
               failing.reset();
               run.press(QStringLiteral("OKBtn"));
           }});
    QString name = QStringLiteral("Veltorine.prm");
    EXPECT_TRUE(EditParameterFile(*doc, name));
    // One entry for each window in order: the editor, the message, and the editor again.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_TRUE(seen[1].startsWith("Error Message: CANNOT CREATE FILE.")) << seen[1].toStdString();
    EXPECT_EQ(bytes(), QByteArray("new text"));
}

} // namespace
