#include "form_fixture.h"

#include "foundation/message_modal.h"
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
        change();
        return form;
    }

    // The window on the sample, changed, whose file has turned into a folder since it was read:
    // no write can replace it.
    VeltorineForm &openChangedUnwritable()
    {
        copySample(QStringLiteral("Veltorine.vtrn"));
        VeltorineForm &form = open();
        EXPECT_TRUE(QFile::remove(posix(QStringLiteral("Veltorine.vtrn"))));
        EXPECT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("Veltorine.vtrn")));
        change();
        return form;
    }

    // A change the file would keep.
    void change()
    {
        doc().fShowHints = !doc().fShowHints;
        doc().fModified = true;
    }
};

// The visible buttons of a CANNOT SAVE box, "*" after the default one and "^" after the
// cancel one; Quit answers it. Any other box is answered OK.
platform::Responder notingButtons(QStringList &buttons)
{
    return [&buttons](platform::ModalRun &run) {
        auto *box = dynamic_cast<MessageModal *>(&run.window());
        if (!box || !box->MessageText.text().startsWith(kCannotSave)) {
            run.press(QStringLiteral("OK"));
            return;
        }
        QStringList shown;
        for (platform::PushButton *b : {&box->Btn1, &box->Btn2, &box->Btn3}) {
            if (b->isVisible())
                shown << b->caption() + (b->isDefault() ? "*" : "") + (b->isCancel() ? "^" : "");
        }
        buttons << shown.join(u' ');
        run.press(QStringLiteral("Quit"));
    };
}

TEST_F(FormClosing, CleanCloseWritesTheChangedDocumentAndThePreferences)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    QFile::remove(posix(QStringLiteral("Veltorine.vtrn")));
    QFile::remove(GeneralLib::MyGetFolderItem(GeneralConst::gOptionName).posixPath());
    change();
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
    EXPECT_EQ(texts[0], kCannotSave + posix(QStringLiteral("Veltorine.vtrn")) +
                            QStringLiteral(" could not be written. Your changes are lost if you quit now."));
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    QFile file(posix(QStringLiteral("Veltorine.vtrn")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("garbage"));
}

TEST_F(FormClosing, RetryAsksAgainWhileTheFileStillCannotBeWritten)
{
    VeltorineForm &form = openChangedUnwritable();
    // Each failed write reports itself before the box asks.
    answers << QStringLiteral("OK") << QStringLiteral("Retry") << QStringLiteral("OK") << QStringLiteral("Quit");
    form.FormClose();
    EXPECT_EQ(texts.filter(kCannotSave).size(), 2) << texts.join(u'|').toStdString();
    EXPECT_EQ(exitCodes, std::vector<int>{0});
}

// A file that could not be read is never written, so its box offers no Retry, and Return
// presses nothing there; any other file's box has Retry for Return.
TEST_F(FormClosing, RetryIsOfferedOnlyForAFileThatWasRead)
{
    for (const bool unread : {true, false}) {
        SCOPED_TRACE(unread ? "unread file" : "unwritable file");
        VeltorineForm &form = unread ? openChangedUnreadable() : openChangedUnwritable();
        QStringList buttons;
        platform::ResponderScope scope(notingButtons(buttons));
        form.FormClose();
        EXPECT_EQ(buttons, QStringList(unread ? QStringLiteral("Save As... Quit^")
                                              : QStringLiteral("Retry* Save As... Quit^")));
        m_form.reset();
        QDir(posix(QStringLiteral("Veltorine.vtrn"))).removeRecursively();
        QFile::remove(posix(QStringLiteral("Veltorine.vtrn")));
    }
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
