/*
 * Checks how items are found, named and refused below a temporary root whose folders act as
 * volumes. Tests start from a volume and walk down by child(), comparing two spellings of a
 * location: the colon-separated path text and the POSIX path. Each test gets its own fixture, so
 * files added by one do not reach another.
 */
#include "platform/folder_item.h"
#include "tests/support/temp_volume.h"

#include <gtest/gtest.h>

namespace {

// A volume root of our own: volumes "Alpha" and "Work", a file directly under the root.
class FolderItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.mkpath("Work/Docs/Sub"));
        touch("Work/Docs/Help.vtrn");
        touch("Work/Docs/a:b.txt");
        touch("NotAVolume");
    }

    void touch(const QString &relative) { m_root.put(relative, {}); }

    // Gives a null item when no volume has the name.
    platform::FolderItem volume(const QString &name)
    {
        for (const auto &v : platform::FolderItem::volumes())
            if (v.name() == name)
                return v;
        return {};
    }

    TempVolume m_root{QStringList{"Alpha", "Work"}};
};

TEST_F(FolderItemTest, VolumesAreTheFoldersUnderTheRoot)
{
    const auto vols = platform::FolderItem::volumes();
    // The root also holds the file NotAVolume; a count of two shows that it is left out.
    ASSERT_EQ(vols.size(), 2);
    EXPECT_EQ(vols[0].name(), "Alpha");
    EXPECT_EQ(vols[1].name(), "Work");
    EXPECT_TRUE(vols[1].isVolume());
    EXPECT_TRUE(vols[1].parent().isNull());
    EXPECT_EQ(vols[1].pathText(), "Work:");
}

TEST_F(FolderItemTest, ChildParentAndPathText)
{
    const auto docs = volume("Work").child("Docs");
    ASSERT_TRUE(docs.isFolder());
    // A folder's path text ends in a colon and a file's does not, as the next item shows.
    EXPECT_EQ(docs.pathText(), "Work:Docs:");

    const auto help = docs.child("Help.vtrn");
    EXPECT_TRUE(help.exists());
    EXPECT_FALSE(help.isFolder());
    EXPECT_EQ(help.pathText(), "Work:Docs:Help.vtrn");
    EXPECT_EQ(help.parent(), docs);
    EXPECT_EQ(help.posixPath(), m_root.posix("Work/Docs/Help.vtrn"));

    // An item that does not exist yet: files are created through such items.
    const auto fresh = docs.child("New.vtrn");
    // Not null, though nothing is on disk: null means no such item can be, while exists() tells
    // whether it is there now.
    EXPECT_FALSE(fresh.isNull());
    EXPECT_FALSE(fresh.exists());
    EXPECT_EQ(fresh.pathText(), "Work:Docs:New.vtrn");
}

TEST_F(FolderItemTest, ColonInPosixNamesShowsAsSlash)
{
    const auto docs = volume("Work").child("Docs");
    // The colon separates path text, so a name on disk that contains one is shown with a slash,
    // which no POSIX name can hold. Here a/b.txt finds a:b.txt, and posixPath() turns it back.
    const auto item = docs.child("a/b.txt");
    EXPECT_TRUE(item.exists());
    EXPECT_EQ(item.name(), "a/b.txt");
    EXPECT_EQ(item.pathText(), "Work:Docs:a/b.txt");
    EXPECT_EQ(item.posixPath(), m_root.posix("Work/Docs/a:b.txt"));
    EXPECT_EQ(platform::FolderItem::fromPosixPath(item.posixPath()).name(), "a/b.txt");
}

TEST_F(FolderItemTest, LetterCaseMatchesWhenNoNameMatchesExactly)
{
    const auto docs = volume("Work").child("docs");
    EXPECT_TRUE(docs.isFolder());
    EXPECT_EQ(docs.name(), "Docs");
    EXPECT_EQ(docs.child("HELP.VTRN").name(), "Help.vtrn");

    // Two entries that differ only in case: neither is guessed.
    touch("Work/Docs/help.VTRN");
    const auto ambiguous = docs.child("HELP.vtrn");
    EXPECT_FALSE(ambiguous.exists());
    // The item keeps the spelling that was asked for, as an item not yet created does.
    EXPECT_EQ(ambiguous.name(), "HELP.vtrn");
}

TEST_F(FolderItemTest, NoItemBelowAFileOrAMissingFolder)
{
    const auto help = volume("Work").child("Docs").child("Help.vtrn");
    EXPECT_TRUE(help.child("x").isNull());
    // The item for Missing can be had, but nothing can be placed below it until it is a folder.
    EXPECT_TRUE(volume("Work").child("Missing").child("x").isNull());
    EXPECT_TRUE(volume("Work").child("..").isNull());
    EXPECT_TRUE(volume("Work").child("").isNull());
    EXPECT_TRUE(platform::FolderItem::fromPosixPath("relative/path").isNull());
    EXPECT_TRUE(platform::FolderItem::fromPosixPath("/elsewhere/entirely").isNull());
}

} // namespace
