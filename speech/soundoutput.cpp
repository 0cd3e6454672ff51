#include "speech/soundoutput.h"

#include "shell/loadedlibrary.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <pulse/simple.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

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
    static bool loaded = false;
    QMutexLocker lock(&mutex);
    if (!tried) {
        tried = true;
        library.setFileNameAndVersion(QStringLiteral("pulse-simple"), 0);
        loaded =
            library.load() && resolveInto(library, api.open, "pa_simple_new")
            && resolveInto(library, api.write, "pa_simple_write") && resolveInto(library, api.flush, "pa_simple_flush")
            && resolveInto(library, api.drain, "pa_simple_drain") && resolveInto(library, api.close, "pa_simple_free");
    }
    return loaded ? &api : nullptr;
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

QString noDevice() { return QStringLiteral("Reading aloud needs a sound device, and none is available."); }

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
    // A short buffer, so that a new text cuts off the old one at once rather than after seconds,
    // and playing from the first sample written on: a text is written faster than it is heard.
    const uint32_t bytesPerSecond = uint32_t(sampleRate) * sizeof(short);
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = bytesPerSecond / 10;
    buffer.prebuf = sizeof(short);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    pa_simple* stream =
        api->open(nullptr, "Tessora!", PA_STREAM_PLAYBACK, nullptr, "Read aloud", &format, nullptr, &buffer, nullptr);
    if (!stream) {
        *whyNot = noDevice();
        return nullptr;
    }
    // The first block a new stream sends sets up its shared memory with the server and starts the
    // stream there, which delays its sound by about a millisecond: a slice of silence pays for that
    // now, before anything is said.
    const std::vector<short> silence(size_t(sampleRate) * SliceMs / 1000);
    if (api->write(stream, silence.data(), silence.size() * sizeof(short), nullptr) != 0) {
        api->close(stream);
        *whyNot = noDevice();
        return nullptr;
    }
    return std::make_unique<PulseOutput>(api, stream);
}

QString soundServerMissing()
{
    // A server named by the environment may be anywhere; only opening it tells.
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return QString();
    QString folder = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (folder.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        folder = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse");
    if (folder.isEmpty())
        return noDevice();
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/native"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return QString();
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // Someone listens there: the server, or the session's service manager that starts it.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QString();
    const bool listening = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return listening ? QString() : noDevice();
}
