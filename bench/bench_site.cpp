// Find in Site, Replace in Site and Rename over a generated site of 1,000 pages of about 28 KB,
// beside floors measured in the same run: `grep -rn` and reading the files with memmem on one
// thread (for Find), `sed -i` (for Replace).
//
//   bench_site [--benchmark_filter=...]
//
// Every page holds the word three times, on known lines, and links to the page that is renamed.
// Each run checks its answer (every planted word found on its line, every page written, every
// link mended), so a fast wrong answer does not count. Replace and Rename put the site back
// between runs, outside the time measured.

#include "site/SiteLinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>

namespace
{

// target.htm comes on top of these, so the site has 1,001 files.
constexpr int kPages = 1000;
constexpr int kPageBytes = 28 * 1024;
const QByteArray kWord = "zebrafinch";
constexpr int kPlantedLines[] = {5, 40, 70};

QByteArray makePage(int n)
{
    QByteArray page = "<html><head><title>Page " + QByteArray::number(n) +
                      "</title></head>\n<body>\n"
                      "<p><a href=\"target.htm#top\">the target</a></p>\n";
    int line = 3; // the paragraphs start on line 4
    while (page.size() < kPageBytes) {
        ++line;
        const bool planted = std::find(std::begin(kPlantedLines), std::end(kPlantedLines), line) !=
                             std::end(kPlantedLines);
        page += "<p>Some <b>bold</b> text, " + QByteArray(300, 'x') + (planted ? " " + kWord : "") +
                " and more.</p>\n";
    }
    return page + "</body></html>\n";
}

// The site on disk and its contents in memory. files and bytes run in step, with target.htm last
// in both; sedFloor and renameLinkedPage count on that place.
struct Site {
    QTemporaryDir dir;
    QStringList files;
    QList<QByteArray> bytes;
    Site()
    {
        for (int n = 0; n < kPages; ++n) {
            files << dir.filePath(QStringLiteral("p%1.htm").arg(n));
            bytes << makePage(n);
        }
        files << dir.filePath(QStringLiteral("target.htm"));
        bytes << QByteArray("<html><body><h1 id=top>Target</h1></body></html>\n");
        restore();
    }
    // Undoes a Replace or a Rename: takes away the sub folder with the moved page, writes all the
    // files anew from bytes, and removes a .BAK beside each. chopped(3) takes off "htm", so
    // p12.htm gives p12.BAK; a file with a longer extension would not fit this.
    void restore()
    {
        QDir(dir.filePath(QStringLiteral("sub"))).removeRecursively();
        for (int i = 0; i < files.size(); ++i) {
            QFile f(files.at(i));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes.at(i));
            QFile::remove(files.at(i).chopped(3) + QStringLiteral("BAK"));
        }
    }
};

// Made at the first call and shared by all the benchmarks, so one that changes the files must
// restore them before the next run.
Site& site()
{
    static Site s;
    return s;
}

// True if the program started and ended without crashing, however long it took; the exit code is
// not looked at.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, arguments);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit;
}

// Built from kWord as the program starts, so it must stay below it: within a file, such objects
// are made in the order they are written.
const vek::SiteQuery kFind{QString::fromLatin1(kWord)};

void findInSite(benchmark::State& state)
{
    const QString folder = site().dir.path();
    for (auto _ : state) {
        const vek::SiteSearchReport report =
            vek::searchSite(folder, vek::siteKindPatterns(vek::defaultSiteKinds()), kFind);
        // Three words on each of 1,000 pages make 3,000 hits; target.htm holds none.
        bool right = report.hitCount() == kPages * 3;
        for (const vek::PageResult& p : report.pages)
            for (int i = 0; i < p.hits.size(); ++i)
                right = right && p.hits.at(i).line == kPlantedLines[i];
        if (!right) state.SkipWithError("the planted words were not all found on their lines");
    }
    state.counters["pages"] = kPages + 1;
}

void grepFloor(benchmark::State& state)
{
    const QString folder = site().dir.path();
    for (auto _ : state)
        if (!run(QStringLiteral("grep"),
                 {QStringLiteral("-rn"), QString::fromLatin1(kWord), folder}))
            state.SkipWithError("grep did not run");
}

// Reading every file and memmem over it, on one thread.
void readMemmemFloor(benchmark::State& state)
{
    for (auto _ : state) {
        int found = 0;
        for (const QString& path : site().files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray b = f.readAll();
            const char* p = b.constData();
            const char* end = p + b.size();
            while (const void* hit =
                       memmem(p, size_t(end - p), kWord.constData(), size_t(kWord.size()))) {
                ++found;
                // Steps over the whole hit, so that the next search starts behind it; the loop
                // ends when memmem gives null.
                p = static_cast<const char*>(hit) + kWord.size();
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

void replaceInSite(benchmark::State& state)
{
    const QString folder = site().dir.path();
    vek::SiteQuery query = kFind;
    query.replacing = true;
    // As long as the word it replaces, and the same text sedFloor puts in, so the pages keep their
    // size in both.
    query.replacement = QStringLiteral("zebrafinck");
    for (auto _ : state) {
        const vek::SiteSearchReport report =
            vek::searchSite(folder, vek::siteKindPatterns(vek::defaultSiteKinds()), query);
        const vek::SiteEditResult r =
            vek::applySiteEdits(report.edits([](int, int) { return true; }), nullptr);
        // target.htm lacks the word, so a right run writes kPages files and not one more.
        if (r.pagesWritten != kPages) state.SkipWithError("not every page was written");
        state.PauseTiming();
        // Without this the next run would find no word left to replace.
        site().restore();
        state.ResumeTiming();
    }
}

void sedFloor(benchmark::State& state)
{
    QStringList arguments{QStringLiteral("-i"), QStringLiteral("s/zebrafinch/zebrafinck/g")};
    arguments += site().files.mid(0, kPages);
    for (auto _ : state) {
        if (!run(QStringLiteral("sed"), arguments)) state.SkipWithError("sed did not run");
        state.PauseTiming();
        site().restore();
        state.ResumeTiming();
    }
}

void renameLinkedPage(benchmark::State& state)
{
    const QString folder = site().dir.path();
    for (auto _ : state) {
        const vek::MovePlan plan = vek::planMove(folder, site().files.constLast(),
                                                 folder + QStringLiteral("/sub/moved.htm"));
        const vek::SiteEditResult r = vek::applySiteEdits(
            plan.report.edits([](int, int) { return true; }), nullptr, plan.move);
        // Each page has one link to the target, so pages and changes are both 1,000.
        if (r.pagesWritten != kPages || r.changes != kPages)
            state.SkipWithError("not every link was mended");
        state.PauseTiming();
        site().restore();
        state.ResumeTiming();
    }
}

} // namespace

// Real time, because grep and sed work in processes of their own, whose processor time is not
// counted in this one's.
BENCHMARK(findInSite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(grepFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readMemmemFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(replaceInSite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(sedFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(renameLinkedPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
