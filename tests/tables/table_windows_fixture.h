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

// A document with tables, the table windows over it, and a responder that answers each
// window by its title with the buttons given (pressed in order).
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
        bool opened = false;
        answers["Table List"] = [&](platform::ModalRun &run) {
            opened = true;
            if (inside)
                inside();
            run.press("DoneBtn");
        };
        QString chosen;
        windows.DoTableListDlg(chosen, number);
        answers.erase("Table List");
        EXPECT_TRUE(opened) << "the table list did not open";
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
    std::map<QString, std::function<void(platform::ModalRun &)>> answers;
    QStringList shown;
    platform::ResponderScope responder{[this](platform::ModalRun &run) {
        shown << run.title();
        const auto it = answers.find(run.title());
        if (it != answers.end())
            it->second(run);
        else
            run.cancel();
    }};
};

inline std::function<void(platform::ModalRun &)> press(const QString &button)
{
    return [button](platform::ModalRun &run) { run.press(button); };
}
