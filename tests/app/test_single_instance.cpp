// One running copy through the session bus: what a start passes on and what the running copy
// takes of it, a later start against a running copy (answering, opening files, stopped, refusing,
// flooded, gone), a bus that does not answer or is not there, and the windows brought forward.
#include "app/program.h"
#include "app/singleinstance.h"
#include "exercises/registry.h"
#include "shell/forms.h"
#include "shell/sobre.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using singleInstance::Activation;
using Role = SingleInstance::Role;

Q_DECLARE_METATYPE(FormId)
Q_DECLARE_METATYPE(Activation)

namespace {

// A generous bound for a start against a copy or bus that never answers: it fails a wait of
// Qt's default 25 s without timing how fast the start is.
constexpr int BoundedMs = 10000;

QProcessEnvironment launchedWith(const QString& startupId, const QString& token)
{
    QProcessEnvironment env;
    if (!startupId.isNull())
        env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
    if (!token.isNull())
        env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    return env;
}

// A session bus of the test's own.
class PrivateBus {
public:
    explicit PrivateBus(const QString& listen = QStringLiteral("unix:tmpdir=/tmp"))
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {"--session", "--nofork", "--nosyslog", "--address=" + listen, "--print-address=1"});
        if (daemon.waitForStarted() && daemon.waitForReadyRead(10000))
            address = QString::fromUtf8(daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        daemon.kill();
        daemon.waitForFinished();
    }
    QProcess daemon;
    QString address;
};

// A socket that takes connections (the system queues them) and never answers one.
class ListeningSocket {
public:
    explicit ListeningSocket(const QString& path) : fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        listening = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                    && ::listen(fd, 16) == 0;
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    ~ListeningSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
    bool listening = false;
};

QDBusMessage applicationCall(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(singleInstance::ServiceName, singleInstance::ObjectPath,
                                                       singleInstance::Interface, method);
    call.setArguments(arguments);
    return call;
}

QDBusMessage getAll()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(singleInstance::ServiceName, singleInstance::ObjectPath,
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << singleInstance::Interface;
    return call;
}

// A connection of the test's own, as another program on the bus.
class Caller {
public:
    explicit Caller(const QString& address) : bus(QDBusConnection::connectToBus(address, QStringLiteral("caller"))) {}
    ~Caller() { QDBusConnection::disconnectFromBus(QStringLiteral("caller")); }
    QDBusMessage call(const QDBusMessage& message) { return bus.call(message, QDBus::Block, 5000); }
    // Once this is back, whatever the name's owner was sent before has been handled, and what that
    // set going from its event loop has run.
    void settle()
    {
        call(getAll());
        call(getAll());
    }
    QDBusConnection bus;
};

// Something on a thread of its own, as in a process of its own: made there by `make` (what it
// returns lives as long as this), then serving from the thread's event loop. A stalled one is a
// stopped process: its loop waits until it is resumed.
class OnThread {
public:
    OnThread(std::function<std::shared_ptr<void>()> make, bool stalled)
    {
        thread.reset(QThread::create([this, make = std::move(make), stalled] {
            const std::shared_ptr<void> made = make();
            ready.release();
            if (stalled)
                resumed.acquire();
            QEventLoop().exec();
        }));
        thread->start();
        ready.acquire();
    }
    ~OnThread()
    {
        resumed.release();
        thread->quit();
        thread->wait();
    }
    void resume() { resumed.release(); }

private:
    std::unique_ptr<QThread> thread;
    QSemaphore ready, resumed;
};

struct Opened {
    QStringList files;
    Activation activation;
    bool operator==(const Opened&) const = default;
};

// A copy of the program, with handlers that only record what they are given.
class RunningCopy {
public:
    struct Options {
        bool stalled = false;
        bool opensFiles = true;
        // What each activation costs the handler: what a raise on the X server cost.
        int handlerMs = 0;
    };
    explicit RunningCopy(const QString& address) : RunningCopy(address, Options{}) {}
    RunningCopy(const QString& address, Options options)
        : copy(
            [this, address, options] {
                auto instance = std::make_shared<SingleInstance>(QProcessEnvironment(), address);
                role = instance->role();
                problem = instance->problem();
                instance->setActivationHandler([this, options](const Activation& activation) {
                    QThread::msleep(options.handlerMs);
                    const QMutexLocker locker(&mutex);
                    activated.append(activation);
                });
                if (options.opensFiles) {
                    instance->setOpenHandler([this](const QStringList& files, const Activation& activation) {
                        const QMutexLocker locker(&mutex);
                        opened.append({files, activation});
                    });
                }
                return instance;
            },
            options.stalled)
    {
    }
    QList<Activation> activations()
    {
        const QMutexLocker locker(&mutex);
        return activated;
    }
    QList<Opened> opens()
    {
        const QMutexLocker locker(&mutex);
        return opened;
    }
    void resume() { copy.resume(); }

    Role role = Role::Alone;
    QString problem;

private:
    QMutex mutex;
    QList<Activation> activated;
    QList<Opened> opened;
    OnThread copy;  // last: it runs as soon as it is made
};

// A peer that owns the program's name and answers Activate with an error of its choosing.
class Refuser : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    Refuser(const QString& error, const QString& text) : error_(error), text_(text) {}
public slots:
    void Activate(const QVariantMap&) { sendErrorReply(error_, text_); }

private:
    QString error_, text_;
};

// The refuser on a connection of its own, owning the name.
struct RefuserOnBus {
    RefuserOnBus(const QString& address, const QString& error, const QString& text)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("refuser"))), refuser(error, text)
    {
        bus.registerObject(singleInstance::ObjectPath, &refuser, QDBusConnection::ExportAllSlots);
        bus.registerService(singleInstance::ServiceName);
    }
    ~RefuserOnBus()
    {
        bus.unregisterObject(singleInstance::ObjectPath);
        QDBusConnection::disconnectFromBus(bus.name());
    }
    QDBusConnection bus;
    Refuser refuser;
};

class RefusingCopy {
public:
    RefusingCopy(const QString& address, const QString& error, const QString& text)
        : copy([address, error, text] { return std::make_shared<RefuserOnBus>(address, error, text); }, false)
    {
    }

private:
    OnThread copy;
};

}

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramForms(); }

    // What a start sends: the launcher's id or token under the names launchers use, and the time
    // by which it needs the answer.
    void platformData_data()
    {
        QTest::addColumn<QProcessEnvironment>("environment");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Activation>("activation");
        const QString answerBy = QStringLiteral("org.example.tessora.answer-by");
        QTest::newRow("from a terminal") << launchedWith({}, {}) << QStringList{answerBy} << Activation{};
        QTest::newRow("X11 launcher") << launchedWith("launcher-42_TIME1234", {})
                                      << QStringList{"desktop-startup-id", answerBy}
                                      << Activation{"launcher-42_TIME1234", {}};
        QTest::newRow("Wayland launcher")
            << launchedWith({}, "token-7") << QStringList{"activation-token", answerBy} << Activation{{}, "token-7"};
        QTest::newRow("both") << launchedWith("id", "token")
                              << QStringList{"activation-token", "desktop-startup-id", answerBy}
                              << Activation{"id", "token"};
        QTest::newRow("empty values") << launchedWith("", "") << QStringList{answerBy} << Activation{};
    }
    void platformData()
    {
        QFETCH(QProcessEnvironment, environment);
        QFETCH(QStringList, keys);
        QFETCH(Activation, activation);
        const QVariantMap data = singleInstance::platformData(environment, QDeadlineTimer(60000));
        QCOMPARE(data.keys(), keys);
        QCOMPARE(singleInstance::activationFrom(data), activation);
        QVERIFY(!singleInstance::givenUp(data));
    }

    // What the running copy takes as a startup id or token: the forms launchers make, within the
    // bound; anything else is left out (a long one would flood the X server with messages).
    void launchIds_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("X11 launcher's") << QVariant("launcher-42_TIME1234") << true;
        QTest::newRow("GNOME's, with spaces") << QVariant("gnome-shell/Text Editor/2345-1-host_TIME99") << true;
        QTest::newRow("a Wayland token") << QVariant("c2a7e3f0-8b1d-4e55-9a0b-7d2f1e6c4b38") << true;
        QTest::newRow("at the bound") << QVariant(QString(singleInstance::MaxLaunchIdLength, 'a')) << true;
        QTest::newRow("past the bound") << QVariant(QString(singleInstance::MaxLaunchIdLength + 1, 'a')) << false;
        QTest::newRow("a megabyte") << QVariant(QString(1 << 20, 'a')) << false;
        QTest::newRow("a line break") << QVariant("id\nremove: ID=other") << false;
        QTest::newRow("a control character") << QVariant("id\x01") << false;
        QTest::newRow("DEL") << QVariant("id\x7f") << false;
        QTest::newRow("not ASCII") << QVariant("azonosító_TIME5") << false;
        QTest::newRow("a number") << QVariant(42) << false;
        QTest::newRow("a list") << QVariant(QStringList{"x"}) << false;
    }
    void launchIds()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, taken);
        const QVariantMap data{{"desktop-startup-id", value}, {"activation-token", value}, {"other", "y"}};
        const QString kept = taken ? value.toString() : QString();
        QCOMPARE(singleInstance::activationFrom(data), (Activation{kept, kept}));
    }

    // A request whose start has stopped waiting is not acted on; one from another launcher is.
    void givenUp_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<bool>("givenUp");
        const qint64 now = QDeadlineTimer::current().deadline();
        const QString answerBy = QStringLiteral("org.example.tessora.answer-by");
        QTest::newRow("still waiting") << QVariantMap{{answerBy, now + 60000}} << false;
        QTest::newRow("given up") << QVariantMap{{answerBy, now - 1}} << true;
        QTest::newRow("another launcher") << QVariantMap{{"desktop-startup-id", "x_TIME1"}} << false;
        QTest::newRow("another type") << QVariantMap{{answerBy, QString::number(now - 1)}} << false;
    }
    void givenUp()
    {
        QFETCH(QVariantMap, data);
        QFETCH(bool, givenUp);
        QCOMPARE(singleInstance::givenUp(data), givenUp);
    }

    // The bus where the environment names none: the login's, in the runtime folder, or none at
    // all, never one the bus library would launch.
    void sessionBusAddress_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("runtimeEntry");  // what is at $XDG_RUNTIME_DIR/bus
        QTest::addColumn<QString>("address");
        QTest::newRow("named") << "unix:path=/run/user/1000/bus"
                               << "socket"
                               << "unix:path=/run/user/1000/bus";
        QTest::newRow("the login's") << QString() << "socket"
                                     << "the login's";
        QTest::newRow("a file in its place") << QString() << "file" << QString();
        QTest::newRow("nothing there") << QString() << "nothing" << QString();
        QTest::newRow("no runtime folder") << QString() << QString() << QString();
    }
    void sessionBusAddress()
    {
        QFETCH(QString, variable);
        QFETCH(QString, runtimeEntry);
        QFETCH(QString, address);
        const QTemporaryDir runtime;
        const QString bus = runtime.filePath("bus");
        std::optional<ListeningSocket> socket;
        if (runtimeEntry == "socket")
            QVERIFY(socket.emplace(bus).listening);
        if (runtimeEntry == "file")
            QVERIFY(QFile(bus).open(QIODevice::WriteOnly));
        QProcessEnvironment environment;
        if (!variable.isNull())
            environment.insert("DBUS_SESSION_BUS_ADDRESS", variable);
        if (!runtimeEntry.isNull())
            environment.insert("XDG_RUNTIME_DIR", runtime.path());
        if (address == "the login's")
            address = "unix:path=" + bus;
        QCOMPARE(singleInstance::sessionBusAddress(environment), address);
    }

    // The login's bus in a runtime folder whose name the address must escape: the copies meet on it.
    void busOfTheLogin()
    {
        const QTemporaryDir top;
        const QString runtime = top.filePath("run time~");
        QVERIFY(QDir().mkdir(runtime));
        PrivateBus bus("unix:path=" + top.path() + "/run%20time%7e/bus");
        QVERIFY(!bus.address.isEmpty());
        QProcessEnvironment environment;
        environment.insert("XDG_RUNTIME_DIR", runtime);
        const QString address = singleInstance::sessionBusAddress(environment);
        RunningCopy first(address);
        QCOMPARE(first.role, Role::First);
        const SingleInstance second(environment, address);
        QCOMPARE(second.role(), Role::Forwarded);
    }

    // The first start owns the name; each later one hands over what it was launched with, once.
    void laterStartsActivateTheFirst()
    {
        PrivateBus bus;
        QVERIFY(!bus.address.isEmpty());
        RunningCopy first(bus.address);
        QCOMPARE(first.role, Role::First);
        QElapsedTimer took;
        took.start();
        const SingleInstance second(launchedWith("launcher-1_TIME99", {}), bus.address);
        QCOMPARE(second.role(), Role::Forwarded);
        QVERIFY2(took.elapsed() < 500, "the running copy answers at once");
        const SingleInstance third(launchedWith({}, "token-2"), bus.address);
        QCOMPARE(third.role(), Role::Forwarded);
        QTRY_COMPARE(first.activations(), (QList<Activation>{{"launcher-1_TIME99", {}}, {{}, "token-2"}}));
        QVERIFY(second.problem().isEmpty());
        QVERIFY(second.hasBus());
    }

    // A later start given files asks the running copy to open them, with its activation.
    void laterStartOpensFiles()
    {
        PrivateBus bus;
        RunningCopy first(bus.address);
        const QStringList files{"/home/learner/lesson one.tessora", "/tmp/a#b?c%d/ő.tessora"};
        const SingleInstance second(launchedWith("launcher-3_TIME5", {}), bus.address, files);
        QCOMPARE(second.role(), Role::Forwarded);
        QTRY_COMPARE(first.opens(), (QList<Opened>{{files, {"launcher-3_TIME5", {}}}}));
        QVERIFY(first.activations().isEmpty());
    }

    // What Open takes: a few file:// URIs of absolute local paths; anything else is refused whole,
    // and the handler never sees it.
    void openChecksWhatArrives_data()
    {
        QTest::addColumn<QStringList>("uris");
        QTest::addColumn<QStringList>("files");  // none: refused
        const auto encoded = [](const QString& path) {
            return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
        };
        QStringList most, tooMany;
        for (int i = 0; i < singleInstance::MaxFiles; ++i)
            most.append("/lessons/" + QString::number(i));
        for (const QString& file : most)
            tooMany.append(encoded(file));
        tooMany.append(encoded("/lessons/one-more"));
        QTest::newRow("one") << QStringList{"file:///home/learner/lesson.tessora"}
                             << QStringList{"/home/learner/lesson.tessora"};
        QTest::newRow("escaped") << QStringList{encoded("/tmp/a b#c?d%e/ő")} << QStringList{"/tmp/a b#c?d%e/ő"};
        QTest::newRow("the most") << tooMany.mid(0, singleInstance::MaxFiles) << most;
        QTest::newRow("too many") << tooMany << QStringList{};
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("relative") << QStringList{"file:lesson.tessora"} << QStringList{};
        QTest::newRow("a plain path") << QStringList{"/tmp/lesson.tessora"} << QStringList{};
        QTest::newRow("another host") << QStringList{"file://server/share/lesson.tessora"} << QStringList{};
        QTest::newRow("localhost") << QStringList{"file://localhost/tmp/lesson.tessora"} << QStringList{};
        QTest::newRow("not a file") << QStringList{"https://example.org/lesson.tessora"} << QStringList{};
        QTest::newRow("a query") << QStringList{"file:///tmp/lesson.tessora?x=1"} << QStringList{};
        QTest::newRow("a fragment") << QStringList{"file:///tmp/lesson.tessora#2"} << QStringList{};
        QTest::newRow("a nul") << QStringList{"file:///tmp/lesson%00.tessora"} << QStringList{};
        QTest::newRow("too long") << QStringList{"file:///" + QString(singleInstance::MaxUriLength, 'a')}
                                  << QStringList{};
        QTest::newRow("one bad among good") << QStringList{"file:///tmp/a", "http://x/b"} << QStringList{};
    }
    void openChecksWhatArrives()
    {
        QFETCH(QStringList, uris);
        QFETCH(QStringList, files);
        PrivateBus bus;
        RunningCopy first(bus.address);
        Caller caller(bus.address);
        const QDBusMessage answer = caller.call(applicationCall("Open", {uris, QVariantMap{}}));
        QList<Opened> expected;
        if (files.isEmpty()) {
            QCOMPARE(answer.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        } else {
            QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
            expected.append({files, {}});
        }
        // A good request after it: only what was taken comes before it.
        QCOMPARE(caller.call(applicationCall("Open", {QStringList{"file:///marker"}, QVariantMap{}})).type(),
                 QDBusMessage::ReplyMessage);
        expected.append({{"/marker"}, {}});
        QTRY_COMPARE(first.opens(), expected);
    }

    // The interface's other methods answer: Open with NotSupported while the copy has no open
    // handler, ActivateAction with NotSupported (no actions), its properties with none.
    void otherMethods()
    {
        PrivateBus bus;
        RunningCopy first(bus.address, {.opensFiles = false});
        Caller caller(bus.address);
        for (const QDBusMessage& call : {applicationCall("Open", {QStringList{"file:///etc/passwd"}, QVariantMap{}}),
                                         applicationCall("ActivateAction", {"quit", QVariantList{}, QVariantMap{}})}) {
            const QDBusMessage answer = caller.call(call);
            QCOMPARE(answer.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(answer.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
        }
        const QDBusMessage properties = caller.call(getAll());
        QCOMPARE(properties.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(qdbus_cast<QVariantMap>(properties.arguments().value(0)), QVariantMap{});
        QVERIFY(first.activations().isEmpty());
    }

    // A copy that holds the name but never answers (stopped) does not swallow the start, which
    // runs on its own and in line for the name. Resumed, the stopped copy does not act on the
    // request the start gave up on (it would come in front of the copy in use); once it ends, the
    // copy that ran on its own answers the later starts.
    void stoppedCopy()
    {
        PrivateBus bus;
        auto stopped = std::make_unique<RunningCopy>(bus.address, RunningCopy::Options{.stalled = true});
        QCOMPARE(stopped->role, Role::First);
        QElapsedTimer took;
        took.start();
        RunningCopy alone(bus.address);
        QVERIFY2(took.elapsed() < BoundedMs, "bounded");
        QCOMPARE(alone.role, Role::Alone);
        QCOMPARE(alone.problem, QStringLiteral("the running copy did not answer within 1000 ms"));

        stopped->resume();
        Caller(bus.address).settle();
        QVERIFY(stopped->activations().isEmpty());

        stopped.reset();
        const SingleInstance later(launchedWith("later_TIME7", {}), bus.address);
        QCOMPARE(later.role(), Role::Forwarded);
        QTRY_COMPARE(alone.activations(), (QList<Activation>{{"later_TIME7", {}}}));
    }

    // A bus that takes the connection and never answers (a stopped bus, or a socket that only
    // accepts): the start runs on its own within the bound, says why, and nothing else in the
    // program is to wait for that bus.
    void silentBus_data()
    {
        QTest::addColumn<bool>("stoppedDaemon");
        QTest::newRow("a stopped bus") << true;
        QTest::newRow("a socket that only accepts") << false;
    }
    void silentBus()
    {
        QFETCH(bool, stoppedDaemon);
        PrivateBus bus;
        const QTemporaryDir folder;
        const ListeningSocket socket(folder.filePath("bus"));
        QVERIFY(socket.listening);
        const QString address = stoppedDaemon ? bus.address : "unix:path=" + folder.filePath("bus");
        if (stoppedDaemon)
            QCOMPARE(::kill(pid_t(bus.daemon.processId()), SIGSTOP), 0);
        QElapsedTimer took;
        took.start();
        const SingleInstance alone(QProcessEnvironment(), address);
        QVERIFY2(took.elapsed() < BoundedMs, "bounded");
        QCOMPARE(alone.role(), Role::Alone);
        QCOMPARE(alone.problem(), QStringLiteral("the session bus did not answer within 1000 ms"));
        QVERIFY(!alone.hasBus());
    }

    // What a running copy that refuses says reaches the start's one line as one line, and bounded;
    // a NoReply that comes at once is not a copy that did not answer.
    void refusingCopy_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("two lines") << "org.example.Error"
                                   << "first line\nsecond line\r"
                                   << "the running copy could not be reached (first line second line )";
        QTest::newRow("NoReply at once") << "org.freedesktop.DBus.Error.NoReply"
                                         << "not now"
                                         << "the running copy could not be reached (not now)";
        QTest::newRow("long") << "org.example.Error" << QString(100000, 'x')
                              << "the running copy could not be reached (" + QString(200, 'x') + "…)";
    }
    void refusingCopy()
    {
        QFETCH(QString, error);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        PrivateBus bus;
        RefusingCopy refusing(bus.address, error, text);
        const SingleInstance start(QProcessEnvironment(), bus.address);
        QCOMPARE(start.role(), Role::Alone);
        QCOMPARE(start.problem(), problem);
    }

    // A flood of activations, each as costly for the handler as a raise was, does not keep the
    // running copy from answering a real start in time: they are answered at once and raised as one.
    void flood()
    {
        constexpr int Calls = 2000;
        PrivateBus bus;
        RunningCopy first(bus.address, {.handlerMs = 1});
        Caller flooder(bus.address);
        for (int i = 0; i < Calls; ++i)
            QVERIFY(flooder.bus.send(applicationCall("Activate", {QVariantMap{}})));
        // The bus has passed the whole flood on once it answers this.
        flooder.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "GetId"));
        const SingleInstance genuine(launchedWith("genuine_TIME3", {}), bus.address);
        QCOMPARE(genuine.role(), Role::Forwarded);
        QTRY_COMPARE(first.activations().value(first.activations().size() - 1), (Activation{"genuine_TIME3", {}}));
        QVERIFY2(first.activations().size() < Calls / 10, qPrintable(QString::number(first.activations().size())));
    }

    // The name goes with the copy: the next start is the first again.
    void nameReleased()
    {
        PrivateBus bus;
        {
            RunningCopy gone(bus.address);
        }
        const SingleInstance next(QProcessEnvironment(), bus.address);
        QCOMPARE(next.role(), Role::First);
    }

    // Without a session bus every start runs on its own, and says nothing about it.
    void noBus_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("none named") << QString();
        QTest::newRow("nothing there") << "unix:path=/nonexistent/bus";
    }
    void noBus()
    {
        QFETCH(QString, address);
        const SingleInstance alone(QProcessEnvironment(), address);
        QCOMPARE(alone.role(), Role::Alone);
        QVERIFY(alone.problem().isEmpty());
        QVERIFY(!alone.hasBus());
    }

    // The windows the request brings forward: the current one restored and active, the
    // background out of the taskbar but still maximised, the about box over the rest; with only
    // the background left, the menu again.
    void bringsCurrentWindowForward_data()
    {
        QTest::addColumn<QList<FormId>>("open");
        QTest::addColumn<FormId>("front");
        QTest::newRow("the menu") << QList<FormId>{FormId::hatter, FormId::alap} << FormId::alap;
        QTest::newRow("an exercise") << QList<FormId>{FormId::hatter, ExerciseWindow::h02d3} << ExerciseWindow::h02d3;
        QTest::newRow("the about box over the menu")
            << QList<FormId>{FormId::hatter, FormId::alap, FormId::sobre} << FormId::sobre;
        QTest::newRow("only the background") << QList<FormId>{FormId::hatter} << FormId::alap;
    }
    void bringsCurrentWindowForward()
    {
        QFETCH(QList<FormId>, open);
        QFETCH(FormId, front);
        ProgramSession session;
        for (FormId id : open) {
            if (id == FormId::sobre)
                openAboutBox();  // as the Help menu opens it, not as the splash
            else
                QVERIFY(forms::show(id));
        }
        Form* background = forms::find(FormId::hatter);
        QVERIFY(background->isMaximized());
        QVERIFY(activate(forms::find(open.last())));
        for (FormId id : open)
            forms::find(id)->setWindowState(forms::find(id)->windowState() | Qt::WindowMinimized);
        bringProgramForward({});
        for (FormId id : open)
            QVERIFY(!forms::find(id)->isMinimized());
        QVERIFY(background->isMaximized());
        QVERIFY(forms::find(front));
        QTRY_COMPARE(QApplication::activeWindow(), forms::find(front));
        QCOMPARE(forms::find(FormId::alap) != nullptr, front == FormId::alap || open.contains(FormId::alap));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
