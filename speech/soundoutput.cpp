#include "speech/soundoutput.h"

#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <pulse/simple.h>

namespace {

struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) close = nullptr;
};

// nullptr when the client library is not installed; loaded once, never unloaded.
const PulseSimple* pulseSimple()
{
    static QMutex mutex;
    static QLibrary library;
    static PulseSimple api;
    static bool tried = false;
    QMutexLocker lock(&mutex);
    if (!tried) {
        tried = true;
        library.setFileNameAndVersion(QStringLiteral("pulse-simple"), 0);
        if (library.load()) {
            api.open = reinterpret_cast<decltype(api.open)>(library.resolve("pa_simple_new"));
            api.write = reinterpret_cast<decltype(api.write)>(library.resolve("pa_simple_write"));
            api.flush = reinterpret_cast<decltype(api.flush)>(library.resolve("pa_simple_flush"));
            api.drain = reinterpret_cast<decltype(api.drain)>(library.resolve("pa_simple_drain"));
            api.close = reinterpret_cast<decltype(api.close)>(library.resolve("pa_simple_free"));
        }
    }
    return api.open && api.write && api.flush && api.drain && api.close ? &api : nullptr;
}

class PulseOutput final : public SoundOutput {
public:
    PulseOutput(const PulseSimple* api, pa_simple* stream) : api_(api), stream_(stream) {}
    ~PulseOutput() override { api_->close(stream_); }

    bool write(const short* samples, int count) override
    {
        return api_->write(stream_, samples, size_t(count) * sizeof(short), nullptr) == 0;
    }
    void discard() override { api_->flush(stream_, nullptr); }
    void finish() override { api_->drain(stream_, nullptr); }

private:
    const PulseSimple* api_;
    pa_simple* stream_;
};

}

std::unique_ptr<SoundOutput> openSoundServer(int sampleRate, QString* whyNot)
{
    const PulseSimple* api = pulseSimple();
    if (!api) {
        *whyNot = QStringLiteral("Reading aloud needs the sound library of the desktop, which is not installed "
                                 "(Debian package libpulse0).");
        return nullptr;
    }
    const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(sampleRate), 1};
    // A short buffer, so that a new text cuts off the old one at once rather than after seconds.
    const uint32_t bytesPerSecond = uint32_t(sampleRate) * sizeof(short);
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = bytesPerSecond / 10;
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    pa_simple* stream =
        api->open(nullptr, "Tessora!", PA_STREAM_PLAYBACK, nullptr, "Read aloud", &format, nullptr, &buffer, nullptr);
    if (!stream) {
        *whyNot = QStringLiteral("Reading aloud needs a sound device, and none is available.");
        return nullptr;
    }
    return std::make_unique<PulseOutput>(api, stream);
}
