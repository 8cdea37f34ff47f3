#include "form_fixture.h"

#include <QFileInfo>

namespace {

class SaveAs : public FormFixture
{
protected:
    // The window on a copy of the sample, on the General page, with Other.vtrn beside it.
    VeltorineForm &openSample()
    {
        copySample(QStringLiteral("Veltorine.vtrn"));
        copySample(QStringLiteral("Other.vtrn"));
        VeltorineForm &form = open();
        form.SetPageControl(3);
        return form;
    }

    qint64 sizeOf(const QString &name) const { return QFileInfo(posix(name)).size(); }
};

TEST_F(SaveAs, ChosenNameGetsTheDocumentExtensionAndNamesTheWindow)
{
    VeltorineForm &form = openSample();
    answers << QStringLiteral("path:") + posix(QStringLiteral("Copy.txt"));
    form.SaveAsBtn.push();
    ASSERT_EQ(titles.size(), 1); // the save dialog only: nothing to replace
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Copy.vtrn")));
    EXPECT_EQ(form.title(), QStringLiteral("Copy Help"));
    EXPECT_EQ(form.FileLabel.text(), QStringLiteral("File: ") + pathText(QStringLiteral("Copy.vtrn")));
    EXPECT_FALSE(QFileInfo::exists(posix(QStringLiteral("Copy.txt"))));
    EXPECT_EQ(sizeOf(QStringLiteral("Copy.vtrn")), sizeOf(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(form.PageControl.value(), 3);
}

TEST_F(SaveAs, ExistingDocumentTheExtensionReachesIsReplacedOnlyOnYes)
{
    VeltorineForm &form = openSample();
    const std::int32_t topics = doc().fTopicCount;
    doc().fTopicTitle[1] = QStringLiteral("Changed before Save As");
    QFile other(posix(QStringLiteral("Other.vtrn")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
    other.write("kept unless replaced");
    other.close();

    answers << QStringLiteral("path:") + posix(QStringLiteral("Other.txt")) << QStringLiteral("No");
    EXPECT_FALSE(form.SaveAsFile());
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[1], QStringLiteral("Confirmation"));
    EXPECT_EQ(texts[1], QStringLiteral("Replace existing file, Other.vtrn?"));
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(sizeOf(QStringLiteral("Other.vtrn")), qint64(sizeof("kept unless replaced") - 1));

    answers << QStringLiteral("path:") + posix(QStringLiteral("Other.txt")) << QStringLiteral("Yes");
    EXPECT_TRUE(form.SaveAsFile());
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Other.vtrn")));
    EXPECT_EQ(doc().fTopicCount, topics); // the document is not read again
    auto reread = std::make_unique<HelpDocument>();
    reread->fHelpFileName = doc().fHelpFileName;
    reread->ReadHelpFile(form);
    EXPECT_EQ(reread->fTopicTitle[1], QStringLiteral("Changed before Save As"));
}

TEST_F(SaveAs, NameTheDialogAskedAboutIsNotAskedAgain)
{
    VeltorineForm &form = openSample();
    answers << QStringLiteral("path:") + posix(QStringLiteral("Other.vtrn"));
    EXPECT_TRUE(form.SaveAsFile());
    EXPECT_EQ(titles.size(), 1);
    EXPECT_EQ(form.title(), QStringLiteral("Other Help"));
}

TEST_F(SaveAs, CancelledDialogChangesNothing)
{
    VeltorineForm &form = openSample();
    const QString title = form.title();
    answers << QString();
    EXPECT_FALSE(form.SaveAsFile());
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(form.title(), title);
}

} // namespace
