#include "foundation/message_modal.h"

#include "platform/alert_icons.h"
#include "platform/app_exit.h"
#include "platform/canvas.h"
#include "platform/push_button.h"
#include "platform/static_text.h"

namespace {

// The box's two layouts. A text of fewer than 300 characters is shown compact: 100 pixels
// narrower and 120 lower, the buttons 120 higher. Both are absolute, so a box laid out any
// number of times, in any order, rebuilt or not, never drifts from them.
struct Form
{
    int width, height;
    int textWidth, textHeight;
    int top1, top2, top3;
};
constexpr Form kFullForm{635, 281, 488, 247, 177, 209, 241};
constexpr Form kCompactForm{535, 161, 388, 127, 57, 89, 121};
constexpr int kTextLeft = 127;
constexpr int kTextTop = 14;
constexpr int kShortText = 300;

// Never destroyed with the statics: a widget destroyed after the toolkit has begun to tear
// itself down at exit crashes. It goes with the application object (destroySharedBox); a
// program that never destroys its application object leaves it be.
std::shared_ptr<MessageModal> &sharedBox()
{
    static auto *box = new std::shared_ptr<MessageModal>;
    return *box;
}

// Widgets must go before the application object does.
void destroySharedBox() { sharedBox().reset(); }

platform::PushButton &designButton(platform::Window &w, const QString &name, int top)
{
    auto &b = w.add<platform::PushButton>(name, 20, top, 80, 20);
    b.setCaption(name);
    return b;
}

platform::StaticText &designText(platform::Window &w)
{
    auto &t = w.add<platform::StaticText>("MessageText", kTextLeft, kTextTop, kFullForm.textWidth,
                                          kFullForm.textHeight);
    t.setText("Label:");
    t.setMultiline(true);
    t.setTextColor(Qt::black);
    return t;
}

} // namespace

// Controls are made in their tab order: Btn2, MessageText, Btn3, Canvas1, Btn1.
MessageModal::MessageModal()
    : platform::Window(Frame::MovableModal, "Error Message", kFullForm.width, kFullForm.height),
      Btn2(designButton(*this, "Btn2", kFullForm.top2)),
      MessageText(designText(*this)),
      Btn3(designButton(*this, "Btn3", kFullForm.top3)),
      Canvas1(add<platform::Canvas>("Canvas1", 25, 14, 46, 46)),
      Btn1(designButton(*this, "Btn1", kFullForm.top1))
{
    setMenuBarVisible(true);
    Btn1.onAction = [this] { Btn1_Action(); };
    Btn2.onAction = [this] { Btn2_Action(); };
    Btn3.onAction = [this] { Btn3_Action(); };
    Canvas1.onPaint = [this](platform::Graphics &g) { Canvas1_Paint(g); };
}

std::shared_ptr<MessageModal> MessageModal::shared()
{
    auto &box = sharedBox();
    if (!box || box->isClosed()) {
        if (!box)
            platform::atApplicationExit(destroySharedBox);
        box = std::make_shared<MessageModal>();
    }
    return box;
}

MessageModal *MessageModal::sharedIfOpen()
{
    auto &box = sharedBox();
    return box && !box->isClosed() ? box.get() : nullptr;
}

void MessageModal::Btn1_Action() { buttonPressed(Btn1); }
void MessageModal::Btn2_Action() { buttonPressed(Btn2); }
void MessageModal::Btn3_Action() { buttonPressed(Btn3); }

void MessageModal::buttonPressed(platform::PushButton &button)
{
    fBtnName = button.caption();
    hide();
}

void MessageModal::Canvas1_Paint(platform::Graphics &g)
{
    platform::drawAlertIcon(g, fIsInfoDialog ? platform::AlertIcon::Note : platform::AlertIcon::Stop, 0, 0);
}

void MessageModal::setCompact(bool compact)
{
    const Form &form = compact ? kCompactForm : kFullForm;
    Btn1.setTop(form.top1);
    Btn2.setTop(form.top2);
    Btn3.setTop(form.top3);
    MessageText.setBounds(kTextLeft, kTextTop, form.textWidth, form.textHeight);
    setWidth(form.width);
    setHeight(form.height);
}

void ViewConst::MessageModalStartSize(MessageModal &box, const QString &text)
{
    box.setCompact(text.size() < kShortText);
}

void ViewConst::MessageModalEndSize(MessageModal &box, const QString &) { box.setCompact(false); }
