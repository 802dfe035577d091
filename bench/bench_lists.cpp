// Cost of the list commands on a large document: the ordered-list command and the item command
// over 10,000 selected lines of a 1 MB and a 16 MB document, beside a floor measured in the same
// run (the finished list built in one pass over the block's text as a QString). Each command
// reads the block, builds it once and puts it back in one replacement, so it stays within a small
// multiple of the floor, whatever the size of the document.
//
//   bench_lists [--benchmark_filter=...]

#include "dialogs/lists/ListCommands.h"
#include "dialogs/lists/OrdListDlg.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QApplication>
#include <QDialog>

#include "BenchDocument.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

constexpr int kListLines = 10000;

// One document window's memos with a block of kListLines whole lines in the middle.
struct Window {
    vek::TMemo memo;
    vek::TagWriter writer{&memo};
    int blockStart = 0;
    int blockLength = 0;

    explicit Window(int megabytes)
    {
        memo.resize(800, 600);
        memo.show();
        memo.setText(vek::bench::makeHtmlDocument(qsizetype(megabytes) << 20));
        const int midLine = memo.lineCount() / 2;
        blockStart = memo.lineStart(midLine - kListLines / 2);
        blockLength = memo.lineStart(midLine + kListLines / 2) - blockStart;
        QCoreApplication::processEvents();
    }

    // The author's selection: the block, its end in view.
    void selectBlock()
    {
        memo.setSelection(blockStart, blockStart + blockLength);
        memo.ensureCaretVisible();
        QCoreApplication::processEvents();
    }

    // Back to the loaded text, outside the timed part: the command's edits are undone.
    void revert()
    {
        while (memo.canUndo())
            memo.undo();
        QCoreApplication::processEvents();
    }

    QString text(int start, int length) const { return memo.textRange(start, start + length); }
};

std::map<int, std::unique_ptr<Window>>& windows()
{
    static std::map<int, std::unique_ptr<Window>> all;
    return all;
}

Window& window(int megabytes)
{
    auto& w = windows()[megabytes];
    if (!w) w = std::make_unique<Window>(megabytes);
    return *w;
}

void setCounters(benchmark::State& state, const Window& w)
{
    state.counters["doc_MB"] = double(w.memo.length()) / (1 << 20);
    state.counters["list_lines"] = kListLines;
}

// The ordered-list command, its dialog answered with OK at once.
void BM_ItemOlClick_10000Lines(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    vek::seam::setModalHandler([](QDialog&) { return int(vek::mrOk); });
    for (auto _ : state) {
        state.PauseTiming();
        w.selectBlock();
        state.ResumeTiming();
        vek::ItemOlClick(w.writer);
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    vek::seam::resetAll();
    setCounters(state, w);
}

// The item command on the same lines (no dialog).
void BM_ItemLiClick_10000Lines(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        w.selectBlock();
        state.ResumeTiming();
        vek::ItemLiClick(w.writer);
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    setCounters(state, w);
}

// The item and ordered-list commands with word wrap on and off, each up to the view painted
// anew: wrapped, the lines out of sight may be measured later, in idle time.
void BM_ListToPainted(benchmark::State& state)
{
    Window& w = window(1);
    const bool ordered = state.range(0) != 0;
    w.memo.setWordWrap(state.range(1) != 0);
    QCoreApplication::processEvents();
    vek::seam::setModalHandler([](QDialog&) { return int(vek::mrOk); });
    for (auto _ : state) {
        state.PauseTiming();
        w.selectBlock();
        w.memo.repaint();
        state.ResumeTiming();
        if (ordered)
            vek::ItemOlClick(w.writer);
        else
            vek::ItemLiClick(w.writer);
        w.memo.repaint();
        state.PauseTiming();
        w.revert();
        state.ResumeTiming();
    }
    vek::seam::resetAll();
    w.memo.setWordWrap(false);
    QCoreApplication::processEvents();
    setCounters(state, w);
    state.counters["wrap"] = double(state.range(1));
}

// Floor: the finished list built in one pass over the block's text.
void BM_Floor_RebuildList(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    const QString block = w.text(w.blockStart, w.blockLength);
    const QString item = u"<li>"_s;
    for (auto _ : state) {
        QString out;
        out.reserve(block.size() + (kListLines + 1) * item.size() + 16);
        out += u"<ol>"_s;
        qsizetype lineStart = 0;
        for (int line = 0; lineStart < block.size(); ++line) {
            qsizetype next = block.indexOf(u'\n', lineStart);
            next = next < 0 ? block.size() : next + 1;
            out += item;
            out += QStringView(block).sliced(lineStart, next - lineStart);
            lineStart = next;
        }
        out += item;
        out += u"</ol>"_s;
        benchmark::DoNotOptimize(out.constData());
    }
    setCounters(state, w);
}

BENCHMARK(BM_Floor_RebuildList)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
// Fixed iteration counts: the untimed revert costs more than the command.
BENCHMARK(BM_ItemOlClick_10000Lines)
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(BM_ListToPainted)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"ordered", "wrap"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ItemLiClick_10000Lines)
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vek::formSlot<vek::TOrdListDlg>() = new vek::TOrdListDlg;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows().clear(); // the widgets go before the application
    delete vek::formSlot<vek::TOrdListDlg>();
    return 0;
}
