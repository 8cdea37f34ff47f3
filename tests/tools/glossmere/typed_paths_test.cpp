// Paths typed into the fields in this platform's form or the colon form: both name the same
// files, and every message names its file in this platform's form.
#include "glossmere_fixture.h"
#include "tests/support/home_scope.h"
#include "tests/tools/typed_keys.h"

#include <vector>

namespace {

struct TypedPathCase
{
    const char *name;
    const char *help;        // "@" stands for the volume root and a "/"
    const char *translation; // typed into the translation field
    const char *written;     // the translation file made, under the volume root; "" for none
    const char *message;     // the one box shown; "" for none
};

void PrintTo(const TypedPathCase &c, std::ostream *os) { *os << c.name; }

class TypedPaths : public GlossmereTest, public ::testing::WithParamInterface<TypedPathCase>
{
};

TEST_P(TypedPaths, NameTheFilesAndAreShownInThisPlatformsForm)
{
    const TypedPathCase &c = GetParam();
    putDocument(QStringLiteral("glossmere/version4.vtrn"), QStringLiteral("Disk/Help.vtrn"));
    putDocument(QStringLiteral("glossmere/version4.vtrn"), QStringLiteral("Disk/My Docs/Help File.vtrn"));
    putDocument(QStringLiteral("glossmere/version4.vtrn"), QStringLiteral("Disk/a:b.vtrn"));
    const HomeScope home(m_volume.posix(QStringLiteral("Disk")));

    run(window().ExportBtn, m_volume.rooted(QString::fromUtf8(c.help)), m_volume.rooted(QString::fromUtf8(c.translation)));

    EXPECT_EQ(m_messages, *c.message ? QStringList{m_volume.rooted(QString::fromUtf8(c.message))} : QStringList());
    if (*c.written) {
        EXPECT_TRUE(m_volume.contentOf(QString::fromUtf8(c.written)).startsWith("Veltorine Language Translation"));
        EXPECT_EQ(m_ends, QList<int>{0});
    } else {
        EXPECT_TRUE(windowOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedPaths,
    ::testing::Values(
        TypedPathCase{"ThisPlatformsForm", "@Disk/Help.vtrn", "@Disk/T.lang", "Disk/T.lang", ""},
        TypedPathCase{"ColonForm", "Disk:Help.vtrn", "Disk:T.lang", "Disk/T.lang", ""},
        TypedPathCase{"FromHome", "~/Help.vtrn", "~/T.lang", "Disk/T.lang", ""},
        TypedPathCase{"Blanks", "@Disk/My Docs/Help File.vtrn", "@Disk/My Docs/My T.lang", "Disk/My Docs/My T.lang", ""},
        TypedPathCase{"ColonInAName", "@Disk/a:b.vtrn", "@Disk/c:d.lang", "Disk/c:d.lang", ""},
        TypedPathCase{"ColonInANameAsPathText", "Disk:a/b.vtrn", "Disk:c/d.lang", "Disk/c:d.lang", ""},
        TypedPathCase{"Missing", "@Disk/Missing.vtrn", "@Disk/T.lang", "", "Help File Not Found\r\r@Disk/Missing.vtrn"},
        TypedPathCase{"MissingAsPathText", "Disk:Missing.vtrn", "Disk:T.lang", "",
                      "Help File Not Found\r\r@Disk/Missing.vtrn"},
        TypedPathCase{"Folder", "@Disk/My Docs/", "@Disk/T.lang", "", "Help File Not Read\r\r@Disk/My Docs/"},
        TypedPathCase{"TranslationInAMissingFolder", "@Disk/a:b.vtrn", "@Disk/None/T.lang", "",
                      "Translation File Not Written\r\r@Disk/None/T.lang"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GlossmereTest, TheConvertedCopyOfADocumentTypedInThisPlatformsFormStandsBesideIt)
{
    putDocument(QStringLiteral("glossmere/version4.vtrn"), QStringLiteral("Disk/My Docs/a:b.vtrn"));
    m_volume.put(QStringLiteral("Disk/My Docs/T.lang"),
                 "Veltorine Language Translation\r\r%%TopicTitle:Welcome\r%%Translation:W\r%%---\r");
    run(window().ImportBtn, m_volume.rooted(QStringLiteral("@Disk/My Docs/a:b.vtrn")),
        m_volume.rooted(QStringLiteral("@Disk/My Docs/T.lang")));
    EXPECT_TRUE(m_volume.exists(QStringLiteral("Disk/My Docs/Converted a:b.vtrn")));
    EXPECT_EQ(m_titles.size(), 1);
    EXPECT_EQ(m_ends, QList<int>{0});
}

// Keys pressed in one of the two path fields: Backspaces first (-1: the whole text), then the
// characters; "@" stands for the volume root and a "/".
struct FieldKeys
{
    enum Field { Help, Translation } field;
    int erased;
    const char *typed;
};

struct ProposalKeysCase
{
    const char *name;
    std::vector<FieldKeys> keys;
    const char *translation; // the translation field at the end
};

void PrintTo(const ProposalKeysCase &c, std::ostream *os) { *os << c.name; }

class ProposalAsTyped : public GlossmereTest, public ::testing::WithParamInterface<ProposalKeysCase>
{
protected:
    void press(const std::vector<FieldKeys> &keys)
    {
        for (const FieldKeys &k : keys) {
            platform::EditField &field =
                k.field == FieldKeys::Help ? window().HelpFileEdit : window().TranslationFileEdit;
            if (k.erased != 0)
                TypedKeys::erase(field, k.erased);
            TypedKeys::type(field, m_volume.rooted(QString::fromUtf8(k.typed)));
        }
    }
};

// The proposal follows the whole help path as it is typed, in either form, until the user
// writes a translation path of their own.
TEST_P(ProposalAsTyped, FollowsTheWholeHelpPathUntilTheUserWritesOne)
{
    const HomeScope home(m_volume.posix(QStringLiteral("Disk")));
    press(GetParam().keys);
    EXPECT_EQ(window().TranslationFileEdit.text(), m_volume.rooted(QString::fromUtf8(GetParam().translation)));
}

using K = FieldKeys;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProposalAsTyped,
    ::testing::Values(
        ProposalKeysCase{"ThisPlatformsForm", {{K::Help, 0, "@Disk/Docs/Manual.vtrn"}}, "@Disk/Docs/Translation.lang"},
        ProposalKeysCase{"ColonForm", {{K::Help, 0, "Disk:Docs:Manual.vtrn"}}, "@Disk/Docs/Translation.lang"},
        ProposalKeysCase{"FromHome", {{K::Help, 0, "~/Docs/Manual.vtrn"}}, "@Disk/Docs/Translation.lang"},
        ProposalKeysCase{"HelpFolderRetyped",
                         {{K::Help, 0, "@Disk/Docs/Manual.vtrn"}, {K::Help, 16, "Other/Guide.vtrn"}},
                         "@Disk/Other/Translation.lang"},
        ProposalKeysCase{"TranslationEditedThenHelpAgain",
                         {{K::Help, 0, "@Disk/Docs/Manual.vtrn"},
                          {K::Translation, 16, "French.lang"},
                          {K::Help, 16, "Other/Guide.vtrn"}},
                         "@Disk/Docs/French.lang"},
        ProposalKeysCase{"TranslationTypedFirst",
                         {{K::Translation, 0, "@Disk/Mine.lang"}, {K::Help, 0, "Disk:Docs:Manual.vtrn"}},
                         "@Disk/Mine.lang"},
        ProposalKeysCase{"TranslationEmptiedFollowsAgain",
                         {{K::Help, 0, "@Disk/Docs/Manual.vtrn"},
                          {K::Translation, -1, "x"},
                          {K::Translation, -1, ""},
                          {K::Help, 16, "Other/Guide.vtrn"}},
                         "@Disk/Other/Translation.lang"}),
    [](const auto &info) { return std::string(info.param.name); });

// A translation path without a folder names a file in the help document's folder, never in
// the program's: the proposal of a path as typed and a bare name the user typed alike.
struct BesideCase
{
    const char *name;
    const char *help;        // typed into the help field
    const char *translation; // typed into the emptied translation field; "" keeps the proposal
    bool import;
    const char *made; // the file made, under the volume root
};

void PrintTo(const BesideCase &c, std::ostream *os) { *os << c.name; }

class TranslationBesideTheHelpFile : public GlossmereTest, public ::testing::WithParamInterface<BesideCase>
{
};

TEST_P(TranslationBesideTheHelpFile, IsWrittenOrReadThere)
{
    const BesideCase &c = GetParam();
    putDocument(QStringLiteral("glossmere/version4.vtrn"), QStringLiteral("Disk/Docs/Manual.vtrn"));
    m_volume.put(QStringLiteral("Disk/Docs/French.lang"),
                 "Veltorine Language Translation\r\r%%TopicTitle:Welcome\r%%Translation:W\r%%---\r");
    TypedKeys::type(window().HelpFileEdit, m_volume.rooted(QString::fromUtf8(c.help)));
    if (*c.translation) {
        TypedKeys::erase(window().TranslationFileEdit, -1);
        TypedKeys::type(window().TranslationFileEdit, QString::fromUtf8(c.translation));
    }
    (c.import ? window().ImportBtn : window().ExportBtn).push();

    EXPECT_EQ(m_messages.size(), c.import ? 1 : 0) << m_messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(m_volume.exists(QString::fromUtf8(c.made)));
    EXPECT_EQ(m_ends, QList<int>{0});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationBesideTheHelpFile,
    ::testing::Values(
        BesideCase{"ProposalOfAColonPath", "Disk:Docs:Manual.vtrn", "", false, "Disk/Docs/Translation.lang"},
        BesideCase{"ProposalOfThisPlatformsForm", "@Disk/Docs/Manual.vtrn", "", false, "Disk/Docs/Translation.lang"},
        BesideCase{"BareNameExported", "@Disk/Docs/Manual.vtrn", "Mine.lang", false, "Disk/Docs/Mine.lang"},
        BesideCase{"BareNameImported", "@Disk/Docs/Manual.vtrn", "French.lang", true, "Disk/Docs/Converted Manual.vtrn"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
