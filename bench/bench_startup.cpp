// Start-up to the frame window shown, with every form and the splash created, beside a bare
// QMainWindow holding a QMdiArea shown the same way.

#include "app/FormsFactory.h"
#include "app/VekForm.h"

#include "platform/Settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <QMainWindow>
#include <QMdiArea>
#include <cstdio>

namespace
{

void BM_StartupFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow w;
        w.setCentralWidget(new QMdiArea);
        w.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StartupFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_StartupVek(benchmark::State& state)
{
    for (auto _ : state) {
        vek::readSettings();
        vek::Forms forms;
        vek::createForms(forms);
        forms.VekForm->show();
        QApplication::processEvents();
        state.PauseTiming();
        vek::destroyForms(forms);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupVek)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --once vek|floor: one start-up in this fresh process, for whole-process timing.
    if (argc >= 3 && qstrcmp(argv[1], "--once") == 0) {
        if (qstrcmp(argv[2], "floor") == 0) {
            QMainWindow w;
            w.setCentralWidget(new QMdiArea);
            w.show();
            QApplication::processEvents();
        } else if (qstrcmp(argv[2], "trace") == 0) {
            QElapsedTimer t;
            t.start();
            vek::readSettings();
            const qint64 a = t.nsecsElapsed();
            vek::createForms(vek::forms());
            const qint64 b = t.nsecsElapsed();
            vek::forms().VekForm->show();
            QApplication::processEvents();
            const qint64 c = t.nsecsElapsed();
            std::printf("settings %.1f ms, forms %.1f ms, show %.1f ms\n", a / 1e6, (b - a) / 1e6,
                        (c - b) / 1e6);
            vek::destroyForms(vek::forms());
        } else {
            vek::readSettings();
            vek::createForms(vek::forms());
            vek::forms().VekForm->show();
            QApplication::processEvents();
            vek::destroyForms(vek::forms());
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
