/*
 * Drives the conditionals dialog through its modal run and checks what reaches the document.
 * DefineConditionals fills the rows from the document and, after OK, writes the named rows back
 * without gaps; Cancel leaves the document as it was. Rows count from 0 and the document's slots
 * from 1, so without gaps row r lands in slot r + 1. The helper open() prepares the response to
 * the dialog before it is shown, because the edits and the button press have to happen inside the
 * modal run.
 */
#include "conditions/conditional_dlg.h"
#include "document/help_document.h"
#include "platform/modal.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

class ConditionalDlgTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        doc = std::make_unique<HelpDocument>();
        set({{"Beta", true}, {"Gamma", false}, {"Delta", true}});
    }

    void set(std::initializer_list<std::pair<const char *, bool>> rows)
    {
        // Only the count is reset, so older names stay in the slots behind it. After set({}) the
        // slots still hold Beta, Gamma and Delta, and the dialog must go by the count to show
        // empty rows.
        doc->fConditionalCount = 0;
        for (const auto &[name, state] : rows) {
            const std::int32_t n = ++doc->fConditionalCount;
            doc->fConditionalName[n] = QString::fromUtf8(name);
            doc->fConditionalState[n] = state;
        }
    }

    // Opens the dialog; `edit` changes the rows before `button` is pressed.
    void open(const QString &button, const std::function<void(ConditionalDlg &)> &edit)
    {
        // Has to be in place before DefineConditionals starts the modal run that calls it, and
        // stays so until open() returns.
        platform::ResponderScope scope([&](platform::ModalRun &run) {
            auto &d = dynamic_cast<ConditionalDlg &>(run.window());
            // Taken before the edits, so the list holds what the dialog loaded from the document.
            shownNames.clear();
            for (int r = 0; r < ConditionalDlg::Rows; ++r)
                shownNames << d.NameEdit[std::size_t(r)]->text();
            edit(d);
            ASSERT_TRUE(run.press(button));
        });
        DefineConditionals(*doc, dlg);
    }

    static void row(ConditionalDlg &d, int r, const QString &name, bool state)
    {
        d.NameEdit[std::size_t(r)]->setText(name);
        d.StateCheckBox[std::size_t(r)]->setValue(state);
    }

    std::unique_ptr<HelpDocument> doc;
    // One dialog serves every open() of a test, so edits left in its rows would show up at the
    // next opening.
    ConditionalDlg dlg;
    QStringList shownNames;
};

TEST_F(ConditionalDlgTest, CancelAfterEditsKeepsTheModel)
{
    open(QStringLiteral("CancelBtn"), [](ConditionalDlg &d) {
        row(d, 0, "Changed", false);
        row(d, 5, "New", true);
    });
    EXPECT_EQ(dlg.fBtnName, "CancelBtn");
    EXPECT_EQ(doc->fConditionalCount, 3);
    EXPECT_EQ(doc->fConditionalName[1], "Beta");
    EXPECT_TRUE(doc->fConditionalState[1]);
    // The next opening shows the model again, not the cancelled edits.
    open(QStringLiteral("CancelBtn"), [](ConditionalDlg &) {});
    EXPECT_EQ(shownNames[0], "Beta");
    EXPECT_EQ(shownNames[5], "");
}

TEST_F(ConditionalDlgTest, OKCompactsTheRowsKeepingTheirOrderAndStates)
{
    // Rows 0, 2 and 12 still have names and move up to slots 1, 2 and 3. A name decides whether a
    // row is kept, not its check box, and spaces around it are preserved.
    open(QStringLiteral("OKBtn"), [](ConditionalDlg &d) {
        row(d, 1, "", true); // Gamma removed
        row(d, 12, " Spaced Name ", true);
        row(d, 7, "", true); // a checked row without a name is dropped
    });
    ASSERT_EQ(doc->fConditionalCount, 3);
    EXPECT_EQ(doc->fConditionalName[1], "Beta");
    EXPECT_EQ(doc->fConditionalName[2], "Delta");
    EXPECT_TRUE(doc->fConditionalState[2]);
    EXPECT_EQ(doc->fConditionalName[3], " Spaced Name ");
    EXPECT_TRUE(doc->fConditionalState[3]);
    // The slot behind the last kept row must be empty and off.
    EXPECT_EQ(doc->fConditionalName[4], "");
    EXPECT_FALSE(doc->fConditionalState[4]);
}

TEST_F(ConditionalDlgTest, NameTypedIntoTheLastRowAloneBecomesSlotOne)
{
    set({});
    open(QStringLiteral("OKBtn"), [](ConditionalDlg &d) { row(d, 39, "last", true); });
    ASSERT_EQ(doc->fConditionalCount, 1);
    EXPECT_EQ(doc->fConditionalName[1], "last");
    EXPECT_TRUE(doc->fConditionalState[1]);
}

TEST_F(ConditionalDlgTest, FortyRowsAreAllStored)
{
    open(QStringLiteral("OKBtn"), [](ConditionalDlg &d) {
        for (int r = 0; r < ConditionalDlg::Rows; ++r)
            row(d, r, QStringLiteral("c%1").arg(r), r % 2 == 0);
    });
    ASSERT_EQ(doc->fConditionalCount, 40);
    // Row 39 is odd and so unchecked, and lands in slot 40; row 38 is checked and lands in slot
    // 39.
    EXPECT_EQ(doc->fConditionalName[40], "c39");
    EXPECT_FALSE(doc->fConditionalState[40]);
    EXPECT_TRUE(doc->fConditionalState[39]);
    // Storing the conditionals does not itself mark the document as changed.
    EXPECT_FALSE(doc->fModified);
}

TEST_F(ConditionalDlgTest, RowsSitInFourColumnsOfTen)
{
    EXPECT_EQ(dlg.title(), "Conditionals");
    EXPECT_EQ(dlg.width(), 610);
    EXPECT_EQ(dlg.height(), 409);
    // Rows run down a column first: row 9 ends the first column and row 10 starts the second, 150
    // further right. Row 35 is the sixth row of the fourth column.
    EXPECT_EQ(dlg.NameEdit[9]->left(), 20);
    EXPECT_EQ(dlg.NameEdit[9]->top(), 337);
    EXPECT_EQ(dlg.NameEdit[10]->left(), 170);
    EXPECT_EQ(dlg.NameEdit[10]->top(), 39);
    EXPECT_EQ(dlg.StateCheckBox[35]->left(), 572);
    EXPECT_EQ(dlg.StateCheckBox[35]->top(), 205);
}

} // namespace
