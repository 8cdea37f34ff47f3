// One verification run with every report option on and the delete options off, over the
// largest legal document with every collection full: 2,500 topics with bodies, links and
// index words; 2,500 global link definitions; 500 pictures; 1,000 actions; 1,000 tables of
// 100 rows of 10 cells; 40 conditionals; 1,000 parameters from the parameter file.
#include "conditions/verifier.h"
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/app_folders.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The constructor fills each collection from index 1 up to its maximum and then sets the matching
// count to that maximum. References between the collections are built with a remainder plus one,
// so they stay inside the ranges filled here and no lookup by number or title points past the end.
struct FullDocument
{
    // The members are already built when this body runs, so the temporary folder exists and doc is
    // an empty document to fill.
    FullDocument()
    {
        // The folder becomes the application folder and receives the parameter file, while the
        // document stores the bare file name without a path.
        platform::setApplicationFolder(folder.path());
        QByteArray parameters;
        // One arg call replaces both %1 markers, so k = 1 writes "$$P1$$ = value 1" and a carriage
        // return, which is the line end used throughout this document.
        for (int k = 1; k <= HelpDocument::MaxParameters; ++k)
            parameters += QStringLiteral("$$P%1$$ = value %1\r").arg(k).toUtf8();
        QFile file(folder.filePath(QStringLiteral("Veltorine.prm")));
        if (file.open(QIODevice::WriteOnly))
            file.write(parameters);
        doc->fParameterFile = QStringLiteral("Veltorine.prm");

        // The topic conditions below name these conditionals, Cond1 to Cond40. As all are true,
        // "CondN or MacOSX" holds for each topic on any platform.
        for (int n = 1; n <= HelpDocument::MaxConditionals; ++n) {
            doc->fConditionalName[n] = QStringLiteral("Cond%1").arg(n);
            doc->fConditionalState[n] = true;
        }
        doc->fConditionalCount = HelpDocument::MaxConditionals;
        for (int n = 1; n <= HelpDocument::MaxImages; ++n)
            doc->fImagePixelString[n] = QStringLiteral("FF00FF00").repeated(64);
        doc->fImageCount = HelpDocument::MaxImages;
        for (int n = 1; n <= ActionSlots::MaxAction; ++n) {
            doc->fActionTitle[n] = QStringLiteral("Action %1").arg(n);
            doc->fActionMacOSXAction[n] = ActionKind::Topic;
            doc->fActionMacOSXEdit1[n] = QStringLiteral("Topic %1").arg(n);
            doc->fActionWindowsAction[n] = ActionKind::Message;
            // The action text carries a parameter reference of its own, so parameters occur in
            // actions as well as in topic bodies.
            doc->fActionWindowsEdit1[n] = QStringLiteral("Shows $$P%1$$").arg(n);
        }
        doc->fActionCount = ActionSlots::MaxAction;
        for (int t = 1; t <= HelpDocument::MaxTables; ++t) {
            auto table = std::make_unique<TableRec>();
            table->Init(t, 1, 1, 4);
            table->fRowCount = TableRec::MaxRows;
            for (int r = 1; r <= TableRec::MaxRows; ++r) {
                table->Init(0, r, 1, 4);
                table->fRowColumnCount[r] = TableRec::MaxColumns;
                for (int c = 1; c <= TableRec::MaxColumns; ++c) {
                    table->InitCol(r, c);
                    table->fRowColText(r, c) = QStringLiteral("Cell %1.%2").arg(r).arg(c);
                    // The remainder plus one keeps the ID within 1 to 500: row 7, column 3 gives
                    // 22, and row 50, column 10 gives 500 % 500 + 1 = 1.
                    table->fRowColImageID(r, c) = (r * c) % HelpDocument::MaxImages + 1;
                    // Adding t shifts the actions from table to table: table 1, row 1 uses action
                    // 3, and table 999, row 1 wraps round to action 1.
                    table->fRowColActionID(r, c) = (t + r) % ActionSlots::MaxAction + 1;
                }
            }
            // The document takes ownership, so table is null from here on.
            doc->fTable[t] = std::move(table);
        }
        doc->fTableCount = HelpDocument::MaxTables;
        for (int n = 1; n <= HelpDocument::MaxGlobalLinks; ++n) {
            doc->fGlobalLinksMatchingWord[n] = QStringLiteral("global %1").arg(n);
            doc->fGlobalLinksTopicTitle[n] = QStringLiteral("Topic %1").arg(n);
        }
        doc->fGlobalLinkCount = HelpDocument::MaxGlobalLinks;

        const QString text = QStringLiteral("Some %B[bold] text with a %@[local] and more words. ").repeated(30);
        for (int i = 1; i <= HelpDocument::MaxTopics; ++i) {
            doc->fTopicTitle[i] = QStringLiteral("Topic %1").arg(i);
            // Topic 1 gets Cond2, topic 39 gets Cond40 and topic 40 wraps to Cond1.
            doc->fTopicCondition[i] = QStringLiteral("Cond%1 or MacOSX").arg(i % 40 + 1);
            // Each body uses one global link, picture, action, table and parameter. Topic 1 refers
            // to global 1 and to number 2 of the others; topic 1000 refers to picture, action,
            // table and parameter 1. Global link i occurs in the body of topic i alone, so all
            // 2,500 definitions are in use.
            doc->fTopicBody[i] = text + QStringLiteral("%@[global ") + QString::number(i) + QStringLiteral("] ") +
                                 QStringLiteral("%$[Cap//") + QString::number(i % 500 + 1) +
                                 QStringLiteral("//1//////////////////////0,0,9,9,") + QString::number(i % 1000 + 1) +
                                 QStringLiteral("]%A[Run//") + QString::number(i % 1000 + 1) + QStringLiteral("]%T[") +
                                 QString::number(i % 1000 + 1) + QStringLiteral("] $$P") + QString::number(i % 1000 + 1) +
                                 QStringLiteral("$$\r#ifcondition Cond3\rConditional words\r#endcondition\r");
            for (int j = 1; j <= 10; ++j) {
                doc->fTopicKeywords[i][j] = QStringLiteral("word %1").arg(j);
                // Only the first link word occurs in the body, as %@[local]. The words "spare 2"
                // to "spare 10" do not, so nine of the ten definitions in each topic have no use
                // there.
                doc->fTopicLinksMatchingWord[i][j] = j == 1 ? QStringLiteral("local") : QStringLiteral("spare %1").arg(j);
                // The targets are the topics after i, wrapping at the end: topic 1 links first to
                // Topic 3, topic 2499 to Topic 1.
                doc->fTopicLinksTopicTitle[i][j] = QStringLiteral("Topic %1").arg((i + j) % 2500 + 1);
            }
        }
        doc->fTopicCount = HelpDocument::MaxTopics;
    }

    // Declared first and so destroyed last: the directory, which QTemporaryDir removes in its
    // destructor, outlives the document that names a file in it.
    QTemporaryDir folder;
    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
    EchoDocumentHost host;
};

// All iterations share one document, so a run that deleted definitions would leave less work for
// the next one.
VerifyOptions reportOptions()
{
    VerifyOptions options = VerifyOptions::all(true);
    options.VerifyDeleteUnusedLinkDefinition = options.VerifyDeleteUnusedImage = options.VerifyDeleteUnusedAction =
        options.VerifyDeleteUnusedTable = false;
    return options;
}

void BM_VerifyFullDocument(benchmark::State &state)
{
    // Built before the loop, so filling the document is not timed.
    FullDocument full;
    const VerifyOptions options = reportOptions();
    qsizetype lines = 0;
    for (auto _ : state) {
        const VerifyOutcome outcome = VerifyDocument(*full.doc, options, full.host);
        // Lines are counted by their carriage returns. The count falls inside the timed loop, and
        // the value of the last iteration is the one reported.
        lines = outcome.report.count(QChar(13));
        benchmark::DoNotOptimize(outcome.report.size());
    }
    state.counters["lines"] = double(lines);
}

} // namespace

// The fixed count of three replaces the library's own search for an iteration count, which would
// repeat this long run more often.
BENCHMARK(BM_VerifyFullDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
