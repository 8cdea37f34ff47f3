// A merged document opened in the viewer's main window.
#include "app/veltorine_form.h"
#include "fusewick_fixture.h"
#include "platform/app_folders.h"
#include "view/tree_view.h"

namespace {

TEST_F(FusewickTest, MergedDocumentOpensInTheViewer)
{
    putDocument(QStringLiteral("main.vtrn"), QStringLiteral("Disk/Main.vtrn"));
    putDocument(QStringLiteral("included_v4.vtrn"), QStringLiteral("Disk/Included.vtrn"));
    pickMain(QStringLiteral("Disk/Main.vtrn"));
    // The row is set after pickMain, because picking is what fills the pop-up.
    window().TopicPopup.setListIndex(1);
    merge(QStringLiteral("Disk:Main.vtrn"), QStringLiteral("Disk:Included.vtrn"), QStringLiteral("Disk:Merged.vtrn"));
    ASSERT_EQ(m_ends, QList<int>{0});

    // The folder is set before the viewer exists, and the inner block destroys the viewer before
    // the folder is cleared again.
    platform::setApplicationFolder(m_volume.posix(QStringLiteral("Disk")));
    {
        VeltorineForm viewer;
        viewer.FormCreate();
        // The name is given without its ending; the document name checked below shows that the
        // viewer completes it to Disk:Merged.vtrn.
        viewer.viewHost().OpenHelpFile(QStringLiteral("Disk:Merged"), QString());
        EXPECT_FALSE(viewer.doc().readFailed());
        EXPECT_EQ(viewer.doc().fHelpFileName, QStringLiteral("Disk:Merged.vtrn"));
        // Four topics come from the main document and three from the included one.
        EXPECT_EQ(viewer.doc().fTopicCount, 7);
        EXPECT_GT(viewer.contents().fContentsTreeView->fCount, 3);
    }
    platform::setApplicationFolder(QString());
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
