// Cost of the insertion primitives on large documents. Each command must cost the same on a 1 MB
// and a 16 MB document; the floors beside them (a bare insertion into the memo, a single-pass
// rebuild of the block as a QString) are measured in the same run, so the ratios are what count.
//
//   bench_insert [--benchmark_filter=...]

#include "platform/Memo.h"
#include "tags/TagWriter.h"

#include <QApplication>

#include "BenchDocument.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

constexpr int kBigBlockLines = 10000;

// One document window's memos, loaded once per size and shared by the benchmarks.
struct Window {
    vek::TMemo memo;
    vek::TagWriter writer{&memo};
    int middle = 0;        // start of the middle line
    int bigBlockStart = 0; // start of a block of kBigBlockLines lines
    int bigBlockLength = 0;
    int smallBlockLength = 0; // five lines from `middle`

    Window(int megabytes, bool wordWrap)
    {
        memo.setWordWrap(wordWrap);
        memo.resize(800, 600);
        memo.show();
        memo.setText(vek::bench::makeHtmlDocument(qsizetype(megabytes) << 20));
        const int midLine = memo.lineCount() / 2;
        middle = memo.lineStart(midLine);
        smallBlockLength = memo.lineStart(midLine + 5) - middle;
        bigBlockStart = memo.lineStart(midLine - kBigBlockLines / 2);
        bigBlockLength = memo.lineStart(midLine + kBigBlockLines / 2) - bigBlockStart;
        QCoreApplication::processEvents();
    }

    void select(int start, int length) { memo.setSelection(start, start + length); }

    // Back to the loaded text, outside the timed part.
    void revert()
    {
        memo.undo();
        QCoreApplication::processEvents();
    }
};

// Loaded on first use; cleared before the application object goes.
std::map<std::pair<int, bool>, std::unique_ptr<Window>> windows;

// The memo starts with word wrap off; the author can turn it on.
Window& window(int megabytes, bool wordWrap = false)
{
    auto& w = windows[{megabytes, wordWrap}];
    if (!w) w = std::make_unique<Window>(megabytes, wordWrap);
    return *w;
}

void setCounters(benchmark::State& state, const Window& w)
{
    state.counters["doc_MB"] = double(w.memo.length()) / (1 << 20);
    state.counters["doc_lines"] = w.memo.lineCount();
    state.counters["wrap"] = w.memo.wordWrap() ? 1 : 0;
}

// Kind 1 around a four-character selection in the middle of the document.
void BM_InsertTag(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.select(w.middle + 3, 4);
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.writer.InsertTag(u"b"_s, QString(), 1));
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    setCounters(state, w);
}

// Floor: the same start text put into the memo, nothing else.
void BM_Floor_InsertText(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    for (auto _ : state) {
        w.memo.insert(w.middle + 3, u"<b>"_s);
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    setCounters(state, w);
}

// "<li>" on a block of five lines in the middle (first line 0: three of them get it).
void BM_InsertItem_Small(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    for (auto _ : state) {
        w.writer.InsertItem(u"<li>"_s, w.middle, w.smallBlockLength, 0);
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    setCounters(state, w);
}

// "<li>" on every line of a block of 10,000 lines; the second argument turns word wrap on.
void BM_InsertItem_10000Lines(benchmark::State& state)
{
    Window& w = window(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        w.writer.InsertItem(u"<li>"_s, w.bigBlockStart, w.bigBlockLength, 1);
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    setCounters(state, w);
}

QString bigBlockText(Window& w)
{
    return w.memo.textRange(w.bigBlockStart, w.bigBlockStart + w.bigBlockLength);
}

// Floor: the finished 10,000-line block built in one pass over the block's text.
void BM_Floor_RebuildBlock(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    const QString block = bigBlockText(w);
    const QString tag = u"<li>"_s;
    for (auto _ : state) {
        QString out;
        out.reserve(block.size() + kBigBlockLines * tag.size());
        qsizetype lineStart = 0;
        for (int line = 0; lineStart < block.size(); ++line) {
            qsizetype next = block.indexOf(u'\n', lineStart);
            next = next < 0 ? block.size() : next + 1;
            if (line > 0) out += tag;
            out += QStringView(block).sliced(lineStart, next - lineStart);
            lineStart = next;
        }
        benchmark::DoNotOptimize(out.constData());
    }
    setCounters(state, w);
}

// Floor: the finished 10,000-line block written over the old one with one replacement.
void BM_Floor_ReplaceBlock(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    QString finished = bigBlockText(w);
    finished.replace(u"\n"_s, u"\n<li>"_s);
    for (auto _ : state) {
        w.memo.replace(w.bigBlockStart, w.bigBlockStart + w.bigBlockLength, finished);
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    setCounters(state, w);
}

// The untimed revert after each timed step costs more than the step: fixed iteration counts keep
// the run short.
BENCHMARK(BM_Floor_InsertText)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_InsertTag)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_InsertItem_Small)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_Floor_RebuildBlock)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_ReplaceBlock)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_InsertItem_10000Lines)
    ->Args({1, 0})
    ->Args({16, 0})
    ->Args({16, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows.clear();
    return 0;
}
