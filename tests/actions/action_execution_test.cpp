#include "action_run_fixture.h"

#include "actions/movie_window.h"
#include "actions/popup_message_window.h"
#include "platform/clipboard.h"
#include "platform/launch.h"
#include "platform/movie_player.h"
#include "platform/shell.h"
#include "platform/url_opener.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <ostream>
#include <vector>

namespace {

// Not empty, so that an action which empties the clipboard shows up as a change.
const QString kUntouched = QStringLiteral("clipboard before the action");

// A movie engine that plays what the test allows and says what it was asked.
class RecordingMovies : public platform::MovieEngine
{
public:
    // Keeps a reference to the fixture's list, which therefore has to outlive the engine.
    RecordingMovies(QStringList &effects, bool available) : m_effects(effects), m_available(available) {}
    // The pointer clears itself if the view's parent has already destroyed the widget, so the
    // delete then does nothing rather than destroy it twice.
    ~RecordingMovies() override { delete m_view.data(); }

    bool isAvailable() const override { return m_available; }
    std::optional<QSize> load(const QString &posixPath) override
    {
        // The bare file name is recorded, so rows need not spell out the temporary folder.
        const QString name = QFileInfo(posixPath).fileName();
        m_effects << QStringLiteral("movie load ") + name;
        // Stands for a file that exists but holds no movie. The load is recorded before this
        // check, so the row for notes.txt still lists it.
        if (name.startsWith(QLatin1String("notes")))
            return std::nullopt;
        // The movie window is expected 2 larger each way, 162x122.
        return QSize(160, 120);
    }
    void play() override
    {
        m_playing = true;
        m_effects << QStringLiteral("movie play");
    }
    // Not recorded, so stopping a movie does not appear among a row's effects.
    void stop() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }
    QWidget *view() override { return m_view; }

private:
    QStringList &m_effects;
    bool m_available;
    bool m_playing = false;
    QPointer<QWidget> m_view = new QWidget;
};

struct KindCase
{
    const char *name;
    std::int32_t page; // where the click happens: 0 Contents, 1 Index
    std::int32_t kind;
    // The four parameters as stored, before the $$names$$ in them are replaced. The test expands
    // {dir} and {path} in this first one only.
    const char *e1;
    const char *e2;
    const char *e3;
    const char *e4;
    // Everything the action changed, sent out or asked of the main window, in order; {dir}
    // and {path} as the fixture expands them.
    std::vector<const char *> effects;
    // False makes the engine report itself unavailable; the row then expects a box and no load.
    bool moviesPlay = true;
    // Handed to the recording host as its answer to opening another document. With false, the row
    // expects the request to open and no topic shown after it.
    bool documentOpens = true;
};

void PrintTo(const KindCase &c, std::ostream *os) { *os << c.name; }

// Each kind runs with every outside effect recorded: launches, web addresses and movies by
// stand-ins, events by a real channel, the clipboard as it is, the main window by the
// recording host. What the windows show afterwards is compared with what they showed before,
// so a row also says what did NOT happen.
class ActionKinds : public ActionRun, public ::testing::WithParamInterface<KindCase>
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, as the rest builds on it.
        ActionRun::SetUp();
        // Set before listening starts, so no event can arrive without a handler. Each parameter is
        // written as keyword=type:value, for example ----=TEXT:GotoTopic Start.
        m_server.onEvent = [this](platform::AppEvent &event) {
            QStringList parameters;
            for (const platform::AppEventParameter &p : event.parameters)
                parameters << p.keyword + QLatin1Char('=') + p.type + QLatin1Char(':') + p.value;
            m_effects << QStringLiteral("event %1 %2 %3").arg(event.eventClass, event.eventID, parameters.join(u' '));
        };
        // A fatal failure in SetUp keeps the test body from running, so a channel that cannot
        // listen is reported once and not as a wrong row.
        ASSERT_TRUE(m_server.listen()) << m_server.errorString().toStdString();
    }

    // What the action's windows and the clipboard show.
    QStringList shown()
    {
        // The clipboard line is there on both sides of the comparison, so it counts as new just
        // when the text has changed.
        QStringList state{QStringLiteral("clipboard ") + platform::clipboardText()};
        // Line breaks become "/", which turns the stored Hello|World into Hello/World in the row.
        PopupMessageDlg &note = m_runner.popupMessageDlg();
        if (note.isVisible())
            state << QStringLiteral("note %1 %2x%3 at %4,%5")
                         .arg(QString(note.Memo.text()).replace(u'\r', u'/'))
                         .arg(note.width())
                         .arg(note.height())
                         .arg(note.left())
                         .arg(note.top());
        MovieDlg &movie = m_runner.movieDlg();
        if (movie.isVisible())
            state << QStringLiteral("movie window %1x%2 at %3,%4").arg(movie.width()).arg(movie.height()).arg(movie.left()).arg(movie.top());
        return state;
    }

    // Declared ahead of the server and the scopes that write to it. Members are destroyed in
    // reverse order, so the list is still alive while those go.
    QStringList m_effects;
    // Rows reach this channel by naming TsT1 as the target; a row naming NoPr expects the failure
    // box.
    platform::EventChannelServer m_server{QStringLiteral("TsT1")};
    // Launched programs stop the waiting at once: the process list names them all.
    platform::ShellRunnerScope m_shell{[](const QString &program, const QStringList &) {
        // Any command other than logname gets the process list, so a new shell call in the runner
        // would receive it too.
        return program == QLatin1String("logname") ? platform::ShellOutput{QStringLiteral("ann\n"), 0}
                                                   : platform::ShellOutput{QStringLiteral("Writer.app xdg-open run.sh\n"), 0};
    }};
    // A launch succeeds when the path is a program, as the real launcher's does; the
    // desktop's opener is always there.
    platform::LauncherScope m_launcher{[this](const QString &application, const QStringList &documents) {
        // Compared by file name and recorded without its folder, so the row does not depend on
        // where the opener is found.
        const bool opener = QFileInfo(application).fileName() == QLatin1String("xdg-open");
        // Recorded before the result is known, so a failed launch is listed as well: notes.txt run
        // as a script gives a launch line and then a box.
        m_effects << QStringLiteral("launch ") + (opener ? QStringLiteral("xdg-open") : application) +
                         (documents.isEmpty() ? QString() : QStringLiteral(" | ") + documents.join(QStringLiteral(" | ")));
        return opener || !platform::applicationExecutable(application).isEmpty();
    }};
    platform::UrlOpenerScope m_urls{[this](const QString &url) {
        // Each address that gets here succeeds. The row for a local file has a box but no url
        // line, so that address must be turned away before the opener is asked.
        m_effects << QStringLiteral("url ") + url;
        return true;
    }};
    // The row is read when an engine is made, so each test gets an engine with its own moviesPlay.
    platform::MovieEngineScope m_movies{
        [this] { return std::make_unique<RecordingMovies>(m_effects, GetParam().moviesPlay); }};
};

TEST_P(ActionKinds, RunsTheMacOSXVariantWithItsParametersReplaced)
{
    const KindCase &c = GetParam();
    m_host.page = ViewHost::Page(c.page);
    m_host.openSucceeds = c.documentOpens;
    // Must come before the first snapshot, or the test's own text would count as an effect.
    platform::setClipboardText(kUntouched);
    setAction(7, c.kind, expand(QString::fromUtf8(c.e1)), QString::fromUtf8(c.e2), QString::fromUtf8(c.e3),
              QString::fromUtf8(c.e4));
    const QStringList before = shown();

    m_runner.DoAction(7, 500, 400);

    // Effects are grouped by source, not by time: recorded calls, then boxes, then host requests,
    // then what became visible. Rows must keep this order.
    QStringList effects = m_effects + boxLines(m_boxes.texts);
    for (const QString &request : m_host.requests)
        effects << request;
    EXPECT_EQ(effects + newlyShown(before, shown()), m_files.expand(c.effects));
    // Replacement has to work on a copy. If the result were written back, a parameter such as
    // $$Target$$ would be fixed at its first value.
    EXPECT_EQ(m_doc->fActionMacOSXEdit1[7], expand(QString::fromUtf8(c.e1))) << "the record keeps its parameters";
}

// Windows are centred on the click at 500,400. A note of 120x45 lands at 500 - 60 = 440 and 400 -
// 22 = 378, the half of 45 being rounded down; the 162x122 movie window lands at 419,339. An empty
// list of effects means that the action must do nothing at all, not even show a box.
const KindCase kKinds[] = {
    {"None", 0, ActionKind::None, "Start", "", "", "", {}},
    {"ComMethodIsForWindowsOnly", 0, ActionKind::ComMethod, "{path}lib.dll", "Run", "1", "", {}},
    {"UnknownKind", 0, 42, "Start", "", "", "", {}},
    {"ExecutableWithItsDocument", 0, ActionKind::Executable, "$$Writer$$", "$$Letter$$", "", "",
     {"launch {dir}/Writer.app | {dir}/My Letter.txt"}},
    {"ExecutableDocumentParameterStaysOneArgument", 0, ActionKind::Executable, "$$Writer$$", "$$Evil$$", "", "",
     {"launch {dir}/Writer.app | {dir}/Letter.txt; rm -rf ~ $(reboot)"}},
    {"ExecutableOnAVolumeThatIsNotThere", 0, ActionKind::Executable, "NoSuchVolume:Writer.app", "", "", "",
     {"box COMMAND FAILED."}},
    {"ExecutableThatIsADocumentOpensWithTheDesktop", 0, ActionKind::Executable, "{path}Manual.pdf", "", "", "",
     {"launch xdg-open | {dir}/Manual.pdf"}},
    {"MessageAtTheClickWithItsSize", 0, ActionKind::Message, "Hello|World", "120,45", "", "",
     {"note Hello/World 120x45 at 440,378"}},
    {"MessageFromParameters", 1, ActionKind::Message, "$$Greeting$$", "$$Size$$", "", "",
     {"note Hi/there 300x200 at 350,300"}},
    {"EventWithItsText", 0, ActionKind::AppleEvent, "Help", "CMDS", "TsT1", "$$Command$$",
     {"event Help CMDS ----=TEXT:GotoTopic Start"}},
    {"EventWithAnEmptyDirectObject", 0, ActionKind::AppleEvent, "misc", "dosc", "$$Creator$$", "",
     {"event misc dosc ----=TEXT:"}},
    {"EventToAProgramNotRunning", 0, ActionKind::AppleEvent, "Help", "CMDS", "NoPr", "x", {"box Apple Event Failed."}},
    {"EventThatCannotBeSent", 0, ActionKind::AppleEvent, "Helpful", "CMDS", "TsT1", "x", {"box Apple Event Failed."}},
    {"ScriptRunsAsAProgram", 0, ActionKind::AppleScript, "$$VeltorineFolder$$run.sh", "", "", "",
     {"launch {dir}/run.sh"}},
    {"ScriptThatIsNotThere", 0, ActionKind::AppleScript, "{path}gone.scpt", "", "", "",
     {"box This compiled script cannot be found: {dir}/gone.scpt"}},
    {"ScriptThatCannotRun", 0, ActionKind::AppleScript, "{path}notes.txt", "", "", "",
     {"launch {dir}/notes.txt", "box This compiled script cannot be found: {dir}/notes.txt"}},
    {"MovieAtTheClick", 0, ActionKind::QuickTime, "$$VeltorineFolder$$clip.mov", "", "", "",
     {"movie load clip.mov", "movie play", "movie window 162x122 at 419,339"}},
    {"MovieThatIsNoMovie", 0, ActionKind::QuickTime, "{path}notes.txt", "", "", "",
     {"movie load notes.txt", "box This movie cannot be played: {dir}/notes.txt"}},
    {"MovieThatIsNotThere", 0, ActionKind::QuickTime, "{path}gone.mov", "", "", "",
     {"box This movie cannot be played: {dir}/gone.mov"}},
    {"MovieWithoutPlayback", 0, ActionKind::QuickTime, "{path}clip.mov", "", "", "",
     {"box This movie cannot be played because QuickTime is not installed."}, false},
    {"TopicOnTheContentsPage", 0, ActionKind::Topic, "start", "", "", "", {"selectContentsTopic Start"}},
    {"TopicOnTheIndexPage", 1, ActionKind::Topic, "Start", "", "", "", {"showIndexTopic Start"}},
    {"TopicFromAParameter", 0, ActionKind::Topic, "$$Target$$", "", "", "", {"selectContentsTopic Start"}},
    {"TopicHiddenByConditions", 0, ActionKind::Topic, "Secret", "", "", "", {}},
    {"TopicThatIsNotThere", 0, ActionKind::Topic, "Nowhere", "", "", "", {}},
    {"TopicEmpty", 0, ActionKind::Topic, "", "", "", "", {}},
    {"TopicInAnotherDocument", 1, ActionKind::Topic, "[Other]Start", "", "", "",
     {"openExternalTopic Index [Other]Start", "showIndexTopic Start"}},
    {"TopicInAnotherDocumentFromTheContentsPage", 0, ActionKind::Topic, "[Other]start", "", "", "",
     {"openExternalTopic Contents [Other]start", "selectContentsTopic Start"}},
    {"TopicInADocumentThatDoesNotOpen", 0, ActionKind::Topic, "[Missing]Start", "", "", "",
     {"openExternalTopic Contents [Missing]Start"}, true, false},
    {"ClipboardFromAParameter", 0, ActionKind::Clipboard, "$$Serial$$", "", "", "", {"clipboard 1234-5678"}},
    {"ClipboardEmptied", 0, ActionKind::Clipboard, "", "", "", "", {"clipboard "}},
    {"URL", 0, ActionKind::URL, "https://example.com/help?topic=2", "", "", "", {"url https://example.com/help?topic=2"}},
    {"URLFromAParameter", 0, ActionKind::URL, "$$Site$$", "", "", "", {"url http://example.org/help"}},
    {"URLThatIsALocalFile", 0, ActionKind::URL, "file://{dir}/run.sh", "", "", "",
     {"box This address cannot be opened in the web browser: file://{dir}/run.sh"}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ActionKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase> &info) { return std::string(info.param.name); });

// Only a titled slot inside the count runs.
TEST_F(ActionRun, SlotsOutsideTheCountOrFreeDoNothing)
{
    setAction(1, ActionKind::Clipboard, QStringLiteral("one"));
    setAction(3, ActionKind::Clipboard, QStringLiteral("three"));
    // Leaves the action in place and frees the slot by its title alone.
    m_doc->fActionTitle[3].clear();
    setAction(5, ActionKind::Clipboard, QStringLiteral("five"));
    // Set after the slots are filled, so the count is 4 whatever setAction did to it. Slot 5 is
    // then titled but outside.
    m_doc->fActionCount = 4;
    platform::setClipboardText(kUntouched);
    // Covers numbers below 1, the untitled slot 3, the titled slot 5 past the count, and two
    // numbers far beyond it that must be rejected before they are used as an index.
    for (std::int32_t n : {0, -1, 3, 5, 1001, 1 << 30})
        m_runner.DoAction(n, 100, 100);
    EXPECT_EQ(platform::clipboardText(), kUntouched);
    // Shows that the runner does work in this setup, so the unchanged clipboard above is due to
    // the slot numbers.
    m_runner.DoAction(1, 100, 100);
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("one"));
}

} // namespace
