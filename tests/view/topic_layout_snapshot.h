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

    bool operator==(const TopicLayoutSnapshot &) const = default;
};

inline TopicLayoutSnapshot snapshotOf(const TTopicView &view, int scrollMaximum)
{
    TopicLayoutSnapshot s;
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
    for (int i = 1; i <= view.fLinkCount; ++i)
        s.links << QStringLiteral("'%1' %2 %3 %4 %5 / %6 %7 %8 %9")
                       .arg(view.fLinksMatchingWords[i])
                       .arg(view.fLinksR1Top[i])
                       .arg(view.fLinksR1Left[i])
                       .arg(view.fLinksR1Bottom[i])
                       .arg(view.fLinksR1Right[i])
                       .arg(view.fLinksR2Top[i])
                       .arg(view.fLinksR2Left[i])
                       .arg(view.fLinksR2Bottom[i])
                       .arg(view.fLinksR2Right[i]);
    for (int i = 1; i <= view.fActionRefCount; ++i)
        s.actions << QStringLiteral("#%1 %2 %3 %4 %5 / %6 %7 %8 %9")
                         .arg(view.fActionRefsActionID[i])
                         .arg(view.fActionRefsR1Top[i])
                         .arg(view.fActionRefsR1Left[i])
                         .arg(view.fActionRefsR1Bottom[i])
                         .arg(view.fActionRefsR1Right[i])
                         .arg(view.fActionRefsR2Top[i])
                         .arg(view.fActionRefsR2Left[i])
                         .arg(view.fActionRefsR2Bottom[i])
                         .arg(view.fActionRefsR2Right[i]);
    s.lineCount = view.fLineCount;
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
