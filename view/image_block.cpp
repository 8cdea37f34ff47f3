// An image tag's block: one picture of the document's library with its caption lines in two
// caption styles, placed by one of eight layouts inside the block's margins, aligned on the
// page, and the picture's hot spots entered as action rectangles.
#include "actions/parameters.h"
#include "document/help_document.h"
#include "foundation/attribute_string.h"
#include "images/hot_spot_list.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/image_block_pictures.h"
#include "view/topic_view.h"

#include <QStringList>
#include <algorithm>

namespace {

struct CaptionStyle
{
    QString font;
    std::int32_t size = 0;
    QString colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

CaptionStyle captionStyle(const AttributeCollection &a, int n)
{
    const QString k = QString::number(n);
    return {a.text(QStringLiteral("MacintoshFont") + k), a.number(QStringLiteral("MacintoshSize") + k),
            a.text(QStringLiteral("Color") + k),         a.boolean(QStringLiteral("B") + k),
            a.boolean(QStringLiteral("I") + k),          a.boolean(QStringLiteral("U") + k)};
}

bool sameStyle(const CaptionStyle &a, const CaptionStyle &b)
{
    return platform::compareIgnoringCase(a.font, b.font) == 0 && a.size == b.size &&
           platform::compareIgnoringCase(a.colour, b.colour) == 0 && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

// Margins and hot spots come from the tag and may be anything: positions are kept far inside
// the 32-bit range, so what is drawn there and the lines laid out below stay in range too.
constexpr std::int64_t kFarthest = std::int64_t(1) << 30;

std::int32_t whole(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp(value, -kFarthest, kFarthest));
}

std::int64_t alignmentOffset(const QString &alignment, std::int64_t free)
{
    if (free <= 0)
        return 0;
    if (platform::equalsIgnoringCase(alignment, QLatin1String("Center")))
        return free / 2;
    if (platform::equalsIgnoringCase(alignment, QLatin1String("Right")))
        return free;
    return 0;
}

struct Measures
{
    std::int64_t pw = 0, ph = 0; // the picture's stored size
    std::int64_t cw = 0, ch = 0; // the widest caption line, the caption's height
    std::int64_t bw = 0;         // the block's width
    std::int64_t t = 0, b = 0, m = 0;
};

// Where a layout style puts the picture and the caption, in page pixels.
struct Placement
{
    std::int64_t pictureLeft = 0, pictureTop = 0;
    std::int64_t captionX = 0, captionTop = 0;
    std::int64_t height = 0;
    bool centredLines = false; // each line centred in the block's width
    bool hasCaption = true;
};

Placement place(std::int32_t style, const Measures &s, std::int64_t x0, std::int64_t y0, std::int64_t a)
{
    Placement p;
    const std::int64_t top = y0 + s.t;
    // Beside the caption: a shorter picture is centred on it; otherwise the caption is placed.
    const std::int64_t pictureBeside = s.ph < s.ch ? top + (s.ch - s.ph) / 2 : top;
    const std::int64_t captionCentred = s.ph >= s.ch ? top + (s.ph - s.ch) / 2 : top;
    const std::int64_t captionBottomLevel = s.ph >= s.ch ? top + (s.ph - s.ch) : top;
    const std::int64_t besideHeight = s.t + std::max(s.ch, s.ph) + s.b;
    const std::int64_t centredPictureLeft = s.pw < s.cw ? x0 + (s.cw - s.pw) / 2 : x0;

    switch (style) {
    case 1:
    case 2:
    case 3:
        p.pictureLeft = x0;
        p.captionX = x0 + s.pw + s.m;
        break;
    case 4:
    case 5:
    case 6:
        p.pictureLeft = x0 + s.cw + 2 * s.m;
        p.captionX = x0;
        break;
    case 7:
        p.pictureLeft = centredPictureLeft;
        p.pictureTop = top + s.ch + s.m;
        p.captionTop = top;
        p.height = s.t + s.ch + s.m + s.ph + s.b;
        p.centredLines = true;
        return p;
    case 8:
        p.pictureLeft = centredPictureLeft;
        p.pictureTop = top;
        p.captionTop = top + s.ph + s.m;
        p.height = s.t + s.ph + s.m + s.ch + s.b;
        p.centredLines = true;
        return p;
    default:
        // No layout of its own: the picture at the alignment offset, at the top of the page.
        p.pictureLeft = a;
        p.height = s.t;
        p.hasCaption = false;
        return p;
    }
    const std::int32_t level = (style - 1) % 3; // 0 tops, 1 centres, 2 bottoms
    p.pictureTop = level == 0 ? top : pictureBeside;
    p.captionTop = level == 0 ? top : level == 1 ? captionCentred : captionBottomLevel;
    p.height = besideHeight;
    return p;
}

} // namespace

void TTopicView::DoImage()
{
    fXPos = LeftMargin;
    PenNormal();
    AttributeCollection a;
    AppConst::ImageCaptionParse(fTagProperties[fTagIndex - 1], a);

    // The picture is taken once: a decoder running during the yields below fills its slot
    // for the next layout pass, not this one.
    const std::int32_t id = a.number(QStringLiteral("ImageID"));
    const bool isSlot = m_doc.fImage.inRange(id);
    QImage picture;
    if (!isSlot || m_doc.fImagePixelString[id].isEmpty()) {
        picture = nopicture();
        if (isSlot) {
            m_doc.fImageX[id] = picture.width();
            m_doc.fImageY[id] = picture.height();
        }
    } else {
        picture = m_doc.picture(id).isNull() ? pictureloading() : m_doc.picture(id);
    }

    Measures s;
    s.pw = isSlot ? m_doc.fImageX[id] : picture.width();
    s.ph = isSlot ? m_doc.fImageY[id] : picture.height();
    s.t = a.number(QStringLiteral("TopMargin"));
    s.b = a.number(QStringLiteral("BottomMargin"));
    s.m = a.number(QStringLiteral("InsideMargin"));
    const std::int64_t left = a.number(QStringLiteral("LeftMargin"));
    const std::int64_t right = a.number(QStringLiteral("RightMargin"));
    const std::int32_t style = a.number(QStringLiteral("ImageStyle"));

    QString caption = a.text(QStringLiteral("Caption"));
    ParameterReplacement(m_doc, caption);
    const QString defaultFont = fTextFont;
    const std::int32_t defaultSize = fTextSize;
    const CaptionStyle style1 = captionStyle(a, 1);
    const CaptionStyle style2 = captionStyle(a, 2);
    const auto apply = [&](const CaptionStyle &c) {
        SetTextProperties(defaultFont, defaultSize, c.font, c.size, c.colour, c.bold, c.italic, c.underline);
    };

    // The caption's measures.
    apply(style2);
    const std::int64_t h2 = StringHeight(QStringLiteral("xxx"));
    apply(style1);
    const std::int64_t h1 = StringHeight(QStringLiteral("xxx"));
    const std::int64_t gap = sameStyle(style1, style2) ? 0 : s.m / 2;
    const QStringList lines = caption.isEmpty() ? QStringList() : caption.split(u'|');
    const auto n = static_cast<std::int64_t>(lines.size());
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k == 1)
            apply(style2);
        s.cw = std::max<std::int64_t>(s.cw, StringWidth(lines[k]));
        platform::yield();
    }
    s.ch = n == 0 ? 0 : n == 1 ? h1 : h1 + (n - 1) * h2 + gap;
    const auto lineOffset = [&](qsizetype k) { return k == 0 ? 0 : h1 + gap + (k - 1) * h2; };

    s.bw = style == 7 || style == 8 ? std::max(s.pw, s.cw) : s.pw + s.m + s.cw;
    // Aligned to the canvas the layout is for: the page takes its width only when it ends.
    const std::int64_t a0 = alignmentOffset(a.text(QStringLiteral("Alignment")),
                                            std::int64_t(m_canvasWidth) - 15 - (left + s.bw + right));
    const std::int64_t x0 = LeftMargin + a0 + left;
    const std::int64_t y0 = fYPos;
    const Placement p = place(style, s, x0, y0, a0);

    apply(style1);
    if (p.hasCaption) {
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const std::int64_t x = p.centredLines ? x0 + (s.bw - StringWidth(lines[k])) / 2 : p.captionX;
            TextOut(whole(x), whole(p.captionTop + lineOffset(k)), lines[k]);
            apply(style2);
            platform::yield();
        }
    }
    DrawPictureAt(picture, whole(p.pictureLeft), whole(p.pictureTop), picture.width(), picture.height());

    fYPos = whole(y0 + p.height);
    fTextSize = defaultSize;
    fTextFont = defaultFont;
    PenNormal();

    HotspotList::Reader reader(a.text(QStringLiteral("Hotspots")));
    Hotspot spot;
    while (reader.next(spot)) {
        if (spot.refersToAction(m_doc.fActionCount) && fActionRefCount < MaxRefs) {
            const std::int32_t k = ++fActionRefCount;
            fActionRefsActionID[k] = spot.action;
            fActionRefsR1Top[k] = whole(p.pictureTop + spot.top);
            fActionRefsR1Left[k] = whole(p.pictureLeft + spot.left);
            fActionRefsR1Bottom[k] = whole(p.pictureTop + spot.bottom);
            fActionRefsR1Right[k] = whole(p.pictureLeft + spot.right);
            fActionRefsR2Top[k] = 0;
        }
        platform::yield();
    }
}
