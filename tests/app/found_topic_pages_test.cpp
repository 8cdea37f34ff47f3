// A row of Find Topics chosen while the running viewer shows a page other than Contents: the
// topic found goes to the Index page's topic view, by its title, and the page in front stays.
#include "app/index_page.h"
#include "platform/bevel_button.h"
#include "tests/app/control_bar_tools.h"
#include "tests/app/started_viewer.h"
#include "tests/app/viewing_pages.h"
#include "tests/support/control_input.h"
#include "tests/support/shown_windows.h"
#include "tests/support/user_input.h"
#include "view/topic_view.h"

#include <ostream>

namespace {

constexpr std::int32_t kFindTool = 3;
const QString kFindTopics = QStringLiteral("Find Topics");

struct PageCase
{
    const char *name;
    const char *pageButton; // the page in front when the row is chosen
};

void PrintTo(const PageCase &c, std::ostream *os) { *os << c.name; }

const PageCase kPages[] = {
    {"Index", "IndexBtn"},
    {"Edit", "EditBtn"},
    {"General", "GeneralBtn"},
};

// The started viewer on a document of four topics: "Contents", "Start", "Harbour" (keyword
// "Harbour") and "Anchors" (keyword "Anchors", so the first row of the keyword list); the
// last two hold "boats".
class FoundTopicPages : public StartedViewer, public ::testing::WithParamInterface<PageCase>
{
protected:
    void SetUp() override
    {
        StartedViewer::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(ShownWindows::activate(form().contentWidget()));
    }

    void craftAction(HelpDocument &d) override
    {
        d.fTopicBody[1] = QStringLiteral("Nothing to find here");
        const auto add = [&d](const QString &title, const QString &keyword, const QString &body) {
            const std::int32_t t = ++d.fTopicCount;
            d.fTopicTitle[t] = title;
            d.fTopicLevel[t] = 1;
            d.fTopicKeywords[t][1] = keyword;
            d.fTopicBody[t] = body;
        };
        add(QStringLiteral("Harbour"), QStringLiteral("Harbour"), QStringLiteral("Boats in the harbour"));
        add(QStringLiteral("Anchors"), QStringLiteral("Anchors"), QStringLiteral("Boats at anchor"));
    }

    bool pageInFront(const char *button) { return formControl<platform::BevelButton>(form(), button).value(); }
    QString indexTopicText() { return form().index().fIndexTopicView->fTopicStr; }
};

TEST_P(FoundTopicPages, TheTopicFoundShowsOnTheIndexPage)
{
    const PageCase &c = GetParam();
    const QString pageButton = QString::fromLatin1(c.pageButton);
    // The find tool is on the viewing pages; its window stays up beside the main window.
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("IndexBtn")));
    ASSERT_TRUE(clickControlBarTool(form(), kFindTool));
    QWidget *find = ShownWindows::titled(kFindTopics);
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(ShownWindows::activate(find));
    ASSERT_TRUE(UserInput::type(QStringLiteral("boats")));
    ASSERT_TRUE(ShownWindows::click(kFindTopics, QStringLiteral("SearchBtn")));
    const QStringList rows = ShownWindows::rows(kFindTopics, QStringLiteral("TopicListBox"));
    ASSERT_EQ(rows, (QStringList{"Harbour", "Anchors"}));

    ASSERT_TRUE(ControlInput::click(form(), pageButton));
    ASSERT_TRUE(ShownWindows::clickRow(kFindTopics, QStringLiteral("TopicListBox"), int(rows.indexOf("Harbour"))));

    EXPECT_TRUE(pageInFront(c.pageButton)) << "the page in front stays";
    EXPECT_EQ(contentsTitle(form()).text(), QStringLiteral("Contents")) << "the Contents page is left alone";
    EXPECT_EQ(indexTitle(form()).text(), QStringLiteral("Harbour"));
    EXPECT_EQ(indexTopicText(), QStringLiteral("Boats in the harbour"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachPage, FoundTopicPages, ::testing::ValuesIn(kPages),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
