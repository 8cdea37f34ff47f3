#pragma once

#include "document/help_document.h"
#include "foundation/app_options.h"
#include "platform/modal.h"
#include "tables/table_windows.h"
#include "tests/doubles/recording_table_host.h"
#include "tests/support/control_input.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

// What the responder does with the windows a test expects, by title. An answer given for a
// window that never opened fails the test, when it is given another or at the test's end: a
// test that answers a window relies on its opening.
class WindowAnswers
{
public:
    using Act = std::function<void(platform::ModalRun &)>;

    class Answer
    {
    public:
        Answer &operator=(Act act)
        {
            expectUsed();
            m_act = std::move(act);
            m_used = false;
            return *this;
        }
        void operator()(platform::ModalRun &run)
        {
            m_used = true;
            if (m_act)
                m_act(run);
        }
        void expectUsed() const
        {
            if (m_act && !m_used)
                ADD_FAILURE() << "the window \"" << m_title.toStdString() << "\" was answered but did not open";
        }
        bool used() const { return m_used; }

    private:
        friend class WindowAnswers;
        QString m_title;
        Act m_act;
        bool m_used = false;
    };

    WindowAnswers() = default;
    WindowAnswers(const WindowAnswers &) = delete;
    WindowAnswers &operator=(const WindowAnswers &) = delete;
    ~WindowAnswers()
    {
        for (const auto &entry : m_answers)
            entry.second.expectUsed();
    }

    Answer &operator[](const QString &title)
    {
        Answer &answer = m_answers[title];
        answer.m_title = title;
        return answer;
    }
    Answer *find(const QString &title)
    {
        const auto it = m_answers.find(title);
        return it == m_answers.end() ? nullptr : &it->second;
    }
    // Takes the answer back, checking that its window opened.
    void erase(const QString &title)
    {
        if (Answer *answer = find(title))
            answer->expectUsed();
        m_answers.erase(title);
    }

private:
    std::map<QString, Answer> m_answers;
};

// A document with tables, the table windows over it, and a responder that answers each
// window by its title as the test says (WindowAnswers); any other window is cancelled.
class TableWindowsFixture
{
public:
    TableWindowsFixture() : doc(std::make_unique<HelpDocument>()), host(*doc, options), windows(host) {}

    // Table n titled `title`, one cell; fTableCount grows to n.
    TableRec &addTable(std::int32_t n, const QString &title)
    {
        doc->fTable[n] = std::make_unique<TableRec>();
        doc->fTable[n]->Init(n, 1, 1, 4);
        doc->fTable[n]->fTitle = title;
        doc->fTableCount = std::max(doc->fTableCount, n);
        return *doc->fTable[n];
    }

    // The table list opened on table `number` as the Table button opens it, `inside` acting in
    // it before Done; fails the test when the list did not open. The table it gives back.
    std::int32_t runTableList(std::int32_t number, const std::function<void()> &inside = {}, QString *title = nullptr)
    {
        answers["Table List"] = [&](platform::ModalRun &run) {
            if (inside)
                inside();
            run.press("DoneBtn");
        };
        QString chosen;
        windows.DoTableListDlg(chosen, number);
        answers.erase("Table List");
        if (title)
            *title = chosen;
        return number;
    }

    // A click on the control of one of the windows, as the user makes it.
    static void click(platform::Window &window, const char *name) { ControlInput::click(window, QString::fromLatin1(name)); }

    std::unique_ptr<HelpDocument> doc;
    AppOptions options;
    RecordingTableHost host;
    TableWindows windows;
    // Per window title, what the responder does; the titles seen, in order.
    WindowAnswers answers;
    QStringList shown;
    platform::ResponderScope responder{[this](platform::ModalRun &run) {
        shown << run.title();
        if (WindowAnswers::Answer *answer = answers.find(run.title()))
            (*answer)(run);
        else
            run.cancel();
    }};
};

inline std::function<void(platform::ModalRun &)> press(const QString &button)
{
    return [button](platform::ModalRun &run) { run.press(button); };
}
