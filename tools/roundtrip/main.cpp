// veltorine_roundtrip: reads a help document of any version into the model and writes it
// to another file as the viewer saves, printing how long each took. Messages the program
// would show go to the error output.
//
//   veltorine_roundtrip <document> <output> [Macintosh|Unix|Windows]
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "foundation/line_endings.h"
#include "platform/folder_item.h"
#include "platform/modal.h"
#include "platform/program.h"
#include "platform/system_timing.h"

#include <cstdio>

namespace {

QString pathTextOf(const QString &argument)
{
    return platform::FolderItem::fromArgument(argument).pathText();
}

int usage()
{
    std::fprintf(stderr, "usage: veltorine_roundtrip <document> <output> [Macintosh|Unix|Windows]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const platform::Program program(argc, argv, platform::Program::Display::Offscreen);
    const QStringList args = program.arguments();
    if (args.size() < 2 || args.size() > 3)
        return usage();
    const QString lineEndings = args.value(2, QString::fromLatin1(GeneralLib::kMacintoshLineEndings));
    if (lineEndings != QLatin1String(GeneralLib::kMacintoshLineEndings)
        && lineEndings != QLatin1String(GeneralLib::kUnixLineEndings)
        && lineEndings != QLatin1String(GeneralLib::kWindowsLineEndings))
        return usage();

    int messages = 0;
    platform::ResponderScope toStderr([&messages](platform::ModalRun &run) {
        ++messages;
        QString text = run.text();
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "%s: %s\n", qPrintable(run.title()), qPrintable(text));
        run.cancel();
    });
    ViewConst::gCR = QStringLiteral("\r");
    AppString::gAppOptions.XMLLineEndings = lineEndings;

    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->fHelpFileName = pathTextOf(args[0]);
    doc->InitHelpFile(host);

    const std::int64_t start = platform::monotonicMilliseconds();
    doc->ReadHelpFile(host);
    const std::int64_t readMs = platform::monotonicMilliseconds() - start;
    // A file beyond the model's ranges would come out with less than it holds: its box has
    // said what, and nothing is written.
    if (doc->readFailed() || doc->beyondRanges())
        return 1;
    doc->fHelpFileName = pathTextOf(args[1]);
    messages = 0;
    doc->WriteHelpFile(host);
    const std::int64_t writeMs = platform::monotonicMilliseconds() - start - readMs;
    std::printf("read %lld ms, write %lld ms (%s line endings)\n", static_cast<long long>(readMs),
                static_cast<long long>(writeMs), qPrintable(lineEndings));
    return messages == 0 ? 0 : 1;
}
