#include "platform/text_fit.h"

#include "platform/control.h"
#include "platform/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace platform {

namespace {

// Where the style draws a button's caption inside the button as it is now.
QRect captionRoom(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&button)) {
        room = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton *>(&button)) {
        room = QStyle::SE_RadioButtonContents;
    } else if (auto *push = qobject_cast<const QPushButton *>(&button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return button.style()->subElementRect(room, &option, &button);
}

} // namespace

QSize textNeed(const Control &control)
{
    const QSize own(control.width(), control.height());
    QWidget *widget = control.widget();
    if (!widget)
        return own;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->wordWrap())
            return QSize(own.width(), label->heightForWidth(own.width()));
        return label->sizeHint();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return own;
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // The caption is centred on its room, so only its width is bound by the room's
        // margins; in height it may spread over the whole button.
        return QSize(text.width() + own.width() - captionRoom(*button).width(), text.height());
    }
    return own;
}

void growToText(Control &control, std::initializer_list<Control *> followers)
{
    const QSize need = textNeed(control);
    const int grown = std::max(control.width(), need.width());
    control.setBounds(control.left(), control.top(), grown, std::max(control.height(), need.height()));
    if (followers.size() == 0)
        return;

    const int shift = std::max(0, control.left() + grown - (*followers.begin())->left());
    if (shift == 0)
        return;
    Window &window = control.window();
    const int windowWidth = window.width();
    int needed = windowWidth;
    for (Control *follower : followers) {
        const int margin = windowWidth - (follower->left() + follower->width());
        follower->setLeft(follower->left() + shift);
        const int right = follower->left() + follower->width();
        if (margin >= 0 && right > windowWidth)
            needed = std::max(needed, right + margin);
    }
    if (needed > windowWidth)
        window.setWidth(needed);
}

} // namespace platform
