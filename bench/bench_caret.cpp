// Cost of moving the caret in a 16 MB document with the partner of the tag at the caret marked,
// and with closing tags and completion on too, beside the same moves with all of them off (the
// floor, measured in the same run); and of typing "</" at the end of that document, where the
// innermost open element is looked for, beside the same keys with matching tags alone and with
// all off.
//
//   bench_caret [--benchmark_filter=...]
//
// Each iteration moves the caret 1,000 times through the document, in tags and in text, and
// lets the event loop run after each move so the view paints and the mark follows.

#include "BenchDocument.h"
#include "platform/Memo.h"
#include "tags/HtmlElements.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <benchmark/benchmark.h>

namespace
{

// 0: all off; 1: matching tags; 2: matching tags, closing tags and completion.
void switchTags(vek::TMemo& memo, int64_t tags)
{
    memo.setMarkupWords(&vek::htmlMarkupWords());
    memo.setMatchTags(tags >= 1);
    memo.setCloseTags(tags >= 2);
    memo.setCompleteTags(tags >= 2);
}

void moveCaret(benchmark::State& state)
{
    using namespace vek;
    TMemo memo(nullptr, true);
    memo.resize(800, 600);
    memo.show();
    memo.setText(bench::makeHtmlDocument(16 << 20));
    switchTags(memo, state.range(0));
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

void typeKey(QWidget* view, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(view, &release);
}

// 200 caret moves among the last lines of 16 MB of prose without a single tag: the look for the
// tag at the caret goes back no further than a tag may be long.
void moveCaretInProse(benchmark::State& state)
{
    using namespace vek;
    TMemo memo(nullptr, true);
    memo.resize(800, 600);
    memo.show();
    const QString line =
        QStringLiteral("Plain words of a long text, and not one tag in all of it.\n");
    memo.setText(line.repeated((16 << 20) / line.size()));
    switchTags(memo, state.range(0));
    const int lines = memo.lineCount();
    memo.setCaret(memo.length());
    memo.ensureCaretVisible();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            memo.setCaret(memo.lineStart(lines - 2 - i % 20) + 1 + i % 7);
            QCoreApplication::processEvents();
        }
    }
}

// "</" typed at the end of the document, after its last end tag: the look for an open element
// reads back as far as it may and finds none there (the counter "offered" says so).
// Run 400 times: the first keys after the text is shown cost several times what a key costs
// afterwards, and with fewer runs they decide the figure.
void typeEndTag(benchmark::State& state)
{
    using namespace vek;
    TMemo memo(nullptr, true);
    memo.resize(800, 600);
    memo.show();
    memo.setText(bench::makeHtmlDocument(16 << 20));
    switchTags(memo, state.range(0));
    const int length = memo.length();
    memo.setCaret(length);
    memo.ensureCaretVisible();
    QCoreApplication::processEvents(); // the text styled up to the end, as once shown there
    QWidget* view = memo.editorWidget();
    // What is painted for each key: a change that paints the whole view again shows here.
    struct Painted : QObject {
        long paints = 0;
        long area = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                const QRect r = static_cast<QPaintEvent*>(e)->rect();
                ++paints;
                area += long(r.width()) * r.height();
            }
            return false;
        }
    } painted;
    static_cast<QAbstractScrollArea*>(view)->viewport()->installEventFilter(&painted);
    int offered = 0;
    for (auto _ : state) {
        typeKey(view, Qt::Key_Less, QStringLiteral("<"));
        typeKey(view, Qt::Key_Slash, QStringLiteral("/"));
        QCoreApplication::processEvents();
        state.PauseTiming();
        offered = int(memo.offeredWords().size());
        typeKey(view, Qt::Key_Escape, QString());
        memo.replace(length, memo.length(), QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["offered"] = offered;
    state.counters["paints"] = double(painted.paints) / double(state.iterations());
    state.counters["area_px"] = double(painted.area) / double(state.iterations());
}

} // namespace

BENCHMARK(moveCaret)
    ->ArgName("tags")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(moveCaretInProse)
    ->ArgName("tags")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(typeEndTag)
    ->ArgName("tags")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400);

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
