// Cost of Find Next and Replace All on large documents, on the memo's own UTF-8 bytes, beside
// floors measured in the same run: memmem over the same bytes for Find Next, and for Replace All
// a single-pass rebuild of the same text (memmem for each occurrence, the pieces appended to one
// buffer).
//
//   bench_search [--benchmark_filter=...]
//
// Find Next searches a 100 MB document from the top for a word that stands only at its end, so
// each request scans the whole text; it is reported in bytes per second. Replace All replaces
// every "here" (120,522 in 10 MB) by "there" and puts the text back in one replacement; beside
// it, the memo taking the same rebuilt text in one replacement shows what the text engine
// itself costs (its replacement, and with highlighting the styling up to the view at the end).

#include "editor/DocumentHost.h"
#include "editor/EditForm.h"
#include "editor/FindDialog.h"
#include "platform/FileDialog.h"
#include "platform/Memo.h"
#include "tags/Search.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include <QApplication>

#include "BenchDocument.h"
#include "BenchHost.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

struct Window {
    vek::TMemo memo;

    Window(int megabytes, bool highlight)
    {
        memo.resize(800, 600);
        memo.setHighlighting(highlight);
        memo.show();
        QString text = vek::bench::makeHtmlDocument(qsizetype(megabytes) << 20);
        text += u"<p>needle-word here</p>\n"_s;
        memo.setText(text);
        QCoreApplication::processEvents();
        // Warm up outside the timings: the first showing of the document's end lays it out, and
        // the first case-folded search builds the folding map's reverse table.
        memo.setCaret(memo.length());
        memo.ensureCaretVisible();
        QCoreApplication::processEvents();
        vek::SearchMemo(memo, u"x"_s, {});
        memo.setCaret(0);
        memo.ensureCaretVisible();
        QCoreApplication::processEvents();
    }
    void revert()
    {
        while (memo.canUndo())
            memo.undo();
        memo.setCaret(0);
        QCoreApplication::processEvents();
    }
};

std::map<std::pair<int, bool>, std::unique_ptr<Window>>& windows()
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Window>> all;
    return all;
}

// One window per size and highlighting; only one is kept, so memory stays bounded.
Window& window(int megabytes, bool highlight = false)
{
    auto& all = windows();
    const auto key = std::make_pair(megabytes, highlight);
    if (!all.count(key)) {
        all.clear();
        all[key] = std::make_unique<Window>(megabytes, highlight);
    }
    return *all[key];
}

void setBytes(benchmark::State& state, const Window& w)
{
    const qsizetype bytes = w.memo.utf8Text().size();
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["doc_MB"] = double(bytes) / (1 << 20);
}

// Floor: memmem over the same bytes for the same word as it stands in the text.
void BM_Floor_Memmem(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    const QByteArray text = w.memo.utf8Text();
    const char needle[] = "needle-word";
    for (auto _ : state) {
        const void* p = memmem(text.constData(), size_t(text.size()), needle, sizeof needle - 1);
        benchmark::DoNotOptimize(p);
    }
    setBytes(state, w);
}

// Find Next from the top, case folded (the text has the word in small letters).
void BM_FindNext(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    vek::SearchOptions o;
    o.wholeWord = state.range(1) != 0;
    const QString what = u"NEEDLE-Word"_s;
    for (auto _ : state) {
        w.memo.setCaret(0);
        if (!vek::SearchMemo(w.memo, what, o)) state.SkipWithError("not found");
    }
    setBytes(state, w);
}

// Find Next for a text whose start is common in the document ("words of part" begins every
// fourth line; "words of party" stands nowhere), so each hit of the filter is compared in full.
void BM_FindNext_CommonStart(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    vek::SearchOptions o;
    const QString what = u"WORDS OF PARTY"_s;
    for (auto _ : state) {
        w.memo.setCaret(0);
        if (vek::SearchMemo(w.memo, what, o)) state.SkipWithError("found");
    }
    setBytes(state, w);
}

// Floor: the new text built in one pass (memmem for each "here", pieces appended).
void BM_Floor_RebuildText(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    const QByteArray text = w.memo.utf8Text();
    int count = 0;
    for (auto _ : state) {
        QByteArray out;
        out.reserve(text.size() + text.size() / 8);
        const char* p = text.constData();
        const char* end = p + text.size();
        count = 0;
        while (const char* hit = static_cast<const char*>(memmem(p, size_t(end - p), "here", 4))) {
            out.append(p, hit - p);
            out.append("there", 5);
            p = hit + 4;
            ++count;
        }
        out.append(p, end - p);
        benchmark::DoNotOptimize(out.constData());
    }
    state.counters["occurrences"] = count;
    state.counters["doc_MB"] = double(text.size()) / (1 << 20);
}

// Floor for the memo: the rebuilt text put into it in one replacement, and the repaint.
void BM_Floor_MemoTakesRebuiltText(benchmark::State& state)
{
    Window& w = window(int(state.range(0)), state.range(1) != 0);
    const QByteArray text = w.memo.utf8Text();
    QByteArray rebuilt = text;
    rebuilt.replace("here", "there");
    for (auto _ : state) {
        w.memo.replaceUtf8Ranges({{0, text.size()}}, rebuilt);
        w.memo.setCaret(w.memo.length());
        w.memo.ensureCaretVisible();
        QCoreApplication::processEvents(); // the repaint
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    state.counters["doc_MB"] = double(text.size()) / (1 << 20);
}

// Replace All from the top, case folded; the document is restored outside the timed part.
void BM_ReplaceAll(benchmark::State& state)
{
    Window& w = window(int(state.range(0)), state.range(2) != 0);
    vek::SearchOptions o;
    o.wholeWord = state.range(1) != 0;
    int count = 0;
    for (auto _ : state) {
        count = vek::ReplaceAllInMemo(w.memo, u"HERE"_s, u"there"_s, o);
        QCoreApplication::processEvents(); // the repaint
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    state.counters["occurrences"] = count;
    state.counters["doc_MB"] = double(w.memo.utf8Text().size()) / (1 << 20);
}

BENCHMARK(BM_Floor_Memmem)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FindNext)
    ->Args({100, 0})
    ->Args({100, 1})
    ->ArgNames({"MB", "whole_word"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_FindNext_CommonStart)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Floor_RebuildText)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Floor_MemoTakesRebuiltText)
    ->Args({10, 0})
    ->Args({20, 0})
    ->Args({10, 1})
    ->ArgNames({"MB", "highlight"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_ReplaceAll)
    ->Args({10, 0, 0})
    ->Args({20, 0, 0})
    ->Args({10, 1, 0})
    ->Args({10, 0, 1})
    ->ArgNames({"MB", "whole_word", "highlight"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

using Host = vek::bench::Host;

// Replace All of every "here" in a 10 MB document, highlighting on, from the Replace dialog's
// button to the window painted, beside the same replacement in a bare memo (no window around
// it, highlighting off and on) in the same run.
void replaceInWindow()
{
    const QString text = vek::bench::makeHtmlDocument(qsizetype(10) << 20);
    double inProcess[2] = {0, 0}; // without and with highlighting
    for (const bool highlight : {false, true}) {
        Window w(10, highlight);
        QElapsedTimer t;
        t.start();
        const int n = vek::ReplaceAllInMemo(w.memo, u"HERE"_s, u"there"_s, {});
        QCoreApplication::processEvents(); // the repaint
        inProcess[highlight] = t.nsecsElapsed() / 1e6;
        std::printf("in process, highlighting %s: %d replaced in %.1f ms\n",
                    highlight ? "on" : "off", n, inProcess[highlight]);
    }
    Host host;
    vek::TEditForm w(&host);
    w.resize(800, 600);
    w.show();
    w.Memo1->setText(text);
    QCoreApplication::processEvents();
    vek::TFindDialog* r = w.ReplaceDialog1();
    r->FindTextEdit->setText(u"HERE"_s);
    r->ReplaceTextEdit->setText(u"there"_s);
    QElapsedTimer t;
    t.start();
    r->ReplaceAllBtn->click();
    w.repaint();
    QCoreApplication::processEvents();
    const double window = t.nsecsElapsed() / 1e6;
    std::printf("in the window: %.1f ms, %.2fx and %.2fx\n", window, window / inProcess[0],
                window / inProcess[1]);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --once window: Replace All through the document window (QT_QPA_PLATFORM=xcb for a real
    // display).
    if (argc >= 3 && qstrcmp(argv[1], "--once") == 0 && qstrcmp(argv[2], "window") == 0) {
        replaceInWindow();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows().clear(); // the widgets go before the application
    return 0;
}
