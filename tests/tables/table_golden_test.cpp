// Tables made and edited through the table windows, written as the document writes them:
// the same bytes as the golden file, and read back into the same tables.
#include "foundation/line_break.h"
#include "tables/table_defn_dlg.h"
#include "tables/table_list_dlg.h"
#include "tests/support/golden.h"
#include "xml/kv_xml.h"

#include "table_windows_fixture.h"

#include <gtest/gtest.h>

namespace {

class TablesMadeInTheWindows : public testing::Test, public TableWindowsFixture
{
protected:
    TablesMadeInTheWindows() { ViewConst::gCR = QStringLiteral("\r"); }
    TableDefnDlg &editor() { return windows.tableDefnDlg(); }
    TableListDlg &list() { return windows.tableListDlg(); }

    // The document's tables as the "Tables" element of a document.
    QString written()
    {
        KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
        KvXMLRef element = root->CreateChildNode(0, TXMLNode::Element);
        element->SetAttribute("Name", "Tables");
        element->SetAttribute("Count", QString::number(doc->fTableCount));
        for (std::int32_t n = 1; n <= doc->fTableCount; ++n)
            doc->fTable[n]->Write(*element);
        return root->WriteToString();
    }

    // Adds a table in the list and edits it in the editor before OK.
    void addInTheList(const std::function<void(TableDefnDlg &)> &edit)
    {
        answers["Table Definition"] = [this, edit](platform::ModalRun &run) {
            edit(editor());
            run.press("OKBtn");
        };
        runTableList(0, [this] { click(list(), "AddBtn"); });
    }
};

TEST_F(TablesMadeInTheWindows, AreWrittenAsTheGoldenFileAndReadBackEqual)
{
    // A price list: title, margins, colours, a centred placement, two rows of two cells.
    addInTheList([](TableDefnDlg &e) {
        e.TitleEdit.setText("Prices");
        e.TopMargin.setText("4");
        e.LeftMargin.setText("6");
        e.BackgroundColorPopup.setListIndex(ViewConst::IndexOfPopup(e.BackgroundColorPopup, "Yellow"));
        e.CenterRadio.setValue(true);
        e.Memo.setText("Item\rname");
        e.BoldCheckBox.setValue(true);
        click(e, "AddColumnBtn");
        e.Memo.setText("Price");
        e.HRightRadio.setValue(true);
        click(e, "AddRowBtn");
        e.RowHeightEdit.setText("32");
        e.Memo.setText("Tea|pot");
        e.WrapCheckBox.setValue(true);
        click(e, "AddColumnBtn");
        e.ColumnWidth.setText("60");
        e.Memo.setText("12.50");
        e.CellColorPopup.setListIndex(ViewConst::IndexOfPopup(e.CellColorPopup, "Red"));
    });
    // A picture table: one stretched picture cell and one natural-size one.
    host.pickedPicture = 3;
    addInTheList([](TableDefnDlg &e) {
        e.TitleEdit.setText("Pictures");
        e.PictureRadio.setValue(true);
        click(e, "ImageBtn");
        click(e, "AddColumnBtn");
        e.PictureRadio.setValue(true);
        e.ImageStretchCheckBox.setValue(false);
        e.CellTopEdit.setText("2");
        e.CellRightEdit.setText("-1");
    });
    // The price list edited again: its first row deleted, a row inserted before the rest.
    answers["Table Definition"] = [this](platform::ModalRun &run) {
        ASSERT_EQ(editor().TitleEdit.text(), "Prices");
        editor().RowListBox.setListIndex(0);
        click(editor(), "DeleteRowBtn");
        click(editor(), "InsertRowBtn");
        editor().Memo.setText("Inserted");
        editor().VTopRadio.setValue(true);
        run.press("OKBtn");
    };
    runTableList(0, [this] {
        for (int i = 0; i < list().List.listCount(); ++i) {
            if (list().List.list(i) == "Prices")
                list().List.setListIndex(i);
        }
        click(list(), "EditBtn");
    });

    ASSERT_EQ(doc->fTableCount, 2);
    EXPECT_EQ(doc->fTable[1]->fTitle, "Prices");
    const QString text = written();
    expectGolden(text.toUtf8(), "tables/made_in_the_windows.xml");

    // Read back into fresh tables and written again: nothing lost or changed.
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(text);
    ASSERT_TRUE(root->childAt(1));
    for (std::int32_t n = 1; n <= 2; ++n) {
        auto table = std::make_unique<TableRec>();
        table->Init(n, 0, 0, 4);
        table->Read(*root->childAt(1)->childAt(n));
        doc->fTable[n] = std::move(table);
    }
    EXPECT_EQ(written(), text);
}

} // namespace
