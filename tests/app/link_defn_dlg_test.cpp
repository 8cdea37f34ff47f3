/*
 * Drives the link definition dialog directly, without the main form: its controls are set as an
 * author would set them, and the title list, file field and document setting are read back.
 * Changing an order button or the external option acts at once, so the tests check right after
 * each change. The dialog works on the fixture's document, and a responder answers the file
 * chooser that the external option opens. The title list is not filled when the dialog is
 * constructed here; a test that needs it calls NaturalOrder or changes a control first.
 */
#include "app/link_defn_dlg.h"

#include "../support/temp_volume.h"
#include "platform/modal.h"
#include "platform/window_grab.h"
#include "topic_documents.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Gathers the titles in the order shown, so a comparison also checks their sequence.
QStringList rowsOf(const platform::PopupMenu &popup)
{
    QStringList rows;
    for (int row = 0; row < popup.listCount(); ++row)
        rows << popup.list(row);
    return rows;
}

// The dialog over an open document "Disk:Help.vtrn" of four topics, two of whose titles
// differ only in case; file choosers are answered from `chosen` (empty: cancelled).
class LinkDefnDlgTest : public ::testing::Test
{
protected:
    // The dialog is a member and already exists when this runs, so it is given an empty document
    // that is filled here.
    void SetUp() override
    {
        // The folder in this name is what other files are compared with: Disk:Other.vtrn lies
        // beside the open document, Disk:Elsewhere:Far.vtrn does not.
        m_doc->fHelpFileName = QStringLiteral("Disk:Help.vtrn");
        fillTopics(*m_doc, {{"Gamma", {}, {}, {}}, {"beta", {}, {}, {}}, {"Alpha", {}, {}, {}}, {"Beta", {}, {}, {}}});
        m_doc->fNaturalTopicOrder = true;
        writeDocument("Disk:Other.vtrn", {{"Other One", {}, {}, {}}, {QString::fromUtf8("\u00dcbersicht"), {}, {}, {}}});
        ASSERT_TRUE(m_volume.mkpath("Disk/Elsewhere"));
        writeDocument("Disk:Elsewhere:Far.vtrn", {{"Far Away", {}, {}, {}}});
    }

    // Declared before the dialog, which is constructed from it and must be destroyed first.
    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
    TempVolume m_volume;
    LinkDefnDlg m_dialog{*m_doc};
    // A slash path inside the temporary volume. It is read when the chooser opens, so a test sets
    // it before ticking the external option.
    QString chosen;
    QStringList chooserTitles;
    // Declared last, so the members its callback uses are constructed before it and destroyed
    // after it.
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) {
        chooserTitles << run.title();
        if (chosen.isEmpty())
            run.cancel();
        else
            run.answer(m_volume.posix(chosen));
    }};
};

TEST_F(LinkDefnDlgTest, FirstShownWithGlobalScopeNaturalOrderAndNoExternalFile)
{
    EXPECT_EQ(m_dialog.title(), "Link Definition");
    EXPECT_EQ(m_dialog.width(), 441);
    EXPECT_EQ(m_dialog.height(), 257);
    EXPECT_EQ(m_dialog.frame(), platform::Window::Frame::MovableModal);
    EXPECT_TRUE(m_dialog.GlobalBtn.value());
    EXPECT_FALSE(m_dialog.LocalBtn.value());
    EXPECT_TRUE(m_dialog.NaturalBtn.value());
    EXPECT_FALSE(m_dialog.AlphabeticalBtn.value());
    EXPECT_FALSE(m_dialog.ExternalCheckBox.value());
    EXPECT_EQ(m_dialog.defaultButton(), &m_dialog.OKBtn);
    EXPECT_EQ(m_dialog.cancelButton(), &m_dialog.CancelBtn);
}

// A title selected in one order is still selected in the other; of two rows that differ
// only in case, the later one in the new order.
TEST_F(LinkDefnDlgTest, ChangingTheOrderKeepsTheSelectedTitle)
{
    // Fills the list, which is needed before a row can be selected.
    m_dialog.NaturalOrder();
    EXPECT_EQ(rowsOf(m_dialog.TopicTitlePopup), (QStringList{"Gamma", "beta", "Alpha", "Beta"}));
    m_dialog.TopicTitlePopup.setListIndex(0);

    m_dialog.AlphabeticalBtn.setValue(true);
    EXPECT_FALSE(m_doc->fNaturalTopicOrder); // at once, before any OK
    // Only the first row is compared, because beta and Beta are equal when case is ignored and may
    // come in either sequence.
    EXPECT_EQ(rowsOf(m_dialog.TopicTitlePopup).first(), "Alpha");
    EXPECT_EQ(m_dialog.TopicTitlePopup.text(), "Gamma");

    // Rows 1 and 3 of the document order both match this title when case is ignored; the later
    // one, row 3 "Beta", ends up selected whichever of the two was chosen here.
    m_dialog.TopicTitlePopup.setListIndex(1); // one of beta and Beta
    m_dialog.NaturalBtn.setValue(true);
    EXPECT_TRUE(m_doc->fNaturalTopicOrder);
    EXPECT_EQ(m_dialog.TopicTitlePopup.listIndex(), 3);
    EXPECT_EQ(m_dialog.TopicTitlePopup.text(), "Beta");
}

// Both buttons only hide the dialog, so it can be shown again; fBtnName is what tells afterwards
// which one ended it.
TEST_F(LinkDefnDlgTest, OKAndCancelHideAndNameTheirButton)
{
    m_dialog.show();
    m_dialog.OKBtn.push();
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.fBtnName, "OKBtn");
    m_dialog.show();
    m_dialog.CancelBtn.push();
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_FALSE(m_dialog.isClosed());
    EXPECT_EQ(m_dialog.fBtnName, "CancelBtn");
}

// Ticking the option asks for the file at once, then replaces the open document's titles with
// those of the chosen one and selects the first.
TEST_F(LinkDefnDlgTest, AnotherDocumentBesideTheOpenOneIsNamedByItsFileName)
{
    chosen = QStringLiteral("Disk/Other.vtrn");
    m_dialog.ExternalCheckBox.setValue(true);
    EXPECT_EQ(chooserTitles, QStringList{"Select a file"});
    EXPECT_EQ(m_dialog.ExternalFileEdit.text(), "Other.vtrn");
    EXPECT_EQ(rowsOf(m_dialog.TopicTitlePopup), (QStringList{"Other One", QString::fromUtf8("\u00dcbersicht")}));
    EXPECT_EQ(m_dialog.TopicTitlePopup.listIndex(), 0);
}

// The chooser returns a slash path, while the field shows the whole path with colons.
TEST_F(LinkDefnDlgTest, AnotherDocumentElsewhereIsNamedByItsFullPath)
{
    chosen = QStringLiteral("Disk/Elsewhere/Far.vtrn");
    m_dialog.ExternalCheckBox.setValue(true);
    EXPECT_EQ(m_dialog.ExternalFileEdit.text(), "Disk:Elsewhere:Far.vtrn");
    EXPECT_EQ(rowsOf(m_dialog.TopicTitlePopup), QStringList{"Far Away"});
}

// The order buttons order the other document's titles while it is listed: a target is
// always a title of the document named in front of it.
TEST_F(LinkDefnDlgTest, OrderButtonsKeepListingTheOtherDocument)
{
    chosen = QStringLiteral("Disk/Other.vtrn");
    m_dialog.ExternalCheckBox.setValue(true);
    m_dialog.TopicTitlePopup.setListIndex(1);
    m_dialog.AlphabeticalBtn.setValue(true);
    m_dialog.NaturalBtn.setValue(true);
    // These two titles have the same sequence in both orders, so this checks which document is
    // listed, not the sorting: the wrong one would show four rows.
    EXPECT_EQ(rowsOf(m_dialog.TopicTitlePopup), (QStringList{"Other One", QString::fromUtf8("\u00dcbersicht")}));
    EXPECT_EQ(m_dialog.TopicTitlePopup.listIndex(), 1);
}

// Clearing the option empties the file field and lists the open document again from its first
// topic. The list is in document order even though the alphabetical button stays on.
TEST_F(LinkDefnDlgTest, ClearingTheOptionListsTheOpenDocumentInDocumentOrder)
{
    m_dialog.AlphabeticalBtn.setValue(true);
    chosen = QStringLiteral("Disk/Other.vtrn");
    m_dialog.ExternalCheckBox.setValue(true);
    m_dialog.ExternalCheckBox.setValue(false);
    EXPECT_EQ(m_dialog.ExternalFileEdit.text(), "");
    EXPECT_EQ(rowsOf(m_dialog.TopicTitlePopup), (QStringList{"Gamma", "beta", "Alpha", "Beta"}));
    EXPECT_EQ(m_dialog.TopicTitlePopup.listIndex(), 0);
    EXPECT_TRUE(m_dialog.AlphabeticalBtn.value());
}

TEST_F(LinkDefnDlgTest, CancellingTheFileChooserTurnsTheOptionOff)
{
    // Text put there beforehand shows that cancelling clears the field. `chosen` is still empty,
    // so the responder cancels.
    m_dialog.ExternalFileEdit.setText("Other.vtrn");
    m_dialog.ExternalCheckBox.setValue(true);
    // One chooser only: the option turning itself off again does not ask a second time.
    EXPECT_EQ(chooserTitles.size(), 1);
    EXPECT_FALSE(m_dialog.ExternalCheckBox.value());
    EXPECT_EQ(m_dialog.ExternalFileEdit.text(), "");
    EXPECT_EQ(rowsOf(m_dialog.TopicTitlePopup), (QStringList{"Gamma", "beta", "Alpha", "Beta"}));
}

// Both ways of listing the open document go by fTopicCount, not by the titles still in the array,
// and leave the selection at -1.
TEST_F(LinkDefnDlgTest, ADocumentWithoutTopicsListsNothingAndSelectsNothing)
{
    m_doc->fTopicCount = 0;
    m_dialog.NaturalOrder();
    m_dialog.LocalTopicList();
    EXPECT_EQ(m_dialog.TopicTitlePopup.listCount(), 0);
    EXPECT_EQ(m_dialog.TopicTitlePopup.listIndex(), -1);
}

// Drawn as the author sees it; the picture is kept in the build folder to be looked at.
TEST_F(LinkDefnDlgTest, Drawn)
{
    m_dialog.NaturalOrder();
    m_dialog.TopicTitlePopup.setListIndex(0);
    m_dialog.MatchingWordEdit.setText("print dialog");
    m_dialog.show();
    const QImage picture = platform::grabWindow(m_dialog);
    ASSERT_FALSE(picture.isNull());
    // The same size as the dialog reports for itself, so the picture holds the whole dialog at one
    // pixel per unit.
    EXPECT_EQ(picture.size(), QSize(441, 257));
    // Saving an image does not create missing folders. The macro must be a string literal, since
    // the file name below is joined to it at compile time.
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/link_definition_dialog.png"));
    m_dialog.hide();
}

} // namespace
