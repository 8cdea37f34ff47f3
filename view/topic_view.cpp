// Loading and the draw pass of a topic view.
#include "view/topic_view.h"

#include "actions/parameters.h"
#include "conditions/conditional_blocks.h"
#include "document/help_document.h"
#include "foundation/text_helpers.h"
#include "platform/background_task.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/yield.h"

#include <limits>

TTopicView::TTopicView(HelpDocument &doc, std::function<QString()> titleLabel)
    : TopicMarkup(doc, std::move(titleLabel)), m_doc(doc)
{
}

TTopicView::TTopicView(HelpDocument &doc, ViewHost &host, ViewHost::Page page, platform::StaticText &titleLabel)
    : TTopicView(doc, [&titleLabel] { return titleLabel.text(); })
{
    m_host = &host;
    m_page = page;
    m_titleLabel = &titleLabel;
}

TTopicView::~TTopicView() { platform::cancelBackgroundTasks(this); }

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

void TTopicView::Draw()
{
    fMemo.wrapMore(std::numeric_limits<qsizetype>::max());
    fLineCount = fMemo.lineCount();
    beginDraw();
    drawLines(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max());
    drawUnderlines();
}

void TTopicView::beginDraw()
{
    fYPos = 0;
    fXPos = LeftMargin;
    fTagIndex = 1;
    fLinkCount = 0;
    fActionRefCount = 0;
    m_linkOpened = m_actionOpened = false;
    m_nextLine = 1;
    m_drawnCharacters = 0;

    if (fTagCount > 0 && fTagChPos[1] == 0)
        DoMarkup(QString(), 1, 0, 0);
}

bool TTopicView::drawLines(std::int32_t untilY, std::int32_t untilCharacters)
{
    // The pass keeps its place in members: an event that lays the topic out anew in the
    // middle of a line (or of a table's cells) would restart it under the pass's feet. Events
    // wait until the lines asked for are drawn; the steps of a long topic are short.
    const platform::NoYieldScope drawing;
    for (;;) {
        if (m_nextLine > fMemo.lineCount()) {
            if (fMemo.isComplete())
                return true;
            // The wrap keeps a little ahead of the drawing.
            fMemo.wrapMore(kWrapAhead);
            fLineCount = fMemo.lineCount();
            continue;
        }
        if (fYPos >= untilY && m_drawnCharacters >= untilCharacters)
            return false;
        const std::int32_t n = m_nextLine++;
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
            DrawStr(line, m_drawnCharacters);
            m_drawnCharacters += static_cast<std::int32_t>(line.size());
        }
        platform::yield();
    }
}

void TTopicView::drawUnderlines()
{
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
    // A layout under way is finished first: the redraw shows the whole topic.
    if (!m_layoutComplete) {
        completeLayout();
        return;
    }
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
