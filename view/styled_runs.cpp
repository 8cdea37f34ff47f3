// The draw pass cut into runs: each wrapped line is drawn run by run, and at every tag
// position the style, the colour, a link or action rectangle or a block changes.
#include "document/help_document.h"
#include "foundation/named_colors.h"
#include "foundation/text_helpers.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/topic_view.h"

namespace {

// Action is not among them: its display text is part of the line and is drawn like a link.
bool isBlock(std::int32_t code)
{
    return code == TagCode::Image || code == TagCode::Table || code == TagCode::ListItem;
}

} // namespace

// Collects characters into a run until a tag position is reached, then has DoMarkup draw the run
// and apply the tags. Here before + j is the place compared with the table positions, and
// fTagIndex carries on from line to line, so lines must be drawn in order.
void TTopicView::DrawStr(const QString &line, std::int32_t before)
{
    const auto length = static_cast<std::int32_t>(line.size());
    QString run;
    for (std::int32_t j = 1; j <= length; ++j) {
        run += line.at(j - 1);
        // DoMarkup applies all non-block entries due at one place, except that it stops before one
        // at position 1 when that is exactly the place reached. The second pass picks up such an
        // entry; the run is empty by then, so nothing is drawn twice.
        for (int twice = 0; twice < 2; ++twice) {
            if (fTagIndex <= fTagCount && fTagChPos[fTagIndex] <= before + j && !isBlock(fTagCodes[fTagIndex]))
                run = DoMarkup(run, j, before, length);
        }
        platform::yield();
    }
    TextOut(fXPos, fYPos + m_textDrop, run);
    // Moved down before the block test, so that a block starts below this line.
    fYPos += fLineHeight;

    // A block drawn below the line it stands in.
    if (fTagIndex <= fTagCount && fTagChPos[fTagIndex] <= before + length + 1 && isBlock(fTagCodes[fTagIndex])) {
        run.clear();
        // With j one past the length, applyEntry does not take a link that follows the block for
        // one at the end of a line, and leaves its rectangle at the current fYPos.
        DoMarkup(run, length + 1, before, length);
    }

    // A link or action that started on this line and goes on: its first part ends here.
    if (fLinkCount >= 1 && fLinksR1Left[fLinkCount] >= 2 && fLinksR1Right[fLinkCount] == 0) {
        // Drawing the last run did not move fXPos, so its width is added here. A right edge of 0
        // means the link is still open. A left edge of 1 marks a link that applyEntry has already
        // put on the next line; it has no part on this one.
        fLinksR1Right[fLinkCount] = fXPos + StringWidth(run);
        fLinksMatchingWords[fLinkCount] = run;
    }
    if (fActionRefCount >= 1 && fActionRefsR1Left[fActionRefCount] >= 2 &&
        fActionRefsR1Right[fActionRefCount] == 0)
        fActionRefsR1Right[fActionRefCount] = fXPos + StringWidth(run);
}

QString TTopicView::DoMarkup(const QString &run, std::int32_t j, std::int32_t before, std::int32_t lineLength)
{
    // The run is drawn in the style set so far, before any entry changes it. The empty string
    // returned at the end becomes the caller's new run, which starts at the advanced fXPos.
    if (!run.isEmpty()) {
        TextOut(fXPos, fYPos + m_textDrop, run);
        fXPos += StringWidth(run);
    }
    // Every entry reached at this place is applied in turn (the run is drawn only once).
    QString pending = run;
    for (;;) {
        bool blockDrawn = false;
        applyEntry(j, lineLength, pending, blockDrawn);
        // Only the first entry gets the run, so an End entry can store it as the words of its
        // link.
        pending.clear();
        ++fTagIndex;
        if (fTagIndex > fTagCount)
            break;
        const std::int32_t p = fTagChPos[fTagIndex];
        const bool reached = p < before + j || (p == before + j && p != 1);
        // A block ends the chain and waits until DrawStr has finished the line, unless a block was
        // just drawn; then the next one follows directly below it.
        if (!reached || (!blockDrawn && isBlock(fTagCodes[fTagIndex])))
            break;
    }
    return QString();
}

// Slot 0 is the header style, 1 to 9 are the custom styles. The flags are only switched on, never
// off, while the colour is replaced each time.
void TTopicView::applyStyleSlot(std::int32_t slot)
{
    if (m_doc.fCustomTagBold[slot])
        fTextBold = true;
    if (m_doc.fCustomTagItalic[slot])
        fTextItalic = true;
    if (m_doc.fCustomTagUnderline[slot])
        fTextUnderline = true;
    fPenColor = GeneralLib::GetColorByName(m_doc.fCustomTagColor[slot]);
}

void TTopicView::applyEntry(std::int32_t j, std::int32_t lineLength, const QString &run, bool &blockDrawn)
{
    const std::int32_t code = fTagCodes[fTagIndex];
    switch (code) {
    case TagCode::Bold:
        fTextBold = true;
        break;
    case TagCode::Italic:
        fTextItalic = true;
        break;
    case TagCode::Underline:
        fTextUnderline = true;
        break;
    case TagCode::Header:
        applyStyleSlot(0);
        break;
    case TagCode::Red:
        fPenColor = ViewConst::GetColor(QStringLiteral("255.0.0"));
        break;
    case TagCode::Green:
        fPenColor = ViewConst::GetColor(QStringLiteral("0.255.0"));
        break;
    case TagCode::Purple:
        fPenColor = ViewConst::GetColor(QStringLiteral("255.0.255"));
        break;
    case TagCode::Yellow:
        fPenColor = GeneralLib::GetColorByName(QStringLiteral("Dark Yellow"));
        break;
    case TagCode::Link:
        // When the link table is full, the words are drawn without link colour, and the flag keeps
        // the End entry from changing the rectangle of the last recorded link.
        m_linkOpened = fLinkCount < MaxRefs;
        if (m_linkOpened) {
            fPenColor = ViewConst::GetColor(QStringLiteral("0.0.255"));
            const std::int32_t n = ++fLinkCount;
            fLinksR1Top[n] = fYPos;
            fLinksR1Bottom[n] = fYPos + fLineHeight;
            fLinksR1Left[n] = fXPos;
            fLinksR1Right[n] = 0;
            // With fYPos 40 and a line height of 16, the rectangle moves to top 56, bottom 72 and
            // left 1.
            if (j == lineLength) { // the link text begins on the next line
                fLinksR1Top[n] += fLineHeight;
                fLinksR1Bottom[n] += fLineHeight;
                fLinksR1Left[n] = 1;
            }
            fLinksR2Top[n] = 0;
            fLinksMatchingWords[n].clear();
        }
        break;
    case TagCode::Action:
        m_actionOpened = fActionRefCount < MaxRefs;
        if (m_actionOpened) {
            // The scanner cut the property down to the action number when it met the action's "]".
            const std::int32_t id = platform::leadingNumber(fTagProperties[fTagIndex]);
            const std::int32_t n = ++fActionRefCount;
            fActionRefsActionID[n] = id;
            // The range is tested before the number is used as an index. An action that fails this
            // test keeps the text colour but still gets its rectangle.
            if (id >= 1 && id <= ActionSlots::MaxAction && m_doc.fActionMacOSXAction[id] != 0)
                fPenColor = ViewConst::GetColor(QStringLiteral("0.0.255"));
            fActionRefsR1Top[n] = fYPos;
            fActionRefsR1Bottom[n] = fYPos + fLineHeight;
            fActionRefsR1Left[n] = fXPos;
            fActionRefsR1Right[n] = 0;
            if (j == lineLength) {
                fActionRefsR1Top[n] += fLineHeight;
                fActionRefsR1Bottom[n] += fLineHeight;
                fActionRefsR1Left[n] = 1;
            }
            fActionRefsR2Top[n] = 0;
        }
        break;
    case TagCode::End: {
        PenNormal();
        // Tags do not nest, so the entry just before an End is the tag it closes. Entry 0 is
        // unused, hence the test for the first entry.
        const std::int32_t opener = fTagIndex > 1 ? fTagCodes[fTagIndex - 1] : 0;
        if (opener == TagCode::Link && m_linkOpened) {
            const std::int32_t n = fLinkCount;
            if (fLinksR1Right[n] == 0) {
                fLinksR1Right[n] = fXPos;
                fLinksMatchingWords[n] = run;
            } else {
                // The right edge was already set by DrawStr at the end of an earlier line, so this
                // is the second part: from the left edge to fXPos on the current line, with its
                // words added to the first ones.
                fLinksR2Top[n] = fYPos;
                fLinksR2Bottom[n] = fYPos + fLineHeight;
                fLinksR2Left[n] = 1;
                fLinksR2Right[n] = fXPos;
                fLinksMatchingWords[n] += run;
            }
        } else if (opener == TagCode::Action && m_actionOpened) {
            const std::int32_t n = fActionRefCount;
            if (fActionRefsR1Right[n] == 0) {
                fActionRefsR1Right[n] = fXPos;
            } else {
                fActionRefsR2Top[n] = fYPos;
                fActionRefsR2Bottom[n] = fYPos + fLineHeight;
                fActionRefsR2Left[n] = 1;
                fActionRefsR2Right[n] = fXPos;
            }
        } else if (opener == TagCode::Image) {
            // Blocks are drawn at their End entry and not at the opening one, and blockDrawn tells
            // DoMarkup that another block may follow at once.
            DoImage();
            blockDrawn = true;
        } else if (opener == TagCode::ListItem) {
            DoListItem();
            blockDrawn = true;
        } else if (opener == TagCode::Table) {
            DoTable();
            blockDrawn = true;
        }
        break;
    }
    default:
        // Code 21 gives slot 1 and 29 gives slot 9. The opening entries of blocks also come here
        // and change nothing.
        if (code >= TagCode::CustomStyle1 && code <= TagCode::CustomStyle9)
            applyStyleSlot(code - 20);
        break;
    }
}

// The font name "Default", in any case, and the size 0 stand for the caller's defaults; the colour
// has no such fallback. Unlike applyStyleSlot, this also switches bold, italic and underline off.
void TTopicView::SetTextProperties(const QString &defaultFont, std::int32_t defaultSize, const QString &font,
                                   std::int32_t size, const QString &colour, bool bold, bool italic, bool underline)
{
    fTextFont = platform::equalsIgnoringCase(font, QLatin1String("Default")) ? defaultFont : font;
    fTextSize = size == 0 ? defaultSize : size;
    fPenColor = GeneralLib::GetColorByName(colour);
    fTextBold = bold;
    fTextItalic = italic;
    fTextUnderline = underline;
}
