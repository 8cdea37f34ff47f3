/*
 * Finds labels, push buttons, check boxes and radio buttons too small for their text, enlarges
 * them and rearranges what lies around them. textRoom() gives the wanted size, growToText()
 * applies only the part that exceeds the present one, and makeRoom() carries the growth outward:
 * first to neighbours on the same page, then to the panels that hold them, last to the window.
 * Positions are read afresh at each step, so the order of calls shapes the result.
 */
#include "platform/text_room.h"

#include "platform/control.h"
#include "platform/page_panel.h"
#include "platform/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// What a control keeps clear of the edge of the panel or window that holds it.
constexpr int kEdge = 8;

QSize captionSize(const QWidget &widget, const QString &caption)
{
    // With TextShowMnemonic "&Save" measures as "Save", the way the button draws it.
    return widget.fontMetrics().size(Qt::TextShowMnemonic, caption);
}

// A button's caption in the room the style leaves it, plus what the style draws around it.
template <class Button>
QSize buttonRoom(const Button &button, QStyle::SubElement contents)
{
    if (button.text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const QSize caption = captionSize(button, button.text());
    // The button's width less the room is what the style needs around the caption: 90 wide with
    // room for 70 and a caption of 84 gives 104. The height is never below the present one.
    return {caption.width() + button.width() - room.width(), std::max(caption.height(), button.height())};
}

// Where a control lies: the panel and page it was put on, or none.
struct Place
{
    const PagePanel *panel = nullptr;
    int page = -1;
    // Two controls outside any panel are in the same place too: both have a null panel and page
    // -1.
    bool operator==(const Place &) const = default;
};

Place placeOf(const Window &window, const Control &control)
{
    for (const auto &c : window.controls()) {
        if (auto *panel = dynamic_cast<const PagePanel *>(c.get())) {
            // A panel is skipped when its own place is sought; otherwise the first one that
            // reports a page for the control is taken.
            if (panel != &control && panel->pageOf(control) >= 0)
                return {panel, panel->pageOf(control)};
        }
    }
    return {};
}

// Along the growth: where a rectangle starts and ends, and across it.
struct Axis
{
    bool down;
    int start(const QRect &r) const { return down ? r.top() : r.left(); }
    // The end is exclusive: left 20 and width 50 make right() 69 and the end 70, so a control
    // starting at 70 touches without overlapping.
    int end(const QRect &r) const { return down ? r.bottom() + 1 : r.right() + 1; }
    bool across(const QRect &a, const QRect &b) const
    {
        // Overlap in the direction across the growth; without it a control could be pushed by one
        // that stands beside its path.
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
        // The grown control is left out because its bounds are already the new ones; `before`
        // stands for it in the old layout.
        if (c.get() != &grown && c->widget() && placeOf(window, *c) == place) {
            endBefore = std::max(endBefore, axis.end(rectOf(*c)));
            // What starts before the old end, such as a control drawn over the grown one, is never
            // moved.
            if (axis.start(rectOf(*c)) >= axis.end(before))
                beyond.push_back(c.get());
        }
    }
    // The pass below looks only at movers found so far, so nearer controls have to come first for
    // a push to travel down the chain.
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
            // Added with its old position to match the old positions of those still to be tested.
            // All movers go the same distance, which keeps the gaps between them.
            movers.push_back(r);
            const QRect to = axis.moved(r, by);
            c->setBounds(to.left(), to.top(), to.width(), to.height());
        }
    }
    // Read again after the moves, and including controls that stayed, since one of those may reach
    // farthest.
    for (const auto &c : window.controls())
        if (c->widget() && placeOf(window, *c) == place)
            endAfter = std::max(endAfter, axis.end(rectOf(*c)));

    if (place.panel) {
        auto &panel = const_cast<PagePanel &>(*place.panel);
        const QRect panelBefore = rectOf(panel);
        // A layout that already came nearer than 8 to the edge is not widened for that alone. With
        // a panel ending at 150 the limit is 142; contents that now end at 160 enlarge it by 18,
        // to 168.
        const int limit = std::max(endBefore, axis.end(panelBefore) - kEdge);
        if (endAfter > limit) {
            const QRect to = axis.down ? QRect(panelBefore.topLeft(), panelBefore.size() + QSize(0, endAfter - limit))
                                       : QRect(panelBefore.topLeft(), panelBefore.size() + QSize(endAfter - limit, 0));
            panel.setBounds(to.left(), to.top(), to.width(), to.height());
            // The panel's neighbours give way in turn, by the amount the panel grew and not by the
            // original `by`.
            makeRoom(window, panel, panelBefore, axis, endAfter - limit);
        }
        // The window is left to the call for the outermost panel, which finds no panel around it.
        return;
    }
    const int side = axis.down ? window.height() : window.width();
    // The same rule for the window: at a width of 400 the limit is 392, and an end at 405 widens
    // it to 413.
    const int limit = std::max(endBefore, side - kEdge);
    if (endAfter > limit) {
        if (axis.down)
            window.setHeight(side + endAfter - limit);
        else
            window.setWidth(side + endAfter - limit);
    }
}

} // namespace

QSize textRoom(const Control &control)
{
    const QWidget *widget = control.widget();
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        // A default QSize is -1 by -1, so it never exceeds the present size and growToText()
        // leaves the control alone.
        if (label->text().isEmpty())
            return {};
        // The present width is kept and the height follows from the line breaks at that width.
        if (label->wordWrap())
            return {label->width(), label->heightForWidth(label->width())};
        return label->sizeHint();
    }
    if (auto *button = qobject_cast<const QPushButton *>(widget))
        return buttonRoom(*button, QStyle::SE_PushButtonContents);
    if (auto *box = qobject_cast<const QCheckBox *>(widget))
        return buttonRoom(*box, QStyle::SE_CheckBoxContents);
    if (auto *radio = qobject_cast<const QRadioButton *>(widget))
        return buttonRoom(*radio, QStyle::SE_RadioButtonContents);
    return {};
}

bool growToText(Control &control)
{
    const QSize room = textRoom(control);
    const QRect before = rectOf(control);
    // Clamped at 0, so a control larger than its text keeps its size.
    const int wider = std::max(0, room.width() - before.width());
    const int higher = std::max(0, room.height() - before.height());
    if (!wider && !higher)
        return false;
    // Set before makeRoom(), which takes the new end from the control itself.
    control.setBounds(before.left(), before.top(), before.width() + wider, before.height() + higher);
    Window &window = control.window();
    if (higher)
        makeRoom(window, control, before, Axis{true}, higher);
    // The height is already settled, so the old rectangle for this pass has the new height;
    // neighbours level with the added part are then pushed as well.
    if (wider)
        makeRoom(window, control, QRect(before.topLeft(), QSize(before.width(), before.height() + higher)), Axis{false},
                 wider);
    return true;
}

void growTextsToFit(Window &window)
{
    // Growing changes bounds and not the list, and a later control is measured where earlier
    // pushes have left it.
    for (const auto &c : window.controls())
        growToText(*c);
}

} // namespace platform
