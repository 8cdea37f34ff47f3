// A document the user only looked at, on the Edit page too, while another program rewrote its
// file by a rename or in place: every road that leaves the document leaves that program's
// bytes in the file. A real change made in the viewer after that rewrite is written on every
// road that writes.
#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "styles/defaults_dlg.h"
#include "tests/app/form_control.h"
#include "tests/app/operation_requests.h"
#include "tests/app/viewing_pages.h"
#include "tests/support/control_input.h"
#include "tests/support/field_keys.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <QProcess>
#include <ostream>

namespace {

enum class Road { Quit, Open, New, Reopen, HostFile, TopicInOther, Link };
enum class Rewrite { Rename, InPlace };
enum class Edit { None, Title, Splitter, WindowSize };

struct LeavingCase
{
    std::string name;
    Road road;
    Rewrite rewrite;
    Edit edit;
};

void PrintTo(const LeavingCase &c, std::ostream *os) { *os << c.name; }

constexpr int kSplitterMove = 40;
const QString kStoredWidth = QStringLiteral("1234");

// The started viewer on "Veltorine.vtrn": its "Contents" topic links to topic Second of
// "Other.vtrn". "Theirs.vtrn", outside the viewer's folder, is what the other program writes
// over it. File dialogs are answered with `chosen`, the Defaults dialog sets the document's
// window width; any other box is kept and answered OK.
class OtherProgramChange : public OperationViewer, public ::testing::WithParamInterface<LeavingCase>
{
protected:
    void SetUp() override
    {
        OperationViewer::SetUp();
        ASSERT_TRUE(writeDocument(pathText("Veltorine.vtrn"),
                                  {{"Contents", {}, {}, "Contents"}, {"Start", {}, {}, "Start"}}, [](HelpDocument &d) {
                                      d.fTopicBody[1] = QStringLiteral("Go %@[elsewhere] now.");
                                      d.fGlobalLinkCount = 1;
                                      d.fGlobalLinksMatchingWord[1] = QStringLiteral("elsewhere");
                                      d.fGlobalLinksTopicTitle[1] = QStringLiteral("[Other]Second");
                                  }));
        ASSERT_TRUE(m_elsewhere.isValid());
        m_theirs = QDir(m_elsewhere.path()).filePath(QStringLiteral("Theirs.vtrn"));
        ASSERT_TRUE(writeDocument(platform::pathTextOfPosixPath(m_theirs), {{"Theirs", {}, {}, "Contents"}}));
        m_theirsBytes = fileBytes(m_theirs);
    }

    QString documentFile() const { return posix("Veltorine.vtrn"); }

    // Another program replaces the document file's bytes by Theirs.vtrn's.
    void rewriteFromOutside(Rewrite how)
    {
        const QString script = how == Rewrite::Rename ? QStringLiteral("cp \"$1\" \"$2.tmp\" && mv \"$2.tmp\" \"$2\"")
                                                      : QStringLiteral("cat \"$1\" > \"$2\"");
        QProcess other;
        other.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), m_theirs, documentFile()});
        ASSERT_TRUE(other.waitForFinished(10000));
        ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
        ASSERT_EQ(fileBytes(documentFile()), m_theirsBytes);
    }

    bool click(const char *control) { return ControlInput::click(form(), QString::fromLatin1(control)); }

    // A change made by the user on the Edit page (the General page for the Defaults).
    void change(Edit edit)
    {
        switch (edit) {
        case Edit::None:
            break;
        case Edit::Title: {
            auto &title = formControl<platform::EditField>(form(), "NameEdit");
            ASSERT_EQ(title.text(), QStringLiteral("Contents"));
            ASSERT_TRUE(click("NameEdit"));
            FieldKeys::typeAtEnd(title, QStringLiteral("x"));
            break;
        }
        case Edit::Splitter: {
            QWidget *grip = ControlInput::reachable(form(), QStringLiteral("EditSplitter"));
            ASSERT_TRUE(grip);
            const std::int32_t before = splitAt();
            ControlInput::detail::mouse(grip, QEvent::MouseButtonPress, QPoint(2, 5), Qt::LeftButton);
            ControlInput::detail::mouse(grip, QEvent::MouseButtonRelease, QPoint(kSplitterMove, 5), Qt::NoButton);
            ASSERT_EQ(splitAt(), before + kSplitterMove);
            break;
        }
        case Edit::WindowSize:
            ASSERT_TRUE(click("GeneralBtn"));
            ASSERT_TRUE(click("DefaultsBtn"));
            ASSERT_EQ(openDocument().fWindowWidth, kStoredWidth.toInt());
            break;
        }
    }

    std::int32_t splitAt() { return form().documentHost().splitterLeft(DocumentHost::Splitter::Edit); }

    // The road taken as the user or a host takes it, until it has ended.
    void leave(Road road)
    {
        switch (road) {
        case Road::Quit:
            deliver(Request::MenuQuit);
            ASSERT_TRUE(waitFor([this] { return m_ended.has_value(); }));
            break;
        case Road::Open:
            chosen = posix("Other.vtrn");
            ASSERT_TRUE(click("GeneralBtn"));
            ASSERT_TRUE(click("OpenFileBtn"));
            break;
        case Road::New:
            chosen = posix("New.vtrn");
            ASSERT_TRUE(click("GeneralBtn"));
            ASSERT_TRUE(click("NewFileBtn"));
            break;
        case Road::Reopen:
            ASSERT_TRUE(click("GeneralBtn"));
            ASSERT_TRUE(click("ReopenBtn"));
            break;
        case Road::HostFile:
            deliver(Request::FileCommand);
            ASSERT_TRUE(waitFor([this] { return served(Request::FileCommand); }));
            break;
        case Road::TopicInOther:
            deliver(Request::TopicInOther);
            ASSERT_TRUE(waitFor([this] { return served(Request::TopicInOther); }));
            break;
        case Road::Link:
            followLink();
            break;
        }
        const char *left[] = {"", "Other.vtrn", "New.vtrn", "Veltorine.vtrn", "Other.vtrn", "Other.vtrn", "Other.vtrn"};
        if (road != Road::Quit) {
            EXPECT_EQ(ViewConst::ExtractFileName(openDocument().fHelpFileName), QString::fromLatin1(left[int(road)]));
        }
    }

    // Back on the Contents page, the link of the first topic, which is clicked in the tree
    // when the page does not show it (a click there expands it: a change of its own).
    void followLink()
    {
        ASSERT_TRUE(click("ContentsBtn"));
        if (contentsTitle(form()).text() != openDocument().fTopicTitle[1]) {
            ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("ContentsTreeView"), QPoint(30, TTreeView::FirstRowTop + 5)));
        }
        ASSERT_EQ(contentsTitle(form()).text(), openDocument().fTopicTitle[1]);
        TTopicView &view = *form().contents().fContentsTopicView;
        view.completeLayout();
        ASSERT_EQ(view.fLinkCount, 1);
        const QPoint at((view.fLinksR1Left[1] + view.fLinksR1Right[1]) / 2, (view.fLinksR1Top[1] + view.fLinksR1Bottom[1]) / 2);
        ASSERT_TRUE(ControlInput::click(form(), QStringLiteral("ContentsTopicImage"), at));
    }

    // What the document file holds, read as a document.
    std::unique_ptr<HelpDocument> stored() const
    {
        EchoDocumentHost host;
        auto d = std::make_unique<HelpDocument>();
        d->fHelpFileName = pathText("Veltorine.vtrn");
        d->InitHelpFile(host);
        d->ReadHelpFile(host);
        return d;
    }

    QString chosen;
    QStringList boxes;
    platform::ResponderScope responder{[this](platform::ModalRun &run) {
        if (run.kind() != platform::ModalRun::Kind::Window) {
            run.answer(chosen);
            return;
        }
        if (auto *defaults = dynamic_cast<DefaultsDlg *>(&run.window())) {
            defaults->WidthEdit.setText(kStoredWidth);
            run.press(QStringLiteral("OKBtn"));
            return;
        }
        boxes << run.title() + QStringLiteral(": ") + run.text();
        if (!run.press(QStringLiteral("OK")))
            run.cancel();
    }};
    QTemporaryDir m_elsewhere;
    QString m_theirs;
    QByteArray m_theirsBytes;
};

TEST_P(OtherProgramChange, OnlyARealChangeIsWrittenOverIt)
{
    const LeavingCase &c = GetParam();
    start();
    ASSERT_EQ(contentsTitle(form()).text(), QStringLiteral("Contents"));
    ASSERT_TRUE(click("EditBtn"));
    ASSERT_TRUE(openDocument().fModified) << "a visit of the Edit page marks the document changed";
    rewriteFromOutside(c.rewrite);
    change(c.edit);
    const std::int32_t split = splitAt();

    leave(c.road);

    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    if (c.edit == Edit::None) {
        EXPECT_EQ(fileBytes(documentFile()), m_theirsBytes) << "the other program's change is kept";
        if (c.road == Road::Reopen) {
            EXPECT_EQ(openDocument().fTopicTitle[1], QStringLiteral("Theirs")) << "and it is what Reopen shows";
        }
        return;
    }
    ASSERT_NE(fileBytes(documentFile()), m_theirsBytes) << "the change made after the rewrite is written";
    const std::unique_ptr<HelpDocument> d = stored();
    ASSERT_FALSE(d->readFailed());
    EXPECT_EQ(d->fTopicTitle[1], c.edit == Edit::Title ? QStringLiteral("Contentsx") : QStringLiteral("Contents"));
    EXPECT_EQ(d->fWindowWidth == kStoredWidth.toInt(), c.edit == Edit::WindowSize);
    if (c.edit == Edit::Splitter) {
        EXPECT_TRUE(fileBytes(documentFile()).contains(QByteArray("<TopicListWidth>") + QByteArray::number(split) +
                                                       "</TopicListWidth>"));
    }
}

std::vector<LeavingCase> leavingCases()
{
    const std::pair<Road, const char *> roads[] = {{Road::Quit, "Quit"},         {Road::Open, "Open"},
                                                   {Road::New, "New"},           {Road::Reopen, "Reopen"},
                                                   {Road::HostFile, "HostFile"}, {Road::TopicInOther, "TopicInOther"},
                                                   {Road::Link, "Link"}};
    const std::pair<Edit, const char *> edits[] = {{Edit::Title, "Title"}, {Edit::Splitter, "Splitter"}, {Edit::WindowSize, "WindowSize"}};
    std::vector<LeavingCase> cases;
    for (const auto &[road, roadName] : roads) {
        cases.push_back({std::string(roadName) + "_UnchangedRewrittenByRename", road, Rewrite::Rename, Edit::None});
        cases.push_back({std::string(roadName) + "_UnchangedRewrittenInPlace", road, Rewrite::InPlace, Edit::None});
        // Reopen reads the file again: it never writes the document, changed or not.
        if (road == Road::Reopen)
            continue;
        int n = 0;
        for (const auto &[edit, editName] : edits)
            cases.push_back({std::string(roadName) + "_" + editName + "ChangedAfterTheRewrite", road,
                             n++ % 2 == 0 ? Rewrite::Rename : Rewrite::InPlace, edit});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, OtherProgramChange, ::testing::ValuesIn(leavingCases()),
                         [](const ::testing::TestParamInfo<LeavingCase> &info) { return info.param.name; });

} // namespace
