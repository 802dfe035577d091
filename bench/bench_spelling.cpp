// What spelling costs on a large page, with the system's en_US dictionary: the lines in view
// checked after a load, the whole page checked in idle time while the window paints, beside
// Hunspell checking the same words in a bare loop (the floor); and a key typed at the end of
// 16 MB with spelling on, beside the same key with it off (the floor).
//
//   bench_spelling [--benchmark_filter=...]

#include "editor/DocumentHost.h"
#include "editor/EditForm.h"
#include "platform/FileDialog.h"
#include "platform/Memo.h"
#include "platform/Settings.h"
#include "spelling/DocumentSpelling.h"
#include "spelling/ReaderWords.h"
#include "spelling/SpellChecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>

#include "BenchDocument.h"
#include "BenchHost.h"

#include <benchmark/benchmark.h>
#include <hunspell.hxx>

#include <algorithm>
#include <memory>

namespace
{

using Host = vek::bench::Host;

Host host;

// The page: the benchmarks' document with a misspelling in every 50th line.
QString page(qsizetype chars)
{
    QString text = vek::bench::makeHtmlDocument(chars);
    qsizetype at = 0;
    for (int n = 0; (at = text.indexOf(u'\n', at + 1)) >= 0; ++n)
        if (n % 50 == 0) text.insert(at, QStringLiteral(" wrold"));
    return text;
}

std::unique_ptr<vek::TEditForm> window(bool spelling)
{
    auto form = std::make_unique<vek::TEditForm>(&host);
    form->setSpelling(spelling);
    form->resize(800, 600);
    form->show();
    QCoreApplication::processEvents();
    return form;
}

void loadAndWait(vek::TEditForm& form, const QString& text, bool whole, benchmark::State& state)
{
    form.Memo1->setText(text);
    QElapsedTimer clock;
    clock.start();
    vek::DocumentSpelling* s = form.spelling();
    const auto ready = [&] {
        const auto [top, bottom] = form.Memo1->visibleLines();
        return whole ? s->done() : s->checked(top, bottom);
    };
    // The load's change is told once the event loop runs.
    do
        QCoreApplication::processEvents();
    while (!ready());
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
}

// Floor: Hunspell on the page's words, one spell() each, no cache.
void BM_Floor_HunspellAlone(benchmark::State& state)
{
    const QByteArray utf8 = page(state.range(0) << 20).toUtf8();
    const QList<vek::ReaderWord> words = vek::readerWords(utf8, QStringLiteral("en-US"));
    std::vector<std::string> bytes;
    for (const vek::ReaderWord& w : words)
        bytes.push_back(w.text.toStdString());
    const QString dic = vek::SpellChecker::instance().dictionaryFor(QStringLiteral("en-US"));
    Hunspell h(QFile::encodeName(dic.chopped(4) + QStringLiteral(".aff")).constData(),
               QFile::encodeName(dic).constData());
    for (auto _ : state) {
        int wrong = 0;
        for (const std::string& w : bytes)
            wrong += !h.spell(w);
        benchmark::DoNotOptimize(wrong);
    }
    state.counters["words"] = double(bytes.size());
}

void BM_VisibleLinesChecked(benchmark::State& state)
{
    const QString text = page(state.range(0) << 20);
    auto form = window(true);
    for (auto _ : state)
        loadAndWait(*form, text, false, state);
    form->Memo1->setModified(false);
}

void BM_WholePageCheckedInIdleTime(benchmark::State& state)
{
    const QString text = page(state.range(0) << 20);
    auto form = window(true);
    for (auto _ : state)
        loadAndWait(*form, text, true, state);
    form->Memo1->setModified(false);
}

// A 16 MB window, the caret at its end, typed into as the keyboard types.
struct Typing {
    std::unique_ptr<vek::TEditForm> form;
    int keys = 0;
    explicit Typing(bool spelling) : form(window(spelling))
    {
        form->Memo1->setText(page(qsizetype(16) << 20));
        form->Memo1->setCaret(form->Memo1->length());
        form->Memo1->setFocus();
        // The load's change is told once the event loop runs; then the page is checked.
        QCoreApplication::processEvents();
        while (form->spelling() && !form->spelling()->done())
            QCoreApplication::processEvents();
    }
    ~Typing() { form->Memo1->setModified(false); }
    void key()
    {
        // Letters, a blank after every 6th so that words end, Enter after every 41st key so
        // that lines stay as long as typed lines are.
        ++keys;
        const bool enter = keys % 41 == 0;
        const bool blank = !enter && keys % 7 == 0;
        const QString text = enter   ? QStringLiteral("\r")
                             : blank ? QStringLiteral(" ")
                                     : QStringLiteral("e");
        const Qt::Key k = enter ? Qt::Key_Return : blank ? Qt::Key_Space : Qt::Key_E;
        QWidget* w = form->Memo1->editorWidget();
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
        QCoreApplication::processEvents();
    }
};

std::unique_ptr<Typing> plainWindow;
std::unique_ptr<Typing> speltWindow;

void makeTypingWindows()
{
    plainWindow = std::make_unique<Typing>(false);
    speltWindow = std::make_unique<Typing>(true);
    // Typed into alike first, so that both have done the same work in the background.
    for (int i = 0; i < 500; ++i) {
        plainWindow->key();
        speltWindow->key();
    }
}

// The key with spelling on beside the same key with it off (the floor), typed into the two
// windows by turns, so that both have the same text at every key and a load on the machine
// falls on both alike. Each repetition reports a key's time in each and their ratio; the time
// shown is the key's with spelling on.
void BM_KeyAtEnd16MB_SpellingOnVsOff(benchmark::State& state)
{
    if (!plainWindow) makeTypingWindows();
    Typing* const plain = plainWindow.get();
    Typing* const spelt = speltWindow.get();
    qint64 off = 0;
    qint64 on = 0;
    QElapsedTimer clock;
    bool spellingFirst = false;
    for (auto _ : state) {
        // Which window goes first alternates, so that neither gains from going second.
        spellingFirst = !spellingFirst;
        qint64 spelling = 0;
        for (Typing* t : {spellingFirst ? spelt : plain, spellingFirst ? plain : spelt}) {
            clock.start();
            t->key();
            (t == spelt ? spelling : off) += clock.nsecsElapsed();
        }
        on += spelling;
        state.SetIterationTime(double(spelling) / 1e9);
    }
    const double keys = double(state.iterations());
    state.counters["off_us"] = double(off) / 1e3 / keys;
    state.counters["on_us"] = double(on) / 1e3 / keys;
    state.counters["on/off"] = double(on) / double(std::max<qint64>(off, 1));
}

BENCHMARK(BM_Floor_HunspellAlone)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VisibleLinesChecked)
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_WholePageCheckedInIdleTime)
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_KeyAtEnd16MB_SpellingOnVsOff)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(7)
    ->UseManualTime()
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) {
                            return *std::min_element(v.begin(), v.end());
                        })
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vek::SpellingLanguage() = QStringLiteral("en-US");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (vek::SpellChecker::instance().dictionaryFor(QStringLiteral("en-US")).isEmpty()) {
        fprintf(stderr, "No en_US dictionary: install hunspell-en-us (scripts/deps.sh)\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plainWindow.reset();
    speltWindow.reset();
    return 0;
}
