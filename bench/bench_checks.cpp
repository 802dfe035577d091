// Check Site on a generated site of 1,000 pages of 20 KB each (with pictures, anchors, maps and
// a planted fault every 50th page), beside the floors of reading the same pages once and of
// HTML Tidy alone reading them as `tidy -q -e` does, on as many threads as the check; and Check
// Site through the list the frame docks, beside the same check without it.
//
//   bench_checks [--benchmark_filter=...]
//   bench_checks --make-faulty DIR [PAGES]   writes a site of PAGES (15,000) pages, each with some
//                                             24 findings, for measuring memory
//   bench_checks --make-site DIR PAGES KB     writes a site like the bench's, of PAGES pages of
//                                             KB kilobytes each
//   bench_checks --once list|site|tidy DIR    Check Site on DIR through the list, as the frame
//                                             shows it, or without it, or Tidy alone; prints the
//                                             findings, seconds, CPU seconds, peak memory
//   bench_checks --report DIR                 Check Site on DIR; prints every finding, one a
//                                             line, for comparing two builds' findings
//
// The site is made in a temporary folder before the first run and removed at the end. Every
// run checks that the planted faults were all found, so a fast wrong answer does not count.

#include "checks/CheckList.h"
#include "checks/SiteCheck.h"
#include "platform/TextFile.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <sys/resource.h>

#include <atomic>
#include <cstring>

namespace
{

constexpr int kPages = 1000;
constexpr int kPageBytes = 20 * 1024;
constexpr int kFaultEvery = 50;

// One page of a site of `pages`: links to its neighbours and their anchors, a picture of the
// right size on a map, and paragraphs of text up to `bytes`; page n % kFaultEvery == 0 links to
// "Pic.png".
QByteArray makePage(int n, int pages = kPages, int bytes = kPageBytes)
{
    QByteArray page = "<html><head><title>Page " + QByteArray::number(n) +
                      "</title></head>\n<body>\n<h1 id=\"top-" + QByteArray::number(n) +
                      "\">Page</h1>\n";
    const QByteArray next = "p" + QByteArray::number((n + 1) % pages) + ".htm";
    const QByteArray prev = "p" + QByteArray::number((n + pages - 1) % pages) + ".htm";
    page += "<p><a href=\"" + next + "#top-" + QByteArray::number((n + 1) % pages) +
            "\">next</a> <a href=\"" + prev +
            "\">previous</a> <a href=\"index.htm\">home</a></p>\n";
    page += "<p><img src=\"" + QByteArray(n % kFaultEvery == 0 ? "Pic.png" : "pic.png") +
            "\" width=32 height=16 alt=\"Picture\" usemap=\"#m\"></p>\n"
            "<map name=\"m\"><area shape=rect coords=\"0,0,16,16\" href=\"" +
            next + "\" alt=\"n\"></map>\n";
    int paragraph = 0;
    while (page.size() < bytes - 200) {
        page += "<p id=\"s" + QByteArray::number(paragraph) +
                "\">Some <b>bold</b> and <i>slanted"
                "</i> text with a <a href=\"#s" +
                QByteArray::number(paragraph) + "\">link to itself</a>, " + QByteArray(300, 'x') +
                ".</p>\n";
        ++paragraph;
    }
    return page + "</body></html>\n";
}

int makeSite(const QString& folder, int pages, int bytes)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    QImage picture(32, 16, QImage::Format_Indexed8);
    picture.setColorCount(2);
    picture.fill(0);
    if (!picture.save(dir.filePath(QStringLiteral("pic.png")))) return 1;
    for (int n = 0; n < pages; ++n) {
        QFile f(dir.filePath(QStringLiteral("p%1.htm").arg(n)));
        if (!f.open(QIODevice::WriteOnly) || f.write(makePage(n, pages, bytes)) < 0) return 1;
    }
    QFile index(dir.filePath(QStringLiteral("index.htm")));
    if (!index.open(QIODevice::WriteOnly) ||
        index.write("<html><head><title>Home</title></head><body>"
                    "<a href=\"p0.htm\">start</a></body></html>\n") < 0)
        return 1;
    return 0;
}

const QString& siteFolder()
{
    static QTemporaryDir dir;
    static const bool made = makeSite(dir.path(), kPages, kPageBytes) == 0;
    static const QString path = made ? dir.path() : QString();
    return path;
}

// The CPU time of the whole process so far, in seconds.
double cpuSeconds()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

double peakMegabytes()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_maxrss) / 1024.0;
}

// One page through HTML Tidy as `tidy -q -e FILE` takes it: read, repaired, diagnosed, its
// messages written (here into a buffer), no markup written; the number of bytes of messages.
size_t tidyPage(const QString& path)
{
    TidyDoc doc = tidyCreate();
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc, &errors);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowMarkup, no);
    int status = tidyParseFile(doc, path.toLocal8Bit().constData());
    if (status >= 0) status = tidyCleanAndRepair(doc);
    if (status >= 0) tidyRunDiagnostics(doc);
    const size_t written = errors.size;
    tidyBufFree(&errors);
    tidyRelease(doc);
    return written;
}

// Every page through Tidy, on as many threads as the site check uses.
size_t tidyPages(const QStringList& pages)
{
    QThreadPool pool;
    std::atomic<size_t> total = 0;
    std::atomic<qsizetype> next = 0;
    for (int t = 0; t < pool.maxThreadCount(); ++t)
        pool.start([&] {
            for (qsizetype i = next++; i < pages.size(); i = next++)
                total += tidyPage(pages.at(i));
        });
    pool.waitForDone();
    return total;
}

void checkSite(benchmark::State& state)
{
    const QString folder = siteFolder();
    for (auto _ : state) {
        const double cpu = cpuSeconds();
        const vek::SiteReport report = vek::checkSite(folder);
        state.counters["cpu_s"] = cpuSeconds() - cpu;
        int found = 0;
        int all = 0;
        for (const vek::FindingGroup& p : report.pages)
            for (const vek::FindingRow& f : p.rows) {
                found +=
                    report.messages.at(f.message).contains(QLatin1String("letter case")) ? 1 : 0;
                ++all;
            }
        state.counters["findings"] = all;
        if (found != kPages / kFaultEvery || report.pagesChecked != kPages + 1)
            state.SkipWithError("the planted faults were not all found");
        benchmark::DoNotOptimize(found);
    }
    state.counters["pages"] = kPages + 1;
}

// The floor: every page read and decoded once, on one thread.
void readPages(benchmark::State& state)
{
    const QStringList pages = vek::sitePages(siteFolder());
    for (auto _ : state) {
        qsizetype total = 0;
        for (const QString& p : pages) {
            QString text;
            vek::TextEncoding encoding;
            if (vek::readTextFile(p, text, encoding, nullptr)) total += text.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

// The floor of Check Site's CPU time: Tidy alone over the same pages.
void tidyFloor(benchmark::State& state)
{
    const QStringList pages = vek::sitePages(siteFolder());
    for (auto _ : state) {
        const double cpu = cpuSeconds();
        benchmark::DoNotOptimize(tidyPages(pages));
        state.counters["cpu_s"] = cpuSeconds() - cpu;
    }
}

// One large page, as Check Page reads it from the memo: 20 KB pages one after another, each
// with its picture, map and links, and one unclosed <b> at the top.
void checkLargePage(benchmark::State& state)
{
    const QString folder = siteFolder();
    QByteArray bytes = "<b>";
    for (int n = 0; bytes.size() < state.range(0) << 20; ++n)
        bytes += makePage(n % kPages);
    const QString text = QString::fromUtf8(bytes);
    const QString name = folder + QStringLiteral("/large.htm");
    for (auto _ : state) {
        vek::CheckCache cache;
        const vek::PageReport report = vek::checkPage(text, name, QString(), cache);
        benchmark::DoNotOptimize(report.findings.size());
        state.counters["findings"] = double(report.findings.size());
    }
}

// A page of the memory site: links to pages that do not exist, network and mail addresses (some
// shared by every page, some its own), pictures without alt text, an unclosed element.
QByteArray makeFaultyPage(int n)
{
    const QByteArray id = QByteArray::number(n);
    QByteArray page = "<html><head><title>Faulty " + id + "</title></head>\n<body>\n";
    for (int i = 0; i < 6; ++i) {
        const QByteArray k = QByteArray::number(i);
        page += "<p><a href=\"gone" + k + ".htm\">gone</a> <a href=\"http://example.org/" + k +
                "\">shared</a> <a href=\"https://example.net/" + id + "/" + k +
                "\">own</a> <a href=\"mailto:a" + k + "@example.org\">mail</a> <img src=\"p" + k +
                ".png\"></p>\n";
    }
    page += "<p><b>unclosed</p>\n";
    page += "<p><a href=\"f" + QByteArray::number(n + 1) + ".htm\">next</a></p>\n";
    return page + "</body></html>\n";
}

int makeFaultySite(const QString& folder, int pages)
{
    QDir().mkpath(folder);
    for (int n = 0; n < pages; ++n) {
        QFile f(QStringLiteral("%1/f%2.htm").arg(folder).arg(n));
        if (!f.open(QIODevice::WriteOnly) || f.write(makeFaultyPage(n)) < 0) return 1;
    }
    return 0;
}

// Check Site through the list the frame docks, to its end, painted; the findings shown.
qint64 listSite(const QString& folder, int* groups = nullptr)
{
    vek::CheckList list;
    list.resize(900, 500);
    list.show();
    bool done = false;
    QObject::connect(&list.siteCheck(), &vek::SiteCheck::finished, &list, [&] { done = true; });
    list.checkSite(folder);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    const QAbstractItemModel* model = list.CheckView->model();
    qint64 rows = 0;
    for (int g = 0; g < model->rowCount(); ++g)
        rows += model->rowCount(model->index(g, 0));
    if (groups) *groups = model->rowCount();
    return rows;
}

// Check Site in the list beside checkSite: the same check, its findings shown as it goes.
void checkSiteInList(benchmark::State& state)
{
    const QString folder = siteFolder();
    for (auto _ : state) {
        const qint64 rows = listSite(folder);
        state.counters["findings"] = double(rows);
        if (rows < kPages / kFaultEvery) state.SkipWithError("the planted faults were not listed");
    }
}

// One check of the site: through the list, without it, or Tidy alone.
int checkOnce(const char* how, const QString& folder)
{
    QElapsedTimer t;
    t.start();
    const double cpu = cpuSeconds();
    qint64 rows = 0;
    int groups = 0;
    if (std::strcmp(how, "list") == 0) {
        rows = listSite(folder, &groups);
    } else if (std::strcmp(how, "site") == 0) {
        const vek::SiteReport report = vek::checkSite(folder);
        for (const vek::FindingGroup& p : report.pages)
            rows += p.rows.size();
        rows += report.unlinked.rows.size();
        groups = int(report.pages.size());
    } else if (std::strcmp(how, "tidy") == 0) {
        rows = qint64(tidyPages(vek::sitePages(folder)));
    } else {
        return 2;
    }
    std::printf("%s: %lld %s in %d groups: %.2f s, CPU %.2f s, peak %.1f MB\n", how,
                static_cast<long long>(rows),
                std::strcmp(how, "tidy") == 0 ? "bytes of messages" : "rows", groups,
                t.nsecsElapsed() / 1e9, cpuSeconds() - cpu, peakMegabytes());
    return 0;
}

// Every finding of a site check, one a line, in the report's order.
int printReport(const QString& folder)
{
    const vek::SiteReport report = vek::checkSite(folder);
    QList<const vek::FindingGroup*> groups;
    for (const vek::FindingGroup& g : report.pages)
        groups.append(&g);
    groups.append(&report.unlinked);
    QTextStream out(stdout);
    for (const vek::FindingGroup* g : std::as_const(groups))
        for (int r = 0; r < g->rows.size(); ++r) {
            const vek::Finding f = report.finding(*g, r);
            out << QDir(folder).relativeFilePath(f.page) << ':' << f.line << ':' << f.column << ' '
                << f.offset << '+' << f.length << ' ' << vek::severityName(f.severity)
                << (f.notChecked ? " (not checked) " : " ") << f.message;
            if (!f.file.isEmpty()) out << " [" << QDir(folder).relativeFilePath(f.file) << ']';
            out << '\n';
        }
    out << report.pagesChecked << " pages checked\n";
    return 0;
}

} // namespace

BENCHMARK(checkLargePage)
    ->ArgName("MB")
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(readPages)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(tidyFloor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(checkSite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(checkSiteInList)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--make-faulty") == 0)
        return makeFaultySite(QString::fromLocal8Bit(argv[2]),
                              argc >= 4 ? std::atoi(argv[3]) : 15000);
    if (argc >= 5 && std::strcmp(argv[1], "--make-site") == 0)
        return makeSite(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                        std::atoi(argv[4]) * 1024);
    if (argc >= 3 && std::strcmp(argv[1], "--report") == 0)
        return printReport(QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && std::strcmp(argv[1], "--once") == 0)
        return checkOnce(argv[2], QString::fromLocal8Bit(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
