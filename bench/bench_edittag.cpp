// Cost of Edit Tag on the last table of a 16 MB document, beside the same on a 1 KB document
// (the floor, measured in the same run): only the tag at the caret, and for an end tag the text
// back to its start tag, is read, so the two should cost the same.
//
//   bench_edittag [--benchmark_filter=...]
//
// Each iteration puts the caret into the table's start tag (or its end tag), runs Edit Tag with
// the table dialog answered OK with another cellpadding, and takes the edit back untimed; with
// paint=1 the window also paints (untimed) between iterations, as it does in a session.

#include "BenchDocument.h"
#include "app/FormsFactory.h"
#include "app/VekForm.h"
#include "dialogs/tables/TableDlg.h"
#include "editor/EditForm.h"
#include "platform/Memo.h"
#include "platform/Seams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

using namespace Qt::StringLiterals;

namespace
{

const QString kTable = u"<table border=2 class=\"grid\" cellpadding=4 data-k='v'>\n"
                       "<tr><td>cell</td></tr>\n</table>\n"_s;

// A document of about `chars` characters whose last table is kTable, near its end.
QString documentWithTable(qsizetype chars)
{
    QString text = vek::bench::makeHtmlDocument(chars);
    text.insert(text.lastIndexOf(u"</body>"_s), kTable);
    return text;
}

// One window per size, loaded on first use and kept; the frame is made once.
vek::TEditForm* window(qsizetype chars)
{
    static std::map<qsizetype, vek::TEditForm*> windows;
    if (vek::TEditForm* w = windows[chars]) return w;
    if (!vek::forms().VekForm) {
        vek::createForms(vek::forms());
        vek::forms().VekForm->show();
    }
    vek::forms().VekForm->NewChild();
    vek::TEditForm* w = vek::forms().VekForm->activeDocument();
    w->Memo1->setText(documentWithTable(chars));
    // Shown, and its markup told from text up to the table, as for an author who scrolled
    // there: the lexer reads a text once from its start, after loading (in idle time while
    // highlighting is on), which is no part of Edit Tag.
    w->Memo1->setCaret(w->Memo1->length());
    w->Memo1->ensureCaretVisible();
    QCoreApplication::processEvents();
    w->Memo1->tagAt(w->Memo1->length() - 1);
    windows[chars] = w;
    return w;
}

void editTag(benchmark::State& state)
{
    const qsizetype chars = state.range(0);
    const bool inEndTag = state.range(1) != 0;
    const bool paint = state.range(2) != 0;
    vek::TEditForm* w = window(chars);
    // The window measured is the one in front, painted as the author sees it.
    w->bringToFront();
    QCoreApplication::processEvents();
    vek::TMemo* memo = w->Memo1;
    const QString text = memo->text();
    const int table = int(text.lastIndexOf(u"<table "_s));
    const int at = inEndTag ? int(text.lastIndexOf(u"</table>"_s)) + 3 : table + 10;
    int padding = 5;
    qint64 painting = 0;
    vek::seam::setModalHandler([&padding](QDialog& d) {
        auto* dlg = qobject_cast<vek::TTableDlg*>(&d);
        if (!dlg) return int(vek::mrCancel);
        dlg->CellPadEdit->setText(QString::number(padding));
        return int(vek::mrOk);
    });
    for (auto _ : state) {
        memo->setCaret(at);
        w->EditTag1Click();
        state.PauseTiming();
        if (!memo->isModified()) state.SkipWithError("the tag was not rewritten");
        memo->undo();
        padding = padding == 5 ? 6 : 5;
        if (paint) {
            QElapsedTimer t;
            t.start();
            QCoreApplication::processEvents();
            painting += t.nsecsElapsed();
        }
        state.ResumeTiming();
    }
    vek::seam::resetAll();
    state.counters["doc_MB"] = double(memo->length()) / (1 << 20);
    // The untimed painting between iterations, per iteration.
    state.counters["paint_us"] = double(painting) / 1000 / double(state.iterations());
}

} // namespace

BENCHMARK(editTag)
    ->ArgNames({"chars", "end_tag", "paint"})
    ->ArgsProduct({{1 << 10, 16 << 20}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings and recovery files go to a folder of this run.
    QTemporaryDir config;
    qputenv("VEK_CONFIG_DIR", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (vek::TEditForm* d :
         vek::forms().VekForm ? vek::forms().VekForm->documents() : QList<vek::TEditForm*>())
        d->Memo1->setModified(false);
    vek::destroyForms(vek::forms());
    return 0;
}
