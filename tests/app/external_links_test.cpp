/*
 * Plants one global link in the first topic of Main, shows that topic on the Contents or the Index
 * page and clicks the middle of the link. The order matters: the link is filled in before
 * LoadGlobalTopicLinks, the topic is shown again after it, and the layout is completed before the
 * link's rectangle is read. Each case then checks the open document, the page, the title and the
 * boxes shown.
 */
#include "action_fixture.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"

#include "foundation/strings.h"
#include "view/topic_view.h"

#include <ostream>

namespace {

struct LinkCase
{
    const char *name;
    std::int32_t page; // where the link is clicked: 0 Contents, 1 Index
    // Written as "[document]topic": "[Other]Start" leads to the topic "Start" of Other.vtrn.
    const char *target;
    const char *document; // open afterwards
    const char *shown;    // the title the page shows afterwards
    bool missing;         // the stop box that names the missing document
};

void PrintTo(const LinkCase &c, std::ostream *os) { *os << c.name; }

// A click on a link of the "Contents" topic of Main, shown on the Contents or the Index page,
// into another document.
class ExternalLinkClicks : public ActionForm, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(ExternalLinkClicks, OpenTheDocumentOrChangeNothing)
{
    const LinkCase &c = GetParam();
    VeltorineForm &form = *m_form;
    form.show();
    // The word in the %@ tag is the same as the matching word set below, which ties the tag to its
    // target. Topics and links are counted from 1.
    doc().fTopicBody[1] = QStringLiteral("Go %@[elsewhere] now.");
    doc().fGlobalLinkCount = 1;
    doc().fGlobalLinksMatchingWord[1] = QStringLiteral("elsewhere");
    doc().fGlobalLinksTopicTitle[1] = QString::fromUtf8(c.target);
    form.documentHost().LoadGlobalTopicLinks(doc());
    form.SetPageControl(c.page);
    const bool onContents = c.page == 0;
    platform::StaticText &label = onContents ? contentsTitle(form) : indexTitle(form);
    TTopicView &view = onContents ? *form.contents().fContentsTopicView : *form.index().fIndexTopicView;
    // Shown anew, with its link.
    if (onContents) {
        // Emptied first, so that the title checked below comes from this selection and not from
        // what the page showed before.
        form.navigation().EmptyContentsTopic();
        form.contents().fContentsTreeView->SelectByTitle(QStringLiteral("Contents"));
    } else {
        form.navigation().ShowContentsTopic(QStringLiteral("Contents"), false);
    }
    ASSERT_EQ(label.text(), QStringLiteral("Contents"));
    // The link count and rectangles are read next, so the layout has to be finished by then.
    view.completeLayout();
    ASSERT_EQ(view.fLinkCount, 1);
    // The middle of the link's first rectangle: with a left of 40 and a right of 90 the click
    // lands at 65.
    const std::int32_t x = (view.fLinksR1Left[1] + view.fLinksR1Right[1]) / 2;
    const std::int32_t y = (view.fLinksR1Top[1] + view.fLinksR1Bottom[1]) / 2;
    const QString body = view.fTopicStr;
    const std::int32_t selected = form.contents().fContentsTreeView->fSelected;
    // Drops the boxes gathered during the set-up, so that only those caused by the click are
    // compared.
    texts.clear();

    // The canvas handler is called directly, with the point in the canvas's own coordinates.
    if (onContents)
        formControl<platform::Canvas>(form, "ContentsTopicImage").onMouseDown(x, y);
    else
        formControl<platform::Canvas>(form, "IndexTopicImage").onMouseDown(x, y);

    EXPECT_EQ(ViewConst::ExtractFileName(doc().fHelpFileName), QString::fromUtf8(c.document));
    EXPECT_EQ(form.PageControl.value(), c.page);
    EXPECT_EQ(label.text(), QString::fromUtf8(c.shown));
    if (c.missing) {
        // The target says only "Missing", while the box gives the full path with the extension
        // added. The body and the selected row must be those noted before the click.
        EXPECT_EQ(texts, QStringList{Strings::MyGetString(142) + posix(QStringLiteral("Missing.vtrn"))});
        EXPECT_EQ(view.fTopicStr, body);
        EXPECT_EQ(form.contents().fContentsTreeView->fSelected, selected);
    } else {
        EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, ExternalLinkClicks,
    ::testing::Values(LinkCase{"MissingDocumentFromTheContentsPage", 0, "[Missing]Start", "Main.vtrn", "Contents", true},
                      LinkCase{"MissingDocumentFromTheIndexPage", 1, "[Missing]Start", "Main.vtrn", "Contents", true},
                      LinkCase{"AnotherDocument", 0, "[Other]Start", "Other.vtrn", "Start", false},
                      LinkCase{"AnotherDocumentFromTheIndexPage", 1, "[Other]Start", "Other.vtrn", "Start", false}),
    [](const ::testing::TestParamInfo<LinkCase> &info) { return std::string(info.param.name); });

} // namespace
