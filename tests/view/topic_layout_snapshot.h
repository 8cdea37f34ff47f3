/*
 * Turns a laid-out topic view into plain strings and numbers, so that a test can keep the result
 * of one layout and compare it with a later one after the view has changed. snapshotOf copies the
 * view's shapes and its link and action tables into text; the defaulted comparison then decides
 * equality, and PrintTo shows both sides when an expectation fails.
 */
#pragma once

#include "platform/vector_shapes.h"
#include "view/topic_view.h"

#include <QStringList>
#include <ostream>

// Everything a topic layout leaves behind, in a form tests compare and print: the shapes in
// their order, the link and action rectangles, the laid-out height, the page and scroll range.
struct TopicLayoutSnapshot
{
    QStringList shapes;
    QStringList links;
    QStringList actions;
    int lineCount = 0;
    int height = 0;
    int pageHeight = 0;
    int scrollMaximum = 0;

    // Compares member by member, so a field added here joins the comparison by itself. It must
    // also be filled in snapshotOf, or it stays equal on both sides and tests nothing.
    bool operator==(const TopicLayoutSnapshot &) const = default;
};

// A second rectangle whose top is 0 is none; its other fields keep what an earlier pass left.
inline QString secondRectangle(int top, int left, int bottom, int right)
{
    return top == 0 ? QStringLiteral("none") : QStringLiteral("%1 %2 %3 %4").arg(top).arg(left).arg(bottom).arg(right);
}

inline TopicLayoutSnapshot snapshotOf(const TTopicView &view, int scrollMaximum)
{
    TopicLayoutSnapshot s;
    // The order of the shapes is part of the result. A shape of another kind still adds an entry,
    // so a missing or extra one shows as a difference.
    for (const auto &shape : view.fObjects->items()) {
        if (const auto *t = dynamic_cast<const platform::StringShape *>(shape.get()))
            s.shapes << QStringLiteral("text '%1' %2,%3 %4%5%6 %7 %8 %9")
                            .arg(t->text)
                            .arg(t->x)
                            .arg(t->y)
                            .arg(t->bold ? "b" : "-", t->italic ? "i" : "-", t->underline ? "u" : "-")
                            .arg(t->fillColor.name(), t->textFont)
                            .arg(t->textSize);
        else if (const auto *c = dynamic_cast<const platform::CurveShape *>(shape.get()))
            s.shapes << QStringLiteral("line %1,%2 %3,%4 %5").arg(c->x).arg(c->y).arg(c->x2).arg(c->y2).arg(
                            c->borderColor.name());
        else
            s.shapes << QStringLiteral("other");
    }
    // The view's tables count from 1, so entry i lands at position i - 1 of the list.
    for (int i = 1; i <= view.fLinkCount; ++i)
        s.links << QStringLiteral("'%1' %2 %3 %4 %5 / %6")
                       .arg(view.fLinksMatchingWords[i])
                       .arg(view.fLinksR1Top[i])
                       .arg(view.fLinksR1Left[i])
                       .arg(view.fLinksR1Bottom[i])
                       .arg(view.fLinksR1Right[i])
                       .arg(secondRectangle(view.fLinksR2Top[i], view.fLinksR2Left[i], view.fLinksR2Bottom[i],
                                            view.fLinksR2Right[i]));
    for (int i = 1; i <= view.fActionRefCount; ++i)
        s.actions << QStringLiteral("#%1 %2 %3 %4 %5 / %6")
                         .arg(view.fActionRefsActionID[i])
                         .arg(view.fActionRefsR1Top[i])
                         .arg(view.fActionRefsR1Left[i])
                         .arg(view.fActionRefsR1Bottom[i])
                         .arg(view.fActionRefsR1Right[i])
                         .arg(secondRectangle(view.fActionRefsR2Top[i], view.fActionRefsR2Left[i],
                                              view.fActionRefsR2Bottom[i], view.fActionRefsR2Right[i]));
    s.lineCount = view.fLineCount;
    // The laid-out height and the page may differ: an empty topic on a canvas 100 high is 16 high
    // with a page of 100.
    s.height = view.fYPos;
    s.pageHeight = view.fPicHeight;
    s.scrollMaximum = scrollMaximum;
    return s;
}

inline void PrintTo(const TopicLayoutSnapshot &s, std::ostream *os)
{
    *os << "lines " << s.lineCount << ", height " << s.height << ", page " << s.pageHeight << ", scroll "
        << s.scrollMaximum << "\n  shapes: " << s.shapes.join("\n          ").toStdString()
        << "\n  links: " << s.links.join("\n         ").toStdString()
        << "\n  actions: " << s.actions.join("\n           ").toStdString();
}
