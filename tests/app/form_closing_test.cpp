#include "form_fixture.h"

#include "foundation/option_name.h"

#include <QFileInfo>

namespace {

const QString kCannotSave = QStringLiteral("CANNOT SAVE.  ");

class FormClosing : public FormFixture
{
protected:
    // The window on a document that failed to read, changed since.
    VeltorineForm &openChangedUnreadable()
    {
        VeltorineForm &form = openUnreadable();
        doc().fModified = true;
        return form;
    }
};

TEST_F(FormClosing, CleanCloseWritesTheChangedDocumentAndThePreferences)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    QFile::remove(posix(QStringLiteral("Veltorine.vtrn")));
    QFile::remove(GeneralLib::MyGetFolderItem(GeneralConst::gOptionName).posixPath());
    doc().fModified = true;
    form.FormClose();
    EXPECT_TRUE(QFileInfo::exists(posix(QStringLiteral("Veltorine.vtrn"))));
    EXPECT_TRUE(ViewConst::FileExists(GeneralConst::gOptionName));
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_TRUE(titles.isEmpty());
}

TEST_F(FormClosing, UnchangedDocumentIsNotWritten)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    QFile::remove(posix(QStringLiteral("Veltorine.vtrn")));
    form.FormClose();
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("Veltorine.vtrn"))));
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

TEST_F(FormClosing, CannotSaveBoxQuitLeavesTheFileAlone)
{
    VeltorineForm &form = openChangedUnreadable();
    answers << QStringLiteral("Quit");
    form.FormClose();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0], QStringLiteral("Error Message"));
    EXPECT_EQ(texts[0], kCannotSave + doc().fHelpFileName +
                            QStringLiteral(" could not be written. Your changes are lost if you quit now."));
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    QFile file(posix(QStringLiteral("Veltorine.vtrn")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("garbage"));
}

TEST_F(FormClosing, RetryAsksAgainWhileTheFileStillCannotBeWritten)
{
    VeltorineForm &form = openChangedUnreadable();
    answers << QStringLiteral("Retry") << QStringLiteral("Quit");
    form.FormClose();
    EXPECT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.count(QStringLiteral("Error Message")), 2);
}

TEST_F(FormClosing, SaveAsKeepsTheChangesElsewhere)
{
    VeltorineForm &form = openChangedUnreadable();
    answers << QStringLiteral("Save As...") << QStringLiteral("path:") + posix(QStringLiteral("Kept.vtrn"));
    form.FormClose();
    EXPECT_TRUE(QFileInfo::exists(posix(QStringLiteral("Kept.vtrn"))));
    EXPECT_EQ(titles.count(QStringLiteral("Error Message")), 1);
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

} // namespace
