#pragma once
// Random draws: every draw reseeds from the clock, takes r uniform in [0, 1) and
// uses the integer part of (hi - lo + 1) * r + lo.
#include <QtGlobal>

#include <functional>

namespace draws {
using Source = std::function<double()>;
// Replaces the clock-seeded generator (tests); an empty source restores it.
void setSource(Source source);
double uniform();
int between(int lo, int hi);

// Draws until it meets a number `used` says has not been used yet. The caller makes sure one is
// left; were none left, the program stops with a message rather than draw for ever.
template <class Used> int unusedItem(int lo, int hi, Used used)
{
    // With one number of n left, a thousand draws for each number miss it about once in e^1000.
    const int bound = 1000 * (hi - lo + 1);
    for (int draw = 0; draw < bound; ++draw) {
        const int drawn = between(lo, hi);
        if (!used(drawn))
            return drawn;
    }
    qFatal("draws::unusedItem: no unused number between %d and %d in %d draws", lo, hi, bound);
}
}
