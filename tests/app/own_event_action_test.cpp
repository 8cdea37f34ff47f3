// A document's Event action addressed to the viewer's own creator code comes back over the
// viewer's channel from its own process. It is served as a link is: it may open a document
// that is there and show a topic, and it never creates one.
#include "tests/app/started_viewer.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"

#include "foundation/strings.h"
#include "tests/support/mouse_input.h"
#include "view/topic_view.h"

#include <ostream>

namespace {

struct OwnEventCase
{
    const char *name;
    const char *eventClass;
    const char *eventID;
    const char *text; // "{app}" stands for the application folder's POSIX path
    const char *document; // open afterwards
    const char *shown;    // the topic the Contents page shows afterwards
    const char *box;      // the box the click brings, "{app}" as above; none when empty
};

void PrintTo(const OwnEventCase &c, std::ostream *os) { *os << c.name; }

class OwnEventAction : public StartedViewer, public ::testing::WithParamInterface<OwnEventCase>
{
protected:
    QString expand(const char *text) const
    {
        return QString::fromUtf8(text).replace(QLatin1String("{app}"), m_folder.filePath(QStringLiteral("app")));
    }
    void craftAction(HelpDocument &d) override
    {
        d.fActionCount = 1;
        d.fActionTitle[1] = QStringLiteral("To the viewer itself");
        d.fActionMacOSXAction[1] = ActionKind::AppleEvent;
        d.fActionMacOSXEdit1[1] = QString::fromLatin1(GetParam().eventClass);
        d.fActionMacOSXEdit2[1] = QString::fromLatin1(GetParam().eventID);
        d.fActionMacOSXEdit3[1] = VeltorineCreatorCode();
        d.fActionMacOSXEdit4[1] = expand(GetParam().text);
    }
};

TEST_P(OwnEventAction, AClickIsServedAsALinkAndCreatesNothing)
{
    const OwnEventCase &c = GetParam();
    ASSERT_TRUE(start());
    ASSERT_TRUE(deferredOpensRan());
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    const QStringList before = appFolderEntries();
    TTopicView &view = *form().contents().fContentsTopicView;
    view.completeLayout();
    ASSERT_EQ(contentsTitle(form()).text(), QStringLiteral("Contents"));
    ASSERT_EQ(view.fActionRefCount, 1);

    clickAt(formControl<platform::Canvas>(form(), "ContentsTopicImage").widget(),
            QPoint((view.fActionRefsR1Left[1] + view.fActionRefsR1Right[1]) / 2,
                   (view.fActionRefsR1Top[1] + view.fActionRefsR1Bottom[1]) / 2));
    deferredOpensRan();

    EXPECT_EQ(appFolderEntries(), before);
    EXPECT_EQ(ViewConst::ExtractFileName(form().doc().fHelpFileName), QString::fromUtf8(c.document));
    EXPECT_EQ(contentsTitle(form()).text(), QString::fromUtf8(c.shown));
    const QStringList expected = *c.box ? QStringList{expand(c.box)} : QStringList{};
    EXPECT_EQ(boxes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Events, OwnEventAction,
    ::testing::Values(
        OwnEventCase{"OpenDocumentOfAMissingFile", "aevt", "odoc", "{app}/Created.vtrn", "Veltorine.vtrn", "Contents",
                     "FILE NOT FOUND.  Unable to locate file: {app}/Created.vtrn"},
        OwnEventCase{"TopicOfAMissingDocument", "Help", "TPID", "Created.vtrn/Contents", "Veltorine.vtrn", "Contents",
                     "FILE NOT FOUND.  Unable to locate file: {app}/Created.vtrn"},
        OwnEventCase{"CommandThatWouldCreateADocument", "Help", "CMDS", "VeltorineFile:Created=Contents",
                     "Veltorine.vtrn", "Contents", "Apple Event Failed."},
        OwnEventCase{"OpenDocumentOfAnExistingFile", "aevt", "odoc", "{app}/Other.vtrn", "Other.vtrn", "Welcome", ""},
        OwnEventCase{"TopicOfAnExistingDocument", "Help", "TPID", "Other.vtrn/Second", "Other.vtrn", "Second", ""},
        OwnEventCase{"TopicOfItsOwnDocument", "Help", "TPID", "Start", "Veltorine.vtrn", "Start", ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
