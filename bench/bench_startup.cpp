// Start-up to the frame window shown (the frame and the splash; dialogs are made when first
// shown), beside a bare QMainWindow holding a QMdiArea shown the same way, and beside that window
// with only the text and the splash any start-up of the program shows. Also, in a fresh
// process: the first showing of the largest dialogs, and the memory of many open documents.

#include "app/FormsFactory.h"
#include "app/Pictures.h"
#include "app/VekForm.h"
#include "dialogs/structure/BodyDlg.h"
#include "dialogs/tables/TableDlg.h"
#include "platform/Forms.h"

#include "platform/Settings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>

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
        vek::createForms(vek::forms());
        vek::forms().VekForm->show();
        QApplication::processEvents();
        state.PauseTiming();
        vek::destroyForms(vek::forms());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupVek)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// From asking for a dialog to its first frame painted, with the frame already up.
template <class T> void firstShowing(const char* name)
{
    vek::readSettings();
    vek::createForms(vek::forms());
    vek::forms().VekForm->show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    T& dlg = vek::form<T>();
    dlg.show();
    QApplication::processEvents();
    std::printf("first showing of %s: %.1f ms\n", name, t.nsecsElapsed() / 1e6);
    dlg.hide();
    vek::destroyForms(vek::forms());
}

// The memory (resident now and at its peak) each of n - 1 further windows adds to the first,
// opened one after the other as an author opens them, each shown before the next is asked for.
struct WindowsMemory {
    long rss = 0;
    long hwm = 0;
};
template <class Open> WindowsMemory furtherWindows(int n, Open open)
{
    open(); // the first window pays for what every window shares
    QApplication::processEvents();
    const long rss = statusKb("VmRSS");
    const long hwm = statusKb("VmHWM");
    for (int i = 1; i < n; ++i) {
        open();
        QApplication::processEvents();
    }
    return {(statusKb("VmRSS") - rss) / (n - 1), (statusKb("VmHWM") - hwm) / (n - 1)};
}

void printWindows(const char* what, int n, const WindowsMemory& m)
{
    std::printf("%s, %d windows: %ld kB VmRSS, %ld kB VmHWM per further window\n", what, n, m.rss,
                m.hwm);
}

// The floor: an MDI area in a main window with a menu bar, each window a bare QPlainTextEdit.
void floorDocuments(int n)
{
    QMainWindow w;
    auto* area = new QMdiArea;
    w.setCentralWidget(area);
    w.menuBar()->addMenu(QStringLiteral("&File"));
    w.show();
    QApplication::processEvents();
    const WindowsMemory m = furtherWindows(n, [area] {
        QMdiSubWindow* sub = area->addSubWindow(new QPlainTextEdit);
        sub->showMaximized();
    });
    printWindows("floor (QMdiArea of QPlainTextEdit)", n, m);
}

// The program's document windows, after the floor measured in a fresh process of its own.
void documents(const char* program, int n)
{
    QProcess floor;
    floor.setProcessChannelMode(QProcess::ForwardedChannels);
    floor.start(QString::fromLocal8Bit(program),
                {QStringLiteral("--once"), QStringLiteral("floordocuments"), QString::number(n)});
    floor.waitForFinished(-1);
    // As the program does: a sub-window with the program's icon loads no title bar icons.
    QApplication::setWindowIcon(QIcon(vek::programPicture(QSize(64, 64))));
    vek::readSettings();
    vek::createForms(vek::forms());
    vek::TVekForm* frame = vek::forms().VekForm;
    frame->show();
    QApplication::processEvents();
    printWindows("vek", n, furtherWindows(n, [frame] { frame->NewChild(); }));
    vek::destroyForms(vek::forms());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --once vek|floor|shell: one start-up in this fresh process, for whole-process timing;
    // --once body|table: the first showing of that dialog; --once documents [n]: the memory of
    // each further document window, beside the floor's (--once floordocuments [n]).
    if (argc >= 3 && qstrcmp(argv[1], "--once") == 0) {
        if (qstrcmp(argv[2], "floor") == 0) {
            QMainWindow w;
            w.setCentralWidget(new QMdiArea);
            w.show();
            QApplication::processEvents();
        } else if (qstrcmp(argv[2], "shell") == 0) {
            // The floor with the least any start-up of this program shows: the frame's four
            // menu titles, and a splash window with its title in bold italic Arial. The first
            // text a process shows reads the font configuration.
            QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
            splash.setFixedSize(549, 277);
            auto* title = new QLabel(QStringLiteral("HTML Editor"), &splash);
            QFont font(QStringLiteral("Arial"), 20, QFont::Bold);
            font.setItalic(true);
            title->setFont(font);
            splash.show();
            QMainWindow w;
            w.setCentralWidget(new QMdiArea);
            for (const char* menu : {"&File", "&Options", "&Windows", "&About..."})
                w.menuBar()->addMenu(QString::fromLatin1(menu));
            w.show();
            QApplication::processEvents();
        } else if (qstrcmp(argv[2], "body") == 0) {
            firstShowing<vek::TBodyDlg>("Body");
        } else if (qstrcmp(argv[2], "table") == 0) {
            firstShowing<vek::TTableDlg>("Table");
        } else if (qstrcmp(argv[2], "documents") == 0) {
            documents(argv[0], argc >= 4 ? atoi(argv[3]) : 100);
        } else if (qstrcmp(argv[2], "floordocuments") == 0) {
            floorDocuments(argc >= 4 ? atoi(argv[3]) : 100);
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
