// The Edit page's outline lights the row it holds selected, as the canvas paints it, after
// every road that changes the selection: Delete and Move act on the row that is lit.
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "topic_documents.h"

#include "app/move_topic_dlg.h"
#include "platform/system_colors.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <ostream>

namespace {

class OutlineHighlight;

struct HighlightCase
{
    const char *name;
    std::function<void(OutlineHighlight &)> steps;
    const char *editorTitle; // the topic the editor shows, and so the title of the lit row
};

void PrintTo(const HighlightCase &c, std::ostream *os) { *os << c.name; }

// The window on a document of five topics, on the Edit page.
class OutlineHighlight : public FormFixture, public ::testing::WithParamInterface<HighlightCase>
{
public:
    VeltorineForm &form() { return *m_form; }
    TTreeView &outline() { return *m_form->edit().fTopicTreeView; }

    // A press on the outline's canvas in the middle of the row, right of its title.
    void click(int row)
    {
        const QPointF at(120, TTreeView::FirstRowTop + TTreeView::RowHeight * (row - 1) + 5 - formControl<platform::ScrollBar>(form(), "TopicScrollBar").value());
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(formControl<platform::Canvas>(form(), "TopicView").widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(formControl<platform::Canvas>(form(), "TopicView").widget(), &release);
    }

    // Moves a topic in the Move dialog, naming both by their popup rows.
    void move(int from, int to)
    {
        platform::ResponderScope answer([from, to](platform::ModalRun &run) {
            auto *dialog = dynamic_cast<MoveTopicDlg *>(&run.window());
            ASSERT_NE(dialog, nullptr) << run.title().toStdString();
            dialog->FromPopup.setListIndex(from);
            dialog->ToPopup.setListIndex(to);
            EXPECT_TRUE(run.press(QStringLiteral("OKBtn")));
        });
        form().edit().outline().MoveBtnClick();
    }

    // The rows the canvas paints lit, by the highlight colour at the right of each row.
    QList<int> litRows()
    {
        platform::Canvas &canvas = formControl<platform::Canvas>(form(), "TopicView");
        QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.paintInto(painter);
        painter.end();
        QList<int> lit;
        for (int r = 1; r <= outline().fCount; ++r) {
            const int y = TTreeView::FirstRowTop + TTreeView::RowHeight * (r - 1) + 5 - formControl<platform::ScrollBar>(form(), "TopicScrollBar").value();
            if (y >= 0 && y < image.height() && image.pixelColor(image.width() - 4, y) == platform::highlightColor())
                lit << r;
        }
        return lit;
    }

protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        writeDocument(pathText(QStringLiteral("Veltorine.vtrn")), numberedTopics(QStringLiteral("Topic "), 5));
        writeDocument(pathText(QStringLiteral("Other.vtrn")), numberedTopics(QStringLiteral("Other "), 3));
        open();
        form().SetPageControl(2);
        ASSERT_EQ(outline().fCount, 5);
        ASSERT_GT(formControl<platform::Canvas>(form(), "TopicView").height(), TTreeView::RowHeight * 6) << "every row shows";
        ASSERT_GT(formControl<platform::Canvas>(form(), "TopicView").width(), 124) << "a click at 120 only selects";
    }
};

TEST_P(OutlineHighlight, LightsTheSelectedRowAtOnce)
{
    GetParam().steps(*this);
    const TTreeView &tree = outline();
    EXPECT_EQ(litRows(), tree.fSelected == 0 ? QList<int>() : QList<int>{tree.fSelected});
    EXPECT_EQ(formControl<platform::EditField>(form(), "NameEdit").text(), QString::fromUtf8(GetParam().editorTitle));
    if (tree.fSelected != 0) {
        EXPECT_EQ(doc().fTopicTitle[tree.fList[std::size_t(tree.fSelected)]], formControl<platform::EditField>(form(), "NameEdit").text());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EditPage, OutlineHighlight,
    ::testing::Values(
        HighlightCase{"Click", [](OutlineHighlight &f) { f.click(3); }, "Topic 3"},
        HighlightCase{"ClickAnotherRow", [](OutlineHighlight &f) { f.click(3), f.click(5), f.click(2); }, "Topic 2"},
        HighlightCase{"ArrowKeyDown",
                      [](OutlineHighlight &f) {
                          f.click(2);
                          f.outline().MoveByArrow(QString(QChar(31)));
                      },
                      "Topic 3"},
        HighlightCase{"PaletteDownMovesTheLitTopic",
                      [](OutlineHighlight &f) {
                          f.click(2);
                          f.form().edit().outline().DownBtnClick();
                      },
                      "Topic 2"},
        HighlightCase{"New",
                      [](OutlineHighlight &f) {
                          f.click(4);
                          f.form().editPageHost().NewBtnClick();
                      },
                      "Untitled-1"},
        HighlightCase{"Delete",
                      [](OutlineHighlight &f) {
                          f.click(4);
                          formControl<platform::EditField>(f.form(), "BodyMemo").setText(QString()); // deleted without a question
                          f.form().editPageHost().DeleteBtnClick();
                      },
                      "Topic 5"},
        HighlightCase{"Move",
                      [](OutlineHighlight &f) {
                          f.click(2);
                          f.move(1, 3);
                      },
                      "Topic 2"},
        // The outline of the document opened selects nothing.
        HighlightCase{"HostOpensADocument",
                      [](OutlineHighlight &f) {
                          f.click(3);
                          f.form().DoCommand(QStringLiteral("VeltorineFile:Other"));
                      },
                      ""}),
    [](const ::testing::TestParamInfo<HighlightCase> &info) { return std::string(info.param.name); });

} // namespace
