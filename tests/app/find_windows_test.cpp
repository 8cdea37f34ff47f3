#include "editor_fixture.h"

#include "find_print/about_dlg.h"
#include "find_print/find_replace_dlg.h"
#include "find_print/find_topics_dlg.h"
#include "find_print/list_topics_dlg.h"
#include "platform/clipboard.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QWidget>

namespace {

// Two topics of one title beside a third, on the main window.
class FindWindows : public EditorFixture
{
protected:
    std::vector<TestTopic> topics() const override
    {
        return {{QStringLiteral("Same"), {}, {}, QStringLiteral("Contents")},
                {QStringLiteral("Same"), {}, {}, {}},
                {QStringLiteral("Other"), {}, {}, {}}};
    }

    void SetUp() override
    {
        EditorFixture::SetUp();
        form().doc().fTopicBody[1] = QStringLiteral("cat");
        form().doc().fTopicBody[2] = QStringLiteral("a cat");
        form().doc().fTopicBody[3] = QStringLiteral("dog");
        form().findHost().bringUpTopic(3);
    }

    QString body() { return formControl<platform::EditField>(form(), "BodyMemo").text(); }

    // Every modal run answered here: a window by the step given for its title, a box by OK.
    QStringList boxes;
    std::function<void(platform::Window &)> onWindow;
    platform::ResponderScope scope{[this](platform::ModalRun &run) {
        if (run.kind() == platform::ModalRun::Kind::Window && run.title() != QStringLiteral("Information Message") &&
            onWindow) {
            onWindow(run.window());
            return;
        }
        boxes << run.title() + QStringLiteral(": ") + run.text();
        run.press(QStringLiteral("OK"));
    }};
};

// The Edit palette's Find & Replace brings topics up by slot: each of two equal titles is
// replaced in once, and topic 1 is up at the end, loaded from its replaced body.
TEST_F(FindWindows, ReplaceAllOnTheMainWindowReplacesInEachTopicOnce)
{
    onWindow = [](platform::Window &w) {
        auto &dlg = dynamic_cast<FindReplaceDlg &>(w);
        dlg.FindEdit.setText(QStringLiteral("cat"));
        dlg.ReplaceEdit.setText(QStringLiteral("cats"));
        dlg.ReplaceAllBtn.push();
        dlg.CloseBtn.push();
    };
    form().findHost().FindBtnClick();
    EXPECT_EQ(form().doc().fTopicBody[1].text(), QStringLiteral("cats"));
    EXPECT_EQ(form().doc().fTopicBody[2].text(), QStringLiteral("a cats"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Information Message: 2 replacements made.")});
    EXPECT_EQ(form().findHost().editedTopic(), 1);
    EXPECT_EQ(body(), QStringLiteral("cats"));
}

// Find Next reaches the second of two equal titles in its own body.
TEST_F(FindWindows, FindNextReachesTheSecondOfTwoEqualTitles)
{
    QStringList shown;
    onWindow = [&](platform::Window &w) {
        auto &dlg = dynamic_cast<FindReplaceDlg &>(w);
        dlg.FindEdit.setText(QStringLiteral("cat"));
        for (int press = 0; press < 2; ++press) {
            dlg.ReplaceFindBtn.push();
            shown << QStringLiteral("%1:%2").arg(form().findHost().editedTopic()).arg(body());
        }
        dlg.CloseBtn.push();
    };
    form().findHost().FindBtnClick();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1:cat"), QStringLiteral("2:a cat")}));
}

bool windowShown(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return true;
    }
    return false;
}

// The control bar's Find shows Find Topics beside the window, not modally; a topic chosen on
// the Contents page selects its own row of the contents tree, though another has its title.
TEST_F(FindWindows, FindTopicsShowsAndAChoiceSelectsItsOwnTopic)
{
    form().edit().SaveTopic();
    form().SetPageControl(0);
    form().findHost().FindTopicBtnClick();
    EXPECT_TRUE(windowShown(QStringLiteral("Find Topics")));
    EXPECT_TRUE(boxes.isEmpty());

    form().findHost().showFoundTopic(2);
    const TTreeView &tree = *form().contents().fContentsTreeView;
    ASSERT_GT(tree.fSelected, 0);
    EXPECT_EQ(tree.fList[std::size_t(tree.fSelected)], 2);
    form().findHost().showFoundTopic(1);
    EXPECT_EQ(tree.fList[std::size_t(tree.fSelected)], 1);
}

// The About box is one window, its title and name set by each opening.
TEST_F(FindWindows, AboutBoxOpensOnTheSameWindowEachTime)
{
    QStringList seen;
    platform::Window *first = nullptr;
    onWindow = [&](platform::Window &w) {
        auto &about = dynamic_cast<AboutDlg &>(w);
        seen << about.title() + QStringLiteral(" / ") + about.AppNameLabel.text();
        if (first == nullptr)
            first = &w;
        EXPECT_EQ(first, &w);
        EXPECT_EQ(about.ImageWell1.image().size(), QSize(306, 76));
        about.AppNameLabel.setText(QStringLiteral("changed"));
        about.OKBtn.push();
    };
    form().DoAboutDlg();
    form().DoAboutDlg();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("About Veltorine / Veltorine 4.0"),
                                 QStringLiteral("About Veltorine / Veltorine 4.0")}));
}

// List Topics exports each of two equal titles with its own body.
TEST_F(FindWindows, ListTopicsExportsEachTopicsOwnBody)
{
    onWindow = [](platform::Window &w) {
        auto &dlg = dynamic_cast<ListTopicsDlg &>(w);
        dlg.UnicodeClipboardCheckBox.setValue(true);
        dlg.OKBtn.push();
    };
    form().findHost().ListBtnClick();
    EXPECT_EQ(platform::clipboardText(),
              QStringLiteral("%TOPIC Same\r\rcat\r\r%TOPIC Same\r\ra cat\r\r%TOPIC Other\r\rdog\r\r"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Information Message: Topics Listed: 3")});
}

} // namespace
