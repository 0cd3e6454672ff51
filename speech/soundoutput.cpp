#include "speech/soundoutput.h"

#include "shell/loadedlibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Pulse {
    decltype(&pa_threaded_mainloop_new) loopNew = nullptr;
    decltype(&pa_threaded_mainloop_free) loopFree = nullptr;
    decltype(&pa_threaded_mainloop_start) loopStart = nullptr;
    decltype(&pa_threaded_mainloop_lock) lock = nullptr;
    decltype(&pa_threaded_mainloop_unlock) unlock = nullptr;
    decltype(&pa_threaded_mainloop_wait) wait = nullptr;
    decltype(&pa_threaded_mainloop_signal) signal = nullptr;
    decltype(&pa_threaded_mainloop_get_api) loopApi = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_set_state_callback) contextCallback = nullptr;
    decltype(&pa_context_connect) contextConnect = nullptr;
    decltype(&pa_context_get_state) contextState = nullptr;
    decltype(&pa_context_disconnect) contextDisconnect = nullptr;
    decltype(&pa_context_unref) contextUnref = nullptr;
    decltype(&pa_stream_new) streamNew = nullptr;
    decltype(&pa_stream_set_state_callback) streamCallback = nullptr;
    decltype(&pa_stream_set_write_callback) writeCallback = nullptr;
    decltype(&pa_stream_connect_playback) streamConnect = nullptr;
    decltype(&pa_stream_get_state) streamState = nullptr;
    decltype(&pa_stream_writable_size) writable = nullptr;
    decltype(&pa_stream_write) streamWrite = nullptr;
    decltype(&pa_stream_flush) flush = nullptr;
    decltype(&pa_stream_drain) drain = nullptr;
    decltype(&pa_stream_disconnect) streamDisconnect = nullptr;
    decltype(&pa_stream_unref) streamUnref = nullptr;
    decltype(&pa_operation_get_state) operationState = nullptr;
    decltype(&pa_operation_cancel) operationCancel = nullptr;
    decltype(&pa_operation_unref) operationUnref = nullptr;
};

// nullptr when the client library is not installed; loaded once, never unloaded.
const Pulse* pulse()
{
    static QMutex mutex;
    static QLibrary library;
    static Pulse api;
    static bool tried = false;
    static bool loaded = false;
    QMutexLocker lock(&mutex);
    if (!tried) {
        tried = true;
        library.setFileNameAndVersion(QStringLiteral("pulse"), 0);
        const auto resolve = [](auto& entry, const char* symbol) { return resolveInto(library, entry, symbol); };
        loaded =
            library.load() && resolve(api.loopNew, "pa_threaded_mainloop_new")
            && resolve(api.loopFree, "pa_threaded_mainloop_free")
            && resolve(api.loopStart, "pa_threaded_mainloop_start") && resolve(api.lock, "pa_threaded_mainloop_lock")
            && resolve(api.unlock, "pa_threaded_mainloop_unlock") && resolve(api.wait, "pa_threaded_mainloop_wait")
            && resolve(api.signal, "pa_threaded_mainloop_signal")
            && resolve(api.loopApi, "pa_threaded_mainloop_get_api") && resolve(api.contextNew, "pa_context_new")
            && resolve(api.contextCallback, "pa_context_set_state_callback")
            && resolve(api.contextConnect, "pa_context_connect") && resolve(api.contextState, "pa_context_get_state")
            && resolve(api.contextDisconnect, "pa_context_disconnect") && resolve(api.contextUnref, "pa_context_unref")
            && resolve(api.streamNew, "pa_stream_new") && resolve(api.streamCallback, "pa_stream_set_state_callback")
            && resolve(api.writeCallback, "pa_stream_set_write_callback")
            && resolve(api.streamConnect, "pa_stream_connect_playback")
            && resolve(api.streamState, "pa_stream_get_state") && resolve(api.writable, "pa_stream_writable_size")
            && resolve(api.streamWrite, "pa_stream_write") && resolve(api.flush, "pa_stream_flush")
            && resolve(api.drain, "pa_stream_drain") && resolve(api.streamDisconnect, "pa_stream_disconnect")
            && resolve(api.streamUnref, "pa_stream_unref") && resolve(api.operationState, "pa_operation_get_state")
            && resolve(api.operationCancel, "pa_operation_cancel") && resolve(api.operationUnref, "pa_operation_unref");
    }
    return loaded ? &api : nullptr;
}

// The client's main loop, which runs the callbacks of every stream on a thread of its own. Started
// with the first stream and kept: a thread starts at the priority of the thread that creates it,
// and the speaking thread opens its first stream before it lowers its own.
pa_threaded_mainloop* clientLoop(const Pulse& pa)
{
    static pa_threaded_mainloop* const loop = [&pa] {
        pa_threaded_mainloop* made = pa.loopNew();
        if (made && pa.loopStart(made) < 0) {
            pa.loopFree(made);
            made = nullptr;
        }
        return made;
    }();
    return loop;
}

// A playback stream on the client's main loop. Every call takes the loop's lock; only write(),
// discard() and finish() wait, for room in the buffer or for the server.
class PulseOutput final : public SoundOutput {
public:
    PulseOutput(const Pulse& pa, pa_threaded_mainloop* loop) : pa_(pa), loop_(loop) {}
    ~PulseOutput() override
    {
        // The loop runs on: nothing of this output may be called back once it is gone.
        const Locked locked(*this);
        if (stream_) {
            pa_.streamCallback(stream_, nullptr, nullptr);
            pa_.writeCallback(stream_, nullptr, nullptr);
            pa_.streamDisconnect(stream_);
            pa_.streamUnref(stream_);
        }
        if (context_) {
            pa_.contextCallback(context_, nullptr, nullptr);
            pa_.contextDisconnect(context_);
            pa_.contextUnref(context_);
        }
    }

    bool open(const pa_sample_spec& format, const pa_buffer_attr& buffer)
    {
        const Locked locked(*this);
        context_ = pa_.contextNew(pa_.loopApi(loop_), "Tessora!");
        if (!context_)
            return false;
        pa_.contextCallback(
            context_, [](pa_context*, void* self) { static_cast<PulseOutput*>(self)->wake(); }, this);
        if (pa_.contextConnect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return false;
        while (pa_.contextState(context_) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_.contextState(context_)))
                return false;
            pa_.wait(loop_);
        }
        //: The name the desktop's sound settings show for the program's speech while it reads aloud.
        const QByteArray name = QCoreApplication::translate("Speech", "Read aloud").toUtf8();
        stream_ = pa_.streamNew(context_, name.constData(), &format, nullptr);
        if (!stream_)
            return false;
        pa_.streamCallback(
            stream_, [](pa_stream*, void* self) { static_cast<PulseOutput*>(self)->wake(); }, this);
        pa_.writeCallback(
            stream_, [](pa_stream*, size_t, void* self) { static_cast<PulseOutput*>(self)->wake(); }, this);
        if (pa_.streamConnect(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
            return false;
        while (pa_.streamState(stream_) != PA_STREAM_READY) {
            if (!PA_STREAM_IS_GOOD(pa_.streamState(stream_)) || pa_.contextState(context_) != PA_CONTEXT_READY)
                return false;
            pa_.wait(loop_);
        }
        return true;
    }

    bool write(const short* samples, int count) override
    {
        const Locked locked(*this);
        const auto* data = reinterpret_cast<const char*>(samples);
        size_t length = size_t(count) * sizeof(short);
        while (length > 0) {
            size_t room = 0;
            while (alive() && (room = pa_.writable(stream_)) == 0)
                pa_.wait(loop_);
            if (!alive() || room == size_t(-1))
                return false;
            room = std::min(room, length);
            if (pa_.streamWrite(stream_, data, room, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return false;
            data += room;
            length -= room;
        }
        return true;
    }

    bool writeAtOnce(const short* samples, int count) override
    {
        const Locked locked(*this);
        const size_t length = size_t(count) * sizeof(short);
        const size_t room = alive() ? pa_.writable(stream_) : 0;
        return room != size_t(-1) && room >= length
               && pa_.streamWrite(stream_, samples, length, nullptr, 0, PA_SEEK_RELATIVE) == 0;
    }

    void discard() override { until(&Pulse::flush); }
    void finish() override { until(&Pulse::drain); }

private:
    struct Locked {
        explicit Locked(const PulseOutput& output) : output_(output) { output_.pa_.lock(output_.loop_); }
        ~Locked() { output_.pa_.unlock(output_.loop_); }
        const PulseOutput& output_;
    };

    void wake() { pa_.signal(loop_, 0); }
    bool alive() const
    {
        return pa_.contextState(context_) == PA_CONTEXT_READY && pa_.streamState(stream_) == PA_STREAM_READY;
    }
    // Runs a stream operation and waits until the server has done it, or the stream is gone.
    template <class Operation> void until(Operation Pulse::*operation)
    {
        const Locked locked(*this);
        if (!alive())
            return;
        pa_operation* running = (pa_.*operation)(
            stream_, [](pa_stream*, int, void* self) { static_cast<PulseOutput*>(self)->wake(); }, this);
        if (!running)
            return;
        while (alive() && pa_.operationState(running) == PA_OPERATION_RUNNING)
            pa_.wait(loop_);
        // Given up with the stream: its answer must not call back into an output that is gone.
        if (pa_.operationState(running) == PA_OPERATION_RUNNING)
            pa_.operationCancel(running);
        pa_.operationUnref(running);
    }

    const Pulse& pa_;
    pa_threaded_mainloop* const loop_;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

//: The status tip of the disabled Read aloud item.
QString noDevice()
{
    return QCoreApplication::translate("Speech", "Reading aloud needs a sound device, and none is available.");
}
}

std::unique_ptr<SoundOutput> openSoundServer(int sampleRate, QString* whyNot)
{
    const Pulse* api = pulse();
    if (!api) {
        //: The status tip of the disabled Read aloud item; the package's name stays as it is.
        *whyNot =
            QCoreApplication::translate("Speech", "Reading aloud needs the sound library of the desktop, which is not "
                                                  "installed (Debian package libpulse0).");
        return nullptr;
    }
    pa_threaded_mainloop* loop = clientLoop(*api);
    if (!loop) {
        *whyNot = noDevice();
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
    auto output = std::make_unique<PulseOutput>(*api, loop);
    // The first block a new stream sends sets up its shared memory with the server and starts the
    // stream there, which delays its sound by about a millisecond: a slice of silence pays for that
    // now, before anything is said.
    const std::vector<short> silence(size_t(sampleRate) * SliceMs / 1000);
    if (!output->open(format, buffer) || !output->write(silence.data(), int(silence.size()))) {
        *whyNot = noDevice();
        return nullptr;
    }
    return output;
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
