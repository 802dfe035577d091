#pragma once
// The spelling of one memo: the words a reader sees checked in their own language and the
// misspelt ones marked. The lines in view are checked first and the rest in idle time, in
// slices short enough to keep the window responsive; an edit checks again the lines it touched
// (and those after it whose markup it changed, such as text that became a comment). Once all
// is checked nothing runs.

#include "ReaderWords.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <optional>
#include <vector>

namespace vek
{

class SpellChecker;
class TMemo;

class DocumentSpelling : public QObject
{
    Q_OBJECT
public:
    DocumentSpelling(TMemo* memo, SpellChecker& checker, QObject* parent = nullptr);
    // Takes every mark away (from a memo still there).
    ~DocumentSpelling() override;

    // Whether every line is checked.
    bool done() const { return dirtyLines_ == 0; }
    // Whether the lines first to last are checked.
    bool checked(int first, int last) const { return firstDirty(first, last) < 0; }
    // The word at a position as the checker read it, its range as positions.
    struct Word {
        int from = -1;
        int to = -1;
        QString text;
        QString language;
    };
    std::optional<Word> wordAt(int position);
    // The misspelt word at a position (on its mark), if any.
    std::optional<Word> misspeltAt(int position);
    // Checks the lines in view now, and the rest later.
    void checkAll();

Q_SIGNALS:
    // Words in a language with no dictionary were met (told once a run for each language).
    void languageMissing(const QString& language);

private:
    void linesChanged(int first, int last);
    void markDirty(int first, int last);
    void work();
    // Checks from the first dirty line at or after `line` on, until the lines agree with what
    // was read before, or the deadline passes at a line start outside any tag.
    void checkFrom(int line, const QElapsedTimer& clock, qint64 budgetNs);
    int firstDirty(int from, int to) const;
    // The checkpoint a reading for a line starts at: its line and state.
    std::pair<int, ReaderState> startBefore(int line) const;
    void schedule();

    struct Line {
        quint32 state = 0; // a hash of the reading's state at its start; 0: not known
        bool dirty = true;
    };

    QPointer<TMemo> memo_;
    SpellChecker& checker_;
    QTimer idle_;
    std::vector<Line> lines_;
    int dirtyLines_ = 0;
    int hint_ = 0;          // no line before it is dirty
    int deferredLine_ = -1; // the line of a misspelt word left unmarked while it is typed
    int deferredEnd_ = -1;  // and its end, where the caret is
    std::map<int, ReaderState> checkpoints_; // full states at some line starts
    bool scintilla_ = true;                  // whether the memo shows marks
};

} // namespace vek
