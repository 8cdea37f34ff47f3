#include "document_fixture.h"
#include "foundation/path_helpers.h"
#include "tests/support/file_kinds.h"

#include <QFileInfo>
#include <functional>
#include <ostream>

namespace {

const QString kCannotCreate = QStringLiteral("CANNOT CREATE FILE.\r\rThis file may currently be openned by another "
                                             "application: \r\r");
const QString kPermissionDenied = QStringLiteral("Write Permission Denied\r\rYour user account does not have write "
                                                 "access to this location:\r\r");

// What a row makes on the volume before the open document Disk:Help.vtrn is saved there.
struct DocumentTarget
{
    const char *name;
    // Makes the row's files and gives the document's path text; none when this user cannot.
    std::function<QString(const TempVolume &)> make;
    const QString *message; // the stop box's text before the path; none: the save succeeds
    const char *written;    // for a saved row: the file that holds the document afterwards
};

void PrintTo(const DocumentTarget &t, std::ostream *os) { *os << t.name; }

const QString kHelp = QStringLiteral("Disk:Help.vtrn");

QString help(const TempVolume &disk) { return disk.posix("Disk/Help.vtrn"); }

bool oldFile(const TempVolume &disk, const QString &relative, mode_t mode = 0644)
{
    disk.put(relative, "old");
    return file_kinds::setMode(disk.posix(relative), mode);
}

// Help.vtrn as a link to Other/<name>, which `makeTarget` makes at its path.
std::function<QString(const TempVolume &)> linkTo(const QString &name, std::function<bool(const QString &)> makeTarget)
{
    return [=](const TempVolume &disk) -> QString {
        const bool made = disk.mkpath("Disk/Other") && makeTarget(disk.posix("Disk/Other/" + name)) &&
                          file_kinds::makeLink("Other/" + name, help(disk));
        return made ? kHelp : QString();
    };
}

// Help.vtrn itself made by `make`.
std::function<QString(const TempVolume &)> node(std::function<bool(const QString &)> make)
{
    return [=](const TempVolume &disk) { return make(help(disk)) ? kHelp : QString(); };
}

const DocumentTarget kTargets[] = {
    {"RegularFile", [](const TempVolume &disk) { return oldFile(disk, "Disk/Help.vtrn") ? kHelp : QString(); },
     nullptr, "Help.vtrn"},
    {"LinkToRegularFile",
     [](const TempVolume &disk) {
         const bool made =
             oldFile(disk, "Disk/Other/Real.vtrn") && file_kinds::makeLink("Other/Real.vtrn", help(disk));
         return made ? kHelp : QString();
     },
     nullptr, "Other/Real.vtrn"},
    {"LinkToFifo", linkTo("pipe", file_kinds::makeFifo), &kCannotCreate, ""},
    {"LinkToDevice", linkTo("null", file_kinds::makeDevice), &kCannotCreate, ""},
    {"Fifo", node(file_kinds::makeFifo), &kCannotCreate, ""},
    {"Socket", node(file_kinds::makeSocket), &kCannotCreate, ""},
    {"Device", node(file_kinds::makeDevice), &kCannotCreate, ""},
    {"PathWithANul",
     [](const TempVolume &disk) {
         disk.put("Disk/victim.txt", "old");
         return QStringLiteral("Disk:victim.txt") + QChar(u'\0') + QStringLiteral(".vtrn");
     },
     &kCannotCreate, ""},
    {"ReadOnlyFile", [](const TempVolume &disk) { return oldFile(disk, "Disk/Help.vtrn", 0444) ? kHelp : QString(); },
     &kPermissionDenied, ""},
    {"AnotherUsersFile",
     [](const TempVolume &disk) {
         const bool made = oldFile(disk, "Disk/Help.vtrn") && file_kinds::giveToAnotherUser(help(disk));
         return made ? kHelp : QString();
     },
     &kPermissionDenied, ""},
};

class DocumentWriteTargets : public DocumentTest, public ::testing::WithParamInterface<DocumentTarget>
{
};

// The open document, changed and saved with revision copies on, as the viewer saves it.
TEST_P(DocumentWriteTargets, OnlyARegularFileThisUserMayWriteIsReplaced)
{
    const DocumentTarget &t = GetParam();
    const QString path = t.make(m_volume);
    if (path.isEmpty())
        GTEST_SKIP() << "only a superuser can make this row";
    m_doc->fHelpFileName = path;
    m_doc->fSaveRevisions = true;
    m_doc->fTopicCount = 1;
    m_doc->fTopicTitle[1] = "Changed";
    const std::int32_t revision = m_doc->fRevision;
    const QStringList before = file_kinds::snapshot(m_volume.posix("Disk"));

    AnsweredBoxes boxes;
    const bool saved = m_doc->WriteHelpFile(m_host);

    if (!t.message) {
        EXPECT_TRUE(saved);
        EXPECT_EQ(boxes.texts, QStringList());
        EXPECT_FALSE(QFileInfo(m_volume.posix(QStringLiteral("Disk/") + t.written)).isSymLink());
        EXPECT_EQ(readDocument(path)->fTopicTitle[1], "Changed");
        // The revision is a copy of the file the link led to.
        const QStringList revisions = m_volume.entries("Disk/Revisions");
        ASSERT_EQ(revisions.size(), 1);
        EXPECT_EQ(fileOf("Disk/Revisions/" + revisions[0]), "old");
        return;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(boxes.titles, QStringList{"Error Message"});
    EXPECT_EQ(boxes.texts, QStringList{*t.message + ViewConst::UserPath(path)});
    // Nothing was replaced, made or copied: not even a revision folder.
    EXPECT_EQ(file_kinds::snapshot(m_volume.posix("Disk")), before);
    EXPECT_EQ(m_doc->fRevision, revision);
    EXPECT_EQ(m_doc->fTopicTitle[1], "Changed");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DocumentWriteTargets, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<DocumentTarget> &info) {
                             return std::string(info.param.name);
                         });

// The tools save through the same checks, without a box: only the result tells.
TEST_F(DocumentTest, TheToolsFormIsRefusedTheSameFiles)
{
    ASSERT_TRUE(file_kinds::makeFifo(m_volume.posix("Disk/Help.vtrn")));
    m_volume.put("Disk/ReadOnly.vtrn", "old");
    ASSERT_TRUE(file_kinds::setMode(m_volume.posix("Disk/ReadOnly.vtrn"), 0444));
    const QStringList before = file_kinds::snapshot(m_volume.posix("Disk"));
    AnsweredBoxes boxes;
    for (const QString &path : {kHelp, QStringLiteral("Disk:ReadOnly.vtrn")}) {
        m_doc->fHelpFileName = path;
        EXPECT_FALSE(m_doc->WriteHelpFile(m_host, HelpDocument::FileForm::Tool)) << path.toStdString();
    }
    EXPECT_EQ(boxes.texts, QStringList());
    EXPECT_EQ(file_kinds::snapshot(m_volume.posix("Disk")), before);
}

} // namespace
