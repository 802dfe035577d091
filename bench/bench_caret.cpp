// Cost of moving the caret in a 16 MB document with the partner of the tag at the caret marked,
// beside the same moves with marking off (the floor, measured in the same run).
//
//   bench_caret [--benchmark_filter=...]
//
// Each iteration moves the caret 1,000 times through the document, in tags and in text, and
// lets the event loop run after each move so the view paints and the mark follows.

#include "BenchDocument.h"
#include "platform/Memo.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

void moveCaret(benchmark::State& state)
{
    using namespace vek;
    const bool match = state.range(0) != 0;
    TMemo memo(nullptr, true);
    memo.resize(800, 600);
    memo.show();
    memo.setText(bench::makeHtmlDocument(16 << 20));
    memo.setMatchTags(match);
    QCoreApplication::processEvents();
    const int length = memo.length();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // 1,000 places spread over the text, each a few characters into a line.
            const int at = int((qint64(length) * i) / 1000);
            memo.setCaret(memo.lineStart(memo.lineAt(at)) + 1 + i % 7);
            memo.ensureCaretVisible();
            QCoreApplication::processEvents();
        }
    }
}

} // namespace

BENCHMARK(moveCaret)
    ->ArgName("match")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
