/*
 * Exercises the group dialog by itself, on a bare document of three topics and without the main
 * form. NaturalOrder fills both pop-ups from the document's titles and runs again after titles
 * change, levelOffset turns the chosen level button into a number, and a modal run leaves the name
 * of the button that ended it in fBtnName.
 */
#include "app/group_dlg.h"

#include "document/help_document.h"
#include "platform/modal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GroupDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Topics count from 1 and pop-up rows from 0, so row 2 stands for topic 3.
        m_doc->fTopicCount = 3;
        m_doc->fTopicTitle[1] = "One";
        m_doc->fTopicTitle[2] = "Two";
        m_doc->fTopicTitle[3] = "Three";
    }
    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
};

TEST_F(GroupDlgTest, ListsTheTopicsInOutlineOrderWithEveryBoxClear)
{
    TGroupDlg dialog(*m_doc);
    dialog.NaturalOrder();
    for (const platform::PopupMenu *popup : {&dialog.FromPopup, &dialog.ToPopup}) {
        ASSERT_EQ(popup->listCount(), 3);
        EXPECT_EQ(popup->list(0), "One");
        EXPECT_EQ(popup->list(2), "Three");
        EXPECT_EQ(popup->listIndex(), -1);
    }
    for (const auto &control : dialog.controls()) {
        if (auto *box = dynamic_cast<const platform::CheckBox *>(control.get())) {
            EXPECT_FALSE(box->value()) << box->name().toStdString();
        }
    }
    EXPECT_EQ(dialog.levelOffset(), 0);
    dialog.Plus2Btn.setValue(true);
    EXPECT_EQ(dialog.levelOffset(), 2);
    // The level buttons exclude one another, so choosing Plus2Btn leaves ZeroBtn off.
    EXPECT_FALSE(dialog.ZeroBtn.value());
}

// Filled again after topics were renamed, each pop-up keeps its title where a topic still
// bears it, and selects nothing where none does.
TEST_F(GroupDlgTest, FillingAgainKeepsTitlesThatRemain)
{
    TGroupDlg dialog(*m_doc);
    dialog.NaturalOrder();
    dialog.FromPopup.setListIndex(0);
    dialog.ToPopup.setListIndex(2);
    m_doc->fTopicTitle[1] = "First";
    m_doc->fTopicTitle[3] = "THREE";
    dialog.NaturalOrder();
    EXPECT_EQ(dialog.FromPopup.listIndex(), -1);
    // Titles match whatever their case: "Three" finds "THREE" in row 2, while "One" finds no topic
    // and its pop-up falls to -1.
    EXPECT_EQ(dialog.ToPopup.listIndex(), 2);
    EXPECT_EQ(dialog.ToPopup.text(), "THREE");
}

TEST_F(GroupDlgTest, ReturnIsOKAndEscapeIsCancel)
{
    for (const auto &[key, name] : {std::pair{Qt::Key_Return, "OKBtn"}, std::pair{Qt::Key_Escape, "CancelBtn"}}) {
        TGroupDlg dialog(*m_doc);
        // runModal returns only once the dialog has ended, so the key has to be sent from inside
        // the run.
        platform::ResponderScope responder([key = key](platform::ModalRun &run) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(run.window().contentWidget(), &press);
        });
        platform::runModal(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.fBtnName, name);
    }
}

} // namespace
