#include "form_fixture.h"

#include "app/edit_page.h"
#include "view/tree_view.h"

namespace {

constexpr std::int32_t kEditPage = static_cast<std::int32_t>(ViewHost::Page::Edit);
constexpr std::int32_t kGeneralPage = static_cast<std::int32_t>(ViewHost::Page::General);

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

} // namespace
