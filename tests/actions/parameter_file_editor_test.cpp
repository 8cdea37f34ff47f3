#include "action_authoring_fixture.h"

#include "actions/parameter_file_dlg.h"
#include "platform/binary_stream.h"

#include <optional>

namespace {

ParameterFileDlg &fileEditorOf(platform::ModalRun &run) { return ActionAuthoring::windowOf<ParameterFileDlg>(run); }

class ParameterFileEditor : public ActionAuthoring
{
protected:
    QString appPath() const { return QStringLiteral("Disk:App:"); }
    QByteArray bytes(const char *name = "Veltorine.prm") const
    {
        return m_volume.contentOf(QStringLiteral("Disk/App/") + QString::fromLatin1(name));
    }
};

TEST_F(ParameterFileEditor, ShowsTheFileAndWritesItOnOK)
{
    m_volume.put("Disk/App/Veltorine.prm", "$$A$$ = 1\n$$B$$ = \xc3\xbc\n");
    queue({[this](platform::ModalRun &run) {
        ParameterFileDlg &editor = fileEditorOf(run);
        EXPECT_EQ(editor.title(), "Parameter File: " + appPath() + "Veltorine.prm");
        EXPECT_EQ(editor.width(), 684);
        EXPECT_EQ(editor.height(), 304);
        EXPECT_EQ(editor.Memo.text(), QString::fromUtf8("$$A$$ = 1\r$$B$$ = \u00fc\r"));
        EXPECT_EQ(editor.StaticText1.text(), "One parameter per line with format:\r$$ParameterName$$ = Parameter Value");
        editor.Memo.setText(QString::fromUtf8("$$A$$ = 2\r$$C$$ = \u2192"));
        run.press(QStringLiteral("OKBtn"));
    }});
    QString name;
    EXPECT_TRUE(EditParameterFile(*doc, name));
    EXPECT_EQ(name, "Veltorine.prm");
    EXPECT_EQ(bytes(), QByteArray("$$A$$ = 2\r$$C$$ = \xe2\x86\x92"));
}

TEST_F(ParameterFileEditor, TheDefaultNameStaysAfterCancelAndTheFileIsUntouched)
{
    const QByteArray original("$$A$$ = 1\r\n$$B$$ = 2\r\n");
    m_volume.put("Disk/App/Veltorine.prm", original);
    queue({[](platform::ModalRun &run) {
        fileEditorOf(run).Memo.setText("changed");
        run.press(QStringLiteral("CancelBtn"));
    }});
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
        EXPECT_EQ(seen.takeLast(),
                  "Error Message: INVALID PARAMETER FILE.  The parameter file must be named without a path: " + name);
    }
    EXPECT_FALSE(m_volume.exists("Disk/Other.prm"));
}

// A file that cannot be read is never opened, so nothing can write an empty text over it.
TEST_F(ParameterFileEditor, AnUnreadableFileIsReportedAndKept)
{
    m_volume.put("Disk/App/Veltorine.prm", "$$A$$ = 1");
    queue({press("OK")});
    QString name = QStringLiteral("Veltorine.prm");
    {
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
    std::optional<platform::StreamFaultScope> failing;
    failing.emplace(platform::StreamFault::Write);
    queue({[](platform::ModalRun &run) {
               fileEditorOf(run).Memo.setText("new text");
               run.press(QStringLiteral("OKBtn"));
           },
           press("OK"),
           [&failing](platform::ModalRun &run) {
               EXPECT_EQ(fileEditorOf(run).Memo.text(), "new text");
               failing.reset();
               run.press(QStringLiteral("OKBtn"));
           }});
    QString name = QStringLiteral("Veltorine.prm");
    EXPECT_TRUE(EditParameterFile(*doc, name));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_TRUE(seen[1].startsWith("Error Message: CANNOT CREATE FILE.")) << seen[1].toStdString();
    EXPECT_EQ(bytes(), QByteArray("new text"));
}

} // namespace
