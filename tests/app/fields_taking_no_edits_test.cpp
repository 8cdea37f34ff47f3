// The Edit menu and the editing keys on the Edit page's title when it takes no edits: a title
// longer than the field shows, or the read-only field of no topic. Undo, Cut, Paste and Clear
// leave it as it is, and the title written is the one stored; in the long title the menu's
// commands and their keys say why, as its typed keys do.
#include "app/edit_page.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "tests/app/form_control.h"
#include "tests/app/started_viewer.h"
#include "tests/support/control_input.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/mouse_input.h"
#include "tests/support/user_input.h"
#include "view/tree_view.h"

#include <QClipboard>
#include <ostream>

namespace {

constexpr std::int32_t kEditPageValue = 2;

QString titleLongerThanTheField()
{
    QString title = QStringLiteral("Long ");
    while (title.size() < 150'000)
        title += QStringLiteral("title ");
    return title;
}

enum class FixedTitle { ShowsPart, ReadOnly };
enum class CommandRoad { Menu, Key };

struct EditCommandCase
{
    FixedTitle title;
    CommandRoad road;
    const char *item;
    Qt::Key key; // none for Clear
};

std::string commandCaseName(const EditCommandCase &c)
{
    return std::string(c.title == FixedTitle::ShowsPart ? "LongTitle" : "NoTopic") + (c.road == CommandRoad::Menu ? "Menu" : "Key") +
           std::string(c.item).substr(4);
}

// Titles of a hundred thousand characters and more, told apart by their lengths and ends.
::testing::AssertionResult sameTitle(const QString &actual, const QString &expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.size() << " characters ending \"" << actual.right(12).toStdString()
                                         << "\", not " << expected.size() << " ending \""
                                         << expected.right(12).toStdString() << '"';
}

void PrintTo(const EditCommandCase &c, std::ostream *os) { *os << commandCaseName(c); }

std::vector<EditCommandCase> editCommandCases()
{
    const std::pair<const char *, Qt::Key> commands[] = {
        {"EditUndo", Qt::Key_Z}, {"EditCut", Qt::Key_X}, {"EditPaste", Qt::Key_V}, {"EditClear", Qt::Key_unknown}};
    std::vector<EditCommandCase> cases;
    for (const FixedTitle title : {FixedTitle::ShowsPart, FixedTitle::ReadOnly})
        for (const CommandRoad road : {CommandRoad::Menu, CommandRoad::Key})
            for (const auto &[item, key] : commands)
                if (road == CommandRoad::Menu || key != Qt::Key_unknown)
                    cases.push_back({title, road, item, key});
    return cases;
}

class FieldsTakingNoEdits : public StartedViewer
{
protected:
    void craftAction(HelpDocument &d) override { d.fTopicTitle[1] = title; }

    void SetUp() override
    {
        StartedViewer::SetUp();
        ASSERT_TRUE(start());
        form().SetPageControl(kEditPageValue);
        QApplication::setActiveWindow(form().contentWidget());
    }

    platform::EditField &nameEdit() { return formControl<platform::EditField>(form(), "NameEdit"); }

    void clickOutlineRow(int row)
    {
        auto &outline = formControl<platform::Canvas>(form(), "TopicView");
        clickAt(outline.widget(),
                QPoint(60, TTreeView::FirstRowTop + (row - 1) * TTreeView::RowHeight + TTreeView::RowHeight / 2));
    }

    // The first topic's title chosen and clicked in, its first three characters selected.
    void clickInTheLongTitle()
    {
        clickOutlineRow(1);
        ASSERT_EQ(form().edit().fTopicTreeView->fSelected, 1);
        UserInput::click(nameEdit().widget(), QPoint(5, 5));
        ASSERT_EQ(QApplication::focusWidget(), nameEdit().widget());
        ASSERT_TRUE(nameEdit().showsPart());
        nameEdit().setSelStart(0);
        nameEdit().setSelLength(3);
    }

    // The Edit menu's row of the item, as the opened menu shows it.
    QString shownRow(const QString &item)
    {
        const platform::MenuItem *entry = platform::Application::instance()->menuBar()->item(item);
        for (const QString &row : shownMenus(form()))
            if (entry && row.trimmed().startsWith(entry->text))
                return row.trimmed();
        return {};
    }

    const QString title = titleLongerThanTheField();
};

class EditCommandsOnFixedTitle : public FieldsTakingNoEdits, public ::testing::WithParamInterface<EditCommandCase>
{
};

TEST_P(EditCommandsOnFixedTitle, LeaveItAndTheWrittenTitleAsTheyWere)
{
    const EditCommandCase &c = GetParam();
    if (c.title == FixedTitle::ShowsPart) {
        ASSERT_NO_FATAL_FAILURE(clickInTheLongTitle());
    } else {
        // No row of the outline chosen: the editor shows no topic and takes no edits.
        form().edit().selectOutlineTopic(0);
        form().edit().showEditState();
        ASSERT_EQ(form().edit().fTopicTreeView->fSelected, 0);
        UserInput::click(nameEdit().widget(), QPoint(5, 5));
        ASSERT_EQ(QApplication::focusWidget(), nameEdit().widget());
        ASSERT_TRUE(nameEdit().isReadOnly());
    }
    const QString before = nameEdit().text();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    boxes.clear();

    if (c.road == CommandRoad::Menu) {
        EXPECT_EQ(shownRow(c.item).endsWith(QStringLiteral("(off)")), c.title == FixedTitle::ReadOnly)
            << shownRow(c.item).toStdString();
        ASSERT_TRUE(clickMenuItem(form(), "Edit", c.item));
    } else {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ControlModifier, QString(QChar(char16_t(c.key - Qt::Key_A + 1))));
        UserInput::send(QApplication::focusWidget(), press);
    }
    EXPECT_TRUE(sameTitle(nameEdit().text(), before));
    EXPECT_EQ(QApplication::clipboard()->text(), "pasted");
    if (c.title == FixedTitle::ShowsPart) {
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("cannot edit"))) << boxes[0].toStdString();
    } else {
        EXPECT_EQ(boxes, QStringList());
    }

    // Another topic chosen stores this one; the document saved holds the title whole.
    clickOutlineRow(2);
    ASSERT_EQ(form().edit().fTopicTreeView->fSelected, 2);
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("GeneralBtn")));
    ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("SaveFileBtn")));
    const QString written = firstTitleOf(pathText(QStringLiteral("Veltorine.vtrn")));
    EXPECT_TRUE(sameTitle(written, title));
}

INSTANTIATE_TEST_SUITE_P(Commands, EditCommandsOnFixedTitle, ::testing::ValuesIn(editCommandCases()),
                         [](const auto &info) { return commandCaseName(info.param); });

// Copy and the field's own select-all key still act on the long title.
TEST_F(FieldsTakingNoEdits, TheLongTitleStillCopiesAndSelectsAll)
{
    ASSERT_NO_FATAL_FAILURE(clickInTheLongTitle());
    EXPECT_FALSE(shownRow("EditCopy").endsWith(QStringLiteral("(off)"))) << shownRow("EditCopy").toStdString();
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    UserInput::send(QApplication::focusWidget(), selectAll);
    EXPECT_EQ(nameEdit().selLength(), platform::EditField::kLongestShownLine);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    ASSERT_TRUE(clickMenuItem(form(), "Edit", "EditCopy"));
    EXPECT_TRUE(sameTitle(QApplication::clipboard()->text(), title.left(platform::EditField::kLongestShownLine)));
    EXPECT_TRUE(sameTitle(nameEdit().text(), title));
    EXPECT_EQ(boxes, QStringList());
}

} // namespace
