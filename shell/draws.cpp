#include "shell/draws.h"

#include <chrono>
#include <cstdint>

namespace {

draws::Source injected;
std::uint64_t state = 0x9E3779B97F4A7C15ull;

std::uint64_t splitmix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The clock reading is mixed into the running state rather than replacing it, so draws
// within one tick of the clock still differ and a redraw loop ends promptly.
double clockSeeded()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    state = splitmix64(state ^ std::uint64_t(now));
    return double(state >> 11) * 0x1.0p-53;
}

}

namespace draws {

void setSource(Source source) { injected = std::move(source); }

double uniform() { return injected ? injected() : clockSeeded(); }

int between(int lo, int hi) { return int(double(hi - lo + 1) * uniform() + lo); }

}
