// Paths typed into the fields in this platform's form or the colon form: both name the same
// files, and every message names its file in this platform's form.
#include "glossmere_fixture.h"
#include "tests/support/home_scope.h"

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

} // namespace
