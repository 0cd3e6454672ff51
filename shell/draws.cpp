#include "shell/draws.h"

#include <QRandomGenerator>

#include <chrono>
#include <iterator>

namespace {

draws::Source injected;

// Every draw reseeds the generator from the clock. The reading is mixed with what the generator
// gives before, so draws within one tick of the clock still differ and a redraw loop ends promptly.
double clockSeeded()
{
    static QRandomGenerator64 generator;
    const quint64 mixed = quint64(std::chrono::steady_clock::now().time_since_epoch().count()) ^ generator.generate64();
    const quint32 seed[] = {quint32(mixed), quint32(mixed >> 32)};
    generator = QRandomGenerator64(std::begin(seed), std::end(seed));
    return generator.generateDouble();
}

}

namespace draws {

void setSource(Source source) { injected = std::move(source); }

double uniform() { return injected ? injected() : clockSeeded(); }

int between(int lo, int hi) { return int(double(hi - lo + 1) * uniform() + lo); }

}
