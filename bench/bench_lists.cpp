// Cost of the list commands on a large document: the ordered-list command over 10,000 selected
// lines, and the item command over the same lines, beside a floor measured in the same run (the
// finished block built in one pass over the block's text as a QString). The commands should cost
// the same on a 1 MB and a 16 MB document, and stay within a small factor of the floor.
//
//   bench_lists [--benchmark_filter=...]

#include "dialogs/lists/ListCommands.h"
#include "dialogs/lists/OrdListDlg.h"
#include "platform/Forms.h"
#include "platform/Seams.h"
#include "tags/TagWriter.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kListLines = 10000;

// A generated HTML document of about `bytes` characters in lines of about 40.
QString makeDocument(qsizetype bytes)
{
    QString text;
    text.reserve(bytes + 64);
    text += u"<html>\n<title>Sample</title>\n<body>\n"_s;
    for (int n = 0; text.size() < bytes; ++n) {
        switch (n % 4) {
        case 0: text += u"<p>Paragraph %1 with <b>bold</b> text.\n"_s.arg(n); break;
        case 1: text += u"Some plain words on line %1 of it.\n"_s.arg(n); break;
        case 2: text += u"<a href=\"page%1.html\">link</a> here.\n"_s.arg(n); break;
        default: text += u"\n"_s; break;
        }
    }
    text += u"</body>\n</html>\n"_s;
    return text;
}

// One document window's memos with a block of kListLines whole lines in the middle.
struct Window {
    QPlainTextEdit memo;
    QPlainTextEdit scratch;
    vek::TagWriter writer{&memo, &scratch};
    int blockStart = 0;
    int blockLength = 0;

    explicit Window(int megabytes)
    {
        memo.setLineWrapMode(QPlainTextEdit::NoWrap);
        scratch.setLineWrapMode(QPlainTextEdit::NoWrap);
        memo.resize(800, 600);
        memo.show();
        memo.setPlainText(makeDocument(qsizetype(megabytes) << 20));
        QTextDocument* doc = memo.document();
        const int midLine = doc->blockCount() / 2;
        blockStart = doc->findBlockByNumber(midLine - kListLines / 2).position();
        blockLength = doc->findBlockByNumber(midLine + kListLines / 2).position() - blockStart;
        QCoreApplication::processEvents();
    }

    void selectBlock()
    {
        QTextCursor c(memo.document());
        c.setPosition(blockStart);
        c.setPosition(blockStart + blockLength, QTextCursor::KeepAnchor);
        memo.setTextCursor(c);
        if (qEnvironmentVariableIsSet("BENCH_SCROLL")) memo.ensureCursorVisible();
        if (qEnvironmentVariableIsSet("BENCH_PRINT")) { QCoreApplication::processEvents(); fprintf(stderr, "top=%d\n", memo.cursorForPosition(QPoint(1,1)).blockNumber()); }
    }

    // Back to the loaded text, outside the timed part.
    void revert()
    {
        if (qEnvironmentVariableIsSet("BENCH_REPLACE")) {
            static QString original;
            if (original.isEmpty()) { undoAll(); original = blockText(); }
            QTextCursor c(memo.document());
            c.setPosition(blockStart);
            c.setPosition(memo.textCursor().position(), QTextCursor::KeepAnchor);
            c.insertText(original);
            memo.document()->clearUndoRedoStacks();
            QCoreApplication::processEvents();
            return;
        }
        undoAll();
    }
    void undoAll()
    {
        while (memo.document()->isUndoAvailable())
            memo.undo();
        if (qEnvironmentVariableIsSet("BENCH_RELOAD")) memo.setPlainText(memo.toPlainText());
        if (qEnvironmentVariableIsSet("BENCH_CLEAR")) memo.document()->clearUndoRedoStacks();
        QCoreApplication::processEvents();
    }

    QString blockText() const
    {
        QTextCursor c(memo.document());
        c.setPosition(blockStart);
        c.setPosition(blockStart + blockLength, QTextCursor::KeepAnchor);
        return c.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
};

Window& window(int megabytes)
{
    static std::map<int, std::unique_ptr<Window>> windows;
    auto& w = windows[megabytes];
    if (!w)
        w = std::make_unique<Window>(megabytes);
    return *w;
}

void setCounters(benchmark::State& state, const Window& w)
{
    state.counters["doc_MB"] = double(w.memo.document()->characterCount()) / (1 << 20);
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

// Floor: the finished list built in one pass over the block's text.
void BM_Floor_RebuildList(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    const QString block = w.blockText();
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
BENCHMARK(BM_ItemOlClick_10000Lines)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemLiClick_10000Lines)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vek::forms().OrdListDlg = new vek::TOrdListDlg;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete vek::forms().OrdListDlg;
    vek::forms().OrdListDlg = nullptr;
    return 0;
}
