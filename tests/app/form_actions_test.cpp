// Actions run from the main window: a Topic action shows its topic on the page it was
// clicked on, opening another document where it names one, and a click on an action link
// runs its action where the pointer is.
#include "action_fixture.h"

#include "actions/movie_window.h"
#include "actions/popup_message_window.h"
#include "platform/clipboard.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <ostream>
#include <vector>

namespace {

const QString kUntouched = QStringLiteral("clipboard before the action");

struct TopicCase
{
    const char *name;
    std::int32_t page; // where the click happens: 0 Contents, 1 Index
    const char *target;
    // What the window shows afterwards that it did not before, in order; {dir} as the
    // fixture expands it.
    std::vector<const char *> effects;
};

void PrintTo(const TopicCase &c, std::ostream *os) { *os << c.name; }

class TopicActions : public ActionForm, public ::testing::WithParamInterface<TopicCase>
{
protected:
    // What the window shows that an action may change.
    QStringList shown()
    {
        VeltorineForm &form = *m_form;
        QStringList state{QStringLiteral("page %1").arg(form.PageControl.value()),
                          QStringLiteral("document ") + ViewConst::ExtractFileName(doc().fHelpFileName),
                          QStringLiteral("contents ") + contentsTitle(form).text(),
                          QStringLiteral("index ") + indexTitle(form).text(),
                          QStringLiteral("clipboard ") + platform::clipboardText()};
        if (form.actionHost().actions().popupMessageDlg().isVisible())
            state << QStringLiteral("note");
        if (form.actionHost().actions().movieDlg().isVisible())
            state << QStringLiteral("movie window");
        return state;
    }
};

TEST_P(TopicActions, ShowTheTopicOnThePageOfTheClick)
{
    const TopicCase &c = GetParam();
    VeltorineForm &form = *m_form;
    form.SetPageControl(c.page);
    platform::setClipboardText(kUntouched);
    setAction(7, ActionKind::Topic, QString::fromUtf8(c.target));
    const QStringList before = shown();
    const qsizetype boxesBefore = texts.size();

    form.viewHost().DoAction(7, 500, 400);

    EXPECT_EQ(boxLines(texts, boxesBefore) + newlyShown(before, shown()), m_files.expand(c.effects));
    if (doc().fHelpFileName.endsWith(QLatin1String("Main.vtrn"))) {
        EXPECT_EQ(doc().fActionMacOSXEdit1[7], QString::fromUtf8(c.target)) << "the record keeps its parameters";
    }
}

const TopicCase kTopics[] = {
    {"TopicOnTheContentsPage", 0, "start", {"contents Start"}},
    {"TopicOnTheIndexPage", 1, "Start", {"index Start"}},
    {"TopicFromAParameter", 0, "$$Target$$", {"contents Start"}},
    {"TopicHiddenByConditions", 0, "Secret", {}},
    {"TopicThatIsNotThere", 0, "Nowhere", {}},
    {"TopicEmpty", 0, "", {}},
    {"TopicInAnotherDocument", 1, "[Other]Start", {"document Other.vtrn", "contents Welcome", "index Start"}},
    {"TopicInAnotherDocumentFromTheContentsPage", 0, "[Other]Start", {"document Other.vtrn", "contents Start"}},
    {"TopicTargetWithoutClosingBracket", 0, "[Other",
     {"box INVALID EXTERNAL LINK.  External links use the following syntax in the Topic Title: [FilePath]TopicTitle"}},
    {"TopicInAMissingDocument", 0, "[Missing]Start", {"box FILE NOT FOUND.  Unable to locate file: {dir}/Missing.vtrn"}},
    {"TopicInAMissingDocumentFromTheIndexPage", 1, "[Missing]Start",
     {"box FILE NOT FOUND.  Unable to locate file: {dir}/Missing.vtrn"}},
};

INSTANTIATE_TEST_SUITE_P(Topics, TopicActions, ::testing::ValuesIn(kTopics),
                         [](const ::testing::TestParamInfo<TopicCase> &info) { return std::string(info.param.name); });

class ActionWindows : public ActionForm
{
};

// A click on an action link of the shown topic runs the action, centred where the pointer is
// on the screen.
TEST_F(ActionWindows, AClickOnAnActionLinkRunsItAtThePointer)
{
    VeltorineForm &form = *m_form;
    form.show();
    setAction(1, ActionKind::Message, QStringLiteral("Hello"), QStringLiteral("120,45"));
    doc().fTopicBody[2] = QStringLiteral("Press %A[here//1] to see a note.");
    form.contents().fContentsTreeView->SelectByTitle(QStringLiteral("Start"));
    TTopicView &view = *form.contents().fContentsTopicView;
    ASSERT_EQ(view.fActionRefCount, 1);
    const std::int32_t x = (view.fActionRefsR1Left[1] + view.fActionRefsR1Right[1]) / 2;
    const std::int32_t y = (view.fActionRefsR1Top[1] + view.fActionRefsR1Bottom[1]) / 2;

    platform::Canvas &canvas = formControl<platform::Canvas>(form, "ContentsTopicImage");
    canvas.onMouseDown(x, y);
    PopupMessageDlg &note = form.actionHost().actions().popupMessageDlg();
    ASSERT_TRUE(note.isVisible());
    const std::int32_t screenX = form.left() + canvas.left() + x;
    const std::int32_t screenY = form.top() + canvas.top() + y;
    EXPECT_EQ(QPoint(note.left(), note.top()), QPoint(screenX - 60, screenY - 22));
}

} // namespace
