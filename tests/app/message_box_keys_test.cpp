// Return and Escape in every message box, each shown after every other: the shared box keeps
// whatever the box before it set, and a key must still press what this box marks.
#include "form_fixture.h"

#include "foundation/error_report.h"
#include "foundation/message_modal.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "images/image_library_dlg.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <ostream>
#include <string>

namespace {

enum class Box { Stop, Note, Wait, YesNo, YesNoCancel, CannotSave, ImageTooBig };

// What each key presses in a box: a caption, or "" when the key does nothing and the box stays.
struct BoxKind
{
    const char *name;
    Box box;
    const char *onReturn;
    const char *onEscape;
};

const BoxKind kBoxes[] = {
    {"Stop", Box::Stop, "OK", ""},
    {"Note", Box::Note, "OK", ""},
    {"Wait", Box::Wait, "", ""},
    {"YesNo", Box::YesNo, "Yes", "No"},
    {"YesNoCancel", Box::YesNoCancel, "Yes", "Cancel"},
    {"CannotSave", Box::CannotSave, "Retry", "Quit"},
    {"ImageTooBig", Box::ImageTooBig, "", ""},
};

struct KeyRow
{
    BoxKind shown;
    BoxKind before;
    bool escape;
};

std::string rowName(const KeyRow &row)
{
    return std::string(row.shown.name) + "_After" + row.before.name + (row.escape ? "_Escape" : "_Return");
}

void PrintTo(const KeyRow &row, std::ostream *os) { *os << rowName(row); }

std::vector<KeyRow> keyRows()
{
    std::vector<KeyRow> rows;
    for (const BoxKind &shown : kBoxes)
        for (const BoxKind &before : kBoxes)
            for (const bool escape : {false, true})
                rows.push_back({shown, before, escape});
    return rows;
}

// The key as the window system delivers it: to the box's focused control, from which an
// unused key goes up to the box.
void pressKey(platform::Window &box, bool escape)
{
    QWidget *top = box.contentWidget();
    QWidget *target = top->focusWidget() ? top->focusWidget() : top;
    QKeyEvent press(QEvent::KeyPress, escape ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier,
                    escape ? QStringLiteral("\x1b") : QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &press);
}

QImage tooBig()
{
    QImage p(300, 10, QImage::Format_ARGB32);
    p.fill(qRgb(10, 20, 30));
    return p;
}

class MessageBoxKeys : public FormFixture, public ::testing::WithParamInterface<KeyRow>
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        copySample(QStringLiteral("Veltorine.vtrn"));
        open();
        doc().fImageSizeLimit = 200;
    }

    void TearDown() override
    {
        GeneralLib::PoseWaitDialogClose();
        GeneralConst::gConflictType = 0;
        FormFixture::TearDown();
    }

    // Shows the box the way its users do.
    void show(Box box)
    {
        bool yes = false, cancel = false;
        QImage result;
        QString pixels;
        switch (box) {
        case Box::Stop:
            GeneralConst::gConflictType = 263;
            GeneralLib::PoseConflictDialog();
            GeneralConst::gConflictType = 0;
            break;
        case Box::Note:
            GeneralConst::gConflictType = 10015;
            GeneralLib::PoseInfoDialog();
            break;
        case Box::Wait:
            GeneralConst::gConflictType = 10009;
            GeneralLib::PoseWaitDialog();
            break;
        case Box::YesNo:
            ViewConst::YesNoDialog(10004);
            break;
        case Box::YesNoCancel:
            ViewConst::YesNoCancel(10030, yes, cancel);
            break;
        case Box::CannotSave:
            m_form->ownerHost().askCannotSave(doc().fHelpFileName);
            break;
        case Box::ImageTooBig:
            m_form->imageHost().imageLibraryDlg().ProcessImage(tooBig(), result, pixels);
            break;
        }
    }

    // Presses the key in the box and gives what it pressed; a box the key left up is put away.
    static QString answerByKey(MessageModal &box, bool escape)
    {
        box.fBtnName = QStringLiteral("<none>");
        pressKey(box, escape);
        if (!box.isVisible())
            return box.fBtnName;
        box.hide();
        return QString();
    }
};

TEST_P(MessageBoxKeys, PressTheButtonsThisBoxMarks)
{
    const KeyRow &row = GetParam();
    bool testing = false;
    int keyedRuns = 0;
    QString pressed = QStringLiteral("<not shown>");
    platform::ResponderScope responder([&](platform::ModalRun &run) {
        auto &box = dynamic_cast<MessageModal &>(run.window());
        // The size question comes after "Yes" to the first one.
        const bool firstQuestion = row.shown.box == Box::ImageTooBig && run.title() == QStringLiteral("Confirmation");
        if (!testing || firstQuestion) {
            for (platform::PushButton *b : {&box.Btn1, &box.Btn2, &box.Btn3}) {
                if (b->isVisible()) {
                    b->push();
                    return;
                }
            }
            FAIL() << "a box without buttons: " << run.title().toStdString();
        }
        ++keyedRuns;
        pressed = answerByKey(box, row.escape);
    });

    show(row.before.box);
    testing = true;
    show(row.shown.box);
    if (row.shown.box == Box::Wait) {
        MessageModal *box = MessageModal::sharedIfOpen();
        ASSERT_NE(box, nullptr);
        pressed = answerByKey(*box, row.escape);
    } else {
        EXPECT_EQ(keyedRuns, 1);
    }
    EXPECT_EQ(pressed, QString::fromLatin1(row.escape ? row.shown.onEscape : row.shown.onReturn));
}

INSTANTIATE_TEST_SUITE_P(EveryBoxAfterEveryBox, MessageBoxKeys, ::testing::ValuesIn(keyRows()),
                         [](const ::testing::TestParamInfo<KeyRow> &info) { return rowName(info.param); });

} // namespace
