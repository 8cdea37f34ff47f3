#pragma once

#include "foundation/bounded_array.h"
#include "platform/word_wrap.h"
#include "view/markup_scanner.h"
#include "view/t_view.h"
#include "view/view_host.h"

#include <QColor>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class HelpDocument;

namespace platform {
class StaticText;
} // namespace platform

// The topic renderer: one topic body, mark-up and all, word-wrapped in the document's font
// with styles, colours, links and action links (each with click rectangles), and the hooks
// where image, table and list-item blocks are drawn.
class TTopicView : public TView, public TopicMarkup
{
public:
    static constexpr std::int32_t MaxRefs = 100;
    static constexpr std::int32_t LeftMargin = 5;

    // titleLabel gives the text of the title label of the view's page (for link checks).
    TTopicView(HelpDocument &doc, std::function<QString()> titleLabel);
    // The topic view of a page of the main window (Contents or Index): clicks go up to host,
    // the page decides how a link target is shown and which page an external link turns to,
    // and titleLabel is that page's title label. Host and label outlive the view.
    TTopicView(HelpDocument &doc, ViewHost &host, ViewHost::Page page, platform::StaticText &titleLabel);
    ~TTopicView() override;

    // Binds the view to its canvas and vertical scroll bar; the word wrap takes the canvas's
    // width less 10 at every layout.
    void Init(platform::Canvas *canvas, platform::ScrollBar *scrollBar);
    void LoadTopic(const QString &text);
    // Lays the topic out for the canvas: at once as far as the canvas shows, the rest in
    // background steps. Until the layout is complete the page, the scroll range and the link
    // and action rectangles cover the lines laid out so far; complete, they are those of one
    // whole layout.
    void AdjustSize();
    bool isLayoutComplete() const { return m_layoutComplete; }
    // Finishes a layout under way now, for whatever needs the whole topic (its height, all
    // its rectangles).
    void completeLayout();
    void Draw() override;
    void ForceRedraw() override;

    void DrawStr(const QString &line, std::int32_t before);
    QString DoMarkup(const QString &run, std::int32_t j, std::int32_t before, std::int32_t lineLength);
    void SetTextProperties(const QString &defaultFont, std::int32_t defaultSize, const QString &font,
                           std::int32_t size, const QString &colour, bool bold, bool italic, bool underline);

    // A click at page point (x, y) as the canvas's handler passes it after SetCtrlKeys: follows
    // the link under ViewConst::GetMouseX/Y, else runs the action there. Only a page's view
    // (the second constructor) acts on clicks.
    void MouseDown(std::int32_t x, std::int32_t y);
    // "[File]Title": saves the open document unless it is read-only, opens File (beside the
    // open document unless it is a full path) and turns to this view's page; target is left
    // holding Title. Without "]", when the open document cannot be written or File cannot be
    // opened, it opens nothing, leaves target and the title label as they were (a stop box
    // says which) and answers false.
    bool LoadExternalFile(QString &target);

    // The blocks of the tags that stand for a picture, a table or a list item.
    void DoImage(); // image_block.cpp
    // The table of the tag as a picture block, its action cells as action rectangles
    // (table_block.cpp).
    void DoTable();
    void DoListItem(); // list_item_block.cpp
    // A picture block of the given size whose picture is made when it is first painted.
    void drawLaterPicture(std::function<QImage()> picture, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height);

    // Whether the view's page is the one showing; set by the main window. A view whose page
    // is not showing keeps its shapes for the next paint without refreshing the canvas.
    std::function<bool()> isPageShowing;

    platform::WordWrap fMemo;
    std::int32_t fLineHeight = 0;
    // How far below a line's top its text is drawn beyond where the line places it, so that
    // the tallest letters of the first line are not cut at the top of the canvas.
    std::int32_t m_textDrop = 0;
    std::int32_t fLineCount = 0;
    QString fTopicStr;
    std::int32_t fTagIndex = 0;
    std::int32_t fXPos = 0;
    std::int32_t fYPos = 0;

    std::int32_t fLinkCount = 0;
    BoundedArray<QString, MaxRefs> fLinksMatchingWords;
    BoundedArray<std::int32_t, MaxRefs> fLinksR1Top, fLinksR1Left, fLinksR1Bottom, fLinksR1Right;
    BoundedArray<std::int32_t, MaxRefs> fLinksR2Top, fLinksR2Left, fLinksR2Bottom, fLinksR2Right;

    std::int32_t fActionRefCount = 0;
    BoundedArray<std::int32_t, MaxRefs> fActionRefsActionID;
    BoundedArray<std::int32_t, MaxRefs> fActionRefsR1Top, fActionRefsR1Left, fActionRefsR1Bottom, fActionRefsR1Right;
    BoundedArray<std::int32_t, MaxRefs> fActionRefsR2Top, fActionRefsR2Left, fActionRefsR2Bottom, fActionRefsR2Right;

private:
    // Text laid out at once beyond what the canvas shows, and by each later step: a short
    // topic is laid out whole at once.
    static constexpr std::int32_t kFirstCharacters = 8192;
    static constexpr std::int32_t kStepCharacters = 8192;
    static constexpr qsizetype kWrapAhead = 1024;

    // What a draw pass starts from besides the layout: the pen and text state.
    struct DrawState
    {
        QColor penColor, fillColor;
        std::int32_t penWidth, opacity, dashLen, textSize;
        bool italic, bold, underline, dash;
        QString textFont;
        float scale;

        explicit DrawState(const TView &v);
        bool operator==(const DrawState &) const = default;
    };

    // The draw pass in pieces: its start, its lines until the given height and count of
    // characters are reached (true once the last line is drawn), its underlines.
    void beginDraw();
    bool drawLines(std::int32_t untilY, std::int32_t untilCharacters);
    void drawUnderlines();
    // One background step of the layout; false once it is complete.
    bool layoutStep(std::uint64_t generation);
    void showPartialLayout();
    void finishLayout();
    // Shows the shapes on the canvas when the view's page is showing.
    void refreshIfShowing();
    void applyEntry(std::int32_t j, std::int32_t lineLength, const QString &run, bool &blockDrawn);
    void underline(std::int32_t count, const BoundedArray<std::int32_t, MaxRefs> &r1Left,
                   const BoundedArray<std::int32_t, MaxRefs> &r1Right, const BoundedArray<std::int32_t, MaxRefs> &r1Bottom,
                   const BoundedArray<std::int32_t, MaxRefs> &r2Top, const BoundedArray<std::int32_t, MaxRefs> &r2Left,
                   const BoundedArray<std::int32_t, MaxRefs> &r2Right, const BoundedArray<std::int32_t, MaxRefs> &r2Bottom);
    void applyStyleSlot(std::int32_t slot);

    HelpDocument &m_doc;
    // The page's view of the main window; none for a scratch or test view.
    ViewHost *m_host = nullptr;
    ViewHost::Page m_page = ViewHost::Page::Contents;
    platform::StaticText *m_titleLabel = nullptr;
    // Whether the newest link / action opening made a rectangle (not beyond the 100th).
    bool m_linkOpened = false;
    bool m_actionOpened = false;

    // The layout under way: the next line to draw, the characters drawn before it, the shapes
    // laid out (without the provisional underlines shown meanwhile), the pen it started with.
    bool m_layoutComplete = true;
    std::uint64_t m_layoutGeneration = 0;
    std::int32_t m_nextLine = 1;
    std::int32_t m_drawnCharacters = 0;
    std::int32_t m_canvasWidth = 0;
    std::int32_t m_canvasHeight = 0;
    std::shared_ptr<platform::ShapeGroup> m_laidOut;
    std::optional<DrawState> m_layoutStart;
};
