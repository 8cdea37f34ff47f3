#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"
#include "selected_row.h"

#include "platform/system_colors.h"
#include "platform/window_grab.h"
#include "tests/support/picture_checks.h"

#include <QDir>

namespace {

using namespace picture_checks;

class FormRendering : public FormFixture
{
};

// The window on the sample document, drawn as the screen shows it: the selected row of the
// contents tree on the highlight, the topic's title and text inked in their boxes, the page
// buttons of the control bar captioned, the current one pressed. The picture is kept in the
// build folder to be looked at.
TEST_F(FormRendering, SampleDocumentShowsTreeTopicAndControlBar)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    form.show();
    const QImage picture = platform::grabWindow(form);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(form.width(), form.height()));
    EXPECT_FALSE(contentsTitle(form).text().isEmpty());

    ASSERT_GT(form.contents().fContentsTreeView->fSelected, 0);
    const QPoint band = selectedRowBandPoint(*form.contents().fContentsTreeView,
                                             formControl<platform::Canvas>(form, "ContentsTreeView"),
                                             formControl<platform::ScrollBar>(form, "ContentsTreeScrollBar"));
    EXPECT_EQ(picture.pixelColor(band), platform::highlightColor());
    EXPECT_NE(picture.pixelColor(band + QPoint(0, TTreeView::RowHeight)), platform::highlightColor());

    EXPECT_GT(inkIn(picture, boxOf(contentsTitle(form))), 50);
    EXPECT_GT(inkIn(picture, boxOf(formControl<platform::Canvas>(form, "ContentsTopicImage"))), 2000);
    // The current page's button is drawn pressed: its face is not the others'.
    const QRgb pressed = backgroundIn(picture, boxOf(form.ContentsBtn));
    EXPECT_GT(inkIn(picture, boxOf(form.ContentsBtn)), 20);
    for (const platform::Control *button : {&form.IndexBtn, &form.EditBtn, &form.GeneralBtn}) {
        EXPECT_GT(inkIn(picture, boxOf(*button)), 20) << button->name().toStdString();
        EXPECT_NE(backgroundIn(picture, boxOf(*button)), pressed) << button->name().toStdString();
    }
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/main_window_sample.png"));
}

// Each page, and topics with a table and with list items, kept as pictures to look at. The
// control bar stays where it is whatever a page's lists scroll.
TEST_F(FormRendering, EveryPageAndTheBlockTopicsDrawn)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    form.show();
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    const auto keep = [&form](const QString &name) {
        const QImage picture = platform::grabWindow(form);
        ASSERT_FALSE(picture.isNull());
        picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/") + name + QStringLiteral(".png"));
    };
    const QRect contentsButton(form.ContentsBtn.left(), form.ContentsBtn.top(), form.ContentsBtn.width(),
                               form.ContentsBtn.height());
    for (const char *id : {"TablesTopic", "ListItems"}) {
        form.GotoTopicID(QString::fromLatin1(id));
        EXPECT_EQ(form.PageControl.value(), 0);
        keep(QStringLiteral("main_window_topic_") + QString::fromLatin1(id));
    }
    for (int page = 1; page <= 3; ++page) {
        form.SetPageControl(page);
        EXPECT_EQ(form.PageControl.value(), page);
        EXPECT_EQ(QRect(form.ContentsBtn.left(), form.ContentsBtn.top(), form.ContentsBtn.width(),
                        form.ContentsBtn.height()),
                  contentsButton)
            << "page " << page;
        keep(QStringLiteral("main_window_page_%1").arg(page));
    }
}

} // namespace

