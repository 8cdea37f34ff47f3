/*
 * Keeps a strip of tool slots in parallel vectors, paints their icons and turns mouse positions
 * back into slots. Setup runs InitBegin, one AddTool per tool, then InitEnd; until InitEnd the
 * palette neither draws nor reacts. Later changes can be grouped between UpdateBegin and
 * UpdateEnd, which silence it in the same way and repaint once at the end. A column keeps its
 * clicked tool selected and framed, while a row forgets it after the click. Painting and hit
 * testing must agree on where a slot lies, so they have to be changed together.
 */
#include "app/t_button_palette.h"

#include "actions/veltorine_controller.h"
#include "platform/beep.h"
#include "platform/yield.h"

#include <algorithm>

namespace {

constexpr std::int32_t kDefaultToolSize = 23;
constexpr std::int32_t kHorizontal = 1;
constexpr std::int32_t kVertical = 2;
const QColor kSelectionFrame(255, 126, 126);

} // namespace

TButtonPalette::TButtonPalette(platform::Window &window, const QString &name) : platform::Canvas(window, name)
{
    // The handlers call virtual methods at event time, so an override in a derived class is what
    // runs.
    onPaint = [this](platform::Graphics &g) { Event_Paint(g); };
    onMouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    onMouseMove = [this](int x, int y) { Event_MouseMove(x, y); };
    onGotFocus = [this] { Event_GotFocus(); };
    onLostFocus = [this] { Event_LostFocus(); };
}

void TButtonPalette::Event_LostFocus()
{
    if (fHelp)
        fHelp->SetTopic(fSaveTopicID);
}

void TButtonPalette::Event_GotFocus()
{
    // Hovering replaces the controller's help topic, so the one in force is kept here and put back
    // when the focus goes.
    if (fHelp)
        fSaveTopicID = fHelp->GetTopic();
}

void TButtonPalette::Event_MouseMove(std::int32_t x, std::int32_t y)
{
    if (!fEnabled || fPaletteType == 0)
        return;
    // Only the slot matters here: a disabled tool still shows its help tag.
    const std::int32_t i = toolIndexAt(x, y);
    if (i == 0)
        return;
    setHelpTag(fToolHelpTag[i]);
    if (fHelp)
        fHelp->SetTopic(fToolHelpTag[i]);
}

void TButtonPalette::Event_Paint(platform::Graphics &) { Draw(); }

bool TButtonPalette::Event_MouseDown(std::int32_t x, std::int32_t y)
{
    // The palette takes every press in its area, even while it does not react.
    if (!fEnabled)
        return true;
    const std::int32_t i = toolIndexAt(x, y);
    if (i == 0 || !fToolEnabled[i])
        return true;
    const std::int32_t s = fToolSize;
    // Holds the ID already while ToolClick runs, in a row as well as in a column.
    fSelectedTool = fToolID[i];
    if (fPaletteType == kVertical) {
        fPosX = x;
        fPosY = y - (i - 1) * s;
    } else {
        // The press position is stored relative to its slot: with fixed slots of 23 pixels, x = 50
        // falls in slot 3 and leaves 50 - 46 = 4.
        fPosX = x - (i - 1) * s;
        fPosY = y;
    }
    if (ToolClick)
        ToolClick(fSelectedTool);
    if (fPaletteType == kVertical)
        Draw();
    else
        fSelectedTool = 0;
    return true;
}

void TButtonPalette::InitBegin(std::int32_t type, std::int32_t count, VeltorineController *controller,
                               const QColor &color)
{
    // Set again at each setup, so a caller that wants hidden tools to leave no gap has to clear it
    // after this call.
    fFixedBtnPositions = true;
    fPaletteColor = color;
    fEnabled = false;
    fUpdateLevel = 0;
    fToolCount = std::max(count, 0);
    fPaletteType = type;
    fHelp = controller;
    // A size set before this call is kept; only 0 takes the default.
    if (fToolSize == 0)
        fToolSize = kDefaultToolSize;
    const std::int32_t s = fToolSize;
    if (type == kVertical) {
        // This is a tool ID, not a slot number: painting compares it with fToolID.
        fSelectedTool = 1;
        // The 4 extra pixels leave room around the icons. With size 23 and 8 tools a column is 27
        // wide and 184 high.
        setWidth(s + 4);
        setHeight(s * fToolCount);
    } else {
        fSelectedTool = 0;
        setHeight(s + 4);
        setWidth(s * fToolCount);
    }
    // One more than the tool count, because slots are numbered from 1. All vectors must keep this
    // same length, as one index serves them all.
    const auto slotCount = static_cast<std::size_t>(fToolCount) + 1;
    fToolEnabled.assign(slotCount, false);
    fToolVisible.assign(slotCount, true);
    fToolIconOff.assign(slotCount, QImage());
    fToolIconOn.assign(slotCount, QImage());
    fToolID.assign(slotCount, 0);
    fToolHelpTag.assign(slotCount, QString());
}

void TButtonPalette::AddTool(std::int32_t id, const QImage &iconOn, const QImage &iconOff, bool enabled,
                             const QString &helpTag)
{
    // Tools fill the slots in the order they are added, which is also their order on screen. An ID
    // must not be 0, or the slot would still count as free and the next tool would overwrite it.
    for (std::int32_t i = 1; i <= fToolCount; ++i) {
        if (fToolID[i] == 0) {
            fToolIconOn[i] = iconOn;
            fToolIconOff[i] = iconOff;
            fToolEnabled[i] = enabled;
            fToolID[i] = id;
            fToolHelpTag[i] = helpTag;
            return;
        }
        platform::yield();
    }
    // Reached when every slot is taken; the tool is dropped.
    platform::beep();
}

void TButtonPalette::SetEnable(std::int32_t id, bool enabled)
{
    const std::int32_t i = IndexOfToolID(id);
    if (i == 0) {
        platform::beep();
        return;
    }
    fToolEnabled[i] = enabled;
    // A column cannot keep a disabled tool selected, so the selection falls back to ID 1 and
    // ToolClick reports it as if it had been clicked.
    if (fPaletteType == kVertical && fSelectedTool == id && !enabled) {
        fSelectedTool = 1;
        if (ToolClick)
            ToolClick(1);
    }
    Draw();
}

void TButtonPalette::SetVisible(std::int32_t id, bool visible)
{
    const std::int32_t i = IndexOfToolID(id);
    if (i == 0) {
        platform::beep();
        return;
    }
    fToolVisible[i] = visible;
    if (fPaletteType == kVertical && fSelectedTool == id && !visible) {
        fSelectedTool = 1;
        if (ToolClick)
            ToolClick(1);
    }
    Draw();
}

bool TButtonPalette::GetEnable(std::int32_t id)
{
    const std::int32_t i = IndexOfToolID(id);
    if (i == 0) {
        platform::beep();
        return false;
    }
    return fToolEnabled[i];
}

bool TButtonPalette::GetVisible(std::int32_t id)
{
    const std::int32_t i = IndexOfToolID(id);
    if (i == 0) {
        platform::beep();
        return false;
    }
    return fToolVisible[i];
}

void TButtonPalette::InitEnd()
{
    fEnabled = true;
    repaintErased();
}

void TButtonPalette::UpdateBegin()
{
    fEnabled = false;
    // Calls may nest: after two begins, the first UpdateEnd lowers the level to 1 and changes
    // nothing else; the second reaches 0, enables the palette and repaints.
    ++fUpdateLevel;
}

void TButtonPalette::UpdateEnd()
{
    --fUpdateLevel;
    if (fUpdateLevel == 0) {
        fEnabled = true;
        repaintErased();
    }
}

void TButtonPalette::Draw()
{
    // Paint events come through here as well, so no tool is painted while the palette is disabled.
    if (!fEnabled || !isVisible())
        return;
    // Drawing reaches the screen from a paint; outside one the canvas is asked for one.
    if (platform::Graphics *g = activeGraphics())
        paintTools(*g);
    else
        invalidate();
}

std::int32_t TButtonPalette::IndexOfToolID(std::int32_t id)
{
    for (std::int32_t i = 1; i <= fToolCount; ++i) {
        if (fToolID[i] == id)
            return i;
        platform::yield();
    }
    return 0;
}

QImage TButtonPalette::PictureForToolIndex(std::int32_t i) const
{
    const QImage &source = fToolEnabled[i] ? fToolIconOn[i] : fToolIconOff[i];
    if (source.isNull())
        return {};
    // A fresh copy at every draw, whose white pixels let the background show.
    QImage copy = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < copy.height(); ++y) {
        // scanLine detaches the copy from the stored icon, which therefore keeps its white pixels.
        auto *line = reinterpret_cast<QRgb *>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            // Only fully opaque white is cleared; a partly transparent white pixel stays.
            if ((line[x] | 0xFF000000u) == white && qAlpha(line[x]) == 255)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return copy;
}

std::int32_t TButtonPalette::toolIndexAt(std::int32_t x, std::int32_t y) const
{
    const std::int32_t s = fToolSize;
    // Before InitBegin the size is 0, and the division below would fail.
    if (s <= 0 || fToolCount <= 0)
        return 0;
    const std::int32_t c = fPaletteType == kVertical ? y : x;
    // Points outside the strip go to the nearest end slot, and hidden slots count too: with size
    // 23, c = 50 gives 50 / 23 + 1 = 3.
    if (fFixedBtnPositions)
        return std::clamp(c / s + 1, 1, fToolCount);
    // Here hidden tools take no room, so k counts visible ones. With size 23 and slot 2 of 3
    // hidden, c = 30 lies in the second visible place, from 23 to 45, and returns slot 3.
    std::int32_t k = 0;
    std::int32_t lastVisible = 0;
    for (std::int32_t i = 1; i <= fToolCount; ++i) {
        if (!fToolVisible[i])
            continue;
        ++k;
        lastVisible = i;
        if ((k - 1) * s <= c && c < k * s)
            return i;
    }
    // The far edge of the last visible slot still belongs to it.
    return lastVisible != 0 && c == k * s ? lastVisible : 0;
}

void TButtonPalette::paintTools(platform::Graphics &g)
{
    const QRect whole(0, 0, width(), height());
    // Black means no colour of its own: the window shows through.
    if (fPaletteColor.rgb() == qRgb(0, 0, 0))
        g.fillRect(whole, backgroundColor());
    else
        g.fillRect(whole, fPaletteColor);

    const std::int32_t s = fToolSize;
    const std::int32_t m = fPaletteType == kVertical ? 4 : 0;
    std::int32_t p = 0;
    // No yield here: events must not run inside a paint.
    for (std::int32_t i = 1; i <= fToolCount; ++i) {
        if (!fToolVisible[i])
            continue;
        std::int32_t q = (i - 1) * s;
        if (!fFixedBtnPositions) {
            q = p;
            // Advances before the icon test, so a visible tool without a picture still keeps its
            // place, as in toolIndexAt.
            p += s;
        }
        const QImage picture = PictureForToolIndex(i);
        if (picture.isNull())
            continue;
        // With size 23, slot 3 starts at q = 46: its icon is drawn at (6, 50) in a column and at
        // (46, 2) in a row.
        const QPoint at = fPaletteType == kVertical ? QPoint(m + 2, q + m) : QPoint(q + m, m + 2);
        g.drawImage(QRect(at, picture.size()), picture, picture.rect());
        if (fPaletteType == kVertical && fToolID[i] == fSelectedTool) {
            const int left = 2;
            // For the same slot the frame runs from x 2 to 24 and from y 46 to 67.
            const int right = left + s - 1;
            const int bottom = q + s - 2;
            g.setPen(kSelectionFrame, 1);
            g.drawLine(left, q, right, q);
            g.drawLine(right, q, right, bottom);
            g.drawLine(right, bottom, left, bottom);
            g.drawLine(left, bottom, left, q);
        }
    }
}

void TButtonPalette::repaintErased()
{
    // Changes made while the palette was disabled were not drawn, so the whole canvas is
    // repainted.
    setEraseBackground(true);
    invalidate();
}
