// Loading, layout and the draw pass of a topic view.
#include "view/topic_view.h"

#include "actions/parameters.h"
#include "conditions/conditional_blocks.h"
#include "document/help_document.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"

TTopicView::TTopicView(HelpDocument &doc, std::function<QString()> titleLabel)
    : TopicMarkup(doc, std::move(titleLabel)), m_doc(doc)
{
}

void TTopicView::Init(platform::Canvas *canvas, platform::ScrollBar *scrollBar)
{
    // The page of a long topic is tens of thousands of pixels tall, and only white.
    setPlainPage(true);
    IView(nullptr, scrollBar, canvas, canvas ? canvas->width() : 0, canvas ? canvas->height() : 0);
}

void TTopicView::LoadTopic(const QString &text)
{
    QString copy = text;
    StripConditionalText(m_doc, copy);
    ParameterReplacement(m_doc, copy);
    fTopicStr = copy;
    AdjustSize();
}

namespace {

// What a draw pass starts from besides the layout: the pen and text state the last pass left.
struct DrawState
{
    QColor penColor, fillColor;
    std::int32_t penWidth, opacity, dashLen, textSize;
    bool italic, bold, underline, dash;
    QString textFont;
    float scale;

    explicit DrawState(const TView &v)
        : penColor(v.fPenColor), fillColor(v.fFillColor), penWidth(v.fPenWidth), opacity(v.fOpacity),
          dashLen(v.fDashLen), textSize(v.fTextSize), italic(v.fTextItalic), bold(v.fTextBold),
          underline(v.fTextUnderline), dash(v.fDash), textFont(v.fTextFont), scale(v.fScale)
    {
    }
    bool operator==(const DrawState &) const = default;
};

} // namespace

void TTopicView::AdjustSize()
{
    PenNormal();
    fTextSize = m_doc.fMacintoshSize;
    fTextFont = m_doc.fMacintoshFont;
    fScale = 1.0f;
    fInverseScale = 1.0f;
    fLineHeight = StringHeight(QStringLiteral("xxx")) + 4;

    const std::int32_t canvasWidth = fCanvas ? fCanvas->width() : fPicWidth;
    const std::int32_t canvasHeight = fCanvas ? fCanvas->height() : fPicHeight;
    fMemo.setFont(platform::textFont(fTextFont, fTextSize, false, false, false));
    fMemo.setWidth(canvasWidth - 10);
    fMemo.setText(ScanTags(fTopicStr, false));
    fLineCount = fMemo.lineCount();

    // The measuring pass is the final one too, unless it leaves the pen otherwise than it
    // found it (a tag never ended): then the final pass, starting from that pen, differs.
    beginWidthCache();
    const DrawState start(*this);
    fObjects = std::make_shared<platform::ShapeGroup>();
    Draw(); // leaves the laid-out height in fYPos
    const bool drawnAsFinal = DrawState(*this) == start;

    const std::int32_t height = std::max(canvasHeight, fYPos);
    if (height != fPicHeight || canvasWidth != fPicWidth)
        SetPicSize(canvasWidth, height);
    if (fYScrollbar)
        fYScrollbar->setValue(0);
    SetScrollbarScale();
    refreshBackground();
    if (drawnAsFinal)
        refreshIfShowing();
    else
        ForceRedraw();
    endWidthCache();
}

void TTopicView::Draw()
{
    fYPos = 0;
    fXPos = LeftMargin;
    fTagIndex = 1;
    fLinkCount = 0;
    fActionRefCount = 0;
    m_linkOpened = m_actionOpened = false;
    std::int32_t drawn = 0;

    if (fTagCount > 0 && fTagChPos[1] == 0)
        DoMarkup(QString(), 1, 0, 0);

    for (std::int32_t n = 1; n <= fLineCount; ++n) {
        fXPos = LeftMargin;
        const QString line = fMemo.line(n);
        if (line.isEmpty()) {
            fYPos += fLineHeight;
            // A link or action whose text starts after line breaks moves down with them.
            if (fLinkCount > 0 && fLinksR1Right[fLinkCount] == 0) {
                fLinksR1Top[fLinkCount] += fLineHeight;
                fLinksR1Bottom[fLinkCount] += fLineHeight;
            }
            if (fActionRefCount > 0 && fActionRefsR1Right[fActionRefCount] == 0) {
                fActionRefsR1Top[fActionRefCount] += fLineHeight;
                fActionRefsR1Bottom[fActionRefCount] += fLineHeight;
            }
        } else {
            DrawStr(line, drawn);
            drawn += static_cast<std::int32_t>(line.size());
        }
        platform::yield();
    }

    if (m_doc.fUnderlineLinks)
        underline(fLinkCount, fLinksR1Left, fLinksR1Right, fLinksR1Bottom, fLinksR2Top, fLinksR2Left, fLinksR2Right,
                  fLinksR2Bottom);
    if (m_doc.fUnderlineActions)
        underline(fActionRefCount, fActionRefsR1Left, fActionRefsR1Right, fActionRefsR1Bottom, fActionRefsR2Top,
                  fActionRefsR2Left, fActionRefsR2Right, fActionRefsR2Bottom);
}

void TTopicView::underline(std::int32_t count, const BoundedArray<std::int32_t, MaxRefs> &r1Left,
                           const BoundedArray<std::int32_t, MaxRefs> &r1Right,
                           const BoundedArray<std::int32_t, MaxRefs> &r1Bottom,
                           const BoundedArray<std::int32_t, MaxRefs> &r2Top,
                           const BoundedArray<std::int32_t, MaxRefs> &r2Left,
                           const BoundedArray<std::int32_t, MaxRefs> &r2Right,
                           const BoundedArray<std::int32_t, MaxRefs> &r2Bottom)
{
    fPenColor = ViewConst::GetColor(QStringLiteral("0.0.255"));
    for (std::int32_t i = 1; i <= count; ++i) {
        MoveTo(r1Left[i], r1Bottom[i] - 5);
        LineTo(r1Right[i], r1Bottom[i] - 5);
        if (r2Top[i] != 0) {
            MoveTo(r2Left[i], r2Bottom[i] - 5);
            LineTo(r2Right[i], r2Bottom[i] - 5);
        }
        platform::yield();
    }
    fPenColor = ViewConst::GetColor(QStringLiteral("0.0.0"));
}

void TTopicView::ForceRedraw()
{
    fObjects = std::make_shared<platform::ShapeGroup>();
    Draw();
    refreshIfShowing();
}

void TTopicView::refreshIfShowing()
{
    if (fCanvas && (!isPageShowing || isPageShowing())) {
        refreshCanvas(0, 0, fCanvas->width(), fCanvas->height());
        refreshBackground();
    }
}
