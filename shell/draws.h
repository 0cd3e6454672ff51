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

// Draws until it meets a number `used` says has not been used yet. The caller makes sure one is
// left, so the redraws end.
template <class Used> int unusedItem(int lo, int hi, Used used)
{
    int drawn;
    do
        drawn = between(lo, hi);
    while (used(drawn));
    return drawn;
}
}
