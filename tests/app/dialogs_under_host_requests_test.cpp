// A dialog that acts on the open document, opened by the user's road in the started program
// with its real main window, while a host asks over the real channel to switch to another
// document or to quit: the dialog's work lands in the document it was opened on, and the
// request runs once the dialog is done (a quit writes that work).
#include "tests/app/in_process_viewer.h"
#include "tests/app/viewer_folders.h"
#include "tests/app/form_control.h"
#include "tests/app/host_connection.h"
#include "tests/app/picture_documents.h"
#include "tests/app/topic_documents.h"
#include "tests/app/viewing_pages.h"

#include "app/application_start.h"
#include "app/t_button_palette.h"
#include "app/veltorine_form.h"
#include "document/echo_document_host.h"
#include "foundation/message_modal.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/app_folders.h"
#include "platform/check_box.h"
#include "platform/deferred_requests.h"
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "tables/table_rec.h"
#include "tests/support/control_input.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <ostream>
#include <tuple>

namespace {

using platform::AppEvent;
using platform::EventReply;
using Kind = platform::ModalRun::Kind;

constexpr int kToolSlot = 23; // a palette's tool slot

// --- The user's hands -------------------------------------------------------------------

template <class T>
T *named(const platform::Window &window, const char *name)
{
    T *control = window.find<T>(QString::fromLatin1(name));
    if (!control)
        ADD_FAILURE() << "no " << name << " on " << window.title().toStdString();
    return control;
}

void click(const platform::Window &window, const char *name)
{
    EXPECT_TRUE(ControlInput::click(window, QString::fromLatin1(name)));
}

void clickRow(const platform::Window &window, const char *name, int row)
{
    EXPECT_TRUE(ControlInput::clickRow(window, QString::fromLatin1(name), row));
}

void type(const platform::Window &window, const char *name, const QString &text)
{
    if (auto *field = named<platform::EditField>(window, name))
        typeInto(*field, text);
}

void setChecked(const platform::Window &window, const char *name, bool on)
{
    auto *box = named<platform::CheckBox>(window, name);
    // On its mark: a box is wider than its caption, and a click past the caption misses it.
    if (box && box->value() != on) {
        EXPECT_TRUE(ControlInput::click(window, QString::fromLatin1(name), QPoint(8, box->height() / 2)));
    }
    EXPECT_EQ(box && box->value(), on) << name;
}

// A click on a tool of a palette: the Edit palette keeps each tool in its slot, the control
// bar packs the tools that show side by side.
void clickTool(const platform::Window &form, const char *palette, int tool)
{
    auto *p = named<TButtonPalette>(form, palette);
    if (!p)
        return;
    int slot = tool - 1;
    if (!p->fFixedBtnPositions) {
        slot = 0;
        for (int t = 1; t < tool; ++t)
            slot += p->GetVisible(t) ? 1 : 0;
    }
    EXPECT_TRUE(ControlInput::click(form, QString::fromLatin1(palette),
                                    QPoint(slot * kToolSlot + kToolSlot / 2, kToolSlot / 2)));
}

// --- What a dialog changes, as a document holds it ---------------------------------------

QString tableTitles(const HelpDocument &d)
{
    QStringList titles;
    for (std::int32_t i = 1; i <= std::min(d.fTableCount, HelpDocument::MaxTables); ++i)
        if (d.fTable[i] && !d.fTable[i]->fTitle.isEmpty())
            titles << d.fTable[i]->fTitle;
    return titles.join(u'|');
}

QString pictures(const HelpDocument &d)
{
    QStringList held;
    for (std::int32_t i = 1; i <= std::min(d.fImageCount, HelpDocument::MaxImages); ++i)
        if (!d.fImagePixelString[i].isEmpty())
            held << QString::number(i);
    return held.join(u' ');
}

QString actionTitles(const HelpDocument &d)
{
    QStringList titles;
    for (std::int32_t i = 1; i <= std::min(d.fActionCount, HelpDocument::MaxAction); ++i)
        if (!d.fActionTitle[i].isEmpty())
            titles << d.fActionTitle[i];
    return titles.join(u'|');
}

QString linkUnderlining(const HelpDocument &d)
{
    return d.fUnderlineLinks ? QStringLiteral("links underlined") : QStringLiteral("links plain");
}

// Bodies holding what the text holds.
QString bodiesWith(const HelpDocument &d, const QString &text)
{
    int count = 0;
    for (std::int32_t i = 1; i <= std::min(d.fTopicCount, HelpDocument::MaxTopics); ++i)
        count += d.fTopicBody[i].text().contains(text) ? 1 : 0;
    return QStringLiteral("%1 with %2").arg(count).arg(text);
}

QString listTags(const HelpDocument &d) { return bodiesWith(d, QStringLiteral("%L[Box//")); }
QString replacedBodies(const HelpDocument &d) { return bodiesWith(d, QStringLiteral("Text of")); }

QString conditionals(const HelpDocument &d)
{
    QStringList names;
    for (std::int32_t i = 1; i <= std::min(d.fConditionalCount, HelpDocument::MaxConditionals); ++i)
        names << d.fConditionalName[i];
    return names.join(u'|');
}

// --- The rows -----------------------------------------------------------------------------

struct DialogRow
{
    const char *name;
    // The user's road on the main window to the dialog, on the document open then.
    void (*open)(platform::Window &form);
    // The run in which the host's requests arrive.
    const char *during;
    // The user's work in each run of the road, ending in the dialog's OK or acting button.
    void (*work)(platform::ModalRun &run);
    QStringList runs;
    // What the work changes, as a document holds it: in the document the dialog is opened on,
    // before it and after it. None for the book, whose work is the printed pages.
    QString (*state)(const HelpDocument &d);
    QString before;
    QString after;
    int printedPages = 0;
};

void PrintTo(const DialogRow &row, std::ostream *os) { *os << row.name; }

void onTheGeneralPage(platform::Window &form, const char *button)
{
    click(form, "GeneralBtn");
    click(form, button);
}

const DialogRow kDialogs[] = {
    {"TableListAdd",
     [](platform::Window &form) { onTheGeneralPage(form, "TableBtn"); },
     "Table List",
     [](platform::ModalRun &run) {
         if (run.title() == QLatin1String("Table List")) {
             click(run.window(), "AddBtn");
             click(run.window(), "DoneBtn");
         } else if (run.title() == QLatin1String("Table Definition")) {
             type(run.window(), "TitleEdit", QStringLiteral("Added"));
             click(run.window(), "OKBtn");
         }
     },
     {"Table List", "Table Definition"},
     tableTitles,
     "Prices",
     "Prices|Added"},
    {"TableEditorRename",
     [](platform::Window &form) { onTheGeneralPage(form, "TableBtn"); },
     "Table Definition",
     [](platform::ModalRun &run) {
         if (run.title() == QLatin1String("Table List")) {
             clickRow(run.window(), "List", 0);
             click(run.window(), "EditBtn");
             click(run.window(), "DoneBtn");
         } else if (run.title() == QLatin1String("Table Definition")) {
             type(run.window(), "TitleEdit", QStringLiteral("Renamed"));
             click(run.window(), "OKBtn");
         }
     },
     {"Table List", "Table Definition"},
     tableTitles,
     "Prices",
     "Renamed"},
    {"ImageLibraryDelete",
     [](platform::Window &form) { onTheGeneralPage(form, "ImagesBtn"); },
     "Image Library",
     [](platform::ModalRun &run) {
         if (auto *grid = named<platform::Canvas>(run.window(), "ImageCanvas"))
             clickCanvas(*grid, 66, 66); // the first cell
         click(run.window(), "DeleteBtn");
         click(run.window(), "OKBtn");
     },
     {"Image Library"},
     pictures,
     "1 2 3",
     "2 3"},
    {"ActionListDelete",
     [](platform::Window &form) { onTheGeneralPage(form, "ActionsBtn"); },
     "Action List",
     [](platform::ModalRun &run) {
         clickRow(run.window(), "List", 0);
         click(run.window(), "DeleteBtn");
         click(run.window(), "DoneBtn");
     },
     {"Action List", "Confirmation"},
     actionTitles,
     "Open|Next",
     "Next"},
    {"DefaultsSetting",
     [](platform::Window &form) { onTheGeneralPage(form, "DefaultsBtn"); },
     "Defaults",
     [](platform::ModalRun &run) {
         setChecked(run.window(), "UnderlineLinksCheckBox", true);
         click(run.window(), "OKBtn");
     },
     {"Defaults"},
     linkUnderlining,
     "links plain",
     "links underlined"},
    {"ListItemInsert",
     [](platform::Window &form) {
         click(form, "EditBtn");
         QApplication::setActiveWindow(form.contentWidget());
         // Into the body, as the user clicks there: the tag button shows while it has the focus.
         if (auto *body = named<platform::EditField>(form, "BodyMemo"))
             UserInput::click(body->widget(), QPoint(40, 8));
         click(form, "TagsBtn");
     },
     "List Item Definition",
     [](platform::ModalRun &run) {
         if (run.kind() == Kind::Menu) {
             EXPECT_TRUE(run.choose(QStringLiteral("LIST %L[list properties]")));
             return;
         }
         click(run.window(), "BoxRadio");
         type(run.window(), "Text1Edit", QStringLiteral("First"));
         click(run.window(), "OKBtn");
     },
     {"TagPopup", "List Item Definition"},
     listTags,
     "0 with %L[Box//",
     "1 with %L[Box//"},
    {"ConditionalAdd",
     [](platform::Window &form) { onTheGeneralPage(form, "ConditionalBtn"); },
     "Conditionals",
     [](platform::ModalRun &run) {
         type(run.window(), "NameEdit1", QStringLiteral("Draft"));
         click(run.window(), "OKBtn");
     },
     {"Conditionals"},
     conditionals,
     "Mac",
     "Mac|Draft"},
    {"VerifyDeletingUnusedPictures",
     [](platform::Window &form) { onTheGeneralPage(form, "VerifyBtn"); },
     "Verify Options",
     [](platform::ModalRun &run) {
         setChecked(run.window(), "UnusedImageCheckBox", true);
         setChecked(run.window(), "DeleteUnusedImageCheckBox", true);
         click(run.window(), "OKBtn");
     },
     {"Verify Options"},
     pictures,
     "1 2 3",
     ""},
    {"FindAndReplaceAll",
     [](platform::Window &form) {
         click(form, "EditBtn");
         clickTool(form, "EditPalette", 5);
     },
     "Find  & Replace",
     [](platform::ModalRun &run) {
         type(run.window(), "FindEdit", QStringLiteral("Body"));
         type(run.window(), "ReplaceEdit", QStringLiteral("Text"));
         click(run.window(), "ReplaceAllBtn");
         click(run.window(), "CloseBtn");
     },
     {"Find  & Replace", "Information Message"},
     replacedBodies,
     "0 with Text of",
     "3 with Text of"},
    {"BookPrint",
     [](platform::Window &form) { onTheGeneralPage(form, "BookBtn"); },
     "Print PDF Book",
     [](platform::ModalRun &run) {
         // The topics' pages alone: as many as the document has topics.
         setChecked(run.window(), "ContentsCheckBox", false);
         setChecked(run.window(), "IndexCheckBox", false);
         click(run.window(), "OKBtn");
     },
     {"Print PDF Book", "Page Setup", "Print"},
     nullptr,
     {},
     {},
     3},
};

enum class HostRequest { Switch, Quit };

// --- The program -------------------------------------------------------------------------

// The started program in this process, with its real main window, on Alpha.vtrn (three
// topics and a table); Beta.vtrn has two topics ("Beta 2" of ID "Second") and no table, so a
// table edit that reached it would find none. Both hold the same pictures, actions and
// conditional, so what lands in the wrong one shows. A host is connected.
class HostRequestsBesideWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folders.enter());

        const auto furniture = [](HelpDocument &d) {
            putPictures(d, 3, QSize(8, 8));
            d.fActionCount = 2;
            d.fActionTitle[1] = QStringLiteral("Open");
            d.fActionTitle[2] = QStringLiteral("Next");
            d.fConditionalCount = 1;
            d.fConditionalName[1] = QStringLiteral("Mac");
            d.fConditionalState[1] = true;
            for (std::int32_t tool = 1; tool <= HelpDocument::ControlBarTools; ++tool)
                d.fControlBarBtns[tool] = true;
        };
        ASSERT_TRUE(writeDocument(pathText("Alpha.vtrn"), numberedTopics("Alpha ", 3), [&](HelpDocument &d) {
            furniture(d);
            auto table = std::make_unique<TableRec>();
            table->Init(1, 1, 1, 4);
            table->fTitle = QStringLiteral("Prices");
            d.fTable[1] = std::move(table);
            d.fTableCount = 1;
        }));
        ASSERT_TRUE(writeDocument(pathText("Beta.vtrn"), {{"Beta 1", {}, {}, "Contents"}, {"Beta 2", {}, {}, "Second"}},
                                  furniture));

        m_started = startInProcess({posix("Alpha.vtrn")}, m_window);
        ASSERT_FALSE(m_started.exitCode);
        ASSERT_TRUE(m_window);
        ASSERT_EQ(form().doc().fHelpFileName, pathText("Alpha.vtrn"));

        // What is open when each request is served, and whether a dialog still shows then.
        noteRequests(*m_started.app, [this](const QString &what) { note(what); });

        m_host.emplace();
        runEventsUntil([] { return false; }, 50); // the viewer takes the connection
    }
    void TearDown() override
    {
        m_host.reset();
        m_started = {};
        m_folders.leave();
    }

    static QString preferencesFile() { return ViewerFolders::preferencesFile(); }
    QString posix(const QString &name) const { return m_folders.posix(name); }
    static QString pathText(const QString &name) { return ViewerFolders::pathText(name); }
    QString pdf() const { return posix(QStringLiteral("book.pdf")); }

    VeltorineForm &form() { return *m_window; }

    static void runEventsUntil(const std::function<bool()> &done, int ms = 30000)
    {
        for (QDeadlineTimer deadline(ms); !done() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    void note(const QString &what)
    {
        m_served << what + QStringLiteral(" in ") + ViewConst::ExtractFileName(form().doc().fHelpFileName) +
                        (QApplication::activeModalWidget() ? QStringLiteral(" under a dialog") : QString());
    }

    // The host asks, and the channel hands every request over: to the queue while a dialog
    // shows, else to the window at once.
    void sendRequests(HostRequest request, bool underADialog = true)
    {
        const std::size_t waiting = platform::deferredRequestCount();
        const qsizetype served = m_served.size();
        std::size_t sent = 0;
        if (request == HostRequest::Switch) {
            m_host->send(platform::openDocumentEvent(posix("Beta.vtrn")));
            m_host->send(AppEvent{"Help", "TPID", {{"----", "TEXT", pathText("Beta.vtrn") + "/Second"}}, {}});
            sent = 2;
        } else {
            m_host->send(AppEvent{"Help", "CMDS", {{"----", "TEXT", "VeltorineWindow:Quit"}}, {}});
            sent = 1;
        }
        if (!underADialog) {
            runEventsUntil([&] { return m_served.size() >= served + qsizetype(sent); });
            return;
        }
        runEventsUntil(
            [&] { return platform::deferredRequestCount() >= waiting + sent || m_served.size() > served; }, 10000);
        EXPECT_EQ(platform::deferredRequestCount(), waiting + sent) << "the requests wait for the dialog";
    }

    // The document as its file holds it now.
    std::unique_ptr<HelpDocument> reread(const QString &name)
    {
        EchoDocumentHost tool;
        auto d = std::make_unique<HelpDocument>();
        d->SetOpeningDefaults(tool);
        d->fHelpFileName = pathText(name);
        d->InitHelpFile(tool);
        d->ReadHelpFile(tool);
        return d;
    }

    ViewerFolders m_folders;
    platform::BringToFrontScope m_front{[] {}};
    std::optional<int> m_ended;
    platform::ProgramEndScope m_end{[this](int code) { m_ended = code; }};
    VeltorineForm *m_window = nullptr;
    StartedVeltorine m_started;
    std::optional<HostConnection> m_host;
    QStringList m_served;
};

// --- Modal dialogs -----------------------------------------------------------------------

class DialogsUnderHostRequests : public HostRequestsBesideWindows,
                                 public ::testing::WithParamInterface<std::tuple<DialogRow, HostRequest>>
{
protected:
    const DialogRow &row() const { return std::get<0>(GetParam()); }
    HostRequest request() const { return std::get<1>(GetParam()); }

    // Every run of the road: the platform's dialogs and the boxes answered as the user
    // confirms them, the row's dialogs by the row; the requests come in the row's dialog.
    QStringList m_runs;
    bool m_sent = false;
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) {
        m_runs << run.title();
        if (run.kind() == Kind::PageSetup) {
            run.answer();
            return;
        }
        if (run.kind() == Kind::Print) {
            run.answer(pdf());
            return;
        }
        if (run.kind() == Kind::Window && dynamic_cast<MessageModal *>(&run.window())) {
            EXPECT_TRUE(run.press(QStringLiteral("Yes")) || run.press(QStringLiteral("OK")));
            return;
        }
        if (!m_sent && run.title() == QLatin1String(row().during)) {
            m_sent = true;
            sendRequests(request());
        }
        row().work(run);
    }};
};

TEST_P(DialogsUnderHostRequests, TheWorkLandsInTheDocumentItWasOpenedOnThenTheRequestRuns)
{
    const DialogRow &r = row();
    QString otherBefore;
    if (r.state) {
        ASSERT_EQ(r.state(form().doc()), r.before);
        otherBefore = r.state(*reread("Beta.vtrn"));
    }

    r.open(form());
    ASSERT_TRUE(m_sent) << "the road did not reach " << r.during << ": " << m_runs.join(", ").toStdString();
    EXPECT_EQ(m_runs, r.runs);

    const qsizetype replies = request() == HostRequest::Switch ? 2 : 1;
    runEventsUntil([&] { return m_host->replies().size() >= replies; });
    ASSERT_EQ(m_host->replies().size(), replies);
    for (const EventReply &reply : m_host->replies())
        EXPECT_EQ(reply, (EventReply{true, QString()}));

    if (request() == HostRequest::Switch) {
        EXPECT_EQ(m_served, (QStringList{"open Beta.vtrn in Alpha.vtrn", "TPID in Beta.vtrn"}));
        EXPECT_FALSE(m_ended);
        EXPECT_EQ(form().doc().fHelpFileName, pathText("Beta.vtrn"));
        EXPECT_EQ(contentsTitle(form()).text(), QStringLiteral("Beta 2"));
        if (r.state) {
            EXPECT_EQ(r.state(form().doc()), otherBefore) << "nothing of the work reached the other document";
        }
    } else {
        EXPECT_EQ(m_served, QStringList{"CMDS in Alpha.vtrn"});
        EXPECT_EQ(m_ended, 0);
    }
    // The switch or the quit wrote the document the dialog was opened on, with the work.
    if (r.state) {
        EXPECT_EQ(r.state(*reread("Alpha.vtrn")), r.after);
        EXPECT_EQ(r.state(*reread("Beta.vtrn")), otherBefore);
    }
    if (r.printedPages) {
        EXPECT_EQ(pdfPageCount(pdf()), r.printedPages) << "the book of the document the dialog was opened on";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DialogsUnderHostRequests,
                         ::testing::Combine(::testing::ValuesIn(kDialogs),
                                            ::testing::Values(HostRequest::Switch, HostRequest::Quit)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == HostRequest::Switch ? "_HostSwitch" : "_HostQuit");
                         });

// --- A window beside the main window -------------------------------------------------------

// Find Topics is not modal: a host's switch runs while it shows. Its rows, found in the
// document before, find their topics again by title; in a document without those titles a
// click on one shows nothing and changes nothing.
class FindTopicsUnderHostRequests : public HostRequestsBesideWindows
{
protected:
    static QWidget *shownWindow(const QString &title)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    }
};

TEST_F(FindTopicsUnderHostRequests, RowsFoundInTheFormerDocumentShowNothingOfTheNextOne)
{
    clickTool(form(), "SpeedBtnPalette", 3);
    QWidget *find = shownWindow(QStringLiteral("Find Topics"));
    ASSERT_TRUE(find);
    QWidget *field = find->findChild<QWidget *>(QStringLiteral("FindEdit"));
    QWidget *search = find->findChild<QWidget *>(QStringLiteral("SearchBtn"));
    auto *rows = find->findChild<QTreeWidget *>(QStringLiteral("TopicListBox"));
    ASSERT_TRUE(field && search && rows);
    for (const QChar c : QStringLiteral("Body")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
    UserInput::click(search, search->rect().center());
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_EQ(rows->topLevelItem(1)->text(0), QStringLiteral("Alpha 2"));

    sendRequests(HostRequest::Switch, false);
    runEventsUntil([&] { return m_host->replies().size() >= 2; });
    EXPECT_EQ(m_served, (QStringList{"open Beta.vtrn in Alpha.vtrn", "TPID in Beta.vtrn"}));
    ASSERT_EQ(form().doc().fHelpFileName, pathText("Beta.vtrn"));
    ASSERT_EQ(contentsTitle(form()).text(), QStringLiteral("Beta 2"));
    ASSERT_EQ(shownWindow(QStringLiteral("Find Topics")), find) << "the window stays up";

    // "Alpha 2", found in Alpha.vtrn, is no title of Beta.vtrn.
    rows->doItemsLayout();
    const QPoint onRow = rows->visualItemRect(rows->topLevelItem(1)).center();
    UserInput::click(rows->viewport(), onRow);
    runEventsUntil([] { return false; }, 50);
    EXPECT_EQ(contentsTitle(form()).text(), QStringLiteral("Beta 2"));
    EXPECT_EQ(form().doc().fHelpFileName, pathText("Beta.vtrn"));
    EXPECT_EQ(form().doc().fTopicCount, 2);

    // A new search looks in the document open now.
    UserInput::click(search, search->rect().center());
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    EXPECT_EQ(rows->topLevelItem(1)->text(0), QStringLiteral("Beta 2"));
}

} // namespace
