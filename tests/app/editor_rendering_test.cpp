/*
 * Shows the main window with a topic open, grabs it as a picture and measures pixels at places
 * worked out from the live controls. The image dialog is modal, so it is grabbed by a responder
 * while it runs, and the responder passes the picture and the control boxes out through locals.
 * The checks on the dialog come after its call has returned. Both pictures are also saved under
 * the folder named by a macro.
 */
#include "editor_fixture.h"
#include "tests/app/form_control.h"
#include "selected_row.h"

#include "images/image_defn_dlg.h"
#include "platform/system_colors.h"
#include "platform/window_grab.h"
#include "tests/support/picture_checks.h"

#include <QDir>

namespace {

using namespace picture_checks;

void keep(const QImage &picture, const QString &name)
{
    // QImage::save makes no folders, so the folder has to exist before the picture is written.
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/") + name + QStringLiteral(".png"));
}

using EditorRendering = EditorFixture;

// The Edit page with a topic loaded and the tag button shown: the topic's outline row on the
// highlight, its body and keywords inked in framed fields, the tag button's picture. The image
// dialog on a full image tag: its caption inked in a framed field, its OK button framed. Both
// are kept as pictures to look at.
TEST_F(EditorRendering, EditPageAndImageDialogDrawn)
{
    VeltorineForm &f = form();
    f.show();
    select(QStringLiteral("Setup"));
    formControl<platform::EditField>(f, "BodyMemo").setText(QStringLiteral("Click %B[Install] to start.") + QChar(13) + QStringLiteral("%$[Cap//1//3]"));
    formControl<platform::EditField>(f, "KeywordMemo").setText(QStringLiteral("install") + QChar(13) + QStringLiteral("setup"));
    formControl<platform::ListBox>(f, "StringGrid").setCell(0, 0, QStringLiteral("usage"));
    formControl<platform::ListBox>(f, "StringGrid").setCell(0, 1, QStringLiteral("Usage"));
    f.edit().BodyMemo_GotFocus();
    const QImage page = platform::grabWindow(f);
    ASSERT_FALSE(page.isNull());
    keep(page, QStringLiteral("edit_page_topic"));
    // The second row is needed for the checks below: one row height above it lies row 1, which
    // gives an unselected row to compare with.
    ASSERT_EQ(f.edit().fTopicTreeView->fSelected, 2);
    const QPoint band = selectedRowBandPoint(*f.edit().fTopicTreeView, formControl<platform::Canvas>(f, "TopicView"), formControl<platform::ScrollBar>(f, "TopicScrollBar"));
    EXPECT_EQ(page.pixelColor(band), platform::highlightColor());
    // The same spot one row up must not have the highlight colour, or a picture filled with that
    // colour would pass.
    EXPECT_NE(page.pixelColor(band - QPoint(0, TTreeView::RowHeight)), platform::highlightColor());
    for (const platform::Control *field : {&formControl<platform::EditField>(f, "BodyMemo"), &formControl<platform::EditField>(f, "KeywordMemo")}) {
        EXPECT_TRUE(framed(page, boxOf(*field))) << field->name().toStdString();
        EXPECT_GT(inkIn(page, boxOf(*field)), 100) << field->name().toStdString();
    }
    EXPECT_GT(inkIn(page, boxOf(formControl<platform::BevelButton>(f, "TagsBtn"))), 10);

    form().scriptImage = false;
    QImage dialog;
    QRect captionBox;
    QRect okBox;
    // Has to be in place before DoImageDefinition, whose modal run it answers. The boxes stay null
    // when the window is not an ImageDefnDlg.
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        dialog = platform::grabWindow(run.window());
        if (const auto *shown = dynamic_cast<const ImageDefnDlg *>(&run.window())) {
            captionBox = boxOf(shown->CaptionEdit);
            okBox = boxOf(shown->OKBtn);
        }
        // Ends the run last, since the grab and the boxes are taken while the window is up.
        run.cancel();
    });
    QString attributes = QStringLiteral("Caption line 1|line 2//0//3//Red//Arial;Helvetica;Sans//12;14;9//1//0//0//"
                                        "Blue//Default;Default;Default//0;0;0//0//1//0//Center//5//6//7//8//9//");
    form().editPageHost().DoImageDefinition(attributes);
    // A null picture here means that no modal run reached the responder.
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog.size(), QSize(695, 423));
    EXPECT_TRUE(framed(dialog, captionBox));
    EXPECT_GT(inkIn(dialog, captionBox), 100);
    EXPECT_TRUE(framed(dialog, okBox));
    keep(dialog, QStringLiteral("image_definition_dialog"));
}

} // namespace
