#include "DocumentSpelling.h"

#include "SpellChecker.h"
#include "platform/Memo.h"

#include <QElapsedTimer>

#include <algorithm>

namespace vek
{

namespace
{
// A slice of checking in idle time; the events waiting are handled between slices.
constexpr qint64 kSliceNs = 8'000'000;
// Full states are kept this many lines apart, so a check starts at most that far before the
// lines it is for.
constexpr int kCheckpointLines = 32;
// A line checked on its own, as an edit's is, gets a checkpoint of its own when the nearest one
// is this many lines before it or more: the next edit there reads from that line on.
constexpr int kNearLines = 4;
} // namespace

DocumentSpelling::DocumentSpelling(TMemo* memo, SpellChecker& checker, QObject* parent)
    : QObject(parent), memo_(memo), checker_(checker), scintilla_(memo->usesScintilla())
{
    idle_.setInterval(0);
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &DocumentSpelling::work);
    connect(memo_, &TMemo::linesChanged, this, &DocumentSpelling::linesChanged);
    // The plain view (centred or right-aligned text) keeps no marks: back in Scintilla all is
    // checked again.
    connect(memo_, &TMemo::textChanged, this, [this] {
        if (memo_->usesScintilla() == scintilla_) return;
        scintilla_ = memo_->usesScintilla();
        if (scintilla_)
            checkAll();
        else
            idle_.stop();
    });
    // A word left unmarked while it was typed is marked once the caret leaves it.
    connect(memo_, &TMemo::caretMoved, this, [this] {
        if (deferredLine_ < 0 || memo_->caret() == deferredEnd_) return;
        const int line = deferredLine_;
        deferredLine_ = -1;
        if (line >= int(lines_.size())) return;
        markDirty(line, line);
        work();
    });
    // A word added or ignored: the lines with marks are checked again.
    connect(&checker_, &SpellChecker::wordsChanged, this, [this] {
        for (auto m = memo_->nextSpellingMark(0); m.first >= 0;
             m = memo_->nextSpellingMark(m.second))
            markDirty(memo_->lineAt(m.first), memo_->lineAt(m.second));
        work();
    });
    checkAll();
}

DocumentSpelling::~DocumentSpelling()
{
    if (memo_) memo_->markSpelling(0, memo_->length(), false);
}

void DocumentSpelling::checkAll()
{
    memo_->markSpelling(0, memo_->length(), false);
    lines_.assign(size_t(memo_->lineCount()), Line{});
    dirtyLines_ = int(lines_.size());
    hint_ = 0;
    checkpoints_.clear();
    work();
}

void DocumentSpelling::markDirty(int first, int last)
{
    const int n = int(lines_.size());
    first = std::clamp(first, 0, n - 1);
    last = std::clamp(last, first, n - 1);
    for (int l = first; l <= last; ++l) {
        Line& line = lines_[size_t(l)];
        if (!line.dirty) ++dirtyLines_;
        line.dirty = true;
        // What a line starts with depends on the lines before it only.
        if (l > first) line.state = 0;
    }
    hint_ = std::min(hint_, first);
}

void DocumentSpelling::linesChanged(int first, int last)
{
    const int n = memo_->lineCount();
    const int delta = n - int(lines_.size());
    if (lines_.empty() || first < 0 || first >= n) {
        checkAll();
        return;
    }
    // The old lines [first, last - delta] are now [first, last].
    const auto at = lines_.begin() + first + 1;
    if (delta > 0) {
        lines_.insert(at, size_t(delta), Line{});
        dirtyLines_ += delta;
    } else if (delta < 0) {
        dirtyLines_ -= int(std::count_if(at, at - delta, [](const Line& l) { return l.dirty; }));
        lines_.erase(at, at - delta);
    }
    markDirty(first, last);
    // Checkpoints inside the change go; those after it move with their lines.
    if (delta == 0) {
        checkpoints_.erase(checkpoints_.upper_bound(first), checkpoints_.upper_bound(last));
    } else {
        std::map<int, ReaderState> moved;
        for (auto it = checkpoints_.upper_bound(first); it != checkpoints_.end();) {
            if (it->first > last - delta) moved.emplace(it->first + delta, std::move(it->second));
            it = checkpoints_.erase(it);
        }
        checkpoints_.merge(moved);
    }
    // The lines in view at once, the rest later.
    work();
}

int DocumentSpelling::firstDirty(int from, int to) const
{
    to = std::min(to, int(lines_.size()) - 1);
    for (int l = std::max(from, 0); l <= to; ++l)
        if (lines_[size_t(l)].dirty) return l;
    return -1;
}

void DocumentSpelling::schedule()
{
    if (dirtyLines_ > 0 && scintilla_)
        idle_.start();
    else
        idle_.stop();
}

void DocumentSpelling::work()
{
    if (!scintilla_) return;
    QElapsedTimer clock;
    clock.start();
    while (dirtyLines_ > 0 && clock.nsecsElapsed() < kSliceNs) {
        const auto [top, bottom] = memo_->visibleLines();
        int line = firstDirty(top, bottom);
        if (line < 0) {
            line = firstDirty(hint_, int(lines_.size()) - 1);
            if (line < 0) {
                dirtyLines_ = 0; // cannot be: every line was found checked
                break;
            }
            hint_ = line;
        }
        checkFrom(line, clock, kSliceNs);
    }
    schedule();
}

std::pair<int, ReaderState> DocumentSpelling::startBefore(int line) const
{
    auto cp = checkpoints_.upper_bound(line);
    if (cp == checkpoints_.begin()) return {0, ReaderState()};
    --cp;
    return *cp;
}

void DocumentSpelling::checkFrom(int line, const QElapsedTimer& clock, qint64 budgetNs)
{
    auto [current, state] = startBefore(line);
    // Only the text from the reading's start on: the words' offsets count from there.
    const qsizetype offset = memo_->utf8Offset(memo_->lineStart(current));
    const QByteArray text = memo_->utf8TextFrom(offset);
    const QString language = SpellChecker::defaultLanguage();
    int lastCheckpoint = current;
    std::vector<ReaderWord> found;

    // The words of a line read: its old marks go, its misspelt words are marked.
    const auto finishLine = [&](int l) {
        Line& ln = lines_[size_t(l)];
        if (!ln.dirty) return;
        ln.dirty = false;
        --dirtyLines_;
        const int from = memo_->lineStart(l);
        const int to = l + 1 < int(lines_.size()) ? memo_->lineStart(l + 1) : memo_->length();
        const int caret = memo_->hasSelection() ? -1 : memo_->caret();
        std::vector<std::pair<int, int>> wanted;
        for (const ReaderWord& w : found) {
            const SpellChecker::Answer a = checker_.check(w.text, w.language);
            if (a == SpellChecker::NoDictionary && !checker_.toldMissing(w.language))
                Q_EMIT languageMissing(w.language);
            if (a != SpellChecker::Misspelt) continue;
            const std::pair<int, int> range{memo_->positionFromUtf8(offset + w.from),
                                            memo_->positionFromUtf8(offset + w.to)};
            // The word being typed is marked once the caret leaves it.
            if (range.second == caret) {
                deferredLine_ = l;
                deferredEnd_ = caret;
                continue;
            }
            wanted.push_back(range);
        }
        // The marks change only where they differ, so that an edit paints its line once.
        std::vector<std::pair<int, int>> present;
        for (auto m = memo_->nextSpellingMark(from); m.first >= 0 && m.first < to;
             m = memo_->nextSpellingMark(m.second))
            present.push_back(m);
        if (present == wanted) return;
        if (!present.empty()) memo_->markSpelling(from, to, false);
        for (const auto& [a, b] : wanted)
            memo_->markSpelling(a, b, true);
    };

    bool stopped = false;
    readWords(
        text, 0, state, language,
        [&](const ReaderWord& w) {
            if (lines_[size_t(current)].dirty) found.push_back(w);
        },
        [&](qsizetype, bool outside, const ReaderState& st) {
            finishLine(current);
            found.clear();
            if (++current >= int(lines_.size())) {
                stopped = true;
                return false;
            }
            const quint32 h = outside ? quint32(qHash(st)) | 1u : 0u;
            Line& ln = lines_[size_t(current)];
            if (current > line && !ln.dirty) {
                // The line starts as it did when it was checked: so do those after it.
                if (h != 0 && ln.state == h) {
                    stopped = true;
                    return false;
                }
                ln.dirty = true;
                ++dirtyLines_;
            }
            ln.state = h;
            // A checkpoint passed is brought up to date: the text before it may have changed.
            if (const auto kept = checkpoints_.find(current); kept != checkpoints_.end()) {
                if (outside) {
                    kept->second = st;
                    lastCheckpoint = current;
                } else {
                    checkpoints_.erase(kept);
                }
            } else if (outside && (current - lastCheckpoint >= kCheckpointLines ||
                                   (current == line && current - lastCheckpoint >= kNearLines))) {
                checkpoints_.emplace(current, st);
                lastCheckpoint = current;
            }
            if (!outside) return true;
            if (current > line && clock.nsecsElapsed() > budgetNs) {
                checkpoints_[current] = st;
                stopped = true;
                return false;
            }
            return true;
        });
    if (!stopped && current < int(lines_.size())) finishLine(current);
}

std::optional<DocumentSpelling::Word> DocumentSpelling::wordAt(int position)
{
    const int line = memo_->lineAt(position);
    auto [current, state] = startBefore(line);
    const qsizetype offset = memo_->utf8Offset(memo_->lineStart(current));
    const QByteArray text = memo_->utf8TextFrom(offset);
    const qsizetype byte = memo_->utf8Offset(position) - offset;
    std::optional<Word> result;
    readWords(
        text, 0, state, SpellChecker::defaultLanguage(),
        [&](const ReaderWord& w) {
            if (w.from <= byte && byte <= w.to)
                result = Word{memo_->positionFromUtf8(offset + w.from),
                              memo_->positionFromUtf8(offset + w.to), w.text, w.language};
        },
        [&](qsizetype, bool outside, const ReaderState&) { return ++current <= line || !outside; });
    return result;
}

std::optional<DocumentSpelling::Word> DocumentSpelling::misspeltAt(int position)
{
    auto mark = memo_->nextSpellingMark(position);
    if (mark.first < 0 || mark.first > position) {
        if (position == 0) return std::nullopt;
        mark = memo_->nextSpellingMark(position - 1); // just after the word
        if (mark.first < 0 || mark.first > position) return std::nullopt;
    }
    std::optional<Word> w = wordAt(mark.first);
    if (!w || checker_.check(w->text, w->language) != SpellChecker::Misspelt) return std::nullopt;
    return w;
}

} // namespace vek
