// The live preview: a typed key to the pane drawn anew (50 KB and 1 MB pages) beside the same
// page drawn at once without the pause; a key at the end of 1 MB with the pane open and closed;
// a caret move to its outline drawn; and the memory the open pane adds (this process and the
// engine's).

#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "bench/BenchDocument.h"
#include "editor/EditForm.h"
#include "platform/Forms.h"
#include "platform/Memo.h"
#include "platform/Settings.h"
#include "preview/PreviewPane.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include <unistd.h>

namespace
{

vek::TVekForm* frame()
{
    return vek::forms().VekForm;
}

vek::TMemo* memo()
{
    return frame()->activeDocument()->Memo1;
}

vek::PreviewPane* pane()
{
    return frame()->previewPane();
}

// Runs events until the signal comes (or 30 s pass).
template <typename Signal> void waitFor(Signal signal)
{
    QEventLoop loop;
    auto c = QObject::connect(pane(), signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
}

void setDocument(qsizetype chars)
{
    memo()->setText(vek::bench::makeHtmlDocument(chars));
    pane()->drawNow();
    waitFor(&vek::PreviewPane::pageDrawn);
}

void setPane(bool on)
{
    QAction* item = frame()->action(QStringLiteral("LivePreview1"));
    if (item->isChecked() != on) item->trigger();
    QApplication::processEvents();
}

// A key typed, to the page drawn from it; with `atOnce`, drawn without waiting for the pause
// (the floor).
void keyToDrawn(benchmark::State& state, bool atOnce)
{
    setPane(true);
    setDocument(state.range(0));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        memo()->setCaret(memo()->length() - 20);
        memo()->replaceSelection(QStringLiteral("x"));
        if (atOnce) pane()->drawNow();
        waitFor(&vek::PreviewPane::pageDrawn);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

void BM_KeyToPaneDrawn(benchmark::State& state)
{
    keyToDrawn(state, false);
}
BENCHMARK(BM_KeyToPaneDrawn)
    ->Arg(50 * 1024)
    ->Arg(1024 * 1024)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

void BM_PageDrawnFloor(benchmark::State& state)
{
    keyToDrawn(state, true);
}
BENCHMARK(BM_PageDrawnFloor)
    ->Arg(50 * 1024)
    ->Arg(1024 * 1024)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

// A key at the end of 1 MB, the events it starts handled; state.range(0) is whether the pane is
// open. Runs long enough for the pane to draw many times meanwhile.
void BM_KeyAtEnd1MB(benchmark::State& state)
{
    setPane(true);
    setDocument(1024 * 1024);
    setPane(state.range(0) != 0);
    for (auto _ : state) {
        memo()->setCaret(memo()->length());
        memo()->replaceSelection(QStringLiteral("x"));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_KeyAtEnd1MB)->Arg(0)->Arg(1)->MinTime(3.0)->Unit(benchmark::kMicrosecond);

// The caret moved from one paragraph to another to the outline drawn in the pane.
void BM_CaretToOutline1MB(benchmark::State& state)
{
    setPane(true);
    setDocument(1024 * 1024);
    waitFor(&vek::PreviewPane::outlined);
    const QString text = memo()->text();
    const int first = int(text.indexOf(QStringLiteral("<b>bold"))) + 4;
    const int second = int(text.indexOf(QStringLiteral("a link"))) + 2;
    bool flip = false;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        memo()->setCaret((flip = !flip) ? second : first);
        waitFor(&vek::PreviewPane::outlined);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_CaretToOutline1MB)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// Resident memory in kB of a process, and of all its descendants.
long residentKb(int pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}
long descendantsKb(int pid)
{
    long kb = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int child = entry.toInt(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray s = stat.readAll();
        const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == pid)
            kb += residentKb(child) + descendantsKb(child);
    }
    return kb;
}

void memory()
{
    const long before = residentKb(getpid());
    setPane(true);
    setDocument(50 * 1024);
    const long after = residentKb(getpid());
    std::printf("memory the open pane adds (50 KB page): this process %ld kB, the engine's "
                "processes %ld kB\n",
                after - before, descendantsKb(getpid()));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VEK_PREVIEW_MODULE"))
        qputenv("VEK_PREVIEW_MODULE", VEK_PREVIEW_MODULE_FILE);
    qputenv("VEK_CONFIG_DIR", QDir::tempPath().toUtf8() + "/vek-bench-preview");
    QDir().mkpath(qEnvironmentVariable("VEK_CONFIG_DIR"));
    QApplication app(argc, argv);
    vek::readSettings();
    vek::createForms(vek::forms());
    frame()->show();
    frame()->NewChild();
    QApplication::processEvents();
    memory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vek::destroyForms(vek::forms());
    return 0;
}
