#pragma once
// Random draws: every draw reseeds from the clock, takes r uniform in [0, 1) and
// uses the integer part of (hi - lo + 1) * r + lo.
#include <functional>

namespace draws {
using Source = std::function<double()>;
// Replaces the clock-seeded generator (tests); an empty source restores it.
void setSource(Source source);
double uniform();
int between(int lo, int hi);

// Draws until the entry of `table` is one not yet used (used entries are emptied). The caller
// makes sure an unused one is left, so the redraws end.
template <class Table> int unusedEntry(int lo, int hi, const Table& table)
{
    int drawn;
    do
        drawn = between(lo, hi);
    while (table[drawn].isEmpty());
    return drawn;
}
}
