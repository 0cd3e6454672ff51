// The sound server's client against a real PulseAudio of the test's own, playing into a null sink
// whose monitor the test records: what is written is heard, what is discarded is cut off, and a
// server that goes away fails the client's calls rather than hanging them.
#include "speech/soundoutput.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/simple.h>
#include <sys/prctl.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int Rate = 22050;  // the voice's
constexpr int MonitorRate = 44100;
constexpr int MonitorRead = MonitorRate / 200;  // 5 ms
// Louder than an idle sink's silence, far quieter than nearly all of the tone.
constexpr int Loud = 64;

const QString NoDevice = QStringLiteral("Reading aloud needs a sound device, and none is available.");

std::vector<short> tone(int ms)
{
    std::vector<short> samples(size_t(Rate) * ms / 1000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = short(8000 * std::sin(2 * M_PI * 440 * double(i) / Rate));
    return samples;
}

bool write(SoundOutput& out, const std::vector<short>& samples)
{
    return out.write(samples.data(), int(samples.size()));
}
bool writeAtOnce(SoundOutput& out, const std::vector<short>& samples)
{
    return out.writeAtOnce(samples.data(), int(samples.size()));
}

// A call run on a thread of its own, so that a hang fails the test instead of running into its
// time limit. A call that never returns is left behind with what it holds.
class Call {
public:
    explicit Call(std::function<bool()> call)
    {
        auto promise = std::make_shared<std::promise<bool>>();
        result_ = promise->get_future();
        std::thread([promise, call = std::move(call)] { promise->set_value(call()); }).detach();
    }
    bool returned() const { return result_.wait_for(0s) == std::future_status::ready; }
    // What the call returned; nothing when it has not returned within ten seconds.
    std::optional<bool> result()
    {
        if (result_.wait_for(10s) != std::future_status::ready)
            return std::nullopt;
        return result_.get();
    }

private:
    std::future<bool> result_;
};

// A PulseAudio in a runtime folder of its own, which the test process takes for its desktop's,
// playing into the null sink `rec`; what the sink plays can be recorded from its monitor.
class SoundServer {
public:
    SoundServer()
    {
        const QByteArray folder = QFile::encodeName(runtime_.path());
        qputenv("HOME", folder);
        qputenv("XDG_RUNTIME_DIR", folder);
        qputenv("PULSE_RUNTIME_PATH", folder + "/pulse");
        qunsetenv("PULSE_SERVER");
        // A client must find this server or none: not start one of its own, which would outlive
        // the test, nor take one a display names.
        QFile config(runtime_.filePath(QStringLiteral("client.conf")));
        if (config.open(QIODevice::WriteOnly))
            config.write("autospawn = no\nauto-connect-display = no\n");
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(config.fileName()));
    }
    ~SoundServer()
    {
        stopRecording();
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(5000))
                server_.kill();
            server_.waitForFinished();
        }
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Starts the server and waits for its socket; false when it does not come up.
    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));  // nothing of it on the desktop's bus
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(runtime_.filePath(QStringLiteral("server.log")));
        // The server goes with the test, also when the test crashes.
        server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix"), QStringLiteral("-L"),
                       QStringLiteral("module-null-sink sink_name=rec")});
        const QString socket = runtime_.filePath(QStringLiteral("pulse/native"));
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket)) {
            if (server_.state() == QProcess::NotRunning || waited.hasExpired(10000)) {
                QFile log(runtime_.filePath(QStringLiteral("server.log")));
                log.open(QIODevice::ReadOnly);
                qWarning("pulseaudio did not come up (%s): %s", qPrintable(server_.errorString()),
                         log.readAll().constData());
                return false;
            }
            QTest::qWait(10);
        }
        return true;
    }

    // Starts recording the sink's monitor and waits until the recording runs. A new null sink
    // first plays one long block of two seconds; only then does it follow its listeners.
    bool record()
    {
        const pa_sample_spec format{PA_SAMPLE_S16NE, MonitorRate, 1};
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        buffer.fragsize = MonitorRead * sizeof(short);
        buffer.tlength = buffer.prebuf = buffer.minreq = uint32_t(-1);
        monitor_ = pa_simple_new(nullptr, "test", PA_STREAM_RECORD, "rec.monitor", "monitor", &format, nullptr, &buffer,
                                 nullptr);
        if (!monitor_)
            return false;
        recorder_ = std::thread([this] {
            short samples[MonitorRead];
            while (!quit_ && pa_simple_read(monitor_, samples, sizeof samples, nullptr) == 0) {
                std::lock_guard lock(mutex_);
                recorded_.insert(recorded_.end(), std::begin(samples), std::end(samples));
            }
        });
        return waitRecorded(50);
    }

    // Ends the server at once, as a crash would; its socket stays behind.
    void kill()
    {
        stopRecording();
        server_.kill();
        server_.waitForFinished();
    }

    // The length of the recording, in ms.
    double recorded() const
    {
        std::lock_guard lock(mutex_);
        return ms(recorded_.size());
    }
    // Waits until the recording is `more` ms longer than now; the monitor hears the sink a few
    // milliseconds late.
    bool waitRecorded(double more)
    {
        const double until = recorded() + more;
        QElapsedTimer waited;
        waited.start();
        while (recorded() < until) {
            if (waited.hasExpired(10000))
                return false;
            QTest::qWait(5);
        }
        return true;
    }
    // How long the sound was loud in the recording from `from` (ms) on, gaps left out.
    double heardSince(double from) const
    {
        std::lock_guard lock(mutex_);
        size_t loud = 0;
        for (size_t i = size_t(from * MonitorRate / 1000); i < recorded_.size(); ++i)
            loud += std::abs(recorded_[i]) > Loud;
        return ms(loud);
    }

private:
    static double ms(size_t samples) { return 1000.0 * double(samples) / MonitorRate; }

    void stopRecording()
    {
        quit_ = true;
        if (recorder_.joinable())
            recorder_.join();
        if (monitor_)
            pa_simple_free(monitor_);
        monitor_ = nullptr;
    }

    QTemporaryDir runtime_;
    QProcess server_;
    pa_simple* monitor_ = nullptr;
    std::thread recorder_;
    std::atomic<bool> quit_ = false;
    mutable std::mutex mutex_;
    std::vector<short> recorded_;
};

std::unique_ptr<SoundOutput> open()
{
    QString whyNot;
    std::unique_ptr<SoundOutput> out = openSoundServer(Rate, &whyNot);
    if (!out)
        qWarning("openSoundServer: %s", qPrintable(whyNot));
    return out;
}

}

class TestSoundServer : public QObject {
    Q_OBJECT

private slots:
    // A fresh stream plays what it is given to the end: a tone written, and one slice given at
    // once, which a new stream has room for. (A new stream's very first milliseconds can be lost
    // as the sink takes it up, hence the loose lower bound.)
    void writtenIsHeard_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<int>("ms");
        QTest::newRow("written") << false << 500;
        QTest::newRow("one slice at once") << true << SliceMs;
    }
    void writtenIsHeard()
    {
        QFETCH(bool, atOnce);
        QFETCH(int, ms);
        SoundServer server;
        QVERIFY(server.start());
        QVERIFY(server.record());
        QCOMPARE(soundServerMissing(), QString());
        const double from = server.recorded();
        const std::unique_ptr<SoundOutput> out = open();
        QVERIFY(out);
        QVERIFY(atOnce ? writeAtOnce(*out, tone(ms)) : write(*out, tone(ms)));
        out->finish();
        QVERIFY(server.waitRecorded(300));
        const double heard = server.heardSince(from);
        QVERIFY2(heard > 0.5 * ms && heard < 1.2 * ms + 5, qPrintable(QStringLiteral("heard %1 ms").arg(heard)));
    }

    // While write waits for room (the stream's buffer is a tenth of a second), nothing fits at
    // once, and saying so does not wait either. The slice is half the buffer: the server frees
    // room a fifth of the buffer at a time and the waiting write takes it at once, so a shorter
    // slice could find room by chance.
    void fullStreamTakesNothingAtOnce()
    {
        SoundServer server;
        QVERIFY(server.start());
        QVERIFY(server.record());
        const double from = server.recorded();
        std::shared_ptr<SoundOutput> out = open();
        QVERIFY(out);
        Call writing([out] { return write(*out, tone(1000)); });
        QTRY_VERIFY_WITH_TIMEOUT(server.heardSince(from) > 50, 10000);
        QCOMPARE(Call([out] { return writeAtOnce(*out, tone(50)); }).result(), std::optional(false));
        QVERIFY2(!writing.returned(), "writeAtOnce waited until the buffer had room");
        QCOMPARE(writing.result(), std::optional(true));
    }

    // A tone discarded right after write returned is cut off: what its buffer held is not heard.
    // That is at most the buffer's tenth of a second (about 65 ms here); a discard that drops
    // nothing leaves the whole tone heard, a few samples near its zero crossings aside. The stream
    // then plays what comes next, as the next text after a cut-off one.
    void discardCutsOff()
    {
        constexpr int Ms = 300;
        SoundServer server;
        QVERIFY(server.start());
        QVERIFY(server.record());
        const std::unique_ptr<SoundOutput> out = open();
        QVERIFY(out);
        double from = server.recorded();
        QVERIFY(write(*out, tone(Ms)));
        out->discard();
        QVERIFY(server.waitRecorded(300));
        const double cut = server.heardSince(from);
        QVERIFY2(cut > 0 && cut < Ms - 10, qPrintable(QStringLiteral("heard %1 of %2 ms").arg(cut).arg(Ms)));

        from = server.recorded();
        QVERIFY(write(*out, tone(Ms)));
        out->finish();
        QVERIFY(server.waitRecorded(300));
        const double next = server.heardSince(from);
        QVERIFY2(next > 0.8 * Ms && next < 1.2 * Ms, qPrintable(QStringLiteral("heard %1 ms").arg(next)));
    }

    // A server that dies fails every call on its stream, a write that waits for room included,
    // and none of them hangs.
    void goneServerFailsCalls_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::newRow("idle stream") << false;
        QTest::newRow("write waiting for room") << true;
    }
    void goneServerFailsCalls()
    {
        QFETCH(bool, writing);
        SoundServer server;
        QVERIFY(server.start());
        std::shared_ptr<SoundOutput> out = open();
        QVERIFY(out);
        std::optional<Call> waiting;
        if (writing) {
            // Nothing records, so the new sink plays one long block first: the write waits.
            waiting.emplace([out] { return write(*out, tone(1000)); });
            QTest::qWait(100);
            QVERIFY(!waiting->returned());
        }
        server.kill();
        if (waiting)
            QCOMPARE(waiting->result(), std::optional(false));
        QCOMPARE(Call([out] { return write(*out, tone(1000)); }).result(), std::optional(false));
        QCOMPARE(Call([out] { return writeAtOnce(*out, tone(SliceMs)); }).result(), std::optional(false));
        QVERIFY2(Call([out] { return out->discard(), true; }).result(), "discard hangs");
        QVERIFY2(Call([out] { return out->finish(), true; }).result(), "finish hangs");
    }

    // Where nothing listens, no stream opens, and the learner is told why; the check made without
    // the client library tells the same.
    void noServer_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("none ever started") << false;
        QTest::newRow("a killed one's socket left") << true;
    }
    void noServer()
    {
        QFETCH(bool, killed);
        SoundServer server;
        if (killed) {
            QVERIFY(server.start());
            server.kill();
        }
        QString whyNot;
        QVERIFY(!openSoundServer(Rate, &whyNot));
        QCOMPARE(whyNot, NoDevice);
        QCOMPARE(soundServerMissing(), NoDevice);
    }
};

QTEST_GUILESS_MAIN(TestSoundServer)
#include "test_soundserver.moc"
