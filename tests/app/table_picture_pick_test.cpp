// The table editor's Image button through the main window: the image library opens as a
// picker on the cell's picture, and what is selected at Done lands in the cell.
#include "form_fixture.h"
#include "picture_documents.h"
#include "topic_documents.h"

#include "foundation/line_break.h"
#include "images/image_library_dlg.h"
#include "platform/background_task.h"
#include "tables/table_defn_dlg.h"
#include "tables/table_list_dlg.h"
#include "tables/table_rec.h"

#include <QApplication>
#include <optional>
#include <string>

namespace {

struct PickCase
{
    std::string name;
    std::int32_t before;          // the cell's picture when the editor opens
    std::optional<QPoint> click;  // a click on the library's grid before Done
    bool deleteSelected;          // the selected picture deleted before Done, leaving none
    std::int32_t shownSelected;   // what the library shows selected when it opens
    std::int32_t after;           // the cell's picture once the table is confirmed
};

void PrintTo(const PickCase &c, std::ostream *os) { *os << c.name; }

// Pictures 1 to 10, in two rows of the grid; table 1 is one picture cell.
class TablePicturePick : public FormFixture, public ::testing::WithParamInterface<PickCase>
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ViewConst::gCR = QStringLiteral("\r");
        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                                  {{QStringLiteral("Intro"), {}, {}, QStringLiteral("Contents")}},
                                  [](HelpDocument &d) { putPictures(d, 10, QSize(8, 8)); }));
        open();
        platform::runBackgroundTasksToCompletion();
        auto table = std::make_unique<TableRec>();
        table->Init(1, 1, 1, 4);
        table->fTitle = QStringLiteral("Pictures");
        table->fRowColIsPicture(1, 1) = true;
        table->fRowColImageID(1, 1) = GetParam().before;
        doc().fTable[1] = std::move(table);
        doc().fTableCount = 1;
    }
};

TEST_P(TablePicturePick, TheChoiceLandsInTheCell)
{
    const PickCase &c = GetParam();
    QStringList seen;
    std::int32_t inTheEditor = -1;
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        seen << run.title();
        if (auto *list = dynamic_cast<TableListDlg *>(&run.window())) {
            list->List.setListIndex(0);
            list->EditBtn.push();
            run.press(QStringLiteral("DoneBtn"));
        } else if (auto *editor = dynamic_cast<TableDefnDlg *>(&run.window())) {
            ASSERT_TRUE(editor->ImageBtn.isVisible());
            editor->ImageBtn.push();
            inTheEditor = editor->fEditTable->fRowColImageID(editor->fSelectedRow, editor->fSelectedCol);
            run.press(QStringLiteral("OKBtn"));
        } else if (auto *library = dynamic_cast<ImageLibraryDlg *>(&run.window())) {
            // The window comes to the front, as the window system tells it.
            QApplication::setActiveWindow(library->contentWidget());
            EXPECT_EQ(library->selection(), c.shownSelected);
            if (c.click)
                clickCanvas(library->ImageCanvas, c.click->x(), c.click->y());
            if (c.deleteSelected) {
                library->DeleteBtn.push();
                EXPECT_EQ(library->selection(), 0);
            }
            EXPECT_TRUE(run.press(QStringLiteral("Done")));
        } else {
            run.cancel();
        }
    });
    QString title;
    m_form->tableHost().DoTableListDlg(title);
    EXPECT_EQ(seen, (QStringList{"Table List", "Table Definition", "Image Library"}));
    EXPECT_EQ(inTheEditor, c.after);
    ASSERT_TRUE(doc().fTable[1]);
    EXPECT_EQ(doc().fTable[1]->fRowColImageID(1, 1), c.after);
    EXPECT_TRUE(doc().fTable[1]->fRowColIsPicture(1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TablePicturePick,
    ::testing::Values(PickCase{"APickedPictureReplacesTheCells", 4, QPoint(298, 66), false, 4, 3},
                      PickCase{"APictureForAnEmptyCell", 0, QPoint(66, 182), false, 0, 9},
                      PickCase{"DoneAtOnceKeepsTheCells", 4, std::nullopt, false, 4, 4},
                      PickCase{"AClickOnAnEmptyGridCellKeepsTheCells", 4, QPoint(300, 182), false, 4, 4},
                      PickCase{"DoneWithNothingSelectedKeepsTheCells", 4, std::nullopt, true, 4, 4},
                      PickCase{"DoneWithNothingSelectedLeavesAnEmptyCellEmpty", 0, QPoint(300, 182), false, 0, 0},
                      PickCase{"APictureTheGridDoesNotShowStays", 12, std::nullopt, false, 12, 12}),
    [](const auto &info) { return info.param.name; });

} // namespace
