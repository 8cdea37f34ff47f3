// The keyword index of a document of 2,500 topics with 50 keywords each (2,000 distinct
// keywords): built live under the progress window, built as stored text for one platform,
// filled from the stored text, and searched by typing in the Index page.
#include "app/veltorine_form.h"
#include "tests/app/form_control.h"
#include "tests/app/viewing_pages.h"
#include "bench/bench_application.h"
#include "document/help_document.h"
#include "foundation/running_platform.h"
#include "platform/app_folders.h"
#include "view/tree_view.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Also the number of rows the keyword list must show, since the topics together use every keyword.
constexpr int kVocabulary = 2000;

// A pronounceable keyword for each number, so prefixes spread over the alphabet.
QString keywordFor(int n)
{
    static const char *const syllables[] = {"ba", "ce", "di", "fo", "gu", "ha", "je", "ki", "lo", "mu",
                                            "na", "pe", "qi", "ro", "su", "ta", "ve", "wi", "xo", "zu"};
    QString word;
    // The number's base-20 digits, lowest first, choose the syllables: 45 gives 5, 2 and 0, so
    // "hadiba 45". The number at the end keeps keywords distinct whatever the syllables are.
    for (int v = n, k = 0; k < 3; ++k, v /= 20)
        word += QLatin1String(syllables[v % 20]);
    return word + QStringLiteral(" %1").arg(n);
}

// The form shared by the benchmarks below, filled to the limits of topics and keyword cells.
// folder is declared before form so that it is removed only after the form is gone.
struct IndexedForm
{
    IndexedForm()
    {
        ensureOffscreenApplication();
        platform::setApplicationFolder(folder.path());
        form = std::make_unique<VeltorineForm>();
        form->FormCreate();
        HelpDocument &doc = form->doc();
        const QString body = QString("Some %B[bold] text with a %@[link] and more words. ").repeated(40);
        doc.fTopicCount = HelpDocument::MaxTopics;
        for (std::int32_t i = 1; i <= HelpDocument::MaxTopics; ++i) {
            doc.fTopicTitle[i] = QString("Topic number %1").arg(i);
            doc.fTopicLevel[i] = 1;
            doc.fTopicBody[i] = body;
            // Multiplying by 7, which shares no factor with 2,000, takes the topics through every
            // remainder, so no keyword is left out. Within a topic the steps of 13 stay below
            // 2,000 in total, so its 50 keywords differ. Topic 1, cell 1 gets number 20, "baceba
            // 20".
            for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells; ++j)
                doc.fTopicKeywords[i][j] = keywordFor((i * 7 + j * 13) % kVocabulary);
        }
        form->RebuildTree(*form->contents().fContentsTreeView);
        form->SetPageControl(1);
        // The stored text is made from the topics, so it comes after they are filled;
        // PreCompiledKeywordTree then has an index to read in the benchmarks below.
        doc.fIndexMacOSX = form->documentHost().GetPreCompiledIndex(doc, PlatformCode::MacOSX);
        doc.fPreCompiledIndexMacOSX = true;
    }

    QTemporaryDir folder;
    std::unique_ptr<VeltorineForm> form;
};

IndexedForm &indexed()
{
    static IndexedForm instance;
    return instance;
}

// Times a single change of the search text, from empty to a prefix. Emptying the box and closing
// the rows happen with the clock stopped, so each pass starts from the same state.
void BM_TypeAheadSelectsFirstMatch(benchmark::State &state)
{
    VeltorineForm &form = *indexed().form;
    // Prefixes of keywords from the top of the list to its last row.
    const QStringList typed{"ba", "jeki", "zuzu", "ro", "mufo", "xoxo", "ce", "tave", "zuxo", "qi"};
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.index().PreCompiledKeywordTree(); // every keyword row closed again
        formControl<platform::EditField>(form, "IndexSearchEdit").setText(QString());
        state.ResumeTiming();
        // The prefixes are taken in turn and start over after the last. "jeki" stands for digits 6
        // and 7, so its keywords include number 146, "jekiba 146".
        formControl<platform::EditField>(form, "IndexSearchEdit").setText(typed[next++ % typed.size()]);
    }
    if (keywordList(form).listIndex() < 0)
        state.SkipWithError("nothing was selected");
    state.SetLabel("wall per text change, 2,000 keyword rows, goal < 16 ms");
}
// With UseRealTime the number of passes is settled by wall time, the time the goal is given in.
BENCHMARK(BM_TypeAheadSelectsFirstMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildKeywordTreeWithProgress(benchmark::State &state)
{
    VeltorineForm &form = *indexed().form;
    for (auto _ : state)
        form.index().BuildKeywordTree();
    // Checked once after the timing, on the tree the last pass left.
    if (keywordList(form).listCount() != kVocabulary)
        state.SkipWithError("not every keyword has a row");
    state.SetLabel("wall, 2,500 topics x 50 keywords, goal < 1 s");
}
BENCHMARK(BM_BuildKeywordTreeWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime();

// Run once for each platform code registered below, which arrives as range(0). The text is kept
// outside the loop so that the last result can be checked for being empty.
void BM_GetPreCompiledIndex(benchmark::State &state)
{
    VeltorineForm &form = *indexed().form;
    const auto platformCode = static_cast<std::int32_t>(state.range(0));
    QString text;
    for (auto _ : state)
        text = form.documentHost().GetPreCompiledIndex(form.doc(), platformCode);
    if (text.isEmpty())
        state.SkipWithError("empty index");
    state.SetLabel(QStringLiteral("wall, platform %1, goal < 1 s").arg(platformCode).toStdString());
}
BENCHMARK(BM_GetPreCompiledIndex)
    ->Arg(PlatformCode::MacOSX)
    ->Arg(PlatformCode::Windows)
    ->Arg(PlatformCode::Linux)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PreCompiledKeywordTree(benchmark::State &state)
{
    VeltorineForm &form = *indexed().form;
    for (auto _ : state)
        form.index().PreCompiledKeywordTree();
    if (keywordList(form).listCount() != kVocabulary)
        state.SkipWithError("not every keyword has a row");
    state.SetLabel("wall, 2,000 keyword rows, goal < 100 ms");
}
BENCHMARK(BM_PreCompiledKeywordTree)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
