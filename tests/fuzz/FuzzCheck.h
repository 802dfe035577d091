#pragma once
// The fuzzers' assertion: stops at the first property that does not hold, naming its line.

#include <cstdio>
#include <cstdlib>

inline void check(bool ok, int line = __builtin_LINE())
{
    if (ok) return;
    std::fprintf(stderr, "property at line %d does not hold\n", line);
    std::abort();
}
