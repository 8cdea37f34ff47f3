// Reading is the program's hot path: a help document can hold 2,500 topics and 500 pictures.
// The store's parse and tree build are measured beside QXmlStreamReader's bare tokenising
// of the same text, and the writer beside the parser.
#include "platform/mac_roman.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include "bench/bench_application.h"

#include <benchmark/benchmark.h>

namespace {

// Makes two digits a byte. The step of 7 shares no factor with 16, so any 16 digits in a row are
// all different; hexOf(2, 1) gives 18F6. Seeds that differ by 16 give the same string.
QString hexOf(int bytes, int seed)
{
    static const char digits[] = "0123456789ABCDEF";
    QString s(bytes * 2, Qt::Uninitialized);
    for (int i = 0; i < s.size(); ++i)
        s[i] = QLatin1Char(digits[(i * 7 + seed) % 16]);
    return s;
}

// A document of the largest legal size, built with the store itself.
KvXMLRef largestDocument()
{
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef top = root->AddNode();
    top->Attribute("Name", "Veltorine");
    KvXMLRef general = top->AddNode();
    general->Attribute("Name", "General");
    for (int i = 0; i < 40; ++i)
        general->AddStr(QString("Setting%1").arg(i), "true");
    KvXMLRef images = top->AddNode();
    images->Attribute("Name", "Images");
    for (int i = 1; i <= 500; ++i) {
        KvXMLRef image = images->AddNode();
        image->Attribute("Name", "Image");
        image->AddInt("Width", 100);
        image->AddInt("Height", 100);
        // 100 * 100 * 3 / 2 is 15,000 bytes, so each picture holds 30,000 digits and the 500
        // together 15 million, the largest share of the text.
        image->AddStr("Pixels", hexOf(100 * 100 * 3 / 2, i)); // 6 digits a pixel
    }
    KvXMLRef topics = top->AddNode();
    topics->Attribute("Name", "Topics");
    for (int i = 1; i <= 2500; ++i) {
        KvXMLRef topic = topics->AddNode();
        topic->Attribute("Name", "Topic");
        topic->AddStr("Title", hexOf(30, i));
        topic->AddInt("Level", i % 5);
        topic->AddStr("ID", QString("Topic%1").arg(i));
        // 4,000 digits a topic, or 10 million characters over the 2,500 topics.
        topic->AddStr("Body", hexOf(2000, i));
        // The seeds here and for the links do not depend on i, so each topic repeats the same five
        // keywords and five links.
        for (int k = 0; k < 5; ++k)
            topic->AddStr("Keyword", hexOf(12, k));
        for (int l = 0; l < 5; ++l) {
            KvXMLRef link = topic->AddNode();
            link->Attribute("Name", "Link");
            link->AddStr("Words", hexOf(10, l));
            link->AddStr("Target", hexOf(20, l));
        }
    }
    return root;
}

// Built and written out once, on first use. The benchmarks ask for it before their loops, so this
// cost stays out of the timings.
const QString &documentText()
{
    static const QString text = largestDocument()->WriteToString();
    return text;
}

void BM_StoreParse(benchmark::State &state)
{
    ensureCoreApplication();
    const QString &text = documentText();
    for (auto _ : state) {
        // A new root for each iteration keeps the nodes of one parse from adding to those of the
        // next.
        KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
        root->ReadNodes(text);
        benchmark::DoNotOptimize(root->childCount());
    }
    // size() counts UTF-16 units, not bytes. The generated text is ASCII, so the rate equals that
    // of a file with one byte a character.
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_QXmlStreamReaderTokenise(benchmark::State &state)
{
    const QString &text = documentText();
    for (auto _ : state) {
        QXmlStreamReader reader(text);
        qint64 tokens = 0;
        // atEnd() also turns true after a parse error, so the loop ends on malformed text too.
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_StoreWrite(benchmark::State &state)
{
    ensureCoreApplication();
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    // The tree is parsed once before the loop, which leaves only the writing to be timed.
    root->ReadNodes(documentText());
    for (auto _ : state) {
        const QString text = root->WriteToString();
        benchmark::DoNotOptimize(text.size());
    }
    state.SetBytesProcessed(state.iterations() * documentText().size());
}

void BM_StoreWriteMacRoman(benchmark::State &state)
{
    ensureCoreApplication();
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(documentText());
    for (auto _ : state) {
        // Writes from a child of the root and yields bytes, where BM_StoreWrite starts at the root
        // and yields a QString.
        const QByteArray bytes = root->WriteNodesMacRoman(*root->childAt(1), -1, nullptr);
        benchmark::DoNotOptimize(bytes.size());
    }
    state.SetBytesProcessed(state.iterations() * documentText().size());
}

// An iteration converts the text both ways but counts its size once, so the rate is that of the
// pair, not of one direction.
void BM_MacRomanRoundTrip(benchmark::State &state)
{
    const QString &text = documentText();
    for (auto _ : state) {
        const QByteArray bytes = platform::toMacRoman(text);
        benchmark::DoNotOptimize(platform::fromMacRoman(bytes).size());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// With no UseRealTime here, the library picks the iteration counts by CPU time.
BENCHMARK(BM_StoreParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QXmlStreamReaderTokenise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreWriteMacRoman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MacRomanRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace
