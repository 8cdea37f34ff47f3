// The tester's path helpers.
#include "probelark_fixture.h"

#include <ostream>

namespace {

struct SplitCase
{
    const char *name;
    const char *path;
    const char *folder;
    const char *file;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter through it, so a
// failure shows the case's name instead of the bytes of the struct.
void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }

class PathSplit : public ::testing::TestWithParam<SplitCase>
{
};

// The folder part keeps its closing colon, so the two parts joined give the path back:
// "Disk:Apps:VeltorineRT.app" splits into "Disk:Apps:" and "VeltorineRT.app". Without a colon the
// folder is empty; with a colon at the end the file name is.
TEST_P(PathSplit, FolderAndFileName)
{
    const QString path = QString::fromLatin1(GetParam().path);
    EXPECT_EQ(Probelark::ExtractFilePath(path), QString::fromLatin1(GetParam().folder));
    EXPECT_EQ(Probelark::ExtractFileName(path), QString::fromLatin1(GetParam().file));
}

// The last argument turns each case's name into the end of the test's name, so names must be
// unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, PathSplit,
                         ::testing::Values(SplitCase{"Full", "Disk:Apps:VeltorineRT.app", "Disk:Apps:", "VeltorineRT.app"},
                                           SplitCase{"BareName", "VeltorineRT.app", "", "VeltorineRT.app"},
                                           SplitCase{"Folder", "Disk:Apps:", "Disk:Apps:", ""},
                                           SplitCase{"Empty", "", "", ""},
                                           SplitCase{"VolumeOnly", "Disk:", "Disk:", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ProbelarkPaths, SeparatorIsTheColon) { EXPECT_EQ(Probelark::GetPathSeparator(), ":"); }

struct ItemCase
{
    const char *name;
    const char *path;
    const char *item; // relative to the volume root; "-" for no item
    // Kept apart from item, since a path can resolve to an item that is not on disk yet.
    bool exists;
};

void PrintTo(const ItemCase &c, std::ostream *os) { *os << c.name; }

// Two volumes, the tester in Disk:Tester:, a file Disk:Apps:x.
class FolderItems : public ProbelarkTest, public ::testing::WithParamInterface<ItemCase>
{
protected:
    void SetUp() override
    {
        // Has to come first: it makes Disk/Tester and sets it as the application folder, against
        // which plain names are resolved.
        ProbelarkTest::SetUp();
        m_volume.put(QStringLiteral("Disk/Apps/x"), "x");
        m_volume.put(QStringLiteral("Disk/Tester/Veltorine.vtrn"), "x");
        // A folder right under the root counts as a volume. "Other" has no colon, yet must resolve
        // to this volume and not to a name beside the tester.
        ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Other")));
    }
};

TEST_P(FolderItems, ResolveFieldByField)
{
    const platform::FolderItem item = Probelark::MyGetFolderItem(QString::fromLatin1(GetParam().path));
    const QString expected = QString::fromLatin1(GetParam().item);
    // Only the last name of a path may be missing: "Disk:Apps:y" still gives the item Disk/Apps/y,
    // while "Disk:Missing:x" gives a null one.
    if (expected == u'-')
        EXPECT_TRUE(item.isNull()) << item.posixPath().toStdString();
    else
        EXPECT_EQ(item.posixPath(), m_volume.posix(expected));
    EXPECT_EQ(Probelark::FileExists(QString::fromLatin1(GetParam().path)), GetParam().exists);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderItems,
    ::testing::Values(ItemCase{"PlainNameBesideTheTester", "Veltorine.vtrn", "Disk/Tester/Veltorine.vtrn", true},
                      ItemCase{"PlainNameNotThere", "VeltorineControlFile", "Disk/Tester/VeltorineControlFile", false},
                      ItemCase{"VolumeIgnoringCase", "disk:Apps:x", "Disk/Apps/x", true},
                      ItemCase{"NewFileInAFolder", "Disk:Apps:y", "Disk/Apps/y", false},
                      ItemCase{"NoSuchVolume", "NoSuchDisk:x", "-", false},
                      ItemCase{"MissingFolder", "Disk:Missing:x", "-", false},
                      ItemCase{"Empty", "", "-", false},
                      ItemCase{"Volume", "Other", "Other", true}),
    [](const auto &info) { return std::string(info.param.name); });

using PathHelpers = ProbelarkTest;

TEST_F(PathHelpers, DeleteFileRemovesOnlyWhatThePathNames)
{
    m_volume.put(QStringLiteral("Disk/Apps/x"), "x");
    // These three paths fail at different levels, the volume, the folder and the file, and none
    // may fall back to the x that is there.
    Probelark::DeleteFile(QStringLiteral("NoSuchDisk:Apps:x"));
    Probelark::DeleteFile(QStringLiteral("Disk:Missing:x"));
    Probelark::DeleteFile(QStringLiteral("Disk:Apps:y"));
    EXPECT_TRUE(m_volume.exists(QStringLiteral("Disk/Apps/x")));
    Probelark::DeleteFile(QStringLiteral("Disk:Apps:x"));
    EXPECT_FALSE(m_volume.exists(QStringLiteral("Disk/Apps/x")));
}

} // namespace
