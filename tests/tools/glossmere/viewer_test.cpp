// The whole of a translator's work: the bundled help document exported, every text
// translated by script, imported into a converted document, which the viewer's main window
// opens and shows in the new language.
#include "app/veltorine_form.h"
#include "tests/app/viewing_pages.h"
#include "glossmere_fixture.h"
#include "platform/app_folders.h"
#include "view/tree_view.h"

#include <QFile>
#include <QRegularExpression>

namespace {

TEST_F(GlossmereTest, ConvertedDocumentOpensInTheViewerInTheNewLanguage)
{
    QFile sample(QStringLiteral(VELTORINE_SAMPLE_DOCUMENT));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    m_volume.put(QStringLiteral("Disk/Help.vtrn"), sample.readAll());
    exportFile(false);
    QString text = QString::fromUtf8(m_volume.contentOf(QStringLiteral("Disk/Translation.lang")));
    static const QRegularExpression entry(QStringLiteral("%%(\\w+):(.*?)\r%%Translation:\r"),
                                          QRegularExpression::DotMatchesEverythingOption);
    text.replace(entry, QStringLiteral("%%\\1:\\2\r%%Translation:[fr] \\2\r"));
    m_volume.put(QStringLiteral("Disk/Translation.lang"), text.toUtf8());
    TearDown();
    SetUp();
    importFile();
    ASSERT_EQ(m_messages.value(0), QStringLiteral("Help File Updated\r\rTranslation strings have been applied to help file."));

    // The viewer starts on its own folder, then opens the converted document.
    m_titles.clear();
    m_messages.clear();
    platform::setApplicationFolder(m_volume.posix(QStringLiteral("Disk")));
    {
        VeltorineForm viewer;
        viewer.FormCreate();
        viewer.viewHost().OpenHelpFile(QStringLiteral("Disk:Converted Help"), QString());
        EXPECT_FALSE(viewer.doc().readFailed());
        EXPECT_EQ(viewer.doc().fHelpFileName, QStringLiteral("Disk:Converted Help.vtrn"));
        EXPECT_EQ(contentsTitle(viewer).text(), QStringLiteral("[fr] Contents"));
        EXPECT_GT(viewer.contents().fContentsTreeView->fCount, 3);
        for (std::int32_t t = 1; t <= viewer.doc().fTopicCount; ++t)
            EXPECT_TRUE(viewer.doc().fTopicTitle[t].startsWith(QStringLiteral("[fr] "))) << t;
    }
    platform::setApplicationFolder(QString());
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
