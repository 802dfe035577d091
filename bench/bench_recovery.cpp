// What the recovery files cost while typing in a 16 MB document: a key typed at its end with
// recovery on, beside the same key in a window that keeps no recovery file (the floor), both in
// this run; and the time from the last key until the 16 MB recovery file holds it.
//
//   bench_recovery [--benchmark_filter=...]
//
// The typing runs for several seconds, so the copies taken during typing that does not pause
// are part of the per-key figure.

#include "editor/DocumentHost.h"
#include "editor/EditForm.h"
#include "editor/RecoveryStore.h"
#include "platform/FileDialog.h"
#include "platform/Memo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>

#include "BenchDocument.h"
#include "BenchHost.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

struct Host : vek::bench::Host {
    vek::RecoveryStore* store = nullptr;
    vek::RecoveryStore* recoveryStore() override { return store; }
};

// A document window holding a modified 16 MB page, the caret at its end.
struct Window {
    QTemporaryDir dir;
    vek::RecoveryStore store{dir.filePath(QStringLiteral("recovery"))};
    Host host;
    std::unique_ptr<vek::TEditForm> form;
    int keys_ = 0;

    explicit Window(bool recovery)
    {
        host.store = recovery ? &store : nullptr;
        form = std::make_unique<vek::TEditForm>(&host);
        form->resize(800, 600);
        form->show();
        form->Memo1->setText(vek::bench::makeHtmlDocument(qsizetype(16) << 20));
        form->Memo1->setModified(true);
        form->Memo1->setCaret(form->Memo1->length());
        form->Memo1->setFocus();
        QCoreApplication::processEvents();
    }
    ~Window()
    {
        form->Memo1->setModified(false);
        form.reset();
    }

    // One key as the keyboard gives it, and the events it leads to: a letter, and Enter after
    // every 40th so that lines stay as long as typed lines are.
    void typeKey()
    {
        const bool enter = ++keys_ % 41 == 0;
        const Qt::Key key = enter ? Qt::Key_Return : Qt::Key_A;
        const QString text = enter ? QStringLiteral("\r") : QStringLiteral("a");
        QWidget* w = form->Memo1->editorWidget();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
        QCoreApplication::processEvents();
    }

    qint64 recoveryFileSize() const
    {
        const QStringList files =
            QDir(store.dir()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
        return files.isEmpty() ? -1 : QFileInfo(store.dir() + u'/' + files.front()).size();
    }
};

void setCounters(benchmark::State& state, const Window& w)
{
    state.counters["doc_MB"] = double(w.form->Memo1->utf8Text().size()) / (1 << 20);
}

// The two windows, made before any is measured and typed into alike first, so that both have
// done the same work in the background (styling the markup) when they are measured.
std::unique_ptr<Window> plainWindow;
std::unique_ptr<Window> recoveryWindow;

void typeAtEnd(benchmark::State& state, Window& w)
{
    for (auto _ : state)
        w.typeKey();
    setCounters(state, w);
}

// Floor: the window keeps no recovery file.
void BM_Floor_KeyAtEnd_NoRecovery(benchmark::State& state)
{
    typeAtEnd(state, *plainWindow);
}

void BM_KeyAtEnd_Recovery(benchmark::State& state)
{
    typeAtEnd(state, *recoveryWindow);
}

// From a key to the recovery file that holds it (the pause before writing included).
void BM_RecoveryFileWritten(benchmark::State& state)
{
    Window w(true);
    for (auto _ : state) {
        const qint64 before = w.recoveryFileSize();
        w.typeKey();
        QElapsedTimer clock;
        clock.start();
        while (w.recoveryFileSize() == before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    setCounters(state, w);
}

// Floor and measure three times each, in turn, so that a change in the machine's load shows.
BENCHMARK(BM_Floor_KeyAtEnd_NoRecovery)->Unit(benchmark::kMicrosecond)->MinTime(5);
BENCHMARK(BM_KeyAtEnd_Recovery)->Unit(benchmark::kMicrosecond)->MinTime(5);
BENCHMARK(BM_Floor_KeyAtEnd_NoRecovery)->Unit(benchmark::kMicrosecond)->MinTime(5);
BENCHMARK(BM_KeyAtEnd_Recovery)->Unit(benchmark::kMicrosecond)->MinTime(5);
BENCHMARK(BM_Floor_KeyAtEnd_NoRecovery)->Unit(benchmark::kMicrosecond)->MinTime(5);
BENCHMARK(BM_KeyAtEnd_Recovery)->Unit(benchmark::kMicrosecond)->MinTime(5);
BENCHMARK(BM_RecoveryFileWritten)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    plainWindow = std::make_unique<Window>(false);
    recoveryWindow = std::make_unique<Window>(true);
    for (int i = 0; i < 1000; ++i) {
        plainWindow->typeKey();
        recoveryWindow->typeKey();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plainWindow.reset();
    recoveryWindow.reset();
    return 0;
}
