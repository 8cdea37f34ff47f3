/*
 * Drives Save As through the main window and checks the document's name, the window title and the
 * files on disk. A test queues its answers before the action that opens a box, and the fixture
 * records each box in titles and texts, so their sizes tell how many boxes were shown. The first
 * group starts from a readable sample. The second starts from a default document that failed to
 * read, whose bytes must stay as they are while typed changes go to another file.
 */
#include "form_fixture.h"
#include "topic_documents.h"
#include "tests/app/form_control.h"

#include "foundation/strings.h"

#include <QFileInfo>
#include <ostream>

namespace {

class SaveAs : public FormFixture
{
protected:
    // The window on a copy of the sample, on the General page, with Other.vtrn beside it.
    VeltorineForm &openSample()
    {
        // Both files are copied before open(), so the window finds its default document when it
        // starts.
        copySample(QStringLiteral("Veltorine.vtrn"));
        copySample(QStringLiteral("Other.vtrn"));
        VeltorineForm &form = open();
        form.SetPageControl(3);
        return form;
    }

    // QFileInfo gives 0 for a missing file, so a document that was not written fails a comparison
    // with one that was.
    qint64 sizeOf(const QString &name) const { return QFileInfo(posix(name)).size(); }
};

TEST_F(SaveAs, ChosenNameGetsTheDocumentExtensionAndNamesTheWindow)
{
    VeltorineForm &form = openSample();
    // The extension is replaced, not appended: Copy.txt becomes Copy.vtrn, which gives the title
    // "Copy Help" and the full path in the label.
    answers << QStringLiteral("path:") + posix(QStringLiteral("Copy.txt"));
    formControl<platform::PushButton>(form, "SaveAsBtn").push();
    ASSERT_EQ(titles.size(), 1); // the save dialog only: nothing to replace
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Copy.vtrn")));
    EXPECT_EQ(form.title(), QStringLiteral("Copy Help"));
    EXPECT_EQ(formControl<platform::StaticText>(form, "FileLabel").text(),
              QStringLiteral("File: ") + posix(QStringLiteral("Copy.vtrn")));
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("Copy.txt"))));
    // Sizes are compared instead of bytes, because reading counts the revision up and the copy can
    // differ in it.
    EXPECT_EQ(sizeOf(QStringLiteral("Copy.vtrn")), sizeOf(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(form.PageControl.value(), 3);
}

TEST_F(SaveAs, ExistingDocumentTheExtensionReachesIsReplacedOnlyOnYes)
{
    // The save dialog is answered with Other.txt, which does not exist, so it has nothing to ask
    // about. Changing the extension then reaches Other.vtrn, which does exist, and a second box
    // must ask before it is replaced.
    VeltorineForm &form = openSample();
    const std::int32_t topics = doc().fTopicCount;
    doc().fTopicTitle[1] = QStringLiteral("Changed before Save As");
    QFile other(posix(QStringLiteral("Other.vtrn")));
    // Short text takes the place of the copied sample, so the file's size alone shows whether No
    // left it untouched.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
    other.write("kept unless replaced");
    other.close();

    answers << QStringLiteral("path:") + posix(QStringLiteral("Other.txt")) << QStringLiteral("No");
    EXPECT_FALSE(form.SaveAsFile());
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[1], QStringLiteral("Confirmation"));
    EXPECT_EQ(texts[1], QStringLiteral("Replace existing file, Other.vtrn?"));
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
    // sizeof counts the closing null of the literal: 21 - 1 = 20 bytes.
    EXPECT_EQ(sizeOf(QStringLiteral("Other.vtrn")), qint64(sizeof("kept unless replaced") - 1));

    answers << QStringLiteral("path:") + posix(QStringLiteral("Other.txt")) << QStringLiteral("Yes");
    EXPECT_TRUE(form.SaveAsFile());
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Other.vtrn")));
    EXPECT_EQ(doc().fTopicCount, topics); // the document is not read again
    // A second HelpDocument reads the file from disk, so the title checked is the one written and
    // not the one still held in the window's model.
    auto reread = std::make_unique<HelpDocument>();
    reread->fHelpFileName = doc().fHelpFileName;
    reread->ReadHelpFile(form.documentHost());
    EXPECT_EQ(reread->fTopicTitle[1], QStringLiteral("Changed before Save As"));
}

TEST_F(SaveAs, NameTheDialogAskedAboutIsNotAskedAgain)
{
    VeltorineForm &form = openSample();
    // The chosen name already ends in .vtrn, so the final name is the one the dialog itself dealt
    // with and no second box follows.
    answers << QStringLiteral("path:") + posix(QStringLiteral("Other.vtrn"));
    EXPECT_TRUE(form.SaveAsFile());
    EXPECT_EQ(titles.size(), 1);
    EXPECT_EQ(form.title(), QStringLiteral("Other Help"));
}

TEST_F(SaveAs, CancelledDialogChangesNothing)
{
    VeltorineForm &form = openSample();
    const QString title = form.title();
    // An empty answer cancels the dialog.
    answers << QString();
    EXPECT_FALSE(form.SaveAsFile());
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(form.title(), title);
}

// --- After a failed read ----------------------------------------------------------------------

const QString kUseSaveAs = QStringLiteral("\r\rUse Save As to keep your changes in another file.");

// The window on a default document that failed to read, holding a topic typed since.
class AfterAFailedRead : public FormFixture
{
protected:
    VeltorineForm &openTyped()
    {
        copySample(QStringLiteral("Other.vtrn"));
        VeltorineForm &form = openUnreadable();
        // EXPECT is used because ASSERT macros return without a value and do not compile in a
        // method that returns a reference.
        EXPECT_TRUE(doc().readFailed());
        form.SetPageControl(3);
        // Boxes shown while the unreadable document opened are dropped, so later counts begin with
        // the test's own actions.
        titles.clear();
        texts.clear();
        typeTopic(QStringLiteral("Typed after the failed read"));
        return form;
    }

    void typeTopic(const QString &title) { typeOneTopic(doc(), title); }

    QString firstTitleIn(const QString &name) { return firstTitleOf(pathText(name)); }

    QByteArray bytesOf(const QString &name) const
    {
        QFile file(posix(name));
        // A missing file gives an empty array, which differs from "garbage", so losing the file
        // fails the check as well as overwriting it.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(AfterAFailedRead, SaveOnTheUnreadFileSaysToUseSaveAs)
{
    VeltorineForm &form = openTyped();
    formControl<platform::PushButton>(form, "SaveFileBtn").push();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], Strings::MyGetString(10029) + posix(QStringLiteral("Veltorine.vtrn")) + kUseSaveAs);
    EXPECT_EQ(bytesOf(QStringLiteral("Veltorine.vtrn")), QByteArray("garbage"));
}

// Save As onto the unread file is refused, also under the name it was moved to since.
TEST_F(AfterAFailedRead, SaveAsOntoTheUnreadFileIsRefused)
{
    // The second pass renames the file after the failed read. The chosen path then no longer
    // matches fHelpFileName, so comparing names alone would not be enough to refuse it.
    for (const QString &name : {QStringLiteral("Veltorine.vtrn"), QStringLiteral("Moved.vtrn")}) {
        SCOPED_TRACE(name.toStdString());
        VeltorineForm &form = openTyped();
        if (name != QLatin1String("Veltorine.vtrn")) {
            ASSERT_TRUE(QFile::rename(posix(QStringLiteral("Veltorine.vtrn")), posix(name)));
        }
        answers << QStringLiteral("path:") + posix(name);
        formControl<platform::PushButton>(form, "SaveAsBtn").push();
        ASSERT_EQ(texts.size(), 2); // the save dialog, then the refusal
        EXPECT_EQ(texts[1], Strings::MyGetString(10029) + posix(name) + kUseSaveAs);
        // The document keeps its old name even in the second pass, when no file is left under it.
        EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
        EXPECT_EQ(bytesOf(name), QByteArray("garbage"));
        QFile::remove(posix(name));
    }
}

// After Save As the document is the new file, and every road writes it there.
enum class RoadAfterSaveAs { Save, OpenAnother, Close };

class SaveAsAfterAFailedRead : public AfterAFailedRead, public ::testing::WithParamInterface<RoadAfterSaveAs>
{
};

// The first title reaches Kept.vtrn through Save As itself. The second is typed afterwards and
// exists only in the model, so finding it in Kept.vtrn at the end shows that the road taken wrote
// it.
TEST_P(SaveAsAfterAFailedRead, LaterWritesReachTheNewFile)
{
    VeltorineForm &form = openTyped();
    answers << QStringLiteral("path:") + posix(QStringLiteral("Kept.vtrn"));
    formControl<platform::PushButton>(form, "SaveAsBtn").push();
    ASSERT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Kept.vtrn")));
    ASSERT_EQ(firstTitleIn(QStringLiteral("Kept.vtrn")), QStringLiteral("Typed after the failed read"));
    typeTopic(QStringLiteral("Typed after Save As"));
    titles.clear();
    texts.clear();

    switch (GetParam()) {
    case RoadAfterSaveAs::Save:
        formControl<platform::PushButton>(form, "SaveFileBtn").push();
        break;
    case RoadAfterSaveAs::OpenAnother:
        // This answers the open dialog. The typed change has to be written to Kept.vtrn before the
        // document becomes Other.vtrn.
        answers << QStringLiteral("path:") + posix(QStringLiteral("Other.vtrn"));
        form.OpenFileBtnClick();
        EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Other.vtrn")));
        break;
    case RoadAfterSaveAs::Close:
        form.FormClose();
        // The program must end exactly once, with code 0.
        EXPECT_EQ(exitCodes, std::vector<int>{0});
        break;
    }

    EXPECT_EQ(firstTitleIn(QStringLiteral("Kept.vtrn")), QStringLiteral("Typed after Save As"));
    // No box on any road may still treat the document as unreadable; on failure all the texts are
    // printed.
    EXPECT_TRUE(texts.filter(QStringLiteral("CANNOT")).isEmpty()) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.filter(QStringLiteral("UNREADABLE")).isEmpty()) << texts.join(u'|').toStdString();
    EXPECT_EQ(bytesOf(QStringLiteral("Veltorine.vtrn")), QByteArray("garbage"));
}

// Gives each case a readable suffix, such as LaterWritesReachTheNewFile/Close.
std::string roadName(const ::testing::TestParamInfo<RoadAfterSaveAs> &info)
{
    switch (info.param) {
    case RoadAfterSaveAs::Save:
        return "Save";
    case RoadAfterSaveAs::OpenAnother:
        return "OpenAnother";
    case RoadAfterSaveAs::Close:
        return "Close";
    }
    // GoogleTest rejects an empty name, so a new road needs its own case above.
    return {};
}

INSTANTIATE_TEST_SUITE_P(Roads, SaveAsAfterAFailedRead,
                         ::testing::Values(RoadAfterSaveAs::Save, RoadAfterSaveAs::OpenAnother, RoadAfterSaveAs::Close),
                         roadName);

} // namespace
