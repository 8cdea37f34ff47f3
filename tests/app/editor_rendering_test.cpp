#include "editor_fixture.h"

#include "app/image_defn_dlg.h"
#include "platform/window_grab.h"

#include <QDir>

namespace {

void keep(const QImage &picture, const QString &name)
{
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/") + name + QStringLiteral(".png"));
}

using EditorRendering = EditorFixture;

// The Edit page with a topic loaded and the tag button shown, and the image dialog on a
// full image tag, kept as pictures to look at.
TEST_F(EditorRendering, EditPageAndImageDialogDrawn)
{
    VeltorineForm &f = form();
    f.show();
    select(QStringLiteral("Setup"));
    f.BodyMemo.setText(QStringLiteral("Click %B[Install] to start.") + QChar(13) + QStringLiteral("%$[Cap//1//3]"));
    f.KeywordMemo.setText(QStringLiteral("install") + QChar(13) + QStringLiteral("setup"));
    f.StringGrid.setCell(0, 0, QStringLiteral("usage"));
    f.StringGrid.setCell(0, 1, QStringLiteral("Usage"));
    f.BodyMemo_GotFocus();
    const QImage page = platform::grabWindow(f);
    ASSERT_FALSE(page.isNull());
    keep(page, QStringLiteral("edit_page_topic"));

    form().scriptImage = false;
    QImage dialog;
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        dialog = platform::grabWindow(run.window());
        run.cancel();
    });
    QString attributes = QStringLiteral("Caption line 1|line 2//0//3//Red//Arial;Helvetica;Sans//12;14;9//1//0//0//"
                                        "Blue//Default;Default;Default//0;0;0//0//1//0//Center//5//6//7//8//9//");
    form().DoImageDefinition(attributes);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog.size(), QSize(695, 423));
    keep(dialog, QStringLiteral("image_definition_dialog"));
}

} // namespace
