// The markup's styling on any bytes: it ends, styling again at any line start from the state
// kept for the line before gives the styles of the whole text, and the bytes before the end of
// a styling that sees only kMarkupLookAhead bytes past it are styled as in the whole text.

#include "platform/MarkupLexer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* text = reinterpret_cast<const char*>(data);
    const long n = long(size);
    std::vector<char> whole(size + 1), part(size + 1);
    std::vector<std::pair<long, int>> ends;
    styleMarkup(text, n, n, true, 0, whole.data(), [&](long i, int s) { ends.emplace_back(i, s); });

    // From each line start, with the state of the line before.
    for (size_t k = 0; k < ends.size(); ++k) {
        const long from = ends[k].first + 1;
        styleMarkup(text + from, n - from, n - from, true, ends[k].second, part.data(),
                    [](long, int) {});
        if (std::memcmp(part.data(), whole.data() + from, size_t(n - from)) != 0) abort();
    }
    // Cut short at every tenth byte, seeing a little past the cut.
    for (long cut = 0; cut < n; cut += 10) {
        const long available = std::min(n, cut + kMarkupLookAhead);
        styleMarkup(text, cut, available, available == n, 0, part.data(), [](long, int) {});
        if (std::memcmp(part.data(), whole.data(), size_t(cut)) != 0) abort();
    }
    return 0;
}
