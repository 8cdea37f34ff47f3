// Paths typed into the three fields in this platform's form or the colon form: both name the
// same files, the output proposal follows either, and every message names its file in this
// platform's form.
#include "fusewick_fixture.h"
#include "tests/support/home_scope.h"

namespace {

struct MergePathCase
{
    const char *name;
    const char *main; // "@" stands for the volume root and a "/"
    const char *included;
    const char *output;
    const char *written; // the path text of the output made; "" for none
    const char *message; // the one box shown; "" for none
};

void PrintTo(const MergePathCase &c, std::ostream *os) { *os << c.name; }

class TypedPaths : public FusewickTest, public ::testing::WithParamInterface<MergePathCase>
{
};

TEST_P(TypedPaths, NameTheFilesAndAreShownInThisPlatformsForm)
{
    const MergePathCase &c = GetParam();
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Main.vtrn"));
    putDocument(QStringLiteral("included_v2.vtrn"), QStringLiteral("Disk/My Docs/a:b.vtrn"));
    const HomeScope home(m_volume.posix(QStringLiteral("Disk")));

    merge(m_volume.rooted(QString::fromUtf8(c.main)), m_volume.rooted(QString::fromUtf8(c.included)),
          m_volume.rooted(QString::fromUtf8(c.output)));

    EXPECT_EQ(m_messages, *c.message ? QStringList{m_volume.rooted(QString::fromUtf8(c.message))} : QStringList());
    if (*c.written)
        EXPECT_EQ(readAsViewer(QString::fromUtf8(c.written))->fTopicCount, 7);
    else
        EXPECT_FALSE(m_volume.exists(QStringLiteral("Disk/Out.vtrn")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedPaths,
    ::testing::Values(
        MergePathCase{"ThisPlatformsForm", "@Disk/Main.vtrn", "@Disk/My Docs/a:b.vtrn", "@Disk/Out.vtrn", "Disk:Out.vtrn", ""},
        MergePathCase{"ColonForm", "Disk:Main.vtrn", "Disk:My Docs:a/b.vtrn", "Disk:Out.vtrn", "Disk:Out.vtrn", ""},
        MergePathCase{"FromHome", "~/Main.vtrn", "~/My Docs/a:b.vtrn", "~/My Docs/New.vtrn", "Disk:My Docs:New.vtrn", ""},
        MergePathCase{"Mixed", "~/Main.vtrn", "Disk:My Docs:a/b.vtrn", "@Disk/My Docs/c:d.vtrn", "Disk:My Docs:c/d.vtrn", ""},
        MergePathCase{"MainMissing", "@Disk/Gone.vtrn", "@Disk/My Docs/a:b.vtrn", "@Disk/Out.vtrn", "",
                      "Main Help File Not Found\r\r@Disk/Gone.vtrn"},
        MergePathCase{"IncludedAFolder", "@Disk/Main.vtrn", "@Disk/My Docs/", "@Disk/Out.vtrn", "",
                      "Included Help File Not Read\r\r@Disk/My Docs/"},
        MergePathCase{"OutputIsTheIncluded", "@Disk/Main.vtrn", "@Disk/My Docs/a:b.vtrn", "Disk:My Docs:a/b.vtrn", "",
                      "Output Help File Not Allowed\r\r@Disk/My Docs/a:b.vtrn"}),
    [](const auto &info) { return std::string(info.param.name); });

struct TypedProposalCase
{
    const char *name;
    const char *typed; // the main path
    const char *proposed;
};

void PrintTo(const TypedProposalCase &c, std::ostream *os) { *os << c.name; }

class TypedProposal : public FusewickTest, public ::testing::WithParamInterface<TypedProposalCase>
{
};

TEST_P(TypedProposal, StandsBesideTheMainDocumentInEitherForm)
{
    const HomeScope home(m_volume.posix(QStringLiteral("Disk")));
    window().MainHelpFileEdit.setText(m_volume.rooted(QString::fromUtf8(GetParam().typed)));
    EXPECT_EQ(window().OutputHelpFileEdit.text(), m_volume.rooted(QString::fromUtf8(GetParam().proposed)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedProposal,
    ::testing::Values(TypedProposalCase{"ThisPlatformsForm", "@Disk/Docs/Guide.vtrn", "@Disk/Docs/New Guide.vtrn"},
                      TypedProposalCase{"ColonForm", "Disk:Docs:Guide.vtrn", "@Disk/Docs/New Guide.vtrn"},
                      TypedProposalCase{"FromHome", "~/Docs/Guide.vtrn", "@Disk/Docs/New Guide.vtrn"},
                      TypedProposalCase{"ColonInAName", "@Disk/a:b.vtrn", "@Disk/New a:b.vtrn"},
                      TypedProposalCase{"BareName", "Guide.vtrn", "New Guide.vtrn"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
