/*
 * Measures the room a label's or button's text needs and enlarges controls that have less. In
 * growToText() the control grows first, then makeRoom() pushes its neighbours and enlarges the
 * panel or window around them, calling itself for a panel. Downward growth is settled before
 * growth to the right. growRowToText() shares the measuring but moves only the followers it is
 * given. Everything works on the present bounds, so the result of one control's growth is the
 * starting point for the next.
 */
#include "platform/text_fit.h"

#include "platform/control.h"
#include "platform/page_panel.h"
#include "platform/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <vector>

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
        // A style may draw a wider frame around a default button, so the option must carry the
        // same flags as the button or the room comes out wrong.
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return button.style()->subElementRect(room, &option, &button);
}

// What a control keeps clear of the edge of the panel or window that holds it.
constexpr int kEdge = 8;

// Where a control lies: the panel and page it was put on, or none.
struct Place
{
    const PagePanel *panel = nullptr;
    int page = -1;
    // Controls on no panel compare equal as well, so they form one group lying directly in the
    // window.
    bool operator==(const Place &) const = default;
};

Place placeOf(const Window &window, const Control &control)
{
    for (const auto &c : window.controls()) {
        if (auto *panel = dynamic_cast<const PagePanel *>(c.get())) {
            // The first panel in the window's list that knows the control decides; a panel is not
            // asked about itself.
            if (panel != &control && panel->pageOf(control) >= 0)
                return {panel, panel->pageOf(control)};
        }
    }
    return {};
}

// Along the growth: where a rectangle starts and ends, and across it.
struct Axis
{
    // True for growth downward, false for growth to the right.
    bool down;
    int start(const QRect &r) const { return down ? r.top() : r.left(); }
    // QRect's bottom() and right() are the last pixel inside. Adding 1 gives the first one past
    // it: top 10 and height 20 end at 30, and a neighbour starting at 30 lies beyond without
    // overlap.
    int end(const QRect &r) const { return down ? r.bottom() + 1 : r.right() + 1; }
    bool across(const QRect &a, const QRect &b) const
    {
        // Tests whether the two share a column when growing down, or a row when growing right;
        // only such controls can push each other.
        return down ? a.left() <= b.right() && b.left() <= a.right() : a.top() <= b.bottom() && b.top() <= a.bottom();
    }
    QRect moved(const QRect &r, int by) const { return down ? r.translated(0, by) : r.translated(by, 0); }
};

QRect rectOf(const Control &c) { return {c.left(), c.top(), c.width(), c.height()}; }

// Moves the controls that lie beyond `grown` (which was `before`) in the same place on by
// `by`, then grows what holds them when they would leave it.
void makeRoom(Window &window, const Control &grown, const QRect &before, const Axis &axis, int by)
{
    const Place place = placeOf(window, grown);
    std::vector<Control *> beyond;
    int endBefore = axis.end(before);
    for (const auto &c : window.controls()) {
        // The page must match as well as the panel, so controls on other pages stay where they
        // are.
        if (c.get() != &grown && c->widget() && placeOf(window, *c) == place) {
            // How far the contents reached before the growth, whether or not they kept the edge
            // clear.
            endBefore = std::max(endBefore, axis.end(rectOf(*c)));
            // Measured from the old end: a control that already overlapped the grown one is not
            // beyond it and stays put.
            if (axis.start(rectOf(*c)) >= axis.end(before))
                beyond.push_back(c.get());
        }
    }
    // Nearest first, so that a control is already among the movers when those it pushes are looked
    // at.
    std::sort(beyond.begin(), beyond.end(),
              [&axis](const Control *a, const Control *b) { return axis.start(rectOf(*a)) < axis.start(rectOf(*b)); });
    // What moves pushes what lies beyond it in turn.
    std::vector<QRect> movers{before};
    int endAfter = axis.end(rectOf(grown));
    for (Control *c : beyond) {
        const QRect r = rectOf(*c);
        const bool pushed = std::any_of(movers.begin(), movers.end(), [&](const QRect &m) {
            return axis.across(m, r) && axis.start(r) >= axis.end(m);
        });
        if (pushed) {
            // The old rectangle is kept, since the controls still to come are compared in the old
            // layout. With `by` 10, a control at 30 and one below it at 60 go to 40 and 70, and
            // their gap stays.
            movers.push_back(r);
            const QRect to = axis.moved(r, by);
            c->setBounds(to.left(), to.top(), to.width(), to.height());
        }
    }
    for (const auto &c : window.controls())
        if (c->widget() && placeOf(window, *c) == place)
            endAfter = std::max(endAfter, axis.end(rectOf(*c)));

    if (place.panel) {
        // placeOf() sees the window as const and hands out a const panel; this window is not
        // const, so its panel may be changed.
        auto &panel = const_cast<PagePanel &>(*place.panel);
        const QRect panelBefore = rectOf(panel);
        // Contents already closer to the edge than kEdge keep their old reach as the limit. For a
        // panel ending at 200 the limit is 192, and contents now reaching 197 grow it by 5; had
        // they reached 196 before, it would grow by 1.
        const int limit = std::max(endBefore, axis.end(panelBefore) - kEdge);
        if (endAfter > limit) {
            const QRect to = axis.down ? QRect(panelBefore.topLeft(), panelBefore.size() + QSize(0, endAfter - limit))
                                       : QRect(panelBefore.topLeft(), panelBefore.size() + QSize(endAfter - limit, 0));
            panel.setBounds(to.left(), to.top(), to.width(), to.height());
            // The panel is now the grown control in its own place, so the growth travels outward
            // until no panel is left and the window takes it.
            makeRoom(window, panel, panelBefore, axis, endAfter - limit);
        }
        return;
    }
    const int side = axis.down ? window.height() : window.width();
    const int limit = std::max(endBefore, side - kEdge);
    // A window 300 high has the limit 292; contents ending at 310 make it 318, which leaves 8
    // clear again.
    if (endAfter > limit) {
        if (axis.down)
            window.setHeight(side + endAfter - limit);
        else
            window.setWidth(side + endAfter - limit);
    }
}

} // namespace

QSize textNeed(const Control &control)
{
    const QSize own(control.width(), control.height());
    QWidget *widget = control.widget();
    if (!widget)
        return own;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // A wrapped label keeps its width and asks only for height, as a wider one would break its
        // lines elsewhere.
        if (label->wordWrap())
            return QSize(own.width(), label->heightForWidth(own.width()));
        return label->sizeHint();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return own;
        // TextShowMnemonic leaves the "&" mark out of the width. A button 80 wide with room for 60
        // spends 20 on its surroundings, so a caption of 75 needs 95.
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // The caption is centred on its room, so only its width is bound by the room's
        // margins; in height it may spread over the whole button.
        return QSize(text.width() + own.width() - captionRoom(*button).width(), text.height());
    }
    return own;
}

void growRowToText(Control &control, std::initializer_list<Control *> followers)
{
    const QSize need = textNeed(control);
    const int grown = std::max(control.width(), need.width());
    control.setBounds(control.left(), control.top(), grown, std::max(control.height(), need.height()));
    if (followers.size() == 0)
        return;

    // Only the overlap counts: a control at 10 grown to 100 ends at 110, so a first follower at 95
    // shifts by 15, and one at 120 not at all.
    const int shift = std::max(0, control.left() + grown - (*followers.begin())->left());
    if (shift == 0)
        return;
    Window &window = control.window();
    const int windowWidth = window.width();
    int needed = windowWidth;
    for (Control *follower : followers) {
        // Taken before the move. In a window 300 wide a follower ending at 290 has margin 10;
        // shifted by 15 it ends at 305 and asks for 315. A negative margin means it already stuck
        // out, and then it asks for nothing.
        const int margin = windowWidth - (follower->left() + follower->width());
        follower->setLeft(follower->left() + shift);
        const int right = follower->left() + follower->width();
        if (margin >= 0 && right > windowWidth)
            needed = std::max(needed, right + margin);
    }
    // Widened once after the loop, so all margins are measured against the same width.
    if (needed > windowWidth)
        window.setWidth(needed);
}

bool growToText(Control &control)
{
    const QSize room = textNeed(control);
    const QRect before = rectOf(control);
    const int wider = std::max(0, room.width() - before.width());
    const int higher = std::max(0, room.height() - before.height());
    if (!wider && !higher)
        return false;
    // The new bounds must be set first, because makeRoom() reads the grown end from the control
    // and the old one from `before`.
    control.setBounds(before.left(), before.top(), before.width() + wider, before.height() + higher);
    Window &window = control.window();
    if (higher)
        makeRoom(window, control, before, Axis{true}, higher);
    // Old width but new height: a control to the right that only the added height comes level with
    // is pushed too.
    if (wider)
        makeRoom(window, control, QRect(before.topLeft(), QSize(before.width(), before.height() + higher)), Axis{false},
                 wider);
    return true;
}

// Controls are measured in list order, each after the pushes caused by those before it.
void growTextsToFit(Window &window)
{
    for (const auto &c : window.controls())
        growToText(*c);
}

} // namespace platform
