// The whole book of the largest document (contents, 2,500 topic pages, index) printed into a
// PDF through the main window: its time, its pages and the size of the file.
#include "app/veltorine_form.h"
#include "bench/bench_application.h"
#include "bench/largest_document.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "platform/app_folders.h"
#include "platform/modal.h"
#include "tests/support/pdf_pages.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// Pages go to the PDF; the page setup is confirmed as offered; any other box is cancelled.
void answer(platform::ModalRun &run, const QString &pdf)
{
    switch (run.kind()) {
    case platform::ModalRun::Kind::Window:
        if (!run.press(QStringLiteral("OKBtn")))
            run.cancel();
        break;
    case platform::ModalRun::Kind::PageSetup:
        run.answer();
        break;
    case platform::ModalRun::Kind::Print:
        run.answer(pdf);
        break;
    default:
        run.cancel();
    }
}

struct BookForm
{
    BookForm()
    {
        ensureOffscreenApplication();
        LargestDocument &document = largest();
        QDir(document.root.path()).mkpath(QStringLiteral("Disk/App"));
        platform::setApplicationFolder(document.root.path() + QStringLiteral("/Disk/App"));
        pdf = document.root.path() + QStringLiteral("/Disk/Book.pdf");
        platform::ResponderScope scope([](platform::ModalRun &run) { run.cancel(); });
        form = std::make_unique<VeltorineForm>();
        form->FormCreate();
        form->OpenHelpAndOrGotoTopic(document.fileName);
    }

    QString pdf;
    std::unique_ptr<VeltorineForm> form;
};

void BM_WholeBookIntoPdf(benchmark::State &state)
{
    static BookForm book;
    VeltorineForm &form = *book.form;
    AppString::gAppOptions.PageSetup.clear();
    for (auto _ : state) {
        const platform::ResponderScope scope([&](platform::ModalRun &run) { answer(run, book.pdf); });
        form.bookHost().DoBook();
    }
    state.counters["topics"] = form.doc().fTopicCount;
    state.counters["pages"] = pdfPageCount(book.pdf);
    state.counters["MB"] = double(QFileInfo(book.pdf).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WholeBookIntoPdf)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
