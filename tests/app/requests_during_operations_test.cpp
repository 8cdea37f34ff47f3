// Each operation that uses the document, driven as the user drives it on the real main window,
// and each request that would switch, re-read or end the document arriving at one of the
// operation's yield turns the way it arrives: the request waits for the operation, the
// document in use stays the one it works on until it ends, and the request is served after it.
#include "tests/app/operation_requests.h"
#include "tests/app/picture_documents.h"
#include "tests/app/viewing_pages.h"
#include "tests/support/control_input.h"

#include "platform/background_task.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/radio_button.h"
#include "view/thumbnail_grid.h"

#include <QImage>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

namespace {

// Work.vtrn: topics "Work 1" to "Work 600" (IDs Contents, W2, W3, ...), each body holding
// "a cat"; "Work 2" heads a branch of the 300 topics after it; "Work 2" keeps a link
// definition that nothing uses.
constexpr int kTopics = 600;
constexpr int kBranch = 300;
// The topics the group command deletes: "Work 2" and the 39 after it.
constexpr int kDeleted = 40;
// The topics Import.txt brings in.
constexpr int kImported = 40;
// Pictures 1 to 3 wait for the background loader.
constexpr int kPictures = 3;

class OperationOnWork;

// What the user does, and how the document in use looks once it is done.
struct Operation
{
    const char *name;
    // The page turned to, and the control clicked there (a tool of the Edit palette when
    // `tool` is set).
    const char *page;
    const char *control;
    int tool;
    // Its windows, boxes and file dialogs: false for a run it leaves to the common answers.
    bool (*answer)(OperationOnWork &, platform::ModalRun &);
    bool (*done)(const OperationOnWork &, const HelpDocument &);
    // The operation opens Work.vtrn itself; otherwise it is open before.
    bool opens = false;
    // Work.vtrn holds pictures that wait for the background loader.
    bool pictures = false;
    // A request is delivered at the first turn in which this holds (any, without it).
    bool (*when)(const OperationOnWork &) = nullptr;
    // Why the main window cannot take a click while the operation runs; empty when it can.
    const char *noClick = "";
};

void PrintTo(const Operation &operation, std::ostream *os) { *os << operation.name; }

struct RequestRow
{
    const char *name;
    Request request;
};

void PrintTo(const RequestRow &row, std::ostream *os) { *os << row.name; }

// The program on Work.vtrn, one operation run on it by the user.
class OperationOnWork : public OperationViewer
{
public:
    QString file(const QString &name) const { return posix(name); }
    bool holdsWork(const HelpDocument &d) const { return d.fHelpFileName == pathText("Work.vtrn"); }
    // The title of the topic the Contents page shows.
    QString shownTitle() const { return contentsTitle(form()).text(); }
    // The page shown: 0 for Contents, 3 for General.
    int shownPage() const { return form().PageControl.value(); }
    // Work.vtrn open, read to its end.
    bool isWorkRead() const
    {
        const HelpDocument &d = openDocument();
        return !platform::documentBusy() && holdsWork(d) && d.fTopicCount == kTopics &&
               d.fTopicTitle[kTopics] == QStringLiteral("Work %1").arg(kTopics);
    }

    // The library window, once the delete is made, stays open while the loader decodes the
    // pictures that wait, and is closed when they are done.
    void closeWhenDecoded(platform::Window &library)
    {
        m_closer.setInterval(0);
        QObject::connect(&m_closer, &QTimer::timeout, [this, &library] {
            if (platform::backgroundTaskCount() != 0)
                return;
            m_closer.stop();
            m_closer.disconnect();
            ControlInput::click(library, QStringLiteral("OKBtn"));
        });
        m_closer.start();
    }

protected:
    // Writes Work.vtrn and what the operation reads.
    void prepare(const Operation &operation)
    {
        m_operation = &operation;
        setDone([this](const HelpDocument &d) { return m_operation->done(*this, d); });
        ASSERT_TRUE(writeDocument(pathText("Work.vtrn"), numberedTopics("Work ", kTopics), [&](HelpDocument &d) {
            for (int t = 1; t <= kTopics; ++t) {
                d.fTopicID[t] = t == 1 ? QStringLiteral("Contents") : QStringLiteral("W%1").arg(t);
                d.fTopicBody[t] = QStringLiteral("Body of Work %1 with a cat").arg(t);
                d.fTopicLevel[t] = t > 2 && t <= 2 + kBranch ? 1 : 0;
                d.fTopicExpanded[t] = true;
            }
            d.fTopicLinksMatchingWord[2][1] = QStringLiteral("spare");
            d.fParameterFile = QLatin1String(kParameterFile);
            d.fTopicLinksTopicTitle[2][1] = QStringLiteral("Work 1");
            if (operation.pictures)
                putPictures(d, kPictures, QSize(120, 120), {1, 2, 3});
        }));
        m_workBytes = fileBytes(posix("Work.vtrn"));
        writeParameterFile("before");
        m_inUse = pathText("Work.vtrn");
        QString import;
        for (int i = 1; i <= kImported; ++i)
            import += QStringLiteral("%TOPIC Imported %1\r%2\r").arg(i).arg(QString(100, u'x'));
        QFile text(posix("Import.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(import.toLatin1());
        text.close();
        QImage picture(90, 90, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(posix("Added.png")));
    }

    // Work.vtrn opened (unless the operation opens it) and the operation's page shown, then the
    // operation run by its click, with the requests `at` delivers in its turns; noted "ended".
    void run(RequestsAtTurns &at)
    {
        const Operation &operation = *m_operation;
        {
            // No turn comes before the operation starts: the picture loader waits for it.
            const platform::YieldClockScope still;
            if (!operation.opens) {
                // Opened as a host's open-document event opens it.
                platform::AppEvent open = platform::openDocumentEvent(posix("Work.vtrn"));
                dispatchToViewer(open);
                platform::runDeferredRequests();
                ASSERT_TRUE(isWorkRead());
            }
            log.clear();
            ASSERT_TRUE(ControlInput::click(form(), QString::fromLatin1(operation.page)));
        }
        const QString control = QString::fromLatin1(operation.control);
        // The Edit palette's tools keep their places, one slot each.
        constexpr int kToolSize = 23;
        const bool clicked = operation.tool ? ControlInput::click(form(), control,
                                                                 QPoint((operation.tool - 1) * kToolSize + kToolSize / 2, kToolSize / 2))
                                            : ControlInput::click(form(), control);
        ASSERT_TRUE(clicked);
        m_operationEnded = true;
        note(QStringLiteral("ended"));
        if (operation.opens) {
            EXPECT_EQ(contentsTitle(form()).text(), QStringLiteral("Work 1")) << "the first topic is shown";
        }
        ASSERT_EQ(at.delivered(), at.added()) << "the operation yielded " << at.turnsSeen() << " turns";
        EXPECT_EQ(at.taken(), at.added()) << "a request did not reach the program during the operation";
    }

    // Every run the operation does not answer: a request served after it may open a file
    // (the click on Open chooses Other.vtrn); a box is answered with OK, or Yes.
    void respond(platform::ModalRun &run)
    {
        if (!m_operationEnded && m_operation->answer(*this, run))
            return;
        if (run.kind() == platform::ModalRun::Kind::ChooseFile && m_operationEnded) {
            run.answer(posix("Other.vtrn"));
            return;
        }
        if (run.kind() != platform::ModalRun::Kind::Window || (!run.press(QStringLiteral("OK")) && !run.press(QStringLiteral("Yes")))) {
            ADD_FAILURE() << "unexpected " << run.title().toStdString() << ": " << run.text().toStdString();
            run.cancel();
        }
    }

    // What reached Work.vtrn's file is the operation's document, whole.
    void expectWorkFileWhole()
    {
        if (fileBytes(posix("Work.vtrn")) == m_workBytes)
            return;
        auto reread = std::make_unique<HelpDocument>();
        EchoDocumentHost tool;
        reread->SetOpeningDefaults(tool);
        reread->fHelpFileName = pathText("Work.vtrn");
        reread->InitHelpFile(tool);
        reread->ReadHelpFile(tool, HelpDocument::FileForm::Tool);
        EXPECT_TRUE(m_operation->done(*this, *reread)) << "Work.vtrn was written with another state than the operation left";
    }

    const Operation *m_operation = nullptr;
    bool m_operationEnded = false;
    QByteArray m_workBytes;
    QTimer m_closer;
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) { respond(run); }};
};

class RequestsDuringOperations : public OperationOnWork,
                                 public ::testing::WithParamInterface<std::tuple<Operation, RequestRow>>
{
protected:
    void SetUp() override
    {
        OperationOnWork::SetUp();
        prepare(std::get<0>(GetParam()));
    }
};

using Kind = platform::ModalRun::Kind;
using Self = OperationOnWork;

bool isWindow(const platform::ModalRun &run, const char *title)
{
    return run.kind() == Kind::Window && run.title() == QLatin1String(title);
}

template <class T>
T &control(platform::ModalRun &run, const char *name)
{
    return formControl<T>(run.window(), name);
}

// The operations.

bool answerOpen(Self &self, platform::ModalRun &run)
{
    if (run.kind() != Kind::ChooseFile)
        return false;
    run.answer(self.file("Work.vtrn"));
    return true;
}

bool openedWhole(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fTopicCount == kTopics && d.fTopicTitle[kTopics] == QStringLiteral("Work %1").arg(kTopics);
}

bool answerVerify(Self &, platform::ModalRun &run)
{
    if (!isWindow(run, "Verify Options"))
        return false;
    control<platform::CheckBox>(run, "DeleteUnusedLinkDefinitionCheckBox").setValue(true);
    return run.press(QStringLiteral("OKBtn"));
}

bool unusedDefinitionGone(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fTopicCount == kTopics && d.fTopicLinksMatchingWord[2][1].isEmpty();
}

bool answerReplaceAll(Self &, platform::ModalRun &run)
{
    if (!isWindow(run, "Find  & Replace"))
        return false;
    control<platform::EditField>(run, "FindEdit").setText(QStringLiteral("cat"));
    control<platform::EditField>(run, "ReplaceEdit").setText(QStringLiteral("dog"));
    // Its count is told in a box, answered with OK meanwhile.
    EXPECT_TRUE(run.press(QStringLiteral("ReplaceAllBtn")));
    return run.press(QStringLiteral("CloseBtn"));
}

bool everyCatReplaced(const Self &self, const HelpDocument &d)
{
    if (!self.holdsWork(d) || d.fTopicCount != kTopics)
        return false;
    for (int t = 1; t <= kTopics; ++t) {
        if (d.fTopicBody[t].text() != QStringLiteral("Body of Work %1 with a dog").arg(t))
            return false;
    }
    return true;
}

bool answerBook(Self &self, platform::ModalRun &run)
{
    if (isWindow(run, "Print PDF Book")) {
        control<platform::CheckBox>(run, "ContentsCheckBox").setValue(true);
        control<platform::CheckBox>(run, "IndexCheckBox").setValue(false);
        return run.press(QStringLiteral("SelectAllBtn")) && run.press(QStringLiteral("OKBtn"));
    }
    if (run.kind() == Kind::PageSetup) {
        run.answer();
        return true;
    }
    if (run.kind() == Kind::Print) {
        run.answer(self.file("Book.pdf"));
        return true;
    }
    return false;
}

bool bookPrinted(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fTopicCount == kTopics && QFile(self.file("Book.pdf")).size() > 0;
}

bool answerImport(Self &self, platform::ModalRun &run)
{
    // From a file rather than the clipboard.
    if (run.kind() == Kind::Window && run.press(QStringLiteral("Yes")))
        return true;
    if (run.kind() != Kind::ChooseFile)
        return false;
    run.answer(self.file("Import.txt"));
    return true;
}

bool topicsImported(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fTopicCount == kTopics + kImported &&
           d.fTopicTitle[kTopics + kImported] == QStringLiteral("Imported %1").arg(kImported);
}

bool answerExport(Self &self, platform::ModalRun &run)
{
    if (isWindow(run, "List Topics")) {
        control<platform::RadioButton>(run, "AllTopicsBtn").setValue(true);
        control<platform::CheckBox>(run, "UnicodeClipboardCheckBox").setValue(false);
        return run.press(QStringLiteral("OKBtn"));
    }
    if (run.kind() != Kind::SaveFile)
        return false;
    run.answer(self.file("Topics.txt"));
    return true;
}

bool topicsListed(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fTopicCount == kTopics &&
           Self::fileBytes(self.file("Topics.txt")).contains(QStringLiteral("Work %1").arg(kTopics).toLatin1());
}

bool answerMove(Self &, platform::ModalRun &run)
{
    if (!isWindow(run, "Move Topics"))
        return false;
    // The branch under "Work 2" goes behind the last topic.
    control<platform::PopupMenu>(run, "FromPopup").setListIndex(1);
    control<platform::PopupMenu>(run, "ToPopup").setListIndex(kTopics - 1);
    control<platform::CheckBox>(run, "MoveSubtreeCheckBox").setValue(true);
    return run.press(QStringLiteral("OKBtn"));
}

bool branchMoved(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fTopicCount == kTopics && d.fTopicTitle[2] == QStringLiteral("Work %1").arg(kBranch + 3);
}

bool answerGroupDelete(Self &, platform::ModalRun &run)
{
    if (run.kind() == Kind::Window && run.title() == QLatin1String("Confirmation"))
        return run.press(QStringLiteral("Yes"));
    if (!isWindow(run, "Group Commands"))
        return false;
    control<platform::PopupMenu>(run, "FromPopup").setListIndex(1);
    control<platform::PopupMenu>(run, "ToPopup").setListIndex(kDeleted);
    control<platform::CheckBox>(run, "DeleteCheckBox").setValue(true);
    return run.press(QStringLiteral("OKBtn"));
}

bool rangeDeleted(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fTopicCount == kTopics - kDeleted &&
           d.fTopicTitle[2] == QStringLiteral("Work %1").arg(kDeleted + 2);
}

bool answerImageAdd(Self &self, platform::ModalRun &run)
{
    if (run.kind() == Kind::ChooseFile) {
        run.answer(self.file("Added.png"));
        return true;
    }
    if (!isWindow(run, "Image Library"))
        return false;
    EXPECT_GT(platform::backgroundTaskCount(), 0) << "the pictures were decoded before the library showed";
    return run.press(QStringLiteral("AddBtn")) && run.press(QStringLiteral("OKBtn"));
}

bool pictureAdded(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fImageCount == kPictures + 1 && d.fImageX[kPictures + 1] == 90 &&
           !d.fImagePixelString[kPictures + 1].isEmpty();
}

bool answerImageDelete(Self &self, platform::ModalRun &run)
{
    if (!isWindow(run, "Image Library"))
        return false;
    EXPECT_GT(platform::backgroundTaskCount(), 0) << "the pictures were decoded before the library showed";
    // Picture 2's cell, in the first row.
    ControlInput::click(run.window(), QStringLiteral("ImageCanvas"),
                        QPoint(TImageView::Pitch * 2 - TImageView::PictureSide / 2, 66));
    EXPECT_TRUE(run.press(QStringLiteral("DeleteBtn")));
    self.closeWhenDecoded(run.window());
    return true;
}

bool pictureDeleted(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fImagePixelString[2].isEmpty() && !d.fImagePixelString[1].isEmpty();
}

// The open road's parts: the read; the outline rebuilt and the first topic shown; the pages
// set up once it shows.
bool inTheRead(const Self &) { return platform::documentBusy(); }
bool beforeTheTopicShows(const Self &self) { return self.isWorkRead() && self.shownTitle().isEmpty(); }
bool afterTheTopicShows(const Self &self) { return self.isWorkRead() && self.shownTitle() == QStringLiteral("Work 1"); }

constexpr const char *kInADialog = "a modal window shows while it runs: the main window takes no click until it has gone";

const Operation kOperations[] = {
    {"OpenRoadRead", "GeneralBtn", "OpenFileBtn", 0, answerOpen, openedWhole, true, false, inTheRead},
    {"OpenRoadTree", "GeneralBtn", "OpenFileBtn", 0, answerOpen, openedWhole, true, false, beforeTheTopicShows},
    {"OpenRoadPages", "GeneralBtn", "OpenFileBtn", 0, answerOpen, openedWhole, true, false, afterTheTopicShows},
    {"Verify", "GeneralBtn", "VerifyBtn", 0, answerVerify, unusedDefinitionGone},
    {"ReplaceAll", "EditBtn", "EditPalette", 5, answerReplaceAll, everyCatReplaced, false, false, nullptr, kInADialog},
    {"BookPrinting", "GeneralBtn", "BookBtn", 0, answerBook, bookPrinted},
    {"TopicImport", "GeneralBtn", "ImportBtn", 0, answerImport, topicsImported},
    {"TopicListExport", "GeneralBtn", "ListBtn", 0, answerExport, topicsListed},
    {"OutlineMoveBranch", "EditBtn", "MoveBtn", 0, answerMove, branchMoved},
    {"OutlineDeleteBranch", "EditBtn", "GroupBtn", 0, answerGroupDelete, rangeDeleted},
    {"ImageAddDuringDecode", "GeneralBtn", "ImagesBtn", 0, answerImageAdd, pictureAdded, false, true, nullptr, kInADialog},
    {"ImageDeleteDuringDecode", "GeneralBtn", "ImagesBtn", 0, answerImageDelete, pictureDeleted, false, true, nullptr,
     kInADialog},
};

const RequestRow kRequests[] = {
    {"OpenEvent", Request::OpenEvent},
    {"FileCommand", Request::FileCommand},
    {"TopicInOtherDocument", Request::TopicInOther},
    {"TopicInSameDocument", Request::TopicInSame},
    {"ReadParameterFile", Request::ReadParameterFile},
    {"ControlFileLine", Request::ControlFileLine},
    {"ClickOnOpen", Request::ClickOnOpen},
    {"WindowClose", Request::WindowClose},
    {"MenuQuit", Request::MenuQuit},
    {"HostQuit", Request::HostQuit},
};

TEST_P(RequestsDuringOperations, WaitsForTheOperationAndIsServedAfterIt)
{
    const auto &[operation, row] = GetParam();
    const Request request = row.request;
    if (request == Request::ClickOnOpen) {
        if (*operation.noClick)
            GTEST_SKIP() << operation.noClick;
        if (!realClicks())
            GTEST_SKIP() << "a click arrives through the window system: needs a real X display and xdotool";
    }
    startFor(request);
    if (HasFatalFailure())
        return;

    {
        RequestsAtTurns at;
        at.add(
            1, [&] { deliver(request); }, [&] { return taken(request); },
            operation.when ? std::function<bool()>([&] { return operation.when(*this); }) : std::function<bool()>());
        run(at);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(waitFor([&] { return served(request) && platform::deferredRequestCount() == 0; }, 10000))
        << log.join(QStringLiteral("; ")).toStdString();

    // The operation ended on Work.vtrn as it left it; the request came after, and found it so.
    const QString done = QStringLiteral(" in Work.vtrn done");
    QStringList expected{QStringLiteral("ended") + done};
    if (!servedNote(request).isEmpty())
        expected << servedNote(request) + done;
    if (endsTheProgram(request))
        expected << QStringLiteral("end 0") + done;
    EXPECT_EQ(log, expected);

    if (switchesToOther(request)) {
        EXPECT_EQ(openDocument().fHelpFileName, pathText("Other.vtrn"));
    } else if (!endsTheProgram(request)) {
        EXPECT_TRUE(operation.done(*this, openDocument())) << state().toStdString();
    }
    EXPECT_EQ(fileBytes(posix("Other.vtrn")), m_otherBytes) << "nothing is written into the other document";
    expectWorkFileWhole();
}

// A row of a table of pairs is named by its operation and its request.
const auto pairName = [](const auto &info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
};

INSTANTIATE_TEST_SUITE_P(Table, RequestsDuringOperations,
                         ::testing::Combine(::testing::ValuesIn(kOperations), ::testing::ValuesIn(kRequests)),
                         pairName);

// Requests of four kinds, one in each of four turns of one import: each waits for the import,
// and they are served after it in the order they came, each in the document the ones before
// it left open.
class RequestsInArrivalOrder : public OperationOnWork
{
protected:
    void SetUp() override
    {
        OperationOnWork::SetUp();
        for (const Operation &operation : kOperations) {
            if (std::string_view(operation.name) == "TopicImport")
                prepare(operation);
        }
    }
};

TEST_F(RequestsInArrivalOrder, ComeAfterTheOperationInTheOrderTheyCame)
{
    ASSERT_TRUE(m_operation);
    start();
    {
        RequestsAtTurns at;
        for (const Request request : {Request::TopicInSame, Request::OpenEvent, Request::ReadParameterFile, Request::HostQuit})
            at.add(at.added() + 1, [this, request] { deliver(request); }, [this, request] { return taken(request); });
        run(at);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(waitFor([&] { return m_ended.has_value() && platform::deferredRequestCount() == 0; }, 10000))
        << log.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(log, (QStringList{"ended in Work.vtrn done", "TPID in Work.vtrn done", "open Other.vtrn in Work.vtrn done",
                                "CMDS in Other.vtrn", "CMDS in Other.vtrn", "end 0 in Other.vtrn"}));
    expectWorkFileWhole();
}

// The queries a host may ask at any time, answered at once inside every operation. While a
// road switches the document (the Open button from the General page, the Open tool from the
// Contents page) they answer the pair they answered before it began, and the new pair once it
// has ended, the pages set up after it.
struct QueryRow
{
    const char *name;
    const char *command;
    bool file;
};

void PrintTo(const QueryRow &row, std::ostream *os) { *os << row.name; }

const QueryRow kQueries[] = {
    {"GetFile", "VeltorineGetFile", true},
    {"GetTopic", "VeltorineGetTopic", false},
};

// The Open tool of the Contents page's control bar, in the read and before the topic shows.
const Operation kOpenToolOperations[] = {
    {"OpenToolRead", "ContentsBtn", "SpeedBtnPalette", 5, answerOpen, openedWhole, true, false, inTheRead},
    {"OpenToolTree", "ContentsBtn", "SpeedBtnPalette", 5, answerOpen, openedWhole, true, false, beforeTheTopicShows},
};

class QueriesDuringOperations : public OperationOnWork,
                                public ::testing::WithParamInterface<std::tuple<Operation, QueryRow>>
{
protected:
    void SetUp() override
    {
        OperationOnWork::SetUp();
        // The topics the program starts on carry IDs of their own, so an answer tells the
        // document it came from.
        ASSERT_TRUE(writeDocument(pathText("Veltorine.vtrn"), {{"Start 1", {}, {}, "S1"}, {"Start 2", {}, {}, "S2"}}));
        prepare(std::get<0>(GetParam()));
    }

    // The reply to a query sent now, once it has come.
    std::optional<platform::EventReply> ask(const char *command)
    {
        const int sent = sendCommand(QString::fromLatin1(command));
        std::optional<platform::EventReply> reply;
        waitFor([&] { return (reply = replyTo(sent)).has_value(); }, 10000);
        return reply;
    }
};

TEST_P(QueriesDuringOperations, AreAnsweredAtOnceAndNeverWithHalfASwitch)
{
    const auto &[operation, row] = GetParam();
    start();
    if (HasFatalFailure())
        return;
    const bool onContents = std::string_view(operation.page) == "ContentsBtn";
    int sent = -1;
    std::optional<platform::EventReply> during;
    {
        RequestsAtTurns at;
        at.add(
            1, [&] { sent = sendCommand(QString::fromLatin1(row.command)); },
            [&] { return sent >= 0 && (during = replyTo(sent)).has_value(); },
            operation.when ? std::function<bool()>([&] { return operation.when(*this); }) : std::function<bool()>());
        run(at);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(during.has_value()) << "the query was not answered during the operation";
    EXPECT_TRUE(during->ok);
    const std::optional<platform::EventReply> after = ask(row.command);
    ASSERT_TRUE(after.has_value());
    if (operation.opens) {
        // The page shown chooses the topic: none on the General page.
        const QString before = row.file ? pathText("Veltorine.vtrn") : onContents ? QStringLiteral("S1") : QString();
        const QString opened = row.file ? pathText("Work.vtrn") : onContents ? QStringLiteral("Contents") : QString();
        EXPECT_EQ(during->text, before) << "answered in the middle of the open road";
        EXPECT_EQ(after->text, opened) << "answered once the switch has ended";
    } else if (row.file) {
        EXPECT_EQ(during->text, pathText("Work.vtrn"));
        EXPECT_EQ(after->text, pathText("Work.vtrn"));
    }
    EXPECT_TRUE(operation.done(*this, openDocument())) << state().toStdString();
}

std::vector<Operation> queryOperations()
{
    std::vector<Operation> operations(std::begin(kOperations), std::end(kOperations));
    operations.insert(operations.end(), std::begin(kOpenToolOperations), std::end(kOpenToolOperations));
    return operations;
}

INSTANTIATE_TEST_SUITE_P(Table, QueriesDuringOperations,
                         ::testing::Combine(::testing::ValuesIn(queryOperations()), ::testing::ValuesIn(kQueries)),
                         pairName);

// A host's window commands while a print has borrowed the window's size to lay its topics out
// at the page's width: they wait for the print, which goes on at the size it took, and take
// effect after it, where the print's giving the window back does not undo them.
constexpr int kTopicCopies = 1500;

bool answerTopicPrint(Self &self, platform::ModalRun &run)
{
    if (run.kind() == Kind::PageSetup) {
        run.answer();
        return true;
    }
    if (run.kind() != Kind::Print)
        return false;
    // One sheet a copy: enough sheets for a few turns of the loop.
    run.setPrintChoice(0, 0, kTopicCopies);
    run.answer(self.file("Topic.pdf"));
    return true;
}

bool topicPrinted(const Self &self, const HelpDocument &d)
{
    return self.holdsWork(d) && d.fTopicCount == kTopics && QFile(self.file("Topic.pdf")).size() > 0;
}

// The book lays its topics out on the Contents page, once it has sized the window for them.
bool bookSizedTheWindow(const Self &self) { return self.shownPage() == 0; }

const Operation kPrints[] = {
    {"BookPrinting", "GeneralBtn", "BookBtn", 0, answerBook, bookPrinted, false, false, bookSizedTheWindow},
    // The Print tool of the Contents page's control bar.
    {"TopicPrinting", "ContentsBtn", "SpeedBtnPalette", 6, answerTopicPrint, topicPrinted},
};

struct WindowRow
{
    const char *name;
    const char *command;
    bool (*holds)(const platform::Window &);
};

void PrintTo(const WindowRow &row, std::ostream *os) { *os << row.name; }

const WindowRow kWindowCommands[] = {
    {"Width", "VeltorineWindow:Width=631", [](const platform::Window &w) { return w.width() == 631; }},
    {"Height", "VeltorineWindow:Height=331", [](const platform::Window &w) { return w.height() == 331; }},
    {"Left", "VeltorineWindow:Left=37", [](const platform::Window &w) { return w.left() == 37; }},
    {"Top", "VeltorineWindow:Top=41", [](const platform::Window &w) { return w.top() == 41; }},
    {"Hide", "VeltorineWindow:Hide", [](const platform::Window &w) { return !w.isVisible(); }},
};

class WindowCommandsDuringPrints : public OperationOnWork,
                                   public ::testing::WithParamInterface<std::tuple<Operation, WindowRow>>
{
protected:
    void SetUp() override
    {
        OperationOnWork::SetUp();
        prepare(std::get<0>(GetParam()));
    }

    // The window's frame, and whether it shows.
    std::pair<QRect, bool> window() const
    {
        return {QRect(form().left(), form().top(), form().width(), form().height()), form().isVisible()};
    }
};

TEST_P(WindowCommandsDuringPrints, WaitForThePrintAndHoldAfterIt)
{
    const auto &[operation, row] = GetParam();
    start();
    if (HasFatalFailure())
        return;
    form().show();
    ASSERT_FALSE(row.holds(form())) << "the command would change nothing";
    std::pair<QRect, bool> lent;
    std::vector<std::pair<QRect, bool>> seen;
    std::size_t queued = 0;
    {
        RequestsAtTurns at;
        // The window as the print sized it, once it has.
        at.add(
            1, [&] { lent = window(); }, [] { return true; },
            operation.when ? std::function<bool()>([&] { return operation.when(*this); }) : std::function<bool()>());
        at.add(
            0,
            [&] {
                queued = platform::deferredRequestCount();
                sendCommand(QString::fromLatin1(row.command));
            },
            [&] { return platform::deferredRequestCount() > queued || row.holds(form()); });
        for (int probe = 0; probe < 3; ++probe)
            at.add(0, [&] { seen.push_back(window()); }, [] { return true; });
        run(at);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(lent.second);
    using Window = std::pair<QRect, bool>;
    EXPECT_EQ(seen, std::vector<Window>(3, lent)) << "the print went on with another window than it took";
    EXPECT_TRUE(waitFor([&] { return row.holds(form()) && platform::deferredRequestCount() == 0; }, 10000))
        << "the host's command did not hold after the print: " << form().width() << "x" << form().height() << " at "
        << form().left() << "," << form().top();
    EXPECT_TRUE(operation.done(*this, openDocument())) << state().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, WindowCommandsDuringPrints,
                         ::testing::Combine(::testing::ValuesIn(kPrints), ::testing::ValuesIn(kWindowCommands)),
                         pairName);

// Two window commands and a topic request, one in each of three turns of a book: they come
// after the book in the order they came, and the last width holds.
class WindowCommandsInArrivalOrder : public OperationOnWork
{
protected:
    void SetUp() override
    {
        OperationOnWork::SetUp();
        prepare(kPrints[0]);
    }
};

TEST_F(WindowCommandsInArrivalOrder, ComeAfterThePrintInTheOrderTheyCame)
{
    start();
    if (HasFatalFailure())
        return;
    {
        RequestsAtTurns at;
        std::size_t queued = 0;
        qsizetype logged = 0;
        const auto queue = [&](std::function<void()> send) {
            at.add(
                1,
                [&, send] {
                    queued = platform::deferredRequestCount();
                    logged = log.size();
                    send();
                },
                [&] { return platform::deferredRequestCount() > queued || log.size() > logged; },
                [&] { return bookSizedTheWindow(*this); });
        };
        queue([&] { sendCommand(QStringLiteral("VeltorineWindow:Width=631")); });
        queue([&] { deliver(Request::TopicInSame); });
        queue([&] { sendCommand(QStringLiteral("VeltorineWindow:Width=611")); });
        run(at);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(waitFor([&] { return log.size() == 4 && platform::deferredRequestCount() == 0; }, 10000))
        << log.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(log, (QStringList{"ended in Work.vtrn done", "CMDS in Work.vtrn done", "TPID in Work.vtrn done",
                                "CMDS in Work.vtrn done"}));
    EXPECT_EQ(form().width(), 611);
}

} // namespace
