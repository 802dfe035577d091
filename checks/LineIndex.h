#pragma once
// A text's places by line, for telling where a finding is.

#include <QList>
#include <QString>

#include <utility>

namespace vek
{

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
