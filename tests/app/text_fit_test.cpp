// Every window of the viewer shows each of its texts whole, in whatever fonts the desktop
// draws it: its four pages, and every dialog and box the user reaches from them, found by
// pressing what the user can press, as deep as a dialog opens another; what running an action
// shows, and the progress window while the index is built.
#include "tests/app/in_process_viewer.h"
#include "tests/app/picture_documents.h"
#include "tests/app/topic_documents.h"
#include "tests/app/viewer_folders.h"

#include "actions/action_slots.h"
#include "app/command_table.h"
#include "app/contents_page.h"
#include "app/t_button_palette.h"
#include "app/veltorine_form.h"
#include "foundation/message_modal.h"
#include "platform/app_exit.h"
#include "platform/bevel_button.h"
#include "platform/launch.h"
#include "platform/list_box.h"
#include "platform/edit_field.h"
#include "platform/modal.h"
#include "platform/push_button.h"
#include "platform/tab_panel.h"
#include "platform/yield.h"
#include "tables/table_rec.h"
#include "view/topic_view.h"
#include "tests/actions/action_setup.h"
#include "tests/support/control_input.h"
#include "tests/support/stand_in_movies.h"
#include "tests/support/text_fit.h"
#include "tests/support/user_input.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

namespace {

using Kind = platform::ModalRun::Kind;

constexpr int kToolSlot = 23; // a palette's tool slot

// Buttons that end a dialog, leave the program or write the document: pressing them shows
// no window that the others do not.
const QStringList kClosing = {"OK", "Cancel", "Done", "Close", "Quit", "Save", "Revert", "Yes", "No"};
// The main window's page buttons: each page is explored in turn.
const QStringList kPages = {"ContentsBtn", "IndexBtn", "GeneralBtn", "EditBtn"};

// A window of ours without a title, as measured.
const char kUntitled[] = "(untitled)";

// The windows the road below reaches: the main window (its four pages), every dialog and
// box on the way, what the topic's action links show and the progress of a long operation.
const char *const kReached[] = {
    "Alpha Help",           "About Veltorine",       "Action",           "Action Definition",
    "Action List",          "Conditionals",          "Confirmation",     "Defaults",
    "Documents and Guides", "Find  & Replace",       "Find Topics",      "Fonts",
    "Get Properties From",  "Group Commands",        "Image Definition", "Image Library",
    "Information Message",  "Link Definition",       "List Item Definition", "List Topics",
    "Move Topics",          "Parameter File: ",      "Print PDF Book",   "Table Definition",
    "Table List",           "Table Reference",       "Verify Options",   "Hotspot",
    "Action Reference",     "Verify Topic Tags and Links",              "Please Wait",
    "Movie",                kUntitled, // the note an action shows
};

// What the user chooses in a window before its buttons open what they open: a picture in the
// well (the library opens to pick it), the picture in the library, the Windows page's topic
// kind, whose field has a topic picker. A tab panel's choice is the tab of `page`.
struct Choice
{
    const char *window;
    const char *control;
    QPoint at; // in the control; its middle when null
    int page = -1;
};
const Choice kChosenFirst[] = {
    {"Image Definition", "ImageCanvas", {50, 50}},
    {"Image Library", "ImageCanvas", {182, 66}},
    {"Action", "TabPanel1", {}, 2},
    {"Action", "WindowsTopicRadio", {}},
};

// Windows the user leaves by the button that goes on, not by cancelling: the library gives
// the chosen picture, the options run the verify and its report shows.
const std::pair<const char *, const char *> kLeftBy[] = {
    {"Image Library", "OKBtn"},
    {"Verify Options", "OKBtn"},
};

class ViewerTextFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folders.enter());
        QFile movie(m_folders.posix(QStringLiteral("clip.mov")));
        ASSERT_TRUE(movie.open(QIODevice::WriteOnly)); // the stand-in engine plays it
        movie.close();
        std::vector<TestTopic> topics = numberedTopics(QStringLiteral("Topic "), 3);
        topics[0].keywords = QStringList{QStringLiteral("Keyword")};
        // Keywords enough that building the index takes turns of yields, its progress showing.
        for (TestTopic &topic : topics)
            for (int k = int(topic.keywords.size()) + 1; k <= HelpDocument::MaxTopicCells; ++k)
                topic.keywords << topic.title + QStringLiteral(" key %1").arg(k);
        ASSERT_TRUE(writeDocument(ViewerFolders::pathText(QStringLiteral("Alpha.vtrn")), topics, [](HelpDocument &d) {
            putPictures(d, 2, QSize(8, 8));
            // The topic's action links show a note and play a movie.
            setAction(d, 1, ActionKind::Message, QStringLiteral("Hello"), QStringLiteral("120,45"));
            setAction(d, 2, ActionKind::QuickTime, QStringLiteral("$$VeltorineFolder$$clip.mov"));
            d.fTopicBody[1] = QStringLiteral("See %A[a note//1] and %A[a movie//2].");
            d.fConditionalCount = 1;
            d.fConditionalName[1] = QStringLiteral("Mac");
            d.fConditionalState[1] = true;
            for (std::int32_t tool = 1; tool <= HelpDocument::ControlBarTools; ++tool)
                d.fControlBarBtns[tool] = true;
            auto table = std::make_unique<TableRec>();
            table->Init(1, 1, 1, 4);
            table->fTitle = QStringLiteral("Prices");
            d.fTable[1] = std::move(table);
            d.fTableCount = 1;
        }));
        m_started = startInProcess({m_folders.posix(QStringLiteral("Alpha.vtrn"))}, m_window);
        ASSERT_FALSE(m_started.exitCode);
        ASSERT_TRUE(m_window);
    }
    void TearDown() override
    {
        m_started = {};
        m_folders.leave();
    }

    void measure(const QWidget &window)
    {
        m_measured.insert(window.windowTitle().isEmpty() ? QString::fromLatin1(kUntitled) : window.windowTitle());
        for (const TextMisfit &m : textMisfits(window)) {
            const auto key = std::make_tuple(m.window, m.control, m.text, QString::fromLatin1(m.across));
            if (m_seen.insert(key).second) {
                m_misfits.push_back(m);
            }
        }
    }

    // Every window of ours showing now that is not modal: the main window and what it keeps
    // open, titled or not (a window of ours holds its controls in its content area).
    void measureShowing()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() &&
                (!top->windowTitle().isEmpty() ||
                 top->findChild<QWidget *>(QStringLiteral("contentArea"), Qt::FindDirectChildrenOnly)))
                measure(*top);
    }

    // Presses every button of the window that the user can press and that does not end it,
    // once each; a window that goes away ends the round.
    void pressEverything(const platform::Window &window, const std::function<bool()> &gone)
    {
        for (const auto &c : window.controls()) {
            if (gone())
                return;
            QWidget *w = c->widget();
            if (!w || !w->isVisibleTo(window.contentWidget()) || !w->isEnabled())
                continue;
            QString caption;
            if (auto *push = dynamic_cast<platform::PushButton *>(c.get()))
                caption = push->caption();
            else if (!dynamic_cast<platform::BevelButton *>(c.get()))
                continue;
            caption.remove(u'&');
            if (kClosing.contains(caption) || kPages.contains(c->name()))
                continue;
            const QString key = window.title() + u'/' + c->name();
            if (m_pressed.contains(key))
                continue;
            m_pressed.insert(key);
            // A button that shows a menu is pressed again while its menu has rows not yet chosen.
            for (int again = 0; again < 60; ++again) {
                m_menuLeft = false;
                ControlInput::click(window, c->name());
                measureShowing();
                if (!m_menuLeft || gone())
                    break;
            }
        }
    }

    // Clicks each tool of a palette, as the user clicks its slot.
    void pressTools(const char *palette)
    {
        auto *p = m_window->find<TButtonPalette>(QString::fromLatin1(palette));
        ASSERT_NE(p, nullptr);
        int slot = 0;
        for (const CommandRow &row : commandRows()) {
            const std::int32_t tool = row.tool;
            if (tool == 0 || std::string_view(row.control) != palette)
                continue;
            if (!p->fFixedBtnPositions && !p->GetVisible(tool))
                continue;
            const int at = p->fFixedBtnPositions ? tool - 1 : slot++;
            if (!p->widget()->isVisibleTo(m_window->contentWidget()))
                return;
            ControlInput::click(*m_window, p->name(), QPoint(at * kToolSlot + kToolSlot / 2, kToolSlot / 2));
            measureShowing();
        }
    }

    // Each window that runs modally is measured, its buttons pressed a level down, then it is
    // left as the user leaves it; a menu gives each of its rows in turn.
    void explore(platform::ModalRun &run)
    {
        if (run.kind() == Kind::Menu) {
            ++m_menus;
            for (const QString &item : run.items()) {
                const QString key = run.title() + u'/' + item;
                if (!item.isEmpty() && !item.startsWith(u'-') && !m_chosen.contains(key)) {
                    m_chosen.insert(key);
                    m_menuLeft = true;
                    run.choose(item);
                    return;
                }
            }
            m_menuLeft = false;
            run.cancel();
            return;
        }
        if (run.kind() != Kind::Window) {
            run.cancel();
            return;
        }
        platform::Window &window = run.window();
        measure(*window.contentWidget());
        if (!dynamic_cast<MessageModal *>(&window) && m_depth < 3) {
            ++m_depth;
            // A row chosen in each list, as the buttons that act on one want.
            for (const auto &c : window.controls()) {
                auto *list = dynamic_cast<platform::ListBox *>(c.get());
                if (list && list->listCount() > 0 && list->widget()->isVisibleTo(window.contentWidget()) &&
                    list->isEnabled())
                    ControlInput::clickRow(window, list->name(), 0);
            }
            choose(window);
            // The menu that opened this window still has rows for its button to come back for.
            const bool menuLeft = m_menuLeft;
            pressEverything(window, [&window] { return window.isClosed() || !window.isVisible(); });
            m_menuLeft = menuLeft;
            --m_depth;
        }
        if (window.isClosed() || !window.isVisible())
            return;
        for (const auto &[title, button] : kLeftBy)
            if (window.title() == QLatin1String(title) && run.press(QString::fromLatin1(button)))
                return;
        run.cancel();
    }

    // The window's choices of kChosenFirst, made as the user makes them.
    void choose(const platform::Window &window)
    {
        for (const Choice &c : kChosenFirst) {
            if (window.title() != QLatin1String(c.window))
                continue;
            const QString name = QString::fromLatin1(c.control);
            if (c.page < 0) {
                if (c.at.isNull())
                    ControlInput::click(window, name);
                else
                    ControlInput::click(window, name, c.at);
                continue;
            }
            auto *tabs = window.find<platform::TabPanel>(name);
            ASSERT_NE(tabs, nullptr) << name.toStdString();
            const QPoint centre = tabs->tabRect(c.page).center();
            QWidget *under = window.contentWidget()->childAt(centre);
            ASSERT_NE(under, nullptr) << name.toStdString();
            UserInput::click(under, under->mapFrom(window.contentWidget(), centre));
        }
    }

    // Each action link of the topic the Contents page shows, clicked where the user clicks it:
    // what the action shows (a note, a movie) is measured.
    void runActionLinks()
    {
        ControlInput::click(*m_window, QStringLiteral("ContentsBtn"));
        const TTopicView &view = *m_window->contents().fContentsTopicView;
        ASSERT_EQ(view.fActionRefCount, 2);
        for (std::int32_t a = 1; a <= view.fActionRefCount; ++a) {
            const QPoint middle((view.fActionRefsR1Left[a] + view.fActionRefsR1Right[a]) / 2,
                                (view.fActionRefsR1Top[a] + view.fActionRefsR1Bottom[a]) / 2);
            ControlInput::click(*m_window, QStringLiteral("ContentsTopicImage"), middle);
            measureShowing();
        }
    }

    // A page's click may start a long operation (the Index page builds its list): what it
    // shows while it works is measured at each turn it yields, every round of yields a turn.
    void clickPage(const QString &page)
    {
        platform::YieldClockScope clock(15);
        platform::YieldTurnObserverScope watch([this](std::uint64_t) { measureShowing(); });
        ControlInput::click(*m_window, page);
    }

    // The Tags button shows while the body has the focus: each row of its menu in turn, each
    // on a word put at the end of the body, outside the tags put there before. The loop ends
    // only when the menu has no row left.
    void pressTags()
    {
        auto *body = m_window->find<platform::EditField>(QStringLiteral("BodyMemo"));
        auto *tags = m_window->find<platform::BevelButton>(QStringLiteral("TagsBtn"));
        ASSERT_TRUE(body && tags);
        QWidget *window = m_window->contentWidget()->window();
        m_menuLeft = true;
        for (int again = 0; again < 60 && m_menuLeft; ++again) {
            // The button shows when the body takes the focus, which it takes only while its
            // window is the active one: a dialog that came and went, or the window system's
            // word of it a turn later, may have taken the activation. The user's click in the
            // window gives it back. A wait that runs out fails and says so, never ending the
            // road early unnoticed.
            const bool focused = waitFor(
                [&] {
                    if (QApplication::activeWindow() != window)
                        QApplication::setActiveWindow(window);
                    if (!body->widget()->hasFocus())
                        UserInput::click(body->widget(), QPoint(8, 8));
                    return body->widget()->hasFocus();
                },
                30000);
            ASSERT_TRUE(focused) << "the body never took the focus; active window "
                                 << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->windowTitle())
                                                                  : "none");
            ASSERT_TRUE(tags->widget()->isVisibleTo(m_window->contentWidget()))
                << "the Tags button does not show while the body has the focus";
            // A word of its own chosen: a link wants words to match.
            body->setSelStart(int(body->text().size()));
            body->setSelText(QStringLiteral(" word"));
            body->setSelStart(int(body->text().size()) - 4);
            body->setSelLength(4);
            m_menuLeft = false;
            const int menus = m_menus;
            ASSERT_TRUE(ControlInput::click(*m_window, tags->name())) << "the Tags button cannot be clicked";
            ASSERT_EQ(m_menus, menus + 1) << "the Tags button's click showed no menu";
            measureShowing();
        }
        EXPECT_FALSE(m_menuLeft) << "the Tags menu still has rows not chosen";
    }

    ViewerFolders m_folders;
    StandInMovies m_movies{QSize(100, 80)};
    platform::BringToFrontScope m_front{[] {}};
    platform::ProgramEndScope m_end{[](int) {}};
    platform::LauncherScope m_launcher{[](const QString &, const QStringList &) { return true; }};
    VeltorineForm *m_window = nullptr;
    StartedVeltorine m_started;

    std::vector<TextMisfit> m_misfits;
    std::set<std::tuple<QString, QString, QString, QString>> m_seen;
    QSet<QString> m_measured;
    QSet<QString> m_pressed;
    QSet<QString> m_chosen;
    bool m_menuLeft = false;
    int m_menus = 0; // menus run so far
    int m_depth = 0;
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) { explore(run); }};
};

TEST_F(ViewerTextFit, EveryTextFitsItsPlace)
{
    VeltorineForm &form = *m_window;
    runActionLinks();
    for (const char *page : {"ContentsBtn", "IndexBtn", "GeneralBtn", "EditBtn"}) {
        clickPage(QString::fromLatin1(page));
        measureShowing();
        pressEverything(form, [] { return false; });
    }
    ControlInput::click(form, QStringLiteral("ContentsBtn"));
    pressTools("SpeedBtnPalette");
    ControlInput::click(form, QStringLiteral("EditBtn"));
    pressTools("EditPalette");
    pressTags();

    // The road reached every window the user reaches this way.
    QStringList measured(m_measured.begin(), m_measured.end());
    measured.sort();
    for (const char *title : kReached) {
        EXPECT_TRUE(std::any_of(measured.begin(), measured.end(),
                                [title](const QString &m) { return m.startsWith(QLatin1String(title)); }))
            << title << " not reached; measured: " << measured.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_TRUE(allTextsFit(m_misfits));
}

// A wrapped label that runs past the window's edge (the progress window's count does) cuts its
// text only where its lines reach beyond the edge.
TEST(TextFitMeasure, AWrappedLabelIsCutOnlyWhereItsLinesLeaveTheWindow)
{
    struct Case
    {
        const char *text;
        bool fits;
    };
    for (const Case c : {Case{"3 of 57", true}, Case{"Command in progress, a sentence long enough to wrap", false}}) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Please Wait"));
        window.resize(140, 70);
        auto *label = new QLabel(QString::fromLatin1(c.text), &window);
        label->setObjectName(QStringLiteral("Memo"));
        label->setWordWrap(true);
        label->setGeometry(20, 10, 315, 50);
        EXPECT_EQ(textMisfits(window).empty(), c.fits) << c.text;
    }
}

} // namespace
