#pragma once

#include "platform/vector_shapes.h"
#include "view/t_document.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <unordered_map>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Canvas;
class Graphics;
class ScrollBar;
} // namespace platform

// A page of vector shapes shown in a canvas, scrolled by optional scroll bars.
//
// Three coordinate spaces: document coordinates are whole pixels of the page (origin top
// left, y down); shapes hold document coordinates times fScale; the canvas shows a page
// point at that point less the scroll values (a missing bar counts as 0). Drawing only
// appends shapes to fObjects; painting (refreshCanvas, refreshBackground) puts the page
// picture and the group on the canvas and never changes the group.
//
// Callers set the pen and text fields by assigning them; rectangles are top, left, bottom,
// right (Arc alone takes left, top, right, bottom); points are x, y.
class TView
{
public:
    TView() = default;
    virtual ~TView();
    TView(const TView &) = delete;
    TView &operator=(const TView &) = delete;

    // The page and its painting.
    void IView(platform::ScrollBar *hBar, platform::ScrollBar *vBar, platform::Canvas *canvas,
               std::int32_t width, std::int32_t height);
    void SetPicSize(std::int32_t width, std::int32_t height);
    // A plain page carries only the page colour: it keeps its size but no picture of it, so a
    // page as tall as a long topic costs nothing. Set before IView.
    void setPlainPage(bool plain) { m_plainPage = plain; }
    bool isPlainPage() const { return m_plainPage; }
    void SetScrollbarScale();
    void refreshCanvas(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void refreshBackground();
    // The canvas's graphics while it paints; otherwise asks the canvas to repaint and gives null.
    platform::Graphics *canvasGraphics();
    void ScrollbarXChanged();
    void ScrollbarYChanged();
    // The wheel or touchpad over the canvas moves the bars (see platform::Canvas::onWheel):
    // a notch by the desktop's lines per notch times WheelLineHeight pixels, whatever the
    // bars' arrow steps. True when a shown bar with room to scroll took it.
    static constexpr std::int32_t WheelLineHeight = 20;
    bool Wheel(std::int32_t angleX, std::int32_t angleY, std::int32_t pixelX, std::int32_t pixelY);
    void SetCtrlKeys(std::int32_t x, std::int32_t y, bool isClick);
    void GetClipRect(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right);
    void GetExtentRect(std::int32_t &top, std::int32_t &left, std::int32_t &bottom, std::int32_t &right);
    void ScrollPointIntoView(std::int32_t x, std::int32_t y);
    void DisableScaling();
    void EnableScaling();
    void CanvasSave();
    void CanvasRestore();

    // Hooks.
    void DoIdle() {}
    void BumpChangeCount() {}
    void EraseScreen() {}
    // Adds the shapes of the content to fObjects.
    virtual void Draw() {}
    // Replaces fObjects, draws, and repaints when the view's page shows.
    virtual void ForceRedraw() {}
    // Called as a paint begins: a view that draws its shapes when they are next needed
    // draws them here.
    virtual void prepareShapes() {}
    void DoMouseCommand(std::int32_t x, std::int32_t y);
    void DoMenuCommand(std::int32_t command) { (void)command; }
    void DoSetupMenus();
    bool BuildPopup() { return false; }
    void DoPopupMenu(const QString &item) { (void)item; }

    // Drawing: each operation appends its shapes to fObjects.
    void PenNormal();
    void TextOut(std::int32_t x, std::int32_t y, const QString &text);
    std::int32_t StringWidth(const QString &text);
    // While a layout measures the same runs in two passes, their widths are kept.
    void beginWidthCache() { m_widthCache.emplace(); }
    void endWidthCache() { m_widthCache.reset(); }
    std::int32_t StringHeight(const QString &text);
    void FrameRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right);
    void FrameRoundRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                        std::int32_t cornerHeight, std::int32_t cornerWidth);
    void FrameOval(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right);
    void HatchRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right);
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);
    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void PolygonAdd(std::int32_t x, std::int32_t y);
    void PolygonClose();
    void LineDash(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void FrameRectDash(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right);
    void FrameRoundRectDash(std::int32_t top, std::int32_t left, std::int32_t bottom,
                            std::int32_t right, std::int32_t cornerHeight, std::int32_t cornerWidth);
    void FrameCircleDash(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right);
    void PolygonCloseDash();
    void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t sx, std::int32_t sy, std::int32_t ex, std::int32_t ey);
    // Makes the picture's white transparent (the caller's picture changes).
    void DrawIconAt(QImage &picture, std::int32_t x, std::int32_t y);
    void DrawPictureAt(const QImage &picture, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height);
    // Makes the picture's white transparent (the caller's picture changes).
    virtual void PlotTinyIcon(std::int32_t x, std::int32_t y, QImage &picture);
    void SetBackgroundColor(const QColor &color);
    QString LengthAdjustedName(const QString &name, std::int32_t maxWidth);

    // The page.
    QImage fPic;
    std::int32_t fPicDepth = 0;
    std::int32_t fPicHeight = 0;
    std::int32_t fPicWidth = 0;
    QColor fOffPageColor;
    QColor fPageEdgeColor;
    QColor fPicColor;

    // The controls; the owner keeps them for the view's life.
    platform::Canvas *fCanvas = nullptr;
    platform::ScrollBar *fXScrollbar = nullptr;
    platform::ScrollBar *fYScrollbar = nullptr;
    std::int32_t fLastScrollerX = 0;
    std::int32_t fLastScrollerY = 0;

    // The display group, and the one put aside by CanvasSave.
    std::shared_ptr<platform::ShapeGroup> fObjects;
    std::shared_ptr<platform::ShapeGroup> fSavedObjects;

    // Pen and text state.
    QString fTextFont;
    std::int32_t fTextSize = 0;
    bool fTextItalic = false;
    bool fTextBold = false;
    bool fTextUnderline = false;
    std::int32_t fPenWidth = 0;
    QColor fPenColor;
    QColor fFillColor;
    std::int32_t fOpacity = 0;
    float fPenPosX = 0;
    float fPenPosY = 0;
    bool fDash = false;
    std::int32_t fDashLen = 0;
    // The open polygon: point i (1-based) is element i - 1.
    std::int32_t fPolygonCount = 0;
    std::vector<std::int32_t> fPolygonX;
    std::vector<std::int32_t> fPolygonY;

    // Scaling.
    float fScale = 0;
    float fInverseScale = 0;
    float fSaveScale = 0;
    float fSaveInverseScale = 0;
    std::int32_t fScaleFactor = 0;

    // The last click on this view.
    std::int32_t fLastTicks = 0;
    std::int32_t fLastGetMouseX = 0;
    std::int32_t fLastGetMouseY = 0;

    std::shared_ptr<TDocument> fDocument;
    bool fForClipboard = false;
    std::int32_t fActiveHL = 0;
    std::optional<std::unordered_map<QString, std::int32_t>> m_widthCache;
    bool fEnableDraw = false;
    bool fIsPrinting = false;
    std::int32_t fPrintFontAdjustment = 0;

private:
    bool m_plainPage = false;
    // What wheels turning in small steps added short of a whole pixel, in 120ths of one.
    std::int32_t m_wheelRestX = 0;
    std::int32_t m_wheelRestY = 0;
    // The canvas's wheel handler outlives no view: it holds this only weakly.
    std::shared_ptr<TView *> m_self = std::make_shared<TView *>(this);
};

// Shared by every view: the mouse and keys of the last mouse-down on any view.
namespace ViewConst {
// The view that last ran IView (or a tree that started drawing); null when that view is gone.
inline TView *gView = nullptr;
inline std::int32_t GetMouseX = 0;
inline std::int32_t GetMouseY = 0;
inline bool IsCommandKeyDown = false;
inline bool IsControlKeyDown = false;
inline bool IsShiftKeyDown = false;
inline bool IsOptionKeyDown = false;
inline bool IsMouseKeyDown = false;
inline bool Doubleclick = false;
inline bool TrippleClick = false;
} // namespace ViewConst
