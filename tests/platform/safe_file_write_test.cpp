#include "platform/binary_stream.h"
#include "platform/safe_file_write.h"
#include "tests/support/file_kinds.h"
#include "tests/support/temp_volume.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class SafeFileWrite : public ::testing::Test
{
protected:
    QByteArray content() const { return m_disk.contentOf("Disk/doc.txt"); }
    QStringList entries() const { return m_disk.entries("Disk"); }

    TempVolume m_disk;
    platform::FolderItem m_item = platform::FolderItem::volumes().value(0).child("doc.txt");
};

TEST_F(SafeFileWrite, ReplacesTheWholeContentAndKeepsTheModeBits)
{
    ASSERT_EQ(platform::writeFileReplacing(m_item, "old content"), platform::SafeWriteResult::Written);
    ASSERT_EQ(::chmod(QFile::encodeName(m_item.posixPath()).constData(), 0640), 0);
    EXPECT_EQ(platform::writeFileReplacing(m_item, "new"), platform::SafeWriteResult::Written);
    EXPECT_EQ(content(), "new");
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(m_item.posixPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList{"doc.txt"});
}

TEST_F(SafeFileWrite, AFailedWriteLeavesTheOldFileAndNoLeftovers)
{
    ASSERT_EQ(platform::writeFileReplacing(m_item, "old content"), platform::SafeWriteResult::Written);
    {
        platform::StreamFaultScope fault(platform::StreamFault::Write);
        EXPECT_EQ(platform::writeFileReplacing(m_item, "new"), platform::SafeWriteResult::NotWritten);
    }
    {
        platform::StreamFaultScope fault(platform::StreamFault::Open);
        EXPECT_EQ(platform::writeFileReplacing(m_item, "new"), platform::SafeWriteResult::NotCreated);
    }
    EXPECT_EQ(content(), "old content");
    EXPECT_EQ(entries(), QStringList{"doc.txt"});
    // A path through a regular file has no folder to write in.
    EXPECT_EQ(platform::writeFileReplacing(platform::FolderItem::fromPosixPath(m_item.posixPath() + "/x"), "x"),
              platform::SafeWriteResult::NotCreated);
}

TEST_F(SafeFileWrite, ASaveKilledMidwayLeavesNothingBehind)
{
    ASSERT_EQ(platform::writeFileReplacing(m_item, "old content"), platform::SafeWriteResult::Written);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The file size limit kills the saving process in the middle of its write, as a crash
    // or a power cut would.
    const auto saveBeyondTheSizeLimit = [this] {
        struct rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        platform::writeFileReplacing(m_item, QByteArray(1024 * 1024, 'x'));
        std::_Exit(0);
    };
    EXPECT_EXIT(saveBeyondTheSizeLimit(), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(content(), "old content");
    // Where the file system makes unnamed files, nothing is left at all; elsewhere the next
    // save of the file clears what the killed one left.
    if (platform::BinaryStream::createUnnamed(m_item.parent())) {
        EXPECT_EQ(entries(), QStringList{"doc.txt"});
    }
    ASSERT_EQ(platform::writeFileReplacing(m_item, "next"), platform::SafeWriteResult::Written);
    EXPECT_EQ(entries(), QStringList{"doc.txt"});
}

TEST_F(SafeFileWrite, TheNextSaveRemovesTheTemporariesOfDeadSavesOnly)
{
    // A process that has ended, and one that runs (this one).
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const QString deadPid = QString::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    const QString live = ".doc.txt.vel-" + QString::number(QCoreApplication::applicationPid()) + "-live";
    const QString dead = ".doc.txt.vel-" + deadPid + "-dead";
    const QString otherDocument = ".other.txt.vel-" + deadPid + "-dead";
    for (const QString &name : {live, dead, otherDocument})
        m_disk.put("Disk/" + name, "partial");
    ASSERT_EQ(platform::writeFileReplacing(m_item, "new"), platform::SafeWriteResult::Written);
    EXPECT_EQ(entries(), (QStringList{live, otherDocument, "doc.txt"}));
}

// ---- What a save may replace ----

using platform::SafeWriteResult;

// What a row makes in the volume, and what a save addressed to its path must do.
struct SaveTarget
{
    const char *name;
    // Makes the row's files and gives the path the save names; none when this user cannot.
    std::function<QString(const TempVolume &)> make;
    SafeWriteResult expected;
    const char *replaced; // for a written row: the file that holds the new bytes
};

void PrintTo(const SaveTarget &t, std::ostream *os) { *os << t.name; }

QString document(const TempVolume &disk) { return disk.posix("Disk/doc.txt"); }

// The document as a regular file with the mode and, when given, another user's ownership.
std::function<QString(const TempVolume &)> regularFile(mode_t mode, bool anotherUser = false, bool ourGroup = false)
{
    return [=](const TempVolume &disk) -> QString {
        disk.put("Disk/doc.txt", "old");
        if (!file_kinds::setMode(document(disk), mode))
            return {};
        if (anotherUser && !file_kinds::giveToAnotherUser(document(disk), ourGroup))
            return {};
        return document(disk);
    };
}

// The document as a link to "Other/<name>", which `makeTarget` makes (false: it cannot).
std::function<QString(const TempVolume &)> linkTo(const QString &name, std::function<bool(const QString &)> makeTarget)
{
    return [=](const TempVolume &disk) -> QString {
        if (!disk.mkpath("Disk/Other") || !makeTarget(disk.posix("Disk/Other/" + name)))
            return {};
        return file_kinds::makeLink("Other/" + name, document(disk)) ? document(disk) : QString();
    };
}

bool oldRegularFile(const QString &path, mode_t mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("old") != 3)
        return false;
    file.close();
    return file_kinds::setMode(path, mode);
}

// A device of the test's own where one can be made; for an ordinary user, the system's null
// device, whose folder such a user cannot write in, so that even a faulty save leaves it be.
bool deviceOrTheNullDevice(const QString &path)
{
    if (file_kinds::makeDevice(path))
        return true;
    return !file_kinds::isSuperuser() && file_kinds::makeLink("/dev/null", path);
}

const SaveTarget kSaveTargets[] = {
    {"RegularFile", regularFile(0644), SafeWriteResult::Written, "doc.txt"},
    {"MissingFile", [](const TempVolume &disk) { return document(disk); }, SafeWriteResult::Written, "doc.txt"},
    {"LinkToRegularFile", linkTo("target.txt", [](const QString &p) { return oldRegularFile(p, 0644); }),
     SafeWriteResult::Written, "Other/target.txt"},
    {"ChainOfLinksToRegularFile",
     [](const TempVolume &disk) -> QString {
         disk.put("Disk/Other/target.txt", "old");
         const bool linked = file_kinds::makeLink("target.txt", disk.posix("Disk/Other/link.txt")) &&
                             file_kinds::makeLink("Other/link.txt", document(disk));
         return linked ? document(disk) : QString();
     },
     SafeWriteResult::Written, "Other/target.txt"},
    {"LinkToFifo", linkTo("pipe", file_kinds::makeFifo), SafeWriteResult::Refused, ""},
    {"LinkToSocket", linkTo("socket", file_kinds::makeSocket), SafeWriteResult::Refused, ""},
    {"LinkToDevice", linkTo("null", deviceOrTheNullDevice), SafeWriteResult::Refused, ""},
    {"LinkToItself",
     [](const TempVolume &disk) { return file_kinds::makeLink("doc.txt", document(disk)) ? document(disk) : QString(); },
     SafeWriteResult::Refused, ""},
    {"Fifo", [](const TempVolume &disk) { return file_kinds::makeFifo(document(disk)) ? document(disk) : QString(); },
     SafeWriteResult::Refused, ""},
    {"Socket",
     [](const TempVolume &disk) { return file_kinds::makeSocket(document(disk)) ? document(disk) : QString(); },
     SafeWriteResult::Refused, ""},
    {"Device",
     [](const TempVolume &disk) { return file_kinds::makeDevice(document(disk)) ? document(disk) : QString(); },
     SafeWriteResult::Refused, ""},
    {"PathWithANul",
     [](const TempVolume &disk) {
         disk.put("Disk/victim.txt", "old");
         return disk.posix("Disk/victim.txt") + QChar(u'\0') + ".vtrn";
     },
     SafeWriteResult::Refused, ""},
    {"ReadOnlyFile", regularFile(0444), SafeWriteResult::NotPermitted, ""},
    // The owner's bits count for the owner, whatever the group's say.
    {"WritableByTheGroupOnly", regularFile(0464), SafeWriteResult::NotPermitted, ""},
    {"LinkToReadOnlyFile", linkTo("target.txt", [](const QString &p) { return oldRegularFile(p, 0444); }),
     SafeWriteResult::NotPermitted, ""},
    {"AnotherUsersFile", regularFile(0644, true), SafeWriteResult::NotPermitted, ""},
    {"AnotherUsersFileWritableByOurGroup", regularFile(0664, true, true), SafeWriteResult::Written, "doc.txt"},
    {"AnotherUsersFileWritableByAll", regularFile(0666, true), SafeWriteResult::Written, "doc.txt"},
    {"Folder", [](const TempVolume &disk) { return disk.mkpath("Disk/doc.txt") ? document(disk) : QString(); },
     SafeWriteResult::NotCreated, ""},
};

class SaveTargets : public ::testing::TestWithParam<SaveTarget>
{
protected:
    TempVolume m_disk;
};

// Lines of the record without those of one file.
QStringList without(QStringList lines, const QString &name)
{
    lines.removeIf([&](const QString &line) { return line.startsWith(name + u' '); });
    return lines;
}

TEST_P(SaveTargets, OnlyARegularFileThisUserMayWriteIsReplaced)
{
    const SaveTarget &t = GetParam();
    const QString path = t.make(m_disk);
    if (path.isEmpty())
        GTEST_SKIP() << "only a superuser can make this row";
    const platform::FolderItem item = platform::FolderItem::fromPosixPath(path);
    ASSERT_FALSE(item.isNull());
    const QStringList before = file_kinds::snapshot(m_disk.posix("Disk"));

    const bool written = t.expected == SafeWriteResult::Written;
    EXPECT_EQ(platform::refusedWrite(item), written ? std::nullopt : std::optional(t.expected));
    if (written || t.expected == SafeWriteResult::NotPermitted) {
        EXPECT_EQ(platform::canWriteItem(item), written);
    }
    EXPECT_EQ(platform::writeFileReplacing(item, "new"), t.expected);

    const QStringList after = file_kinds::snapshot(m_disk.posix("Disk"));
    if (written) {
        EXPECT_EQ(m_disk.contentOf(QStringLiteral("Disk/") + t.replaced), "new");
        EXPECT_FALSE(QFileInfo(m_disk.posix(QStringLiteral("Disk/") + t.replaced)).isSymLink());
        // Every link stays as it was, and no temporary is left.
        EXPECT_EQ(without(after, t.replaced), without(before, t.replaced));
    } else {
        EXPECT_EQ(after, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveTargets, ::testing::ValuesIn(kSaveTargets),
                         [](const ::testing::TestParamInfo<SaveTarget> &info) { return std::string(info.param.name); });

// ---- The temporaries of killed saves, by the document's exact name ----

struct Leftovers
{
    const char *name;
    QString saved;        // the document saved, in the folder Disk
    QStringList removed;  // documents whose dead saves' temporaries the save removes
    QStringList kept;     // documents whose dead saves' temporaries stay
};

void PrintTo(const Leftovers &l, std::ostream *os) { *os << l.name; }

class LiteralNames : public ::testing::TestWithParam<Leftovers>
{
protected:
    TempVolume m_disk;
};

TEST_P(LiteralNames, ASaveRemovesTheTemporariesOfItsOwnNameOnly)
{
    const Leftovers &l = GetParam();
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const QString deadPid = QString::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    const auto temporaryOf = [&](const QString &document) { return "." + document + ".vel-" + deadPid + "-dead"; };
    QStringList expected{l.saved};
    for (const QString &document : l.removed + l.kept)
        m_disk.put("Disk/" + temporaryOf(document), "partial");
    for (const QString &document : l.kept)
        expected << temporaryOf(document);
    expected.sort();

    const platform::FolderItem item = platform::FolderItem::fromPosixPath(m_disk.posix("Disk/" + l.saved));
    ASSERT_EQ(platform::writeFileReplacing(item, "new"), SafeWriteResult::Written);
    EXPECT_EQ(m_disk.entries("Disk"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Wildcards, LiteralNames,
    ::testing::Values(Leftovers{"QuestionMark", "?ther.vtrn", {"?ther.vtrn"}, {"Other.vtrn", "Xther.vtrn"}},
                      Leftovers{"Star", "*.vtrn", {"*.vtrn"}, {"Other.vtrn"}},
                      Leftovers{"OpenBracket", "[x.vtrn", {"[x.vtrn"}, {"x.vtrn"}},
                      Leftovers{"BracketClass", "[ox]ther.vtrn", {"[ox]ther.vtrn"}, {"other.vtrn", "xther.vtrn"}}),
    [](const ::testing::TestParamInfo<Leftovers> &info) { return std::string(info.param.name); });

} // namespace
