// One running copy: the channel's name and rules, a second start against a listening copy, what
// the channel refuses, a stale channel, and the program's windows brought forward.
#include "app/program.h"
#include "app/singleinstance.h"
#include "exercises/registry.h"
#include "shell/forms.h"
#include "shell/sobre.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using singleInstance::Received;

Q_DECLARE_METATYPE(Received)
Q_DECLARE_METATYPE(FormId)

namespace {

QProcessEnvironment environment(const QString& runtimeDir, const QString& display,
                                const QString& waylandDisplay = QString())
{
    QProcessEnvironment env;
    if (!runtimeDir.isNull())
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    if (!display.isNull())
        env.insert(QStringLiteral("DISPLAY"), display);
    if (!waylandDisplay.isNull())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    return env;
}

// A private runtime directory of the test's own, as a session has.
struct RuntimeDir {
    RuntimeDir()
    {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString endpoint() const { return singleInstance::endpoint(environment(dir.path(), QStringLiteral(":7"))); }
    QTemporaryDir dir;
};

// Sends the chunks one by one (each flushed), then closes, or leaves the connection open.
void sendChunks(const QString& endpoint, const QList<QByteArray>& chunks, bool close)
{
    auto* socket = new QLocalSocket(qApp);
    socket->connectToServer(endpoint);
    QVERIFY(socket->waitForConnected(2000));
    for (const QByteArray& chunk : chunks) {
        socket->write(chunk);
        QTRY_VERIFY(socket->bytesToWrite() == 0 || socket->state() != QLocalSocket::ConnectedState);
        QTest::qWait(20);
    }
    if (close) {
        socket->disconnectFromServer();
        socket->deleteLater();
    }
}

}

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramForms(); }

    void classify_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<Received>("expected");
        const QByteArray request = singleInstance::raiseRequest.toByteArray();
        QTest::newRow("nothing yet") << QByteArray() << Received::Partial;
        QTest::newRow("a beginning") << request.left(5) << Received::Partial;
        QTest::newRow("all but the newline") << request.chopped(1) << Received::Partial;
        QTest::newRow("the request") << request << Received::Raise;
        QTest::newRow("one byte more") << request + 'x' << Received::Refused;
        QTest::newRow("twice") << request + request << Received::Refused;
        QTest::newRow("other words") << QByteArray("hello\n") << Received::Refused;
        QTest::newRow("upper case") << request.toUpper() << Received::Refused;
        QTest::newRow("a nul inside") << request.left(3) + '\0' << Received::Refused;
        QTest::newRow("CRLF") << request.chopped(1) + "\r\n" << Received::Refused;
    }
    void classify()
    {
        QFETCH(QByteArray, received);
        QFETCH(Received, expected);
        QCOMPARE(singleInstance::classify(received), expected);
    }

    void endpointName()
    {
        RuntimeDir runtime;
        const QString dir = runtime.dir.path();
        QCOMPARE(singleInstance::endpoint(environment(dir, ":0")), dir + "/org.example.tessora-_0");
        QCOMPARE(singleInstance::endpoint(environment(dir, ":0", "wayland-1")),
                 dir + "/org.example.tessora-wayland-1-_0");
        // A display name never reaches outside the directory.
        QCOMPARE(singleInstance::endpoint(environment(dir, "/tmp/../x:0")), dir + "/org.example.tessora-_tmp_.._x_0");
        QCOMPARE(singleInstance::endpoint(environment(dir, QString())), dir + "/org.example.tessora");
    }

    // Without a directory only its user can enter, there is no channel, and every start runs on its own.
    void noPrivateDirectory()
    {
        QTemporaryDir open;
        QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadOther | QFileDevice::ExeOther);
        QVERIFY(singleInstance::endpoint(environment(QString(), ":0")).isEmpty());
        QVERIFY(singleInstance::endpoint(environment(open.path(), ":0")).isEmpty());
        QVERIFY(singleInstance::endpoint(environment(open.path() + "/missing", ":0")).isEmpty());
        QVERIFY(singleInstance::endpoint(environment("relative", ":0")).isEmpty());
        SingleInstance alone{QString()};
        QVERIFY(!alone.forwardedToRunningCopy());
        QVERIFY(!alone.listen([] {}));
    }

    void secondStartIsForwarded()
    {
        RuntimeDir runtime;
        int raised = 0;
        SingleInstance first(runtime.endpoint());
        QVERIFY(!first.forwardedToRunningCopy());
        const auto channel = first.listen([&] { ++raised; });
        QVERIFY(channel);
        // Only this user may connect.
        const QFileInfo socketFile(runtime.endpoint());
        QVERIFY(socketFile.exists());
        QCOMPARE(socketFile.permissions()
                     & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                         | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::Permissions());

        SingleInstance second(runtime.endpoint());
        QVERIFY(second.forwardedToRunningCopy());
        QTRY_COMPARE(raised, 1);
        SingleInstance third(runtime.endpoint());
        QVERIFY(third.forwardedToRunningCopy());
        QTRY_COMPARE(raised, 2);
        QTest::qWait(100);
        QCOMPARE(raised, 2);
    }

    // Anything but the exact request, closed after it, is dropped without effect.
    void channelRefuses_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("raises");
        const QByteArray request = singleInstance::raiseRequest.toByteArray();
        QTest::newRow("nothing") << QList<QByteArray>{} << true << 0;
        QTest::newRow("garbage") << QList<QByteArray>{"\x01\xff garbage\n"} << true << 0;
        QTest::newRow("the request cut short") << QList<QByteArray>{request.chopped(1)} << true << 0;
        QTest::newRow("the request and more") << QList<QByteArray>{request + "raise\n"} << true << 0;
        QTest::newRow("the request, then more") << QList<QByteArray>{request, "x"} << true << 0;
        QTest::newRow("a megabyte") << QList<QByteArray>{QByteArray(1 << 20, 'x')} << true << 0;
        QTest::newRow("the request, a megabyte on")
            << QList<QByteArray>{request + QByteArray(1 << 20, '\n')} << true << 0;
        QTest::newRow("the request, left open") << QList<QByteArray>{request} << false << 0;
        QTest::newRow("the request in pieces") << QList<QByteArray>{request.left(4), request.mid(4)} << true << 1;
    }
    void channelRefuses()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, close);
        QFETCH(int, raises);
        RuntimeDir runtime;
        int raised = 0;
        SingleInstance first(runtime.endpoint());
        QVERIFY(!first.forwardedToRunningCopy());
        const auto channel = first.listen([&] { ++raised; });
        QVERIFY(channel);
        sendChunks(runtime.endpoint(), chunks, close);
        // Dropped connections are gone after the time a silent one is given.
        QTest::qWait(close ? 300 : 2500);
        QTRY_COMPARE(channel->findChildren<QLocalSocket*>().size(), 0);
        QCOMPARE(raised, raises);
        // The channel still serves a real second start.
        SingleInstance second(runtime.endpoint());
        QVERIFY(second.forwardedToRunningCopy());
        QTRY_COMPARE(raised, raises + 1);
    }

    // A copy killed without cleaning up leaves its lock and channel: the next start runs and listens.
    void staleEndpoint()
    {
        RuntimeDir runtime;
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile lock(runtime.endpoint() + ".lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\ntessora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QFile leftover(runtime.endpoint());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();

        int raised = 0;
        SingleInstance next(runtime.endpoint());
        QElapsedTimer started;
        started.start();
        QVERIFY(!next.forwardedToRunningCopy());
        QVERIFY2(started.elapsed() < 2000, "a stale lock is seen at once");
        const auto channel = next.listen([&] { ++raised; });
        QVERIFY(channel);
        SingleInstance second(runtime.endpoint());
        QVERIFY(second.forwardedToRunningCopy());
        QTRY_COMPARE(raised, 1);
    }

    // The windows the request brings forward: the current one restored and active, the
    // background out of the taskbar but still maximised, the about box over the rest.
    void bringsCurrentWindowForward_data()
    {
        QTest::addColumn<QList<FormId>>("open");
        QTest::addColumn<FormId>("front");
        QTest::newRow("the menu") << QList<FormId>{FormId::hatter, FormId::alap} << FormId::alap;
        QTest::newRow("an exercise") << QList<FormId>{FormId::hatter, ExerciseWindow::h02d3} << ExerciseWindow::h02d3;
        QTest::newRow("the about box over the menu")
            << QList<FormId>{FormId::hatter, FormId::alap, FormId::sobre} << FormId::sobre;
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
        QVERIFY(activate(forms::find(open[1])));
        for (FormId id : open)
            forms::find(id)->setWindowState(forms::find(id)->windowState() | Qt::WindowMinimized);
        bringProgramForward();
        for (FormId id : open)
            QVERIFY(!forms::find(id)->isMinimized());
        QVERIFY(background->isMaximized());
        QTRY_COMPARE(QApplication::activeWindow(), forms::find(front));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
