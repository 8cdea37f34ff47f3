// A document whose file the user may not write stays open with its changes.
#include "form_fixture.h"
#include "tests/support/file_kinds.h"

#include <QFile>

namespace {

using WriteProtectedDocument = FormFixture;

QByteArray bytesOf(const QString &posixPath)
{
    QFile file(posixPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Switching to another document saves the changed one first; when its write-protected file
// may not be replaced, the switch stops there and nothing is lost.
TEST_F(WriteProtectedDocument, StaysOpenWithItsChangesWhenTheSwitchCannotSaveIt)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    copySample(QStringLiteral("A.vtrn"));
    copySample(QStringLiteral("B.vtrn"));
    VeltorineForm &form = open();
    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
    ASSERT_EQ(doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    ASSERT_TRUE(file_kinds::setMode(posix(QStringLiteral("A.vtrn")), 0444));
    const QByteArray before = bytesOf(posix(QStringLiteral("A.vtrn")));
    const std::int32_t topics = doc().fTopicCount;
    doc().fTopicCount = topics + 1;
    doc().fTopicTitle[topics + 1] = QStringLiteral("Added");
    doc().fModified = true;
    texts.clear();
    titles.clear();
    answers << QStringLiteral("OK");

    EXPECT_FALSE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("B")), QString()));

    EXPECT_EQ(titles, QStringList{QStringLiteral("Error Message")});
    EXPECT_EQ(texts, QStringList{QStringLiteral("Write Permission Denied\r\rYour user account does not have write "
                                                "access to this location:\r\r") +
                                 posix(QStringLiteral("A.vtrn"))});
    EXPECT_EQ(doc().fHelpFileName, pathText(QStringLiteral("A.vtrn")));
    EXPECT_TRUE(doc().fModified);
    EXPECT_EQ(doc().fTopicCount, topics + 1);
    EXPECT_EQ(doc().fTopicTitle[topics + 1], QStringLiteral("Added"));
    EXPECT_EQ(bytesOf(posix(QStringLiteral("A.vtrn"))), before);
}

} // namespace
