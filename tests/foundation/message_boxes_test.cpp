/*
 * Opens error, notice, wait and question boxes and checks what each shows and what state it leaves
 * behind. A test sets the message code and, where needed, the ready text, installs a responder in
 * place of the user, then calls the dialog function. The responder runs inside that call, while
 * the box is up, and copies the box into m_seen before pressing a button; the checks follow once
 * the call has returned. The wait box runs no modal loop, so it is inspected directly through
 * MessageModal. The code and ready text are globals that the dialog functions read, so they must
 * be set before each call.
 */
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/message_modal.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "platform/modal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using platform::ModalRun;

// What a responder saw of the box while it was up.
struct Seen
{
    // look() sets this to 1 and answerWith() adds the earlier count, so after two boxes it reads 2
    // while the other fields describe only the last box.
    int runs = 0;
    QString title, text, pressed;
    int width = 0, height = 0;
    bool infoIcon = false;
    QStringList buttons; // visible buttons, "caption" or "caption*" for the default
    // Stays empty when the box has no cancel button, as in the error and notice boxes.
    QString cancelButton;
};

// Call this from a responder only: visibility and size are read live, and the compact size of a
// short text is gone once the run ends.
Seen look(ModalRun &run)
{
    // The cast is to a reference, so a modal window of another type throws std::bad_cast instead
    // of giving wrong readings.
    auto &box = dynamic_cast<MessageModal &>(run.window());
    Seen s;
    s.runs = 1;
    s.title = run.title();
    s.text = box.MessageText.text();
    s.width = box.width();
    s.height = box.height();
    s.infoIcon = box.fIsInfoDialog;
    // The fixed order makes the list check button positions as well as captions: "Yes*", "No",
    // "Cancel" means Btn1, Btn2, Btn3. Hidden buttons are skipped.
    for (platform::PushButton *b : {&box.Btn1, &box.Btn2, &box.Btn3}) {
        if (b->isVisible())
            s.buttons << b->caption() + (b->isDefault() ? "*" : "");
    }
    if (auto *c = box.cancelButton())
        s.cancelButton = c->caption();
    return s;
}

class MessageBoxes : public ::testing::Test
{
protected:
    // Long catalogue messages join title and body with gCR twice, so the "\r\r" in the expected
    // texts holds only with this value.
    void SetUp() override { ViewConst::gCR = "\r"; }
    void TearDown() override
    {
        // Closing drops the shared box, so a size, text or pressed button left by one test cannot
        // reach the next.
        GeneralLib::PoseWaitDialogClose();
    }

    // Answers every box with the button captioned `answer` and records what it showed.
    platform::ResponderScope answerWith(const QString &answer)
    {
        // The lambda keeps a pointer to the fixture, so the scope must end before the fixture
        // does. Hold it in a local variable around the calls it has to answer.
        return platform::ResponderScope([this, answer](ModalRun &run) {
            // Taken before look() overwrites m_seen. For a second box this is 1, look() gives 1,
            // and the sum is 2.
            const int runs = m_seen.runs;
            m_seen = look(run);
            m_seen.runs += runs;
            EXPECT_TRUE(run.press(answer)) << answer.toStdString();
        });
    }

    Seen m_seen;
};

TEST_F(MessageBoxes, ErrorAndNoticeBoxesShowTheReport)
{
    struct Case
    {
        std::int32_t code;
        const char *ready;
        bool notice;
        const char *title;
        QString text;
    };
    // Code -1 shows the ready text as it is, even when empty. A code without a message, such as 30
    // or 10031, shows "Undefined error message." instead. The title follows the function called.
    const Case cases[] = {
        {263, "", false, "Error Message",
         "COMMAND FAILED.\r\rMake sure the file name and path is correct.  Try starting this program from the Macintosh desktop."},
        {-1, "A ready text", false, "Error Message", "A ready text"},
        {-1, "", false, "Error Message", ""},
        {30, "", false, "Error Message", "Undefined error message."},
        {10031, "", true, "Information Message", "Undefined error message."},
        {10015, "", true, "Information Message",
         "NO TOPIC SELECTED.  First click to select the topic you want to edit or click New to create a new topic. "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Restarts the run count; without it the second case would see 2 runs instead of 1.
        m_seen = {};
        GeneralConst::gErrorString = c.ready;
        GeneralConst::gConflictType = c.code;
        auto responder = answerWith("OK");
        c.notice ? GeneralLib::PoseInfoDialog() : GeneralLib::PoseConflictDialog();
        EXPECT_EQ(m_seen.runs, 1);
        EXPECT_EQ(m_seen.title, c.title);
        EXPECT_EQ(m_seen.text, c.text);
        EXPECT_EQ(m_seen.infoIcon, c.notice);
        EXPECT_EQ(m_seen.buttons, QStringList{"OK*"});
        EXPECT_EQ(m_seen.cancelButton, "");
        // A notice uses up its code, while an error leaves it set, so the next case must overwrite
        // it.
        EXPECT_EQ(GeneralConst::gConflictType, c.notice ? 0 : c.code);
        EXPECT_EQ(GeneralConst::gErrorString, c.ready);
        // The caption of the pressed button stays in the shared box after the run has ended.
        EXPECT_EQ(MessageModal::shared()->fBtnName, "OK");
    }
}

TEST_F(MessageBoxes, CodeZeroShowsNothing)
{
    // No box is expected, but one that opened would be counted here and break the zero check. The
    // test sets no code itself, so the code must be 0 on entry.
    auto responder = answerWith("OK");
    GeneralLib::PoseConflictDialog();
    GeneralLib::PoseInfoDialog();
    GeneralLib::PoseWaitDialog();
    EXPECT_EQ(m_seen.runs, 0);
    EXPECT_EQ(GeneralConst::gConflictType, 0);
}

TEST_F(MessageBoxes, ErrorBoxLeavesTheCodeSetNoticeBoxClearsIt)
{
    auto responder = answerWith("OK");
    GeneralConst::gConflictType = 332;
    GeneralLib::PoseConflictDialog();
    GeneralLib::PoseConflictDialog();
    // Both calls find 332 still set, so the same error is shown twice.
    EXPECT_EQ(m_seen.runs, 2);
    EXPECT_EQ(m_seen.text, "CANNOT MOVE TOPICS.\r\rYou cannot move a topic subtree to a location within that subtree.");

    m_seen = {};
    GeneralConst::gConflictType = 10015;
    // The first call resets the code to 0, so the second shows nothing and the count stays at 1.
    GeneralLib::PoseInfoDialog();
    GeneralLib::PoseInfoDialog();
    EXPECT_EQ(m_seen.runs, 1);
}

TEST_F(MessageBoxes, ShortTextsGetTheCompactBoxForTheRunOnly)
{
    // The two sides of the limit: 299 characters get the 535x161 box, 300 already get the full
    // 635x281.
    for (const int length : {299, 300}) {
        SCOPED_TRACE(length);
        auto responder = answerWith("OK");
        GeneralConst::gErrorString = QString(length, u'x');
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseConflictDialog();
        EXPECT_EQ(m_seen.width, length < 300 ? 535 : 635);
        EXPECT_EQ(m_seen.height, length < 300 ? 161 : 281);
        // The box is not closed between passes, so its size and the places of its parts must be
        // back at the full layout for the next text.
        auto box = MessageModal::shared();
        EXPECT_EQ(box->width(), 635);
        EXPECT_EQ(box->height(), 281);
        EXPECT_EQ(box->Btn1.top(), 177);
        EXPECT_EQ(box->Btn3.top(), 241);
        EXPECT_EQ(box->MessageText.width(), 488);
        EXPECT_EQ(box->MessageText.height(), 247);
    }
}

TEST_F(MessageBoxes, WaitBoxStaysUpWithoutButtonsUntilClosed)
{
    GeneralConst::gConflictType = 10009;
    GeneralLib::PoseWaitDialog(); // the default responder would fail a modal run here
    EXPECT_EQ(GeneralConst::gConflictType, 0);
    // shared() would build a box if none were open; only sharedIfOpen() can show that the wait box
    // is really there.
    MessageModal *box = MessageModal::sharedIfOpen();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isInModalRun());
    EXPECT_EQ(box->title(), "Command in Progress");
    EXPECT_EQ(box->MessageText.text(), "PICTURE PROCESSING.  Please wait for a large picture to be processed.");
    EXPECT_TRUE(box->fIsInfoDialog);
    EXPECT_FALSE(box->Btn1.isVisible() || box->Btn2.isVisible() || box->Btn3.isVisible());
    EXPECT_FALSE(box->hasCloseBox());
    // The text is well under 300 characters, yet the box keeps its full width, unlike an error box
    // in its modal run.
    EXPECT_EQ(box->width(), 635);

    // An error during the long command turns the same window into the error box.
    {
        auto responder = answerWith("OK");
        GeneralConst::gConflictType = 343;
        GeneralLib::PoseConflictDialog();
        EXPECT_EQ(m_seen.title, "Error Message");
        EXPECT_FALSE(m_seen.infoIcon);
        EXPECT_EQ(m_seen.buttons, QStringList{"OK*"});
        EXPECT_EQ(MessageModal::sharedIfOpen(), box);
    }

    // A nonzero code is set first so that the reset done by closing can be seen.
    GeneralConst::gConflictType = 5;
    GeneralLib::PoseWaitDialogClose();
    EXPECT_EQ(GeneralConst::gConflictType, 0);
    EXPECT_EQ(MessageModal::sharedIfOpen(), nullptr);
    // The next use builds the box anew from its design.
    EXPECT_EQ(MessageModal::shared()->title(), "Error Message");
    EXPECT_EQ(MessageModal::shared()->fBtnName, "");
}

TEST_F(MessageBoxes, QuestionsAnswerByTheButtonPressed)
{
    struct Case
    {
        const char *press;
        bool yes, cancel;
    };
    for (const Case c : {Case{"Yes", true, false}, Case{"No", false, false}, Case{"Cancel", false, true}}) {
        SCOPED_TRACE(c.press);
        auto responder = answerWith(c.press);
        // Both outputs start as the opposite of what is expected, so a call that left either of
        // them untouched would fail.
        bool yes = !c.yes, cancel = !c.cancel;
        ViewConst::YesNoCancel(10030, yes, cancel);
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(cancel, c.cancel);
        EXPECT_EQ(m_seen.title, "Confirmation");
        EXPECT_FALSE(m_seen.infoIcon);
        EXPECT_EQ(m_seen.buttons, (QStringList{"Yes*", "No", "Cancel"}));
        EXPECT_EQ(m_seen.cancelButton, "Cancel");
        EXPECT_EQ(m_seen.text, "Import Source\r\rClick YES to import from ASCII text file,\rNO, to import from Unicode clipboard\ror CANCEL to abort command.");
        // YesNoDialog has no Cancel button to press, so that case is left out. Its No button takes
        // the cancel role, and m_seen now describes this second box.
        if (std::string(c.press) != "Cancel") {
            EXPECT_EQ(ViewConst::YesNoDialog(10004), c.yes);
            EXPECT_EQ(m_seen.buttons, (QStringList{"Yes*", "No"}));
            EXPECT_EQ(m_seen.cancelButton, "No");
        }
    }
}

TEST_F(MessageBoxes, QuestionsUseTheReadyTextOrMessageTwo)
{
    // With -1 the ready text is the question. When that is empty, message 2 steps in, whereas the
    // error box shows an empty text for the same input.
    auto responder = answerWith("Yes");
    GeneralConst::gErrorString = "Delete it?";
    EXPECT_TRUE(ViewConst::YesNoDialog(-1));
    EXPECT_EQ(m_seen.text, "Delete it?");
    GeneralConst::gErrorString.clear();
    EXPECT_TRUE(ViewConst::YesNoDialog(-1));
    EXPECT_EQ(m_seen.text, "Undefined error message.");
    EXPECT_TRUE(ViewConst::YesNoDialog(10000));
    EXPECT_EQ(m_seen.text, "Undefined error message.");
    // Each question has a box of its own: the shared box never shows it.
    EXPECT_EQ(MessageModal::shared()->title(), "Error Message");
}

TEST_F(MessageBoxes, ReturnAndEscapeAnswerAQuestion)
{
    for (const bool escape : {false, true}) {
        // This responder presses no button itself: Return has to reach the default button, Yes,
        // and Escape the cancel button, No.
        platform::ResponderScope responder([escape](ModalRun &run) {
            QKeyEvent key(QEvent::KeyPress, escape ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
            // sendEvent delivers before it returns, so a key event on the stack is enough.
            QCoreApplication::sendEvent(run.window().contentWidget(), &key);
        });
        EXPECT_EQ(ViewConst::YesNoDialog(10004), !escape);
    }
}

TEST(UnansweredBoxes, FailTheTestWithTheBoxTitle)
{
    // No responder is installed, so the default one reports a failure, which the macro expects and
    // absorbs.
    GeneralConst::gConflictType = 2;
    EXPECT_NONFATAL_FAILURE(GeneralLib::PoseConflictDialog(), "Unanswered modal window \"Error Message\"");
    // An error box leaves its code set and this test has no fixture to clean up, so the code is
    // cleared by hand.
    GeneralConst::gConflictType = 0;
}

} // namespace
