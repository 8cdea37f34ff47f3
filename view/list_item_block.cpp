// A list-item tag drawn as a block below its line: a background box, a bullet, a title line
// of one or two texts and the body lines, none of them wrapped.
#include "foundation/named_colors.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "styles/list_item_def.h"
#include "view/topic_view.h"

#include <QStringList>

namespace {

enum class Bullet { None, Dot, Box, Bar, Plus, Check, Unknown };

// Case does not matter here. A name outside the table, an empty one included, gives Unknown and
// not None, which makes a difference to the indent in DoListItem.
Bullet bulletOf(const QString &name)
{
    static constexpr std::pair<const char *, Bullet> kNames[] = {
        {"None", Bullet::None}, {"Dot", Bullet::Dot},   {"Box", Bullet::Box},
        {"Bar", Bullet::Bar},   {"Plus", Bullet::Plus}, {"Check", Bullet::Check},
    };
    for (const auto &[word, bullet] : kNames) {
        if (platform::equalsIgnoringCase(name, QLatin1String(word)))
            return bullet;
    }
    return Bullet::Unknown;
}

} // namespace

// Runs while fTagIndex stands on the item's End entry, so the properties are one entry back.
// DrawStr has already moved fYPos below the line that holds the tag; this method moves it on past
// the item, so that whatever follows is drawn underneath.
void TTopicView::DoListItem()
{
    fXPos = LeftMargin;
    PenNormal();
    AttributeCollection item;
    ListItemParse(fTagProperties[fTagIndex - 1], item);

    if (item.boolean("Leading"))
        fYPos += fLineHeight;

    const QString text1 = item.text("Text1");
    const QString text3 = item.text("Text3");
    const QStringList bodyLines = text3.split(u'|');
    const bool inside = item.boolean("Inside");
    const Bullet bullet = bulletOf(item.text("Bullet"));
    // An unknown bullet draws nothing but keeps the room of one.
    const std::int32_t indent = bullet == Bullet::None ? 10 : 20;

    // The height is summed before anything is drawn because the box has to lie under the bullet
    // and the texts. The sums must match the steps fYPos takes further down. With a line height of
    // 16, a Text1, Inside set and three body lines give 16 + 8 + 48 = 72, so the box reaches from
    // fYPos - 5 to fYPos + 78.
    std::int32_t bodyHeight = 0;
    if (!text1.isEmpty()) {
        bodyHeight += fLineHeight;
        if (!text3.isEmpty() && inside)
            bodyHeight += fLineHeight / 2;
    }
    // Splitting an empty text still gives one empty line, so Text3 itself is tested and not the
    // size of the list.
    if (!text3.isEmpty())
        bodyHeight += fLineHeight * static_cast<std::int32_t>(bodyLines.size());

    // The box is drawn for every item, an empty one too.
    fPenColor = fFillColor = GeneralLib::GetColorByName(item.text("BackgroundColor"));
    // To the right edge of the canvas the layout is for, which the page takes when it ends.
    FrameRect(fYPos - 5, fXPos + 13, fYPos + bodyHeight + 6, m_canvasWidth);
    PenNormal();

    fPenColor = fFillColor = GeneralLib::GetColorByName(item.text("BulletColor"));
    const std::int32_t x0 = fXPos + indent;
    const std::int32_t y = fYPos;
    switch (bullet) {
    case Bullet::Dot:
        FrameOval(y + 2, x0, y + 8, x0 + 6);
        break;
    case Bullet::Box:
        FrameRect(y + 2, x0, y + 8, x0 + 6);
        break;
    case Bullet::Bar:
        FrameRect(y + 4, x0 - 2, y + 6, x0 + 8);
        break;
    case Bullet::Plus:
        FrameRect(y + 4, x0 - 2, y + 6, x0 + 8);
        FrameRect(y, x0 + 2, y + 10, x0 + 4);
        break;
    case Bullet::Check:
        // Line takes x before y, while FrameRect and FrameOval take top before left.
        Line(x0, y + 5, x0 + 3, y + 8);
        Line(x0 + 3, y + 8, x0 + 8, y);
        break;
    case Bullet::None:
    case Bullet::Unknown:
        break;
    }
    PenNormal();

    // Without a bullet the text starts 20 to the right of fXPos; otherwise the bullet stands at 20
    // and the text at 40.
    const std::int32_t textLeft = fXPos + 2 * indent;
    if (!text1.isEmpty()) {
        fPenColor = GeneralLib::GetColorByName(item.text("Color1"));
        fTextBold = item.boolean("B1");
        fTextItalic = item.boolean("I1");
        TextOut(textLeft, fYPos, text1);
        // Measured while Text1's bold and italic are still set, before those of Text2 replace
        // them.
        const std::int32_t width1 = StringWidth(text1);
        const QString text2 = item.text("Text2");
        if (!text2.isEmpty()) {
            fPenColor = GeneralLib::GetColorByName(item.text("Color2"));
            fTextBold = item.boolean("B2");
            fTextItalic = item.boolean("I2");
            TextOut(textLeft + width1, fYPos, QStringLiteral(" - ") + text2);
        }
        fYPos += fLineHeight;
        // The same condition as in the height sum above; if the two differ, the body lines no
        // longer fit the box.
        if (!text3.isEmpty() && inside)
            fYPos += fLineHeight / 2;
    }

    if (!text3.isEmpty()) {
        fPenColor = GeneralLib::GetColorByName(item.text("Color3"));
        fTextBold = item.boolean("B3");
        fTextItalic = item.boolean("I3");
        for (const QString &line : bodyLines) {
            TextOut(textLeft, fYPos, line);
            fYPos += fLineHeight;
            platform::yield();
        }
    }

    if (item.boolean("Trailing"))
        fYPos += fLineHeight;
    PenNormal();
}
