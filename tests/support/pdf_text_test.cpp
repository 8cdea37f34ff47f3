#include "tests/support/pdf_text.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two pages as the printing writes them: words placed one by one, the later ones first, a
// line below in a larger size, characters outside ASCII, and a line just off the sheet.
TEST(PdfText, ReadsEachPagesLinesTopToBottomAndLeftToRight)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("two pages.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(120, 100, QStringLiteral("line"));
        painter.drawText(40, 100, QStringLiteral("First"));
        painter.save();
        painter.translate(0, 60);
        font.setPixelSize(20);
        painter.setFont(font);
        painter.drawText(40, 100, QStringLiteral("Second line"));
        painter.restore();
        writer.newPage();
        painter.drawText(40, 300, QStringLiteral("Café ünïcode €"));
        painter.drawText(40, 50, QStringLiteral("Top"));
        // Its start is below the sheet: the clip hides it.
        painter.drawText(40, writer.height() + 4, QStringLiteral("Hidden"));
    }
    const std::vector<QStringList> pages = pdf_text::pageLines(path);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (QStringList{"Firstline", "Second line"}));
    EXPECT_EQ(pages[1], (QStringList{"Top", "Café ünïcode €"}));
    EXPECT_EQ(pdf_text::withoutBlanks(QStringLiteral(" a\tb\r\nc ")), "abc");
    EXPECT_TRUE(pdf_text::pageLines(folder.filePath(QStringLiteral("none.pdf"))).empty());
}

} // namespace
