// The layout of a topic in steps: the lines the canvas shows at once, the rest in background
// steps, so a long topic shows at once. The draw pass is the same as one whole pass, cut
// between lines; the page and the scroll range grow with it.
#include "document/help_document.h"
#include "platform/background_task.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"
#include "view/topic_view.h"

#include <algorithm>
#include <limits>

TTopicView::DrawState::DrawState(const TView &v)
    : penColor(v.fPenColor), fillColor(v.fFillColor), penWidth(v.fPenWidth), opacity(v.fOpacity),
      dashLen(v.fDashLen), textSize(v.fTextSize), italic(v.fTextItalic), bold(v.fTextBold),
      underline(v.fTextUnderline), dash(v.fDash), textFont(v.fTextFont), scale(v.fScale)
{
}

void TTopicView::AdjustSize()
{
    // The scan fills the view's tag tables and the first lines are drawn from them: an event
    // that lays the topic out anew in between would leave them mixed, so events wait.
    const platform::NoYieldScope laying;
    platform::cancelBackgroundTasks(this);
    const std::uint64_t generation = ++m_layoutGeneration;
    PenNormal();
    fTextSize = m_doc.fMacintoshSize;
    fTextFont = m_doc.fMacintoshFont;
    fScale = 1.0f;
    fInverseScale = 1.0f;
    fLineHeight = StringHeight(QStringLiteral("xxx")) + 4;
    // A line's text stands with its baseline (size + 6) / 2 below the line's top; a font that
    // reaches higher above its baseline than that is drawn lower, within its line.
    m_textDrop = 0;
    for (const bool bold : {false, true})
        m_textDrop = std::max(m_textDrop, platform::textAscent(platform::textFont(fTextFont, fTextSize, bold, false, false)) -
                                              (fTextSize + 6) / 2);

    m_canvasWidth = fCanvas ? fCanvas->width() : fPicWidth;
    m_canvasHeight = fCanvas ? fCanvas->height() : fPicHeight;
    fMemo.setFont(platform::textFont(fTextFont, fTextSize, false, false, false));
    fMemo.setWidth(m_canvasWidth - 10);
    fMemo.start(ScanTags(fTopicStr, false));
    fLineCount = 0;

    // One pass measures and draws: it is the final one unless it leaves the pen otherwise than
    // it found it (a tag never ended), and then a second pass from that pen follows. Both
    // measure the same runs: their widths are kept until the layout is complete.
    endWidthCache();
    beginWidthCache();
    m_layoutStart.emplace(*this);
    m_laidOut = std::make_shared<platform::ShapeGroup>();
    fObjects = m_laidOut;
    m_layoutComplete = false;
    if (fYScrollbar)
        fYScrollbar->setValue(0);
    beginDraw();
    if (drawLines(m_canvasHeight, kFirstCharacters)) {
        finishLayout();
        return;
    }
    showPartialLayout();
    platform::startBackgroundTask([this, generation] { return layoutStep(generation); }, this);
}

bool TTopicView::layoutStep(std::uint64_t generation)
{
    if (generation != m_layoutGeneration || m_layoutComplete)
        return false;
    fObjects = m_laidOut;
    const bool last = drawLines(0, m_drawnCharacters + kStepCharacters);
    if (generation != m_layoutGeneration || m_layoutComplete)
        return false;
    if (last) {
        finishLayout();
        return false;
    }
    showPartialLayout();
    return true;
}

void TTopicView::completeLayout()
{
    if (m_layoutComplete)
        return;
    platform::cancelBackgroundTasks(this);
    fObjects = m_laidOut;
    drawLines(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max());
    finishLayout();
}

// The page and the scroll range as far as the topic is laid out; the underlines of the links
// and actions finished so far, drawn over a copy of the shapes so the pass goes on unchanged.
void TTopicView::showPartialLayout()
{
    const std::int32_t height = std::max(m_canvasHeight, fYPos);
    if (height != fPicHeight || m_canvasWidth != fPicWidth)
        SetPicSize(m_canvasWidth, height);
    SetScrollbarScale();
    if (m_doc.fUnderlineLinks || m_doc.fUnderlineActions) {
        auto shown = std::make_shared<platform::ShapeGroup>();
        for (const platform::ShapeRef &shape : m_laidOut->items())
            shown->append(shape);
        fObjects = shown;
        const QColor pen = fPenColor;
        const float penX = fPenPosX, penY = fPenPosY;
        const std::int32_t links = fLinkCount, actions = fActionRefCount;
        // The newest one may still go on past the lines laid out.
        if (fLinkCount > 0 && fLinksR1Right[fLinkCount] == 0)
            --fLinkCount;
        if (fActionRefCount > 0 && fActionRefsR1Right[fActionRefCount] == 0)
            --fActionRefCount;
        drawUnderlines();
        fLinkCount = links;
        fActionRefCount = actions;
        fPenColor = pen;
        fPenPosX = penX;
        fPenPosY = penY;
    }
    refreshBackground();
    refreshIfShowing();
}

void TTopicView::finishLayout()
{
    if (m_layoutComplete)
        return;
    m_layoutComplete = true;
    fObjects = m_laidOut;
    drawUnderlines();
    fLineCount = fMemo.lineCount();
    const bool drawnAsFinal = m_layoutStart && DrawState(*this) == *m_layoutStart;
    m_layoutStart.reset();
    m_laidOut.reset();

    const std::int32_t height = std::max(m_canvasHeight, fYPos);
    if (height != fPicHeight || m_canvasWidth != fPicWidth)
        SetPicSize(m_canvasWidth, height);
    SetScrollbarScale();
    refreshBackground();
    if (drawnAsFinal)
        refreshIfShowing();
    else
        ForceRedraw();
    endWidthCache();
}
