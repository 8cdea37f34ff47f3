// The hot-spot editor opened on a picture the background loader has not decoded yet works on
// the picture itself: an edge typed into a field moves that edge, and the others stay.
#include "document/help_document.h"
#include "foundation/line_break.h"
#include "foundation/pixel_string.h"
#include "images/hotspot_dlg.h"
#include "platform/background_task.h"
#include "tests/support/control_input.h"
#include "tests/support/field_keys.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(HotspotEditorOnAWaitingPicture, AnEdgeTypedMovesOnlyThatEdge)
{
    ViewConst::gCR = QStringLiteral("\r");
    auto doc = std::make_unique<HelpDocument>();
    QImage picture(300, 120, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    doc->fImageCount = 1;
    doc->fImageX[1] = 300;
    doc->fImageY[1] = 120;
    doc->fImagePixelString[1] = ViewConst::PictureToPixelString(picture);
    doc->fImageLoading[1] = true; // waiting for the loader: no picture yet
    doc->fActionCount = 1;
    doc->fActionTitle[1] = QStringLiteral("Go");

    THotspotDlg editor(*doc);
    editor.Init(1, QStringLiteral("20,40,100,160,1"));
    ASSERT_TRUE(ControlInput::clickRow(editor, QStringLiteral("HotspotList"), 0));
    ASSERT_EQ(editor.LeftEdit.text(), "40");
    FieldKeys::toEnd(editor.LeftEdit);
    FieldKeys::press(editor.LeftEdit, Qt::Key_Backspace);
    FieldKeys::typeAtEnd(editor.LeftEdit, QStringLiteral("5"));
    EXPECT_EQ(editor.HotspotList.list(0), "20,45,100,160,Go");
    ASSERT_TRUE(ControlInput::click(editor, QStringLiteral("OKBtn")));
    EXPECT_EQ(editor.fHotspots, "20,45,100,160,1");
    platform::cancelBackgroundTasks(nullptr);
}

} // namespace
