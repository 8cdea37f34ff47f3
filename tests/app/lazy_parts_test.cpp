#include "form_fixture.h"

#include "app/edit_page.h"
#include "app/general_page.h"
#include "tests/support/link_definitions.h"
#include "view/tree_view.h"

namespace {

constexpr std::int32_t kEditPage = static_cast<std::int32_t>(ViewHost::Page::Edit);
constexpr std::int32_t kGeneralPage = static_cast<std::int32_t>(ViewHost::Page::General);
constexpr std::int32_t kContentsPage = static_cast<std::int32_t>(ViewHost::Page::Contents);

// The parts a launch leaves for later are built by the roads that need them.
class LazyParts : public FormFixture
{
};

// The outline is not listed while its page is away; the Edit page shows the document read
// in between, not the one before.
TEST_F(LazyParts, OutlineOfADocumentReadOnTheGeneralPageIsListedOnTheEditPage)
{
    VeltorineForm &form = openSampleOn(kGeneralPage);
    ASSERT_GT(form.edit().fTopicTreeView->fCount, 0);

    ASSERT_TRUE(form.owner().createDocument(pathText(QStringLiteral("Empty.vtrn"))));
    ASSERT_EQ(doc().fTopicCount, 0);
    form.SetPageControl(kEditPage);

    EXPECT_EQ(form.edit().fTopicTreeView->fCount, 0);
}

// The page showing when the second document opens: away, its grid is refilled only when
// next needed; showing, at once.
struct GridRoad
{
    const char *name;
    std::int32_t pageWhenBOpens;
};

class GlobalLinkGridOfTheDocumentBefore : public FormFixture, public ::testing::WithParamInterface<GridRoad>
{
};

// A's links were in the grid; B is opened and written: the grid stored into B holds B's
// links, not the rows A left.
TEST_P(GlobalLinkGridOfTheDocumentBefore, IsNotWrittenIntoTheNextDocument)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    copySample(QStringLiteral("A.vtrn"));
    copySample(QStringLiteral("B.vtrn"));
    VeltorineForm &form = open();
    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("A")), QString()));
    testing_links::addGlobal(doc(), QStringLiteral("only in A"), QStringLiteral("A's topic"));
    form.documentHost().LoadGlobalTopicLinks(doc());
    form.SetPageControl(kGeneralPage);
    form.SetPageControl(GetParam().pageWhenBOpens);
    doc().fModified = false;

    ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("B")), QString()));
    ASSERT_EQ(doc().fHelpFileName, pathText(QStringLiteral("B.vtrn")));
    const std::int32_t count = doc().fGlobalLinkCount;
    const QString firstWords = doc().fGlobalLinksMatchingWord[1];
    ASSERT_TRUE(form.owner().writeOpenDocument());

    EXPECT_EQ(doc().fGlobalLinkCount, count);
    EXPECT_EQ(doc().fGlobalLinksMatchingWord[1], firstWords);
    for (std::int32_t i = 1; i <= doc().fGlobalLinkCount; ++i)
        EXPECT_NE(doc().fGlobalLinksMatchingWord[i], "only in A") << i;
    EXPECT_TRUE(titles.isEmpty()) << titles.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageShowing, GlobalLinkGridOfTheDocumentBefore,
                         ::testing::Values(GridRoad{"Contents", kContentsPage}, GridRoad{"General", kGeneralPage}),
                         [](const ::testing::TestParamInfo<GridRoad> &info) { return std::string(info.param.name); });

// A launch leaves the grid unmade; the page makes it, with the document's links, when shown.
TEST_F(LazyParts, GlobalLinkGridIsMadeWhenTheGeneralPageShows)
{
    VeltorineForm &form = openSampleOn(kContentsPage);
    EXPECT_EQ(formControl<platform::ListBox>(form, "GlobalStringGrid").listCount(), 0);
    testing_links::addGlobal(doc(), QStringLiteral("later"), QStringLiteral("Later topic"));
    form.documentHost().LoadGlobalTopicLinks(doc());
    form.SetPageControl(kGeneralPage);
    const std::int32_t n = doc().fGlobalLinkCount;
    ASSERT_EQ(formControl<platform::ListBox>(form, "GlobalStringGrid").listCount(), HelpDocument::MaxGlobalLinks);
    EXPECT_EQ(formControl<platform::ListBox>(form, "GlobalStringGrid").cell(n - 1, 0), "later");
}

} // namespace
