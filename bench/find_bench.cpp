// Finding on the largest document (2,500 topics) through the main window: Find Topics
// listing every topic that holds a word, Find Next running through every topic without a
// hit, and Replace All of a word that every topic holds once.
#include "largest_document.h"

#include "app/veltorine_form.h"
#include "bench/bench_application.h"
#include "find_print/find_replace_dlg.h"
#include "find_print/find_topics_dlg.h"
#include "platform/app_folders.h"
#include "platform/modal.h"
#include "view/tree_view.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The benchmarks share this form, so what one leaves in its document the next one meets. The order
// of the members matters: folder is declared first and so outlives form, and boxes, though
// declared last, is already in place when the constructor's body calls FormCreate, so a modal box
// raised there is answered too.
struct FindForm
{
    FindForm()
    {
        ensureOffscreenApplication();
        const std::unique_ptr<HelpDocument> largestDoc = largest().read();
        platform::setApplicationFolder(folder.path());
        form = std::make_unique<VeltorineForm>();
        form->FormCreate();
        HelpDocument &doc = form->doc();
        // Only the count, titles, levels and bodies are carried over; the copy read from disk is
        // dropped when the constructor ends.
        doc.fTopicCount = largestDoc->fTopicCount;
        for (std::int32_t i = 1; i <= doc.fTopicCount; ++i) {
            doc.fTopicTitle[i] = largestDoc->fTopicTitle[i];
            doc.fTopicLevel[i] = largestDoc->fTopicLevel[i];
            doc.fTopicBody[i] = largestDoc->fTopicBody[i];
        }
        // The topics went into the arrays after FormCreate, so the contents tree has to be rebuilt
        // from them.
        form->RebuildTree(*form->contents().fContentsTreeView);
        form->SetPageControl(2);
    }

    QTemporaryDir folder;
    std::unique_ptr<VeltorineForm> form;
    // Every box answered at once.
    platform::ResponderScope boxes{[](platform::ModalRun &run) { run.press(QStringLiteral("OK")); }};
};

FindForm &findForm()
{
    static FindForm instance;
    return instance;
}

void BM_FindTopicsListsEveryTopicWithTheWord(benchmark::State &state)
{
    VeltorineForm &form = *findForm().form;
    FindTopicsDlg dlg(form.findHost());
    dlg.Init();
    dlg.FindEdit.setText(QStringLiteral("words"));
    dlg.MatchWordsCheckBox.setValue(true);
    for (auto _ : state)
        dlg.SearchBtnClick();
    // Topic 1 has a body of its own without "words", so 2,499 of the 2,500 topics must be listed;
    // fewer means the timed search did not do the whole work.
    if (dlg.TopicListBox.listCount() < form.doc().fTopicCount - 1)
        state.SkipWithError("topics missing from the list");
    state.SetLabel("2,500 topics searched and listed, goal < 100 ms");
}

void BM_FindNextThroughEveryTopicWithoutAHit(benchmark::State &state)
{
    VeltorineForm &form = *findForm().form;
    FindReplaceDlg dlg(form.findHost());
    dlg.Init();
    dlg.FindEdit.setText(QStringLiteral("nowhere to be found"));
    for (auto _ : state) {
        if (dlg.FindNext(true))
            state.SkipWithError("a hit where there is none");
    }
    state.SetLabel("2,500 bodies scanned, topic 1 brought up at the end, goal < 1 s");
}

void BM_ReplaceAllOfAWordEveryTopicHoldsOnce(benchmark::State &state)
{
    VeltorineForm &form = *findForm().form;
    HelpDocument &doc = form.doc();
    FindReplaceDlg dlg(form.findHost());
    dlg.Init();
    std::vector<QString> bodies;
    for (std::int32_t i = 1; i <= doc.fTopicCount; ++i)
        bodies.push_back(doc.fTopicBody[i].text());
    for (auto _ : state) {
        state.PauseTiming();
        // The previous pass turned each marker into "replaced", so the bodies are put together
        // anew with the clock stopped; otherwise later passes would time a search that finds
        // nothing.
        for (std::int32_t i = 1; i <= doc.fTopicCount; ++i)
            doc.fTopicBody[i] = bodies[std::size_t(i - 1)] + QStringLiteral(" marker");
        dlg.FindEdit.setText(QStringLiteral("marker"));
        dlg.ReplaceEdit.setText(QStringLiteral("replaced"));
        state.ResumeTiming();
        dlg.ReplaceAll();
    }
    // Only the last topic is looked at, as a sample of the final pass.
    if (!doc.fTopicBody[doc.fTopicCount].text().endsWith(QStringLiteral(" replaced")))
        state.SkipWithError("not replaced");
    // The form outlives this benchmark, so the saved bodies go back without the added word; bodies
    // counts from 0, topics from 1.
    for (std::int32_t i = 1; i <= doc.fTopicCount; ++i)
        doc.fTopicBody[i] = bodies[std::size_t(i - 1)];
    state.SetLabel("2,500 replacements, topic 1 brought up at the end, goal < 1 s");
}

BENCHMARK(BM_FindTopicsListsEveryTopicWithTheWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNextThroughEveryTopicWithoutAHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllOfAWordEveryTopicHoldsOnce)->Unit(benchmark::kMillisecond);

} // namespace
