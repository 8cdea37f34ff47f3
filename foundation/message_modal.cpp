#include "foundation/message_modal.h"

#include "platform/alert_icons.h"
#include "platform/canvas.h"
#include "platform/push_button.h"
#include "platform/static_text.h"

#include <QCoreApplication>

namespace {

std::shared_ptr<MessageModal> &sharedBox()
{
    static std::shared_ptr<MessageModal> box;
    return box;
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
    auto &t = w.add<platform::StaticText>("MessageText", 127, 14, 488, 247);
    t.setText("Label:");
    t.setMultiline(true);
    t.setTextColor(Qt::black);
    return t;
}

} // namespace

// Controls are made in their tab order: Btn2, MessageText, Btn3, Canvas1, Btn1.
MessageModal::MessageModal()
    : platform::Window(Frame::MovableModal, "Error Message", 635, 281),
      Btn2(designButton(*this, "Btn2", 209)),
      MessageText(designText(*this)),
      Btn3(designButton(*this, "Btn3", 241)),
      Canvas1(add<platform::Canvas>("Canvas1", 25, 14, 46, 46)),
      Btn1(designButton(*this, "Btn1", 177))
{
    setMenuBarVisible(true);
    Btn1.onAction = [this] { Btn1_Action(); };
    Btn2.onAction = [this] { Btn2_Action(); };
    Btn3.onAction = [this] { Btn3_Action(); };
    Canvas1.onPaint = [this](QPainter &g) { Canvas1_Paint(g); };
}

std::shared_ptr<MessageModal> MessageModal::shared()
{
    auto &box = sharedBox();
    if (!box || box->isClosed()) {
        if (!box)
            qAddPostRoutine(destroySharedBox);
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

void MessageModal::Canvas1_Paint(QPainter &g)
{
    platform::drawAlertIcon(g, fIsInfoDialog ? platform::AlertIcon::Note : platform::AlertIcon::Stop, 0, 0);
}

namespace {

constexpr int kShortText = 300;
constexpr int kLower = 120;
constexpr int kNarrower = 100;

void fitBox(MessageModal &box, const QString &text, int direction)
{
    if (text.size() >= kShortText)
        return;
    const int dy = kLower * direction;
    const int dx = kNarrower * direction;
    for (platform::PushButton *b : {&box.Btn1, &box.Btn2, &box.Btn3})
        b->setTop(b->top() - dy);
    box.MessageText.setHeight(box.MessageText.height() - dy);
    box.MessageText.setWidth(box.MessageText.width() - dx);
    box.setHeight(box.height() - dy);
    box.setWidth(box.width() - dx);
}

} // namespace

void ViewConst::MessageModalStartSize(MessageModal &box, const QString &text) { fitBox(box, text, +1); }

void ViewConst::MessageModalEndSize(MessageModal &box, const QString &text) { fitBox(box, text, -1); }
