/*
 * Builds a temporary folder with a file, a pipe and links, and checks how paths to them are
 * classified. Links are followed, so a link takes the kind of its target. A second test covers
 * paths that cannot be passed to the file system unchanged.
 */
#include "platform/file_kind.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FileKind;

TEST(FileKind, TellsWhatAPathNamesThroughLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    // An empty name gives the folder's own path with a trailing slash, which is the Folder case
    // below.
    const auto at = [&](const char *name) { return root + QLatin1Char('/') + QLatin1String(name); };
    QFile file(at("doc.vtrn"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Opening a pipe for reading normally waits for a writer, so a check that opened it that way
    // would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(at("doc.vtrn"), at("to-doc")));
    ASSERT_TRUE(QFile::link(at("pipe"), at("to-pipe")));
    // The target is not created, so following this link finds nothing and the kind is Missing, as
    // for an absent name.
    ASSERT_TRUE(QFile::link(at("nowhere"), at("dangling")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), at("to-device")));

    const struct
    {
        const char *name;
        FileKind kind;
    } cases[] = {
        {"doc.vtrn", FileKind::Regular}, {"to-doc", FileKind::Regular},      {"pipe", FileKind::Special},
        {"to-pipe", FileKind::Special},  {"to-device", FileKind::Special},   {"dangling", FileKind::Missing},
        {"missing", FileKind::Missing},  {"", FileKind::Folder},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::fileKind(at(c.name)), c.kind) << c.name;
    EXPECT_EQ(platform::fileKind(QString()), FileKind::Missing);
}

TEST(FileKind, APathWithANulOrAnUnencodableCharacterCannotBeStored)
{
    EXPECT_TRUE(platform::isStorablePath(QStringLiteral("/home/ann/Grüße.vtrn")));
    // A QString keeps the NUL as an ordinary character, but a C call stops there: it would act on
    // /tmp/victim.txt although the whole text ends in .vtrn.
    EXPECT_FALSE(platform::isStorablePath(QStringLiteral("/tmp/victim.txt") + QChar(u'\0') + QStringLiteral(".vtrn")));
    // 0xD800 is half of a surrogate pair and has no UTF-8 form on its own.
    EXPECT_FALSE(platform::isStorablePath(QStringLiteral("/tmp/a") + QChar(0xD800) + QStringLiteral(".vtrn")));
    // Judged before a call could cut the path: the file before the NUL is not looked at.
    EXPECT_EQ(platform::fileKind(QStringLiteral("/tmp") + QChar(u'\0') + QStringLiteral("x")), FileKind::Missing);
}

} // namespace
