// The message box's size for each use, over sequences of boxes with the event loop running
// in between. Registered twice: offscreen and on a real X display, where the window system
// answers resizes late.
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/message_modal.h"
#include "foundation/questions.h"
#include "foundation/report_boxes.h"
#include "platform/modal.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Geometry
{
    int width, height;
    int textLeft, textTop, textWidth, textHeight;
    int top1, top2, top3;

    bool operator==(const Geometry &) const = default;
};

void PrintTo(const Geometry &g, std::ostream *os)
{
    *os << "window " << g.width << "x" << g.height << ", text at " << g.textLeft << "," << g.textTop
        << " size " << g.textWidth << "x" << g.textHeight << ", button tops " << g.top1 << "/" << g.top2
        << "/" << g.top3;
}

constexpr Geometry kFull{635, 281, 127, 14, 488, 247, 177, 209, 241};
constexpr Geometry kShort{535, 161, 127, 14, 388, 127, 57, 89, 121};

Geometry geometryOf(const MessageModal &box)
{
    return {box.width(),
            box.height(),
            box.MessageText.left(),
            box.MessageText.top(),
            box.MessageText.width(),
            box.MessageText.height(),
            box.Btn1.top(),
            box.Btn2.top(),
            box.Btn3.top()};
}

// Lets the window system answer and the event loop run until nothing is left to do:
// a round trip to the display, then posted and deferred events, a few times over.
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

enum class Step {
    ShortError,
    LongError,
    ShortNotice,
    LongNotice,
    Wait,      // the shared box, shown without waiting
    WaitClose, // closes the shared box; the next use builds it anew
    ShortYesNo,
    LongYesNoCancel,
};

const QString kShortText = QStringLiteral("FILE NOT FOUND.\r\rThe file could not be found.");
const QString kLongText = QString(300, u'x');

// The form a step's box shows in; none for a step that shows nothing.
std::optional<Geometry> expectedForm(Step step)
{
    switch (step) {
    case Step::ShortError:
    case Step::ShortNotice:
    case Step::ShortYesNo:
        return kShort;
    case Step::LongError:
    case Step::LongNotice:
    case Step::LongYesNoCancel:
    case Step::Wait:
        return kFull;
    case Step::WaitClose:
        break;
    }
    return std::nullopt;
}

void perform(Step step)
{
    const bool isShort = step == Step::ShortError || step == Step::ShortNotice || step == Step::ShortYesNo;
    GeneralConst::gErrorString = isShort ? kShortText : kLongText;
    GeneralConst::gConflictType = -1;
    bool yes = false, cancel = false;
    switch (step) {
    case Step::ShortError:
    case Step::LongError:
        GeneralLib::PoseConflictDialog();
        break;
    case Step::ShortNotice:
    case Step::LongNotice:
        GeneralLib::PoseInfoDialog();
        break;
    case Step::Wait:
        GeneralLib::PoseWaitDialog();
        break;
    case Step::WaitClose:
        GeneralLib::PoseWaitDialogClose();
        break;
    case Step::ShortYesNo:
        ViewConst::YesNoDialog(-1);
        break;
    case Step::LongYesNoCancel:
        ViewConst::YesNoCancel(-1, yes, cancel);
        break;
    }
    GeneralConst::gConflictType = 0;
}

struct Sequence
{
    std::string name;
    std::vector<Step> steps;
};

void PrintTo(const Sequence &s, std::ostream *os) { *os << s.name; }

class MessageBoxSizes : public ::testing::TestWithParam<Sequence>
{
protected:
    void SetUp() override
    {
        ViewConst::gCR = "\r";
        GeneralLib::PoseWaitDialogClose();
        settle();
    }
    void TearDown() override
    {
        GeneralLib::PoseWaitDialogClose();
        settle();
    }
};

TEST_P(MessageBoxSizes, EachBoxShowsInTheFormForItsText)
{
    std::optional<Geometry> shown;
    platform::ResponderScope responder([&shown](platform::ModalRun &run) {
        auto &box = dynamic_cast<MessageModal &>(run.window());
        shown = geometryOf(box);
        if (platform::PushButton *b = box.defaultButton())
            b->push();
        else
            run.cancel();
    });

    const std::vector<Step> &steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        shown.reset();
        perform(steps[i]);
        if (steps[i] == Step::Wait) {
            const MessageModal *box = MessageModal::sharedIfOpen();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isVisible());
            shown = geometryOf(*box);
        }
        EXPECT_EQ(shown, expectedForm(steps[i]));

        settle();
        // Between uses the shared box keeps its full form, whatever it showed last.
        if (const MessageModal *box = MessageModal::sharedIfOpen()) {
            EXPECT_EQ(geometryOf(*box), kFull) << "at rest";
        }
    }
}

std::vector<Sequence> sequences()
{
    using enum Step;
    return {
        {"ShortErrorsInARow", {ShortError, ShortError, ShortError}},
        {"ShortNoticeThenError", {ShortNotice, ShortError, ShortNotice}},
        {"ShortThenLongThenShort", {ShortError, LongError, ShortNotice, LongNotice, ShortError}},
        {"WaitBoxAfterShortBoxes", {ShortError, ShortNotice, Wait, WaitClose, ShortError}},
        {"ErrorOverTheWaitBox", {Wait, ShortError, Wait, LongError, WaitClose, Wait}},
        {"RebuiltBoxAfterShortBoxes", {ShortNotice, WaitClose, ShortNotice, WaitClose, Wait}},
        {"QuestionsBetweenBoxes", {ShortYesNo, ShortError, LongYesNoCancel, ShortYesNo, Wait, ShortNotice}},
    };
}

INSTANTIATE_TEST_SUITE_P(Sequences, MessageBoxSizes, ::testing::ValuesIn(sequences()),
                         [](const auto &info) { return info.param.name; });

} // namespace
