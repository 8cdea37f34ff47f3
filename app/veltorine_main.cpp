// Veltorine: the help viewer and editor.
#include "app/application_start.h"
#include "app/veltorine_form.h"
#include "platform/modal.h"
#include "platform/program.h"
#include "platform/push_button.h"
#include "platform/window.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// For tests that drive the program from outside: no box waits for a user.
void answerWithDefaultButton(platform::ModalRun &run)
{
    platform::PushButton *button = run.kind() == platform::ModalRun::Kind::Window ? run.window().defaultButton() : nullptr;
    if (button)
        button->push();
    else
        run.cancel();
}

} // namespace

int main(int argc, char **argv)
{
    // Before any window, and before a running copy is handed anything.
    std::vector<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    if (const std::optional<QByteArray> refusal = CommandLineRefusal(arguments)) {
        std::fprintf(stderr, "%s\n", refusal->constData());
        return 2;
    }
    platform::Program program(argc, argv);
    std::optional<platform::ResponderScope> answering;
    if (!qEnvironmentVariableIsEmpty("VELTORINE_ANSWER_BOXES_WITH_DEFAULT"))
        answering.emplace(answerWithDefaultButton);
    StartedVeltorine started =
        StartVeltorine(program.arguments(), [] { return std::make_unique<VeltorineForm>(); });
    if (started.exitCode)
        return *started.exitCode;
    const int code = program.run();
    started.app->setMainWindow(nullptr);
    return code;
}
