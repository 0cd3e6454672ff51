// One running copy through the session bus: what a start passes on, a later start against a
// running copy (answering, stopped, gone), no bus at all, and the windows brought forward.
#include "app/program.h"
#include "app/singleinstance.h"
#include "exercises/registry.h"
#include "shell/forms.h"
#include "shell/sobre.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSemaphore>
#include <QTest>
#include <QThread>

using singleInstance::Activation;
using Role = SingleInstance::Role;

Q_DECLARE_METATYPE(FormId)
Q_DECLARE_METATYPE(Activation)

namespace {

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
    PrivateBus()
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {"--session", "--nofork", "--nosyslog", "--address=unix:tmpdir=/tmp", "--print-address=1"});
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

// The first copy, on a thread of its own as in a process of its own; `answering` false makes it a
// stopped copy that holds the name and never answers.
class RunningCopy {
public:
    RunningCopy(const QString& address, bool answering = true)
    {
        thread.reset(QThread::create([this, address, answering] {
            SingleInstance first(QProcessEnvironment(), address);
            role = first.role();
            first.setActivationHandler([this](const Activation& activation) {
                const QMutexLocker locker(&mutex);
                activations.append(activation);
            });
            ready.release();
            if (answering)
                QEventLoop().exec();
            else
                resumed.acquire();
        }));
        thread->start();
        ready.acquire();
    }
    ~RunningCopy()
    {
        resumed.release();
        thread->quit();
        thread->wait();
    }
    QList<Activation> received()
    {
        const QMutexLocker locker(&mutex);
        return activations;
    }

    Role role = Role::Alone;

private:
    std::unique_ptr<QThread> thread;
    QSemaphore ready, resumed;
    QMutex mutex;
    QList<Activation> activations;
};

}

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramForms(); }

    void platformData_data()
    {
        QTest::addColumn<QProcessEnvironment>("environment");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Activation>("activation");
        QTest::newRow("from a terminal") << launchedWith({}, {}) << QStringList{} << Activation{};
        QTest::newRow("X11 launcher") << launchedWith("launcher-42_TIME1234", {}) << QStringList{"desktop-startup-id"}
                                      << Activation{"launcher-42_TIME1234", {}};
        QTest::newRow("Wayland launcher")
            << launchedWith({}, "token-7") << QStringList{"activation-token"} << Activation{{}, "token-7"};
        QTest::newRow("both") << launchedWith("id", "token") << QStringList{"activation-token", "desktop-startup-id"}
                              << Activation{"id", "token"};
        QTest::newRow("empty values") << launchedWith("", "") << QStringList{} << Activation{};
    }
    void platformData()
    {
        QFETCH(QProcessEnvironment, environment);
        QFETCH(QStringList, keys);
        QFETCH(Activation, activation);
        const QVariantMap data = singleInstance::platformData(environment);
        QCOMPARE(data.keys(), keys);
        QCOMPARE(singleInstance::activationFrom(data), activation);
    }

    // A launcher's other keys, and values of another type, are ignored.
    void foreignPlatformData()
    {
        const QVariantMap data{{"desktop-startup-id", 42}, {"activation-token", QStringList{"x"}}, {"other", "y"}};
        QCOMPARE(singleInstance::activationFrom(data), Activation{});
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
        QTRY_COMPARE(first.received(), (QList<Activation>{{"launcher-1_TIME99", {}}, {{}, "token-2"}}));
        QVERIFY(second.problem().isEmpty());
    }

    // The interface's other methods answer, with an error: the program opens no files and has no actions.
    void openAndActionsRefused()
    {
        PrivateBus bus;
        RunningCopy first(bus.address);
        QDBusConnection caller = QDBusConnection::connectToBus(bus.address, QStringLiteral("caller"));
        for (const auto& [method, arguments] :
             {std::pair{"Open", QVariantList{QStringList{"file:///etc/passwd"}, QVariantMap{}}},
              std::pair{"ActivateAction", QVariantList{"quit", QVariantList{}, QVariantMap{}}}}) {
            QDBusMessage call = QDBusMessage::createMethodCall(singleInstance::ServiceName, singleInstance::ObjectPath,
                                                               singleInstance::Interface, QString::fromLatin1(method));
            call.setArguments(arguments);
            const QDBusMessage answer = caller.call(call, QDBus::Block, 5000);
            QCOMPARE(answer.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(answer.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
        QVERIFY(first.received().isEmpty());
    }

    // A copy that holds the name but never answers (stopped) does not swallow the start.
    void stoppedCopy()
    {
        PrivateBus bus;
        RunningCopy stopped(bus.address, false);
        QCOMPARE(stopped.role, Role::First);
        QElapsedTimer took;
        took.start();
        const SingleInstance next(QProcessEnvironment(), bus.address);
        QCOMPARE(next.role(), Role::Alone);
        QVERIFY2(took.elapsed() < singleInstance::AnswerTimeoutMs + 1000, "bounded");
        QVERIFY2(next.problem().contains("did not answer"), qPrintable(next.problem()));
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
    void noBus()
    {
        const SingleInstance alone(QProcessEnvironment(), QStringLiteral("unix:path=/nonexistent/bus"));
        QCOMPARE(alone.role(), Role::Alone);
        QVERIFY(alone.problem().isEmpty());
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
