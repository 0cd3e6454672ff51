#include "soundmonitor.h"

#include <pulse/simple.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Rate = 44100;
// One read is a quarter of a millisecond: the time of a sound is known to that. Reads of a whole
// millisecond put a sound into one millisecond or the next by chance, which a median of sounds
// heard within a millisecond or two cannot take.
constexpr int ReadSamples = Rate / 4000;
// Louder than the silence of an idle sink, quieter than any speech or tone.
constexpr int Loud = 16;

}

SoundMonitor::SoundMonitor()
{
    const pa_sample_spec format{PA_SAMPLE_S16NE, Rate, 1};
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.fragsize = ReadSamples * sizeof(short);
    buffer.tlength = buffer.prebuf = buffer.minreq = uint32_t(-1);
    int error = 0;
    stream_ = pa_simple_new(nullptr, "bench", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "monitor", &format, nullptr,
                            &buffer, &error);
    if (!stream_) {
        std::fprintf(stderr, "no sound server to listen to (error %d)\n", error);
        return;
    }
    thread_ = std::thread(&SoundMonitor::run, this);
    // A new record stream delivers its first reads late and in bulk; they are let pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

SoundMonitor::~SoundMonitor()
{
    quit_ = true;
    if (thread_.joinable())
        thread_.join();
    if (stream_)
        pa_simple_free(stream_);
}

void SoundMonitor::run()
{
    short samples[ReadSamples];
    while (!quit_) {
        if (pa_simple_read(stream_, samples, sizeof samples, nullptr) != 0)
            return;
        const qint64 at = nowNs();
        for (short s : samples)
            if (std::abs(s) > Loud) {
                qint64 none = -1;
                heardAt_.compare_exchange_strong(none, at);
                lastHeardAt_ = at;
                break;
            }
    }
}
