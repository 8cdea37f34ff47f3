/*
 * Sets up the look of the pages' controls and fits them by plain arithmetic to a page size or a
 * splitter's move. The layout functions keep no state: each starts from the bounds the controls
 * have now, so successive moves add up.
 */
#include "app/page_controls.h"

#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "platform/resource_pictures.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/text_fit.h"

#include <QColor>

void splitterGrip(platform::Canvas &grip)
{
    grip.onPaint = [&grip](platform::Graphics &g) {
        g.drawImage(QRect(0, 0, grip.width(), grip.height()), platform::resourcePicture(QStringLiteral("verticalseparator")),
                    QRect(0, 0, 8, 20));
    };
}

void verticalScrollBar(platform::ScrollBar &bar, int lineStep)
{
    bar.setMaximum(100);
    bar.setValue(0);
    bar.setLineStep(lineStep);
    bar.setPageStep(20);
}

void titleLabel(platform::StaticText &label)
{
    label.setText(QStringLiteral("Label"));
    label.setTextFont(QString(), 18);
    label.setBold(true);
    label.setTextColor(QColor(0, 0, 255));
    label.setAmpersandsDoubled(true); // it holds the title with every "&" doubled
    // As high as a line of its font needs; the layout sets its width.
    platform::growRowToText(label, {});
}

void sizeTopicArea(platform::StaticText &title, platform::Canvas &image, platform::EditField &memo,
                   platform::ScrollBar &bar, int pw, int wh)
{
    // Left edges stay put except the bar's. With pw 600 and image.left() 200, the image is 385
    // wide and ends at 585, 2 short of the bar at 587.
    title.setWidth(pw - title.left());
    image.setWidth(pw - image.left() - 15);
    image.setHeight(wh - image.top() - 15);
    // The image is sized first because the memo's width and the bar's height follow from it.
    memo.setWidth(image.width() - 10);
    memo.setHeight(wh - memo.top() - 15);
    bar.setLeft(pw - 13);
    bar.setHeight(image.height());
}

void moveBy(platform::Control &c, int d) { c.setLeft(c.left() + d); }

void widenBy(platform::Control &c, int d) { c.setWidth(c.width() + d); }

// The right edge stays fixed: left 200 and width 400 moved by 30 become 230 and 370, still ending
// at 600.
void shiftBy(platform::Control &c, int d) { c.setBounds(c.left() + d, c.top(), c.width() - d, c.height()); }
