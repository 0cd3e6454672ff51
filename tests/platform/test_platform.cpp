// What the program settles with the desktop: the platform it asks Qt for (from the session it is
// started in and what the user chose), and the bell it rings where the platform has no beep.
#include "app/platform.h"
#include "shell/desktopbell.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two separate checks share one process. The first is driven by a table: each row sets or clears
// four environment variables, builds a command line, calls preparePlatform() and compares what
// QT_QPA_PLATFORM holds afterwards. The second points HOME at a temporary folder with its own ALSA
// configuration, rings many times and searches the process's memory map for the sound library.
// That search comes both before and after the rings, so nothing that runs earlier in the process
// may load the library.
const char* const Variables[] = {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"};

// Linux lists the files mapped into the process in /proc/self/maps, so part of a path is enough to
// find a library, whatever its version suffix. A file that can't be opened also gives false.
bool libraryLoaded(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

}

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");

        const QString wayland = QStringLiteral("wayland");
        // Qt tries the platforms in such a list from left to right, so wayland is the fallback
        // when xcb can't start.
        const QString xcbFirst = QStringLiteral("xcb;wayland");
        QTest::newRow("Wayland session with XWayland") << wayland << "wayland-0"
                                                       << ":0"
                                                       << "" << QStringList() << xcbFirst;
        QTest::newRow("compositor socket only") << ""
                                                << "wayland-0"
                                                << ":0"
                                                << "" << QStringList() << xcbFirst;
        QTest::newRow("session type only") << wayland << ""
                                           << ":1"
                                           << "" << QStringList() << xcbFirst;
        QTest::newRow("no XWayland: native") << wayland << "wayland-0"
                                             << ""
                                             << "" << QStringList() << "";
        QTest::newRow("X11 session") << "x11"
                                     << ""
                                     << ":0"
                                     << "" << QStringList() << "";
        // The chosen and the expected value are the same here: a platform already set in the
        // environment is left as it is.
        QTest::newRow("user chose native Wayland") << wayland << "wayland-0"
                                                   << ":0" << wayland << QStringList() << wayland;
        QTest::newRow("user chose X11") << wayland << "wayland-0"
                                        << ":0"
                                        << "xcb" << QStringList() << "xcb";
        QTest::newRow("-platform") << wayland << "wayland-0"
                                   << ":0"
                                   << "" << QStringList({"-platform", "wayland"}) << "";
        QTest::newRow("--platform") << wayland << "wayland-0"
                                    << ":0"
                                    << "" << QStringList({"--platform", "wayland"}) << "";
        QTest::newRow("other arguments") << wayland << "wayland-0"
                                         << ":0"
                                         << "" << QStringList({"-style", "fusion"}) << xcbFirst;
    }

    void choice()
    {
        QFETCH(QString, sessionType);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, display);
        QFETCH(QString, chosen);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);

        const QString values[] = {sessionType, waylandDisplay, display, chosen};
        // values[i] belongs to Variables[i], so both arrays must keep the same order. Clearing
        // matters as much as setting, because the environment outlives a row and QT_QPA_PLATFORM
        // still holds the previous result.
        for (int i = 0; i < 4; ++i) {
            if (values[i].isEmpty())
                qunsetenv(Variables[i]);
            else
                qputenv(Variables[i], values[i].toUtf8());
        }
        // Owns the bytes that argv points to, so it has to outlive the call. The first entry
        // stands where main() gets the program name.
        QList<QByteArray> storage{"tessora"};
        for (const QString& a : arguments)
            storage.append(a.toUtf8());
        QList<char*> argv;
        for (QByteArray& a : storage)
            argv.append(a.data());
        // The list ends with a null pointer as in main(), and the count leaves it out: two
        // arguments make a count of 3 and 4 entries in argv.
        argv.append(nullptr);

        preparePlatform(int(storage.size()), argv.data());
        QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), platform);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.tessora"));
    }

    // The sound theme's library is loaded by the first ring, not before. Without a sound device
    // every ring returns at once, however many come, and nothing breaks.
    void bellWithoutSoundDevice()
    {
        QVERIFY(!libraryLoaded("libcanberra"));
        QTemporaryDir home;
        QFile config(home.filePath(QStringLiteral(".asoundrc")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("pcm.!default { type hw card 99 }\n");
        // Closing flushes the text to disk, which has to happen before the first ring makes ALSA
        // read it.
        config.close();
        qputenv("HOME", home.path().toUtf8());
        // Pauses follow rings 0, 10, 20, 30 and 40; the others come back to back, so bursts are
        // covered too.
        for (int i = 0; i < 50; ++i) {
            ringDesktopBell();
            if (i % 10 == 0)
                QTest::qWait(100);
        }
        QTest::qWait(500);
        QVERIFY(libraryLoaded("libcanberra"));
    }

    // Every wrong answer rings, not only the first: a ring once the last one is heard is heard
    // too, here through an ALSA device that writes each sound it plays to a file of its own.
    void everyRingIsHeard()
    {
        QTemporaryDir home;
        const QString played = home.filePath(QStringLiteral("played.raw"));
        QFile config(home.filePath(QStringLiteral("asound.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("pcm.!default { type file slave.pcm \"null\" file \"%1\" format \"raw\" }\n")
                         .arg(played)
                         .toUtf8());
        config.close();
        // ALSA reads its configuration again only when its list of files changes, not for another HOME.
        qputenv("ALSA_CONFIG_PATH", "/usr/share/alsa/alsa.conf:" + config.fileName().toUtf8());
        qputenv("CANBERRA_DRIVER", "alsa");
        for (int ring = 1; ring <= 3; ++ring) {
            QFile::remove(played);
            ringDesktopBell();
            QTRY_VERIFY2_WITH_TIMEOUT(QFile(played).size() > 0, qPrintable(QStringLiteral("ring %1").arg(ring)), 5000);
            QTest::qWait(300);  // the sound written out whole, the bell is ready again
        }
    }
};

// No application object is made: Qt reads QT_QPA_PLATFORM while building one, so preparePlatform()
// has to work before it exists.
QTEST_APPLESS_MAIN(TestPlatform)
#include "test_platform.moc"
