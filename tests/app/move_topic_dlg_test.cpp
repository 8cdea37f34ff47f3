/*
 * Runs the Move Topics dialog from the Edit page, checking its lists, order buttons, keys and
 * layout. Each test builds a small outline, selects a topic and opens the dialog through the
 * page's own button handler, with a step that acts on the dialog while it is up. The document's
 * outline, written as title:level entries, is then compared to see what moved. Some tests open the
 * dialog twice on one form, because the order, level and subtree choices must outlive a closing.
 */
#include "form_fixture.h"
#include "outline_text.h"

#include "app/move_topic_dlg.h"
#include "platform/window_grab.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>

namespace {

QStringList rows(const platform::PopupMenu &popup)
{
    QStringList texts;
    for (int r = 0; r < popup.listCount(); ++r)
        texts << popup.list(r);
    return texts;
}

// Joins the names of all buttons that are on, so a comparison with one name also fails when none
// or two are on.
QString chosenLevel(const MoveTopicDlg &dialog)
{
    QString on;
    for (const platform::RadioButton *b : {&dialog.Minus3Btn, &dialog.Minus2Btn, &dialog.Minus1Btn, &dialog.ZeroBtn,
                                           &dialog.Plus1Btn, &dialog.Plus2Btn, &dialog.Plus3Btn})
        if (b->value())
            on += b->name();
    return on;
}

// The Edit page on an outline, one topic selected; each opening of the dialog is answered
// by the next step given.
class MoveTopicDialog : public FormFixture
{
protected:
    using Step = std::function<void(MoveTopicDlg &, platform::ModalRun &)>;

    VeltorineForm &openOn(const QString &outline, const QString &selected)
    {
        VeltorineForm &form = open();
        form.SetPageControl(2);
        // The outline goes in after the form is open, so the tree has to be rebuilt before a topic
        // can be selected by its title.
        setOutline(doc(), outline);
        form.RebuildTree(*form.edit().fTopicTreeView);
        form.edit().fTopicTreeView->SelectByTitle(selected);
        return form;
    }

    void move(VeltorineForm &form, const Step &step)
    {
        // The responder is in force only within this call. A step has to end the dialog itself, by
        // cancelling, pressing a button or sending a key.
        platform::ResponderScope answer([&step](platform::ModalRun &run) {
            auto *dialog = dynamic_cast<MoveTopicDlg *>(&run.window());
            // A different window ends the responder here, before the step could use a null dialog.
            ASSERT_NE(dialog, nullptr) << run.title().toStdString();
            EXPECT_EQ(run.title(), "Move Topics");
            step(*dialog, run);
        });
        form.edit().outline().MoveBtnClick();
    }
};

// Alphabetical order sorts ignoring case; both lists start on the selected topic.
TEST_F(MoveTopicDialog, PresetInTheDocumentsOrderOnTheSelectedTopic)
{
    VeltorineForm &form = openOn("beta:0 Alpha:0 gamma:0 Delta:0", "gamma");
    doc().fNaturalTopicOrder = false;
    move(form, [](MoveTopicDlg &dialog, platform::ModalRun &run) {
        // Ignoring case is what puts "beta" before "Delta"; by character code both capitals would
        // come first.
        EXPECT_EQ(rows(dialog.FromPopup), QStringList({"Alpha", "beta", "Delta", "gamma"}));
        EXPECT_EQ(rows(dialog.ToPopup), rows(dialog.FromPopup));
        EXPECT_EQ(dialog.FromPopup.text(), "gamma");
        EXPECT_EQ(dialog.ToPopup.text(), "gamma");
        EXPECT_TRUE(dialog.AlphabeticalBtn.value());
        EXPECT_FALSE(dialog.NaturalBtn.value());
        run.cancel();
    });
    doc().fNaturalTopicOrder = true;
    move(form, [](MoveTopicDlg &dialog, platform::ModalRun &run) {
        EXPECT_EQ(rows(dialog.FromPopup), QStringList({"beta", "Alpha", "gamma", "Delta"}));
        EXPECT_EQ(dialog.ToPopup.text(), "gamma");
        EXPECT_TRUE(dialog.NaturalBtn.value());
        EXPECT_FALSE(dialog.AlphabeticalBtn.value());
        run.cancel();
    });
    // Sorting concerns the lists alone: the topics keep their places in the document.
    EXPECT_EQ(outlineText(doc()), "beta:0 Alpha:0 gamma:0 Delta:0");
}

// Each popup keeps its own title through both re-orderings; the order is the document's
// at once and stays so after Cancel, for the next opening too.
TEST_F(MoveTopicDialog, OrderButtonsKeepEachChoiceAndChangeTheDocument)
{
    VeltorineForm &form = openOn("beta:0 Alpha:0 gamma:0 Delta:0", "beta");
    ASSERT_TRUE(doc().fNaturalTopicOrder);
    move(form, [this](MoveTopicDlg &dialog, platform::ModalRun &run) {
        // Sorting shifts the rows: Delta goes from 3 to 2 and Alpha from 1 to 0. A popup that kept
        // its row number instead of its title would now show gamma and beta.
        dialog.FromPopup.setListIndex(3); // Delta
        dialog.ToPopup.setListIndex(1);   // Alpha
        dialog.AlphabeticalBtn.setValue(true);
        EXPECT_FALSE(doc().fNaturalTopicOrder);
        EXPECT_EQ(rows(dialog.ToPopup), QStringList({"Alpha", "beta", "Delta", "gamma"}));
        EXPECT_EQ(dialog.FromPopup.text(), "Delta");
        EXPECT_EQ(dialog.ToPopup.text(), "Alpha");
        dialog.NaturalBtn.setValue(true);
        EXPECT_TRUE(doc().fNaturalTopicOrder);
        EXPECT_EQ(rows(dialog.FromPopup), QStringList({"beta", "Alpha", "gamma", "Delta"}));
        EXPECT_EQ(dialog.FromPopup.text(), "Delta");
        EXPECT_EQ(dialog.ToPopup.text(), "Alpha");
        // Leaves the order different from the one at opening, so that Cancel would have something
        // to undo.
        dialog.AlphabeticalBtn.setValue(true);
        run.cancel();
    });
    EXPECT_FALSE(doc().fNaturalTopicOrder);
    EXPECT_EQ(outlineText(doc()), "beta:0 Alpha:0 gamma:0 Delta:0");
    move(form, [](MoveTopicDlg &dialog, platform::ModalRun &run) {
        EXPECT_TRUE(dialog.AlphabeticalBtn.value());
        EXPECT_EQ(rows(dialog.FromPopup), QStringList({"Alpha", "beta", "Delta", "gamma"}));
        // The new opening starts from the selected topic again, not from the Delta picked before
        // Cancel.
        EXPECT_EQ(dialog.FromPopup.text(), "beta");
        run.cancel();
    });
}

// Return is OK and Escape Cancel; the subtree box and the level stay as the author left
// them, and Cancel moves nothing.
TEST_F(MoveTopicDialog, KeysCloseItAndTheChoicesStayForTheNextMove)
{
    VeltorineForm &form = openOn("A:0 B:0 B1:1 C:0 D:0", "B");
    // The event is handled before sendEvent returns, so fBtnName can be read straight after. No
    // step here cancels the run, leaving the key to close the dialog.
    const auto key = [](MoveTopicDlg &dialog, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(dialog.contentWidget(), &press);
    };
    move(form, [&key](MoveTopicDlg &dialog, platform::ModalRun &) {
        EXPECT_EQ(chosenLevel(dialog), "ZeroBtn");
        EXPECT_FALSE(dialog.MoveSubtreeCheckBox.value());
        dialog.ToPopup.setListIndex(4); // D
        dialog.MoveSubtreeCheckBox.setValue(true);
        dialog.Plus2Btn.setValue(true);
        key(dialog, Qt::Key_Return);
        EXPECT_EQ(dialog.fBtnName, "OKBtn");
    });
    // B lands in front of D. Although Plus2Btn is on, it comes out at level 1, one deeper than C
    // at 0 before it; B1 goes along and stays one below B, at 2.
    EXPECT_EQ(outlineText(doc()), "A:0 C:0 B:1 B1:2 D:0");
    // Topic indexes count from 1, unlike popup rows: A is 1, C is 2, B is 3.
    EXPECT_EQ(form.editPageHost().SelectedTopicIndex(), 3) << "B stays selected where it went";

    move(form, [&key](MoveTopicDlg &dialog, platform::ModalRun &) {
        EXPECT_EQ(chosenLevel(dialog), "Plus2Btn");
        EXPECT_TRUE(dialog.MoveSubtreeCheckBox.value());
        EXPECT_EQ(dialog.FromPopup.text(), "B");
        // Another target than the selected topic gives Escape a choice to discard; the outline
        // below must match the one after the first move.
        dialog.ToPopup.setListIndex(0);
        key(dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.fBtnName, "CancelBtn");
    });
    EXPECT_EQ(outlineText(doc()), "A:0 C:0 B:1 B1:2 D:0");
}

// Without topics both lists are empty and OK changes nothing.
TEST_F(MoveTopicDialog, EmptyDocumentListsNothing)
{
    // No title matches in an empty outline, so the dialog opens without a selected topic.
    VeltorineForm &form = openOn("", "");
    move(form, [](MoveTopicDlg &dialog, platform::ModalRun &run) {
        EXPECT_EQ(dialog.FromPopup.listCount(), 0);
        EXPECT_EQ(dialog.ToPopup.listCount(), 0);
        EXPECT_TRUE(run.press("OKBtn"));
    });
    EXPECT_EQ(doc().fTopicCount, 0);
}

// The dialog as the author sees it: every control inside the window, the level buttons
// inside their box; the picture is kept in the build folder to be looked at.
TEST_F(MoveTopicDialog, DrawnWithItsControlsInPlace)
{
    // Titles with spaces need "|" between the entries instead of a space.
    VeltorineForm &form = openOn("Introduction:0|Getting started:1|A much longer topic title for the popup:1", "Introduction");
    move(form, [](MoveTopicDlg &dialog, platform::ModalRun &run) {
        EXPECT_EQ(dialog.width(), 420);
        EXPECT_EQ(dialog.height(), 230);
        EXPECT_FALSE(dialog.hasCloseBox());
        const QRect window(0, 0, dialog.width(), dialog.height());
        const QRect box(dialog.GroupBox1.left(), dialog.GroupBox1.top(), dialog.GroupBox1.width(),
                        dialog.GroupBox1.height());
        for (const auto &control : dialog.controls()) {
            const QRect r(control->left(), control->top(), control->width(), control->height());
            // A control touching the window's edge still counts as inside, since QRect::contains
            // accepts shared edges.
            EXPECT_TRUE(window.contains(r)) << control->name().toStdString();
            const auto *radio = dynamic_cast<const platform::RadioButton *>(control.get());
            // Only radio buttons grouped under GroupBox1 are held to its frame; the order buttons
            // or other controls may lie elsewhere in the window.
            if (radio && radio->group() == &dialog.GroupBox1) {
                EXPECT_TRUE(box.contains(r)) << control->name().toStdString();
            }
        }
        const QImage picture = platform::grabWindow(dialog);
        // The picture only has to exist; its pixels are not compared with anything.
        ASSERT_FALSE(picture.isNull());
        QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
        picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/move_topic_dialog.png"));
        run.cancel();
    });
}

} // namespace
