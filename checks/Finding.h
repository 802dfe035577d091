#pragma once
// One thing the page and site checks found: how bad it is, where (a page, a place in its text
// with its line and column) and what.

#include <QList>
#include <QString>

#include <utility>

namespace vek
{

enum class Severity { Error, Warning, Info };

// "Error", "Warning", "Info".
QString severityName(Severity severity);

struct Finding {
    Severity severity = Severity::Warning;
    QString page{}; // the page's file name; empty for an untitled document
    int offset = 0; // in the page's text, in characters
    int length = 0; // of the place to select (an address value, a tag)
    int line = 0;   // 1-based; 0 for a finding about a whole file
    int column = 0; // 1-based, in characters
    QString message{};
};

// The text's places by line: offsets to line and column and back, counting LF, CR LF and a
// lone CR each as one line break, as the memo and HTML Tidy do.
class LineIndex
{
public:
    explicit LineIndex(const QString& text);
    // 1-based line and column of an offset.
    std::pair<int, int> place(int offset) const;
    // The offset of a 1-based line and column (clamped to the text).
    int offset(int line, int column) const;

private:
    QList<int> starts_;
    int size_ = 0;
};

} // namespace vek
