/*
 * Builds the parts of the sample help document that plain topic text cannot hold: two painted
 * pictures, four actions, one table and the contents of the block tags. The add functions write
 * straight into numbered slots of the HelpDocument they are given, while fillBlocks touches no
 * document and only rewrites a body's text. The two sides meet in numbers: a Picture value is both
 * the slot a picture is stored in and the ImageID its tag names, and an Action value is the
 * position at which addSampleActions stores that action. The hot spots repeat coordinates painted
 * by the picture functions, so a change to a drawing has to be carried over to fillBlocks.
 */
#include "tools/sample_document/sample_blocks.h"

#include "document/help_document.h"
#include "foundation/attribute_string.h"
#include "foundation/pixel_string.h"
#include "tables/table_rec.h"

#include <QColor>
#include <QImage>
#include <QStringList>

namespace {

// These values are positions: addSampleActions numbers its rows from 1 in the order they stand, so
// ShowContentsPage = 3 holds only while the Contents page row is the third. Reorder both together,
// and the action link "//1" in topics.cpp with them.
enum Action : std::int32_t { ShowIndexPage = 1, ShowControlBar = 2, ShowContentsPage = 3, ShowEditPage = 4 };
constexpr std::int32_t kTopicKind = 7;
enum Picture : std::int32_t { MainWindow = 1, Buttons = 2 };

// The right and bottom edges are not painted: 5, 5, 45, 35 fills 40 by 30 pixels. Nothing is
// clipped here, so callers keep the rectangle inside the image.
void fillRect(QImage &image, int left, int top, int right, int bottom, const QColor &color)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            image.setPixelColor(x, y, color);
}

// A small likeness of the main window: the control bar, the contents list and a topic.
QImage mainWindowPicture()
{
    QImage image(180, 110, QImage::Format_RGB32);
    // A QImage made from a size holds undefined pixels, so the whole area is filled before the
    // details are painted over it.
    image.fill(QColor(236, 236, 236));
    fillRect(image, 0, 0, 180, 18, QColor(200, 204, 212));
    // Each tool is 12 pixels wide with a gap of 4; the last one, tool 6, covers x from 100 up to
    // 112.
    for (int tool = 0; tool < 7; ++tool)
        fillRect(image, 4 + tool * 16, 3, 16 + tool * 16, 15, QColor(70, 110, 170));
    fillRect(image, 4, 22, 60, 106, Qt::white);
    // The left edge steps through 8, 14 and 20 to suggest levels of a tree, while the right edge
    // stays at 50. Row 7 ends at y 101, still inside the white box that ends at 106.
    for (int row = 0; row < 8; ++row)
        fillRect(image, 8 + (row % 3) * 6, 27 + row * 10, 50, 31 + row * 10, QColor(120, 120, 120));
    fillRect(image, 64, 22, 176, 106, Qt::white);
    fillRect(image, 70, 27, 140, 33, QColor(40, 70, 200));
    // The last line stops at 130 instead of 170, like the end of a paragraph.
    for (int row = 0; row < 6; ++row)
        fillRect(image, 70, 40 + row * 10, row == 5 ? 130 : 170, 43 + row * 10, QColor(60, 60, 60));
    return image;
}

// Three buttons, each a hot spot.
QImage buttonsPicture()
{
    QImage image(150, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QColor colors[] = {QColor(220, 80, 60), QColor(60, 160, 90), QColor(60, 100, 200)};
    // The buttons span x 5 to 45, 55 to 95 and 105 to 145, the same ranges that buttonSpots in
    // fillBlocks names.
    for (int b = 0; b < 3; ++b)
        fillRect(image, 5 + b * 50, 5, 45 + b * 50, 35, colors[b]);
    return image;
}

void storePicture(HelpDocument &d, std::int32_t slot, const QImage &picture)
{
    // The count is the highest slot in use, so storing slot 1 after slot 2 leaves it at 2.
    d.fImageCount = std::max(d.fImageCount, slot);
    d.fImage[slot] = picture;
    // TTopicView::DoImage lays the block out by this stored size, not by the size of the image
    // itself.
    d.fImageX[slot] = picture.width();
    d.fImageY[slot] = picture.height();
    // DoImage takes an empty pixel string to mean that the slot has no picture, even when fImage
    // is set, so both forms are stored.
    d.fImagePixelString[slot] = ViewConst::PictureToPixelString(picture);
}

QString imageTag(std::int32_t slot, const QString &caption, const QString &hotSpots)
{
    AttributeCollection c;
    c.addText("Caption", caption);
    c.addNumber("ImageID", slot);
    // Layout 1 puts the picture on the left and the caption to its right, with their tops level.
    c.addNumber("ImageStyle", 1);
    // Style 1 is for the first caption line and style 2 for all lines after it.
    for (int style = 1; style <= 2; ++style) {
        const QString n = QString::number(style);
        c.addText("Color" + n, style == 1 ? "Dark Blue" : "Black");
        for (const char *platform : {"Windows", "Macintosh", "Linux"}) {
            c.addText(QLatin1String(platform) + "Font" + n, "Default");
            c.addNumber(QLatin1String(platform) + "Size" + n, 0);
        }
        c.addBoolean("B" + n, style == 1);
        c.addBoolean("I" + n, style == 2);
        c.addBoolean("U" + n, false);
    }
    c.addText("Alignment", "Center");
    for (const char *margin : {"TopMargin", "LeftMargin", "BottomMargin", "RightMargin"})
        c.addNumber(QLatin1String(margin), 5);
    // This parts the picture from the caption. As the two caption styles differ, half of it, 2
    // pixels, also goes between the first caption line and the second.
    c.addNumber("InsideMargin", 4);
    c.addText("Hotspots", hotSpots);
    QString attributes;
    AppConst::ImageCaptionBuild(attributes, c);
    return attributes;
}

// Top, left, bottom, right in picture pixels, and the action.
QString hotSpot(int top, int left, int bottom, int right, std::int32_t action)
{
    // The order differs from fillRect, which takes left before top: the contents list painted at
    // 4, 22, 60, 106 becomes "22,4,106,60,3".
    return QStringLiteral("%1,%2,%3,%4,%5").arg(top).arg(left).arg(bottom).arg(right).arg(action);
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Bullet and its colour, a title, a second title, body lines ("|" between them), background.
QString listItem(const QString &bullet, const QString &title, const QString &second, const QString &body,
                 const QString &background)
{
    // The fields carry no names, so a reader can tell them apart only by position and none may be
    // left out. The three texts are escaped one by one before the join, as the "//" added between
    // fields must stay distinct from their content; the bullet and the colours go in as they are.
    const QStringList fields{bullet, "Dark Blue",
                             AppConst::AddEscape(title), "Black", flag(true), flag(false),
                             AppConst::AddEscape(second), "Dark Gray", flag(false), flag(true),
                             AppConst::AddEscape(body), "Black", flag(false), flag(false),
                             flag(false), flag(true), flag(true), background};
    return fields.join(QStringLiteral("//"));
}

} // namespace

void addSamplePictures(HelpDocument &d)
{
    storePicture(d, MainWindow, mainWindowPicture());
    storePicture(d, Buttons, buttonsPicture());
}

void addSampleActions(HelpDocument &d)
{
    const std::pair<const char *, const char *> actions[] = {
        {"Show the Index page topic", "Index Page"},
        {"Show the Control Bar topic", "Control Bar"},
        {"Show the Contents page topic", "Contents Page"},
        {"Show the Edit page topic", "Edit Page"},
    };
    // Numbering starts afresh, so these actions take the slots from 1 on, whatever the document
    // counted before.
    d.fActionCount = 0;
    for (const auto &[title, topic] : actions) {
        const std::int32_t n = ++d.fActionCount;
        // The slot is initialised before its fields are set, so that the values below are the ones
        // that stay.
        d.InitAction(n);
        d.fActionTitle[n] = QLatin1String(title);
        // The kind and the topic title are the same in all four platform sets, so the action does
        // not depend on which set is read.
        for (auto *kind : {&d.fActionMacOS9Action, &d.fActionMacOSXAction, &d.fActionWindowsAction,
                           &d.fActionLinuxAction})
            (*kind)[n] = kTopicKind;
        for (auto *edit : {&d.fActionMacOS9Edit1, &d.fActionMacOSXEdit1, &d.fActionWindowsEdit1,
                           &d.fActionLinuxEdit1})
            (*edit)[n] = QLatin1String(topic);
    }
}

void addSampleTable(HelpDocument &d)
{
    const std::pair<const char *, const char *> rows[] = {
        {"Key", "What it does"},
        {"Ctrl+Z", "Undo the last change of a text field"},
        {"Ctrl+X", "Cut the selected text"},
        {"Ctrl+C", "Copy the selected text"},
        {"Ctrl+V", "Paste text"},
        {"Ctrl+Q", "Quit Veltorine"},
        {"Keypad Enter", "Edit page: a new topic after the selected one"},
        {"Delete", "Edit page outline: delete the selected topic"},
    };
    auto table = std::make_unique<TableRec>();
    table->Init(1, 1, 1, 4);
    table->fTitle = QStringLiteral("Keyboard shortcuts");
    table->fBorderColor = QStringLiteral("Gray");
    std::int32_t r = 0;
    for (const auto &[key, meaning] : rows) {
        // Rows and columns count from 1, so r is raised before its first use and row 1 is the
        // heading, which alone gets bold text and a cell colour.
        ++r;
        table->fRowRowHeight[r] = 20;
        table->fRowColumnCount[r] = 2;
        for (std::int32_t c = 1; c <= 2; ++c) {
            table->InitCol(r, c);
            table->fRowColColumnWidth(r, c) = c == 1 ? 80 : 240;
            table->fRowColText(r, c) = QLatin1String(c == 1 ? key : meaning);
            table->fRowColBold(r, c) = r == 1;
            if (r == 1)
                table->fRowColCellColor(r, c) = QStringLiteral("Light Blue");
        }
    }
    // After the loop r is the number of rows, 8 here, so adding a row to the list needs no other
    // change.
    table->fRowCount = r;
    d.fTableCount = 1;
    // The table moves into slot 1, the number the tag "%T[1]" in topics.cpp names; the local
    // pointer is empty afterwards.
    d.fTable[1] = std::move(table);
}

// Only the placeholder name is replaced, so the tag letter and brackets around it in the body
// stay. Each occurrence is replaced, and a body without placeholders comes back as it was.
QString fillBlocks(QString body)
{
    const QString mainWindowSpots = QStringList{hotSpot(0, 0, 18, 180, ShowControlBar),
                                                hotSpot(22, 4, 106, 60, ShowContentsPage),
                                                hotSpot(22, 64, 106, 176, ShowEditPage)}
                                        .join(u'|');
    // The actions follow the caption's order of Contents, Index and Edit, not the order of the
    // Action values.
    const QString buttonSpots = QStringList{hotSpot(5, 5, 35, 45, ShowContentsPage),
                                            hotSpot(5, 55, 35, 95, ShowIndexPage),
                                            hotSpot(5, 105, 35, 145, ShowEditPage)}
                                    .join(u'|');
    // DoImage splits the caption at "|": "The main window" becomes the first line, in style 1, and
    // the rest the second, in style 2.
    body.replace("PICTURE_MAIN_WINDOW",
                 imageTag(MainWindow, "The main window|Click the control bar, the list or the topic", mainWindowSpots));
    body.replace("PICTURE_HOT_SPOT", imageTag(Buttons, "Three hot spots|Contents, Index and Edit", buttonSpots));
    body.replace("LIST_OPEN", listItem("Dot", "Open", "a document", "Click Open in the control bar.|Choose a .vtrn file.", "Light Yellow"));
    body.replace("LIST_SAVE", listItem("Check", "Save", "your changes", "Changes are saved when you open another document or quit.", "Light Green"));
    body.replace("LIST_VTRN", listItem("Box", "Help documents", ".vtrn", "One XML file holds the whole document.", "Off White"));
    body.replace("LIST_INI", listItem("Box", "Preferences", ".ini", "Your settings, kept in your own preferences folder.", "Off White"));
    return body;
}
