// Load and save of a large document beside a bare QPlainTextEdit showing the same text.
//
//   bench_load                       Google Benchmark: floor and Vek, load and save, same run
//   bench_load --once floor|vek FILE one load in a fresh process; prints seconds and peak memory
//   bench_load --once styled FILE    a load, then the idle styling to the end of the text: prints
//                                    the seconds to the painted window and to the text all styled
//
// A load counts as done when the window is shown and painted with the text in it.

#include "editor/DocumentFile.h"
#include "editor/DocumentHost.h"
#include "editor/EditForm.h"
#include "platform/FileDialog.h"
#include "platform/Memo.h"
#include "platform/TextFile.h"

#include "BenchDocument.h"
#include "BenchHost.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <Qsci/qsciscintillabase.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

using Host = vek::bench::Host;

// About 16 MB of markup in some 400,000 CR LF lines: UTF-8, or (latin) Windows-1252 bytes with
// accented letters on every fourth line, read as such because they are no UTF-8.
QByteArray makeDocument(qsizetype bytes, bool latin)
{
    QString text =
        vek::bench::makeHtmlDocument(bytes).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!latin) return text.toUtf8();
    return text.replace(QStringLiteral("bold"), QStringLiteral("negrito ç\u00e3o")).toLatin1();
}

QString documentPath(bool latin = false)
{
    static QTemporaryDir dir;
    static QString paths[2];
    QString& path = paths[latin];
    if (path.isEmpty()) {
        path = dir.filePath(latin ? QStringLiteral("large-1252.htm") : QStringLiteral("large.htm"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(makeDocument(16 * 1024 * 1024, latin));
    }
    return path;
}

void settle(QWidget& w)
{
    w.show();
    w.repaint();
    QApplication::processEvents();
}

// Floor: read the file, decode it the plain way and show it in a bare editor.
void loadFloor(const QString& path, bool latin)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    const QString text = latin ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    QPlainTextEdit edit;
    edit.resize(800, 600);
    edit.setPlainText(text);
    settle(edit);
}

void loadVek(const QString& path, Host& host)
{
    vek::TEditForm w(&host);
    w.resize(800, 600);
    w.Open(path);
    settle(w);
}

// A load, then the event loop until the idle styling has reached the end of the text.
void loadAndStyle(const QString& path, Host& host)
{
    QElapsedTimer t;
    t.start();
    vek::TEditForm w(&host);
    w.resize(800, 600);
    w.Open(path);
    settle(w);
    const double painted = t.nsecsElapsed() / 1e9;
    auto* view = w.findChild<QsciScintillaBase*>();
    const long length = view->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    while (view->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) < length)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("styled: painted %.3f s, all styled %.3f s\n", painted, t.nsecsElapsed() / 1e9);
}

// Argument 1: the Windows-1252 document.
void BM_LoadFloor(benchmark::State& state)
{
    const QString path = documentPath(state.range(0));
    for (auto _ : state)
        loadFloor(path, state.range(0));
}
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

void BM_LoadVek(benchmark::State& state)
{
    const QString path = documentPath(state.range(0));
    Host host;
    for (auto _ : state)
        loadVek(path, host);
}
BENCHMARK(BM_LoadVek)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

void BM_SaveFloor(benchmark::State& state)
{
    // Floor: the same bytes as the saved file, written out plainly.
    QFile f(documentPath(state.range(0)));
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    const QString out = documentPath(state.range(0)) + QStringLiteral(".floor");
    for (auto _ : state) {
        QFile o(out);
        o.open(QIODevice::WriteOnly);
        o.write(bytes);
    }
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);

void BM_SaveVek(benchmark::State& state)
{
    Host host;
    vek::TEditForm w(&host);
    const QString path = documentPath(state.range(0));
    w.Open(path);
    const QString copy = path + QStringLiteral(".copy.htm");
    QFile::remove(copy);
    QFile::copy(path, copy);
    w.FileName = copy;
    for (auto _ : state) {
        w.Memo1->setModified(true);
        w.Save1Click();
        // What a save leaves running beside the program (the old backup's removal) ends before
        // the next one, as it does between an author's saves.
        state.PauseTiming();
        vek::waitForRemovals();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveVek)->Unit(benchmark::kMillisecond)->Iterations(20)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "--once") == 0) {
        const QString path = QString::fromLocal8Bit(argv[3]);
        Host host;
        QElapsedTimer t;
        t.start();
        if (std::strcmp(argv[2], "floor") == 0)
            loadFloor(path, false);
        else if (std::strcmp(argv[2], "styled") == 0)
            loadAndStyle(path, host);
        else
            loadVek(path, host);
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("%s: %.3f s, peak %.1f MB\n", argv[2], t.nsecsElapsed() / 1e9,
                    ru.ru_maxrss / 1024.0);
        return 0;
    }
    // --make FILE [MB]: writes the benchmarks' document, 16 MB unless told.
    if (argc >= 3 && std::strcmp(argv[1], "--make") == 0) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        f.open(QIODevice::WriteOnly);
        f.write(makeDocument(qsizetype(argc >= 4 ? std::atoi(argv[3]) : 16) << 20, false));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
