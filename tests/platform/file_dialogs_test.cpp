/*
 * Runs each chooser against a scripted responder instead of a user, once with a path and once with
 * a cancel. The responder is installed before the chooser is called, checks the kind and title of
 * the run, and settles it. The chooser's return value must then equal the scripted answer.
 */
#include "platform/file_dialogs.h"
#include "platform/modal.h"

#include <gtest/gtest.h>

namespace {

using platform::ModalRun;

TEST(FileChoosers, TheResponderAnswersWithAPathOrCancels)
{
    struct Case
    {
        const char *what;
        std::function<QString()> choose;
        QString title;
    };
    const Case cases[] = {
        {"file", [] { return platform::chooseFile("Pick one", "/tmp", {"text", {".txt"}}); }, "Pick one"},
        {"any file", [] { return platform::chooseFile("Any", "", {}); }, "Any"},
        {"application", [] { return platform::chooseApplication("Pick an app", "/nowhere/at/all"); }, "Pick an app"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The empty answer stands for a cancel, which a chooser reports as an empty path.
        for (const QString answer : {"/tmp/chosen file.txt", ""}) {
            int runs = 0;
            platform::ResponderScope responder([&](ModalRun &run) {
                ++runs;
                EXPECT_EQ(run.kind(), ModalRun::Kind::ChooseFile);
                EXPECT_EQ(run.title(), c.title);
                if (answer.isEmpty())
                    run.cancel();
                else
                    run.answer(answer);
            });
            EXPECT_EQ(c.choose(), answer);
            // Without this count, a chooser that returned an empty path without asking would pass
            // the cancel case.
            EXPECT_EQ(runs, 1);
        }
    }
}

} // namespace
