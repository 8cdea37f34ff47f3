// Paths typed into the three fields in this platform's form or the colon form: both name the
// same files, the output proposal follows either, and every message names its file in this
// platform's form.
#include "fusewick_fixture.h"
#include "tests/support/home_scope.h"
#include "tests/tools/typed_keys.h"

#include <vector>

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

// Keys pressed in the main or the output field: Backspaces first (-1: the whole text), then
// the characters; "@" stands for the volume root and a "/".
struct FieldKeys
{
    enum Field { Main, Output } field;
    int erased;
    const char *typed;
};

struct ProposalKeysCase
{
    const char *name;
    std::vector<FieldKeys> keys;
    const char *output; // the output field at the end
};

void PrintTo(const ProposalKeysCase &c, std::ostream *os) { *os << c.name; }

class ProposalAsTyped : public FusewickTest, public ::testing::WithParamInterface<ProposalKeysCase>
{
};

// The proposal follows the whole main path as it is typed, in either form, until the user
// writes an output path of their own.
TEST_P(ProposalAsTyped, FollowsTheWholeMainPathUntilTheUserWritesOne)
{
    const HomeScope home(m_volume.posix(QStringLiteral("Disk")));
    for (const FieldKeys &k : GetParam().keys) {
        platform::EditField &field = k.field == FieldKeys::Main ? window().MainHelpFileEdit : window().OutputHelpFileEdit;
        if (k.erased != 0)
            TypedKeys::erase(field, k.erased);
        TypedKeys::type(field, m_volume.rooted(QString::fromUtf8(k.typed)));
    }
    EXPECT_EQ(window().OutputHelpFileEdit.text(), m_volume.rooted(QString::fromUtf8(GetParam().output)));
}

using K = FieldKeys;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProposalAsTyped,
    ::testing::Values(
        ProposalKeysCase{"ThisPlatformsForm", {{K::Main, 0, "@Disk/Docs/Guide.vtrn"}}, "@Disk/Docs/New Guide.vtrn"},
        ProposalKeysCase{"ColonForm", {{K::Main, 0, "Disk:Docs:Guide.vtrn"}}, "@Disk/Docs/New Guide.vtrn"},
        ProposalKeysCase{"FromHome", {{K::Main, 0, "~/Docs/Guide.vtrn"}}, "@Disk/Docs/New Guide.vtrn"},
        ProposalKeysCase{"MainRetyped",
                         {{K::Main, 0, "@Disk/Docs/Guide.vtrn"}, {K::Main, 15, "Other/Book.vtrn"}},
                         "@Disk/Other/New Book.vtrn"},
        ProposalKeysCase{"OutputEditedThenMainAgain",
                         {{K::Main, 0, "@Disk/Docs/Guide.vtrn"},
                          {K::Output, 14, "Merged.vtrn"},
                          {K::Main, 15, "Other/Book.vtrn"}},
                         "@Disk/Docs/Merged.vtrn"},
        ProposalKeysCase{"OutputTypedFirst",
                         {{K::Output, 0, "@Disk/Mine.vtrn"}, {K::Main, 0, "Disk:Docs:Guide.vtrn"}},
                         "@Disk/Mine.vtrn"},
        ProposalKeysCase{"OutputEmptiedFollowsAgain",
                         {{K::Main, 0, "@Disk/Docs/Guide.vtrn"},
                          {K::Output, -1, "x"},
                          {K::Output, -1, ""},
                          {K::Main, 15, "Other/Book.vtrn"}},
                         "@Disk/Other/New Book.vtrn"}),
    [](const auto &info) { return std::string(info.param.name); });

// An output path without a folder names a document in the main document's folder, never in
// the program's: the proposal of a path as typed and a bare name the user typed alike.
struct BesideCase
{
    const char *name;
    const char *main;   // typed into the main field
    const char *output; // typed into the emptied output field; "" keeps the proposal
    const char *made;   // the path text of the merged document
};

void PrintTo(const BesideCase &c, std::ostream *os) { *os << c.name; }

class OutputBesideTheMainDocument : public FusewickTest, public ::testing::WithParamInterface<BesideCase>
{
};

TEST_P(OutputBesideTheMainDocument, IsWrittenThere)
{
    const BesideCase &c = GetParam();
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Docs/Guide.vtrn"));
    putDocument(QStringLiteral("included_v2.vtrn"), QStringLiteral("Disk/Docs/Plugin.vtrn"));
    TypedKeys::type(window().MainHelpFileEdit, m_volume.rooted(QString::fromUtf8(c.main)));
    TypedKeys::type(window().IncludeHelpFileEdit, m_volume.rooted(QStringLiteral("@Disk/Docs/Plugin.vtrn")));
    if (*c.output) {
        TypedKeys::erase(window().OutputHelpFileEdit, -1);
        TypedKeys::type(window().OutputHelpFileEdit, QString::fromUtf8(c.output));
    }
    window().MergeBtn.push();

    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(m_ends, QList<int>{0});
    EXPECT_EQ(readAsViewer(QString::fromUtf8(c.made))->fTopicCount, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputBesideTheMainDocument,
    ::testing::Values(BesideCase{"ProposalOfAColonPath", "Disk:Docs:Guide.vtrn", "", "Disk:Docs:New Guide.vtrn"},
                      BesideCase{"ProposalOfThisPlatformsForm", "@Disk/Docs/Guide.vtrn", "", "Disk:Docs:New Guide.vtrn"},
                      BesideCase{"BareNameTyped", "@Disk/Docs/Guide.vtrn", "Merged.vtrn", "Disk:Docs:Merged.vtrn"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
