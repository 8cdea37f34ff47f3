// Line-ending conversion of a large file's worth of text, with the per-byte yield as it
// runs in the program (an application object present) and with yielding switched off.
#include "foundation/line_endings.h"
#include "platform/yield.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

// About 10 MB of 70-byte lines of mixed MacRoman text broken with CR.
const QByteArray &crText()
{
    static const QByteArray text = [] {
        const QByteArray line = "The quick brown fox jumps over the lazy dog \x8A\x9A\xDB 0123456789 abcdefghijk\r";
        QByteArray all;
        all.reserve(10 * 1024 * 1024 + line.size());
        while (all.size() < 10 * 1024 * 1024)
            all += line;
        return all;
    }();
    return text;
}

const QByteArray &windowsText()
{
    static const QByteArray text = GeneralLib::InsertLF(crText());
    return text;
}

// yield() only reaches the event loop when an application object exists; make one for the
// run unless the program already has one.
class EventLoopForRun
{
public:
    EventLoopForRun()
    {
        if (!QCoreApplication::instance())
            m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }

private:
    int m_argc = 1;
    char m_name[6] = "bench";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

enum class Yielding { On, Off };

void BM_InsertLF(benchmark::State &state)
{
    const QByteArray &text = crText();
    EventLoopForRun loop;
    std::optional<platform::NoYieldScope> noYield;
    if (Yielding(state.range(0)) == Yielding::Off)
        noYield.emplace();
    for (auto _ : state)
        benchmark::DoNotOptimize(GeneralLib::InsertLF(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_InsertLF)->ArgName("noYield")->Arg(int(Yielding::On))->Arg(int(Yielding::Off))->Unit(benchmark::kMillisecond);

void BM_HandleLineEndingsWindowsToMacintosh(benchmark::State &state)
{
    const QByteArray &text = windowsText();
    EventLoopForRun loop;
    std::optional<platform::NoYieldScope> noYield;
    if (Yielding(state.range(0)) == Yielding::Off)
        noYield.emplace();
    const QString target = QStringLiteral("Macintosh");
    QString detected;
    for (auto _ : state)
        benchmark::DoNotOptimize(GeneralLib::HandleLineEndings(text, target, detected));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_HandleLineEndingsWindowsToMacintosh)
    ->ArgName("noYield")
    ->Arg(int(Yielding::On))
    ->Arg(int(Yielding::Off))
    ->Unit(benchmark::kMillisecond);

// The same rule on a QString, as the program's texts are held.
void BM_InsertLFOnText(benchmark::State &state)
{
    const QString text = QString::fromLatin1(crText());
    EventLoopForRun loop;
    for (auto _ : state)
        benchmark::DoNotOptimize(GeneralLib::InsertLF(text));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_InsertLFOnText)->Unit(benchmark::kMillisecond);

} // namespace
