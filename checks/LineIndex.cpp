/*
 * Notes once where each line starts, then answers both directions from that list.
 */
#include "checks/LineIndex.h"

#include <algorithm>

namespace vek
{

LineIndex::LineIndex(const QString& text) : size_(int(text.size()))
{
    starts_.append(0);
    const QChar* c = text.constData();
    for (int i = 0; i < size_; ++i) {
        if (c[i] == u'\r') {
            if (i + 1 < size_ && c[i + 1] == u'\n') ++i;
            starts_.append(i + 1);
        } else if (c[i] == u'\n') {
            starts_.append(i + 1);
        }
    }
}

std::pair<int, int> LineIndex::place(int offset) const
{
    const auto it = std::upper_bound(starts_.cbegin(), starts_.cend(), offset);
    const int line = int(it - starts_.cbegin()); // 1-based
    return {line, offset - starts_.at(line - 1) + 1};
}

int LineIndex::offset(int line, int column) const
{
    line = std::clamp(line, 1, int(starts_.size()));
    return std::clamp(starts_.at(line - 1) + std::max(column, 1) - 1, 0, size_);
}

} // namespace vek
