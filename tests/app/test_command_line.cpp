// The command line: what is accepted, and what the real program prints and returns without a display.
#include "app/commandline.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Checks the command line at two levels. The parse rows hand argument lists to CommandLine inside
// the test process and compare only the action it chooses; the other tests start the built program
// as a child and judge it by its exit code and output streams. Those children start from an
// environment stripped of displays, so the results don't depend on the desktop the tests run on.
// Qt Test fills a table in each _data slot and then calls the slot of the same name once per row.
// The declaration here lets an Action be a column of such a table.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// No display to open, and no session bus, so no copy elsewhere is reached.
QProcessEnvironment withoutDisplay()
{
    // QT_QPA_PLATFORM goes too, because a test run that sets it to offscreen would hand that
    // platform to the child, and the rows expecting a missing display would find a running
    // program. XDG_RUNTIME_DIR is where a Wayland client looks for its default socket even when
    // WAYLAND_DISPLAY is unset.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(variable));
    // Set to a dead address rather than removed: with the variable unset, a D-Bus client may still
    // find or start a session bus by its default rules.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    return environment;
}

}

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        using A = CommandLine::Action;
        // Run is the answer both for no arguments and for one lesson file, so a row expecting Run
        // doesn't by itself show that a Qt option's value was recognised as one.
        QTest::newRow("nothing") << QStringList{} << A::Run;
        QTest::newRow("--help") << QStringList{"--help"} << A::Help;
        QTest::newRow("-h") << QStringList{"-h"} << A::Help;
        QTest::newRow("--version") << QStringList{"--version"} << A::Version;
        QTest::newRow("-v") << QStringList{"-v"} << A::Version;
        QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb"} << A::Run;
        QTest::newRow("--platform offscreen") << QStringList{"--platform", "offscreen"} << A::Run;
        QTest::newRow("-style=fusion -reverse") << QStringList{"-style=fusion", "-reverse"} << A::Run;
        // Two options with values show that the values are consumed: were "640x480" and ":1" left
        // over as files, they would be two, and two files are refused.
        QTest::newRow("-qwindowgeometry, -display")
            << QStringList{"-qwindowgeometry", "640x480", "-display", ":1"} << A::Run;
        QTest::newRow("-nograb, -dograb") << QStringList{"-nograb", "-dograb"} << A::Run;
        QTest::newRow("Qt option, then --help") << QStringList{"-platform", "xcb", "--help"} << A::Help;
        QTest::newRow("--bogus") << QStringList{"--bogus"} << A::Refuse;
        QTest::newRow("-bogus") << QStringList{"-bogus"} << A::Refuse;
        // A single dash with several letters is one name here, not a bundle: "-hv" is refused
        // although "-h" and "-v" are each accepted.
        QTest::newRow("-hv run together") << QStringList{"-hv"} << A::Refuse;
        QTest::newRow("a lesson file") << QStringList{"lesson.tessora"} << A::Run;
        QTest::newRow("two lesson files") << QStringList{"a.tessora", "b.tessora"} << A::Refuse;
        // Only --check takes more than one file, and the next row shows it needs at least one; a
        // plain run takes one at most.
        QTest::newRow("--check, files") << QStringList{"--check", "a.tessora", "b.tessora"} << A::Check;
        QTest::newRow("--check, no file") << QStringList{"--check"} << A::Refuse;
        QTest::newRow("--export-lesson") << QStringList{"--export-lesson"} << A::Export;
        QTest::newRow("--export-lesson, a file") << QStringList{"--export-lesson", "a.tessora"} << A::Refuse;
        QTest::newRow("--check and --export-lesson") << QStringList{"--check", "--export-lesson", "a"} << A::Refuse;
        QTest::newRow("-platform without its value") << QStringList{"-platform"} << A::Refuse;
        // Asking for help doesn't excuse an error elsewhere on the line: the unknown option wins.
        QTest::newRow("--help with a wrong option") << QStringList{"--help", "--bogus"} << A::Refuse;
        QTest::newRow("--version=1") << QStringList{"--version=1"} << A::Refuse;
        // Qt reads most of its options' values only after a space: after '=' they are refused.
        QTest::newRow("-platform=offscreen") << QStringList{"-platform=offscreen"} << A::Refuse;
        QTest::newRow("--display=:9") << QStringList{"--display=:9"} << A::Refuse;
        QTest::newRow("-stylesheet=a.qss") << QStringList{"-stylesheet=a.qss"} << A::Run;
        // The word after -qwindowtitle is its value whatever it looks like. Read as an option,
        // "-platform=x" would be refused for its '=', as in the -platform=offscreen row.
        QTest::newRow("a value that looks like one") << QStringList{"-qwindowtitle", "-platform=x"} << A::Run;
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        // The rows hold only what the user types; the list is given the program's name first, as
        // in argv.
        arguments.prepend(QStringLiteral("tessora"));
        QCOMPARE(CommandLine(arguments).action(), action);
    }

    // Qt's options still reach Qt: with no display, only -platform offscreen lets the program run.
    void qtOptionsReachQt()
    {
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        // The first two words are what make a run possible; the others add a second value option
        // and a window option, which must not stop the program either.
        program.start(QStringLiteral(TESSORA_BINARY),
                      {"-platform", "offscreen", "-style", "fusion", "-qwindowgeometry", "400x300"});
        QVERIFY(program.waitForStarted());
        // Success is the timeout: waitForFinished() returns false because the program is still
        // running after three seconds. A program that could not start its windows would have ended
        // by then, and its error stream becomes the failure message. A passing run therefore takes
        // the full three seconds.
        QVERIFY2(!program.waitForFinished(3000), program.readAllStandardError().constData());
        // The program has no reason to end by itself, so it is killed, then waited for, so that
        // the QProcess isn't destroyed with its child still running.
        program.kill();
        program.waitForFinished();
    }

    // The installed program's view: exit code and the two streams, with no display to open, in
    // English unless the environment (NAME=value; NAME alone unsets it) asks for another language.
    void realProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");  // a regular expression the whole stream matches
        QTest::addColumn<QString>("err");
        // Shared by standard output for --help and the error stream after a refusal. The ".*"
        // between the options has to cross line ends, so each pattern built from this starts with
        // "(?s)". The options must appear in this order, and "\S*" leaves room for a path before
        // the program's name.
        const QString usage = QStringLiteral(
            "Usage: \\S*tessora \\[options\\] \\[FILE\\]\\n.*-h, --help.*-v, --version.*--check.*--export-lesson.*");
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << QString("(?s)" + usage) << QString();
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0
                                   << QStringLiteral("tessora " TESSORA_VERSION "\\n") << QString();
        // Exit code 2 stands for a refused command line, 1 for a failure after it was accepted.
        // The empty pattern for standard output demands silence there, as the whole stream has to
        // match.
        QTest::newRow("--bogus") << QStringList{"--bogus"} << QStringList{} << 2 << QString()
                                 << QString("(?s)tessora: Unknown option 'bogus'\\.\\n\\n" + usage);
        // Expecting 2 rather than 1 also fixes the order: the arguments are judged before the xcb
        // display, which isn't there, is tried. The first file is accepted and the second is the
        // one named.
        QTest::newRow("two files") << QStringList{"-platform", "xcb", "a.tessora", "notes.txt"} << QStringList{} << 2
                                   << QString()
                                   << QString("(?s)tessora: Unexpected argument 'notes\\.txt'\\.\\n\\n" + usage);
        QTest::newRow("--export-lesson") << QStringList{"--export-lesson"} << QStringList{} << 0
                                         << QStringLiteral("(?s)#[^\\n]*built-in lesson.*\\ntitle = \"2\\. lecke:\".*")
                                         << QString();
        QTest::newRow("-platform=offscreen")
            << QStringList{"-platform=offscreen"} << QStringList{} << 2 << QString()
            << QString("(?s)tessora: Qt takes the value of '-platform' after a space: '-platform offscreen'\\.\\n\\n"
                       + usage);
        // No display: one line, not Qt's abort.
        const QString noDisplay = QStringLiteral("tessora: cannot open a display[^\\n]*\\n");
        QTest::newRow("no display") << QStringList{} << QStringList{} << 1 << QString() << noDisplay;
        QTest::newRow("no display, -nograb") << QStringList{"-nograb"} << QStringList{} << 1 << QString() << noDisplay;
        // No test creates lesson.tessora, yet the pattern allows the display line alone, so
        // nothing may be said about the file.
        QTest::newRow("no display, a lesson file")
            << QStringList{"lesson.tessora"} << QStringList{} << 1 << QString() << noDisplay;
        QTest::newRow("an X display that is not there")
            << QStringList{"-platform", "xcb", "-display", ":987"} << QStringList{} << 1 << QString() << noDisplay;
        // A platform Qt has no plugin for is not a missing display.
        QTest::newRow("no such platform") << QStringList{"-platform", "garbage"} << QStringList{} << 1 << QString()
                                          << QStringLiteral("tessora: Qt has no platform plugin \"garbage\" \\(it has "
                                                            "[^\\n]*\\boffscreen\\b[^\\n]*\\)\\n");
        // What is said before the application object exists, and a lesson file's problems, in the
        // user's language, as the desktop chooses it.
        QTest::newRow("no display, LANGUAGE=hu")
            << QStringList{} << QStringList{"LANGUAGE=hu"} << 1 << QString()
            << QStringLiteral("tessora: nem sikerült megnyitni a képernyőt az ablakok megjelenítéséhez \\(a DISPLAY "
                              "[^\\n]*\\)\\n");
        // LANG is the last variable consulted, so the three that come before it are unset; one
        // inherited from the tester's desktop would otherwise choose the language.
        QTest::newRow("no display, LANG=de_DE.UTF-8")
            << QStringList{} << QStringList{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=de_DE.UTF-8"} << 1 << QString()
            << QStringLiteral("tessora: für die Fenster lässt sich keine Anzeige öffnen \\(ist DISPLAY [^\\n]*\\)\\n");
        QTest::newRow("no such platform, LC_MESSAGES=hu_HU.UTF-8 before LANG")
            << QStringList{"-platform", "garbage"}
            << QStringList{"LANGUAGE", "LC_ALL", "LC_MESSAGES=hu_HU.UTF-8", "LANG=de_DE.UTF-8"} << 1 << QString()
            << QStringLiteral(
                   "tessora: a Qt-nek nincs \"garbage\" nevű platformbővítménye \\(ezek vannak: [^\\n]*\\)\\n");
        const QString broken = QStringLiteral(TESSORA_BROKEN_LESSON);
        // The path becomes part of a regular expression, where its dots and other special
        // characters would not stand for themselves.
        const QString at = QRegularExpression::escape(broken);
        // The patterns name three problems by line and column, in file order; the closing ".*"
        // lets further ones follow without failing the row.
        QTest::newRow("--check, LANGUAGE=hu")
            << QStringList{"--check", broken} << QStringList{"LANGUAGE=hu"} << 1 << QString()
            << QString("(?s)" + at + ":1:1: error: hiányzó kulcs: \"title\"\\n" + at
                       + ":2:1: error: ismeretlen kulcs a leckében: \"titel\"; erre gondoltál: \"title\"\\?\\n" + at
                       + ":5:8: error: \"kind\" értéke \"sentences\", \"conjugation\" vagy \"gapfill\" legyen, ne "
                         "\"sentence\"\\n.*");
        QTest::newRow("--check, LANGUAGE=de")
            << QStringList{"--check", broken} << QStringList{"LANGUAGE=de"} << 1 << QString()
            << QString("(?s)" + at + ":1:1: error: Schlüssel \"title\" fehlt\\n" + at
                       + ":2:1: error: unbekannter Schlüssel \"titel\" in der Lektion; meintest du \"title\"\\?\\n" + at
                       + ":5:8: error: \"kind\" muss \"sentences\", \"conjugation\" oder \"gapfill\" sein, nicht "
                         "\"sentence\"\\n.*");
    }
    void realProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment variables = withoutDisplay();
        for (const QString& variable : std::as_const(environment)) {
            // Split at the first '=' only, so a value may contain more of them. "LANG=de_DE.UTF-8"
            // gives 4: the name is the 4 characters before it, the value all after it. "LC_ALL"
            // gives -1 and is removed.
            const qsizetype equals = variable.indexOf(u'=');
            if (equals < 0)
                variables.remove(variable);
            else
                variables.insert(variable.left(equals), variable.mid(equals + 1));
        }
        QProcess program;
        program.setProcessEnvironment(variables);
        program.start(QStringLiteral(TESSORA_BINARY), arguments);
        QVERIFY(program.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash; an abort inside Qt
        // fails here.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString gotOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString gotErr = QString::fromLocal8Bit(program.readAllStandardError());
        // anchoredPattern() makes the expression cover the whole stream, so extra output fails the
        // row and an empty expression matches only an empty stream. The streams are compared
        // before the exit code, so a failing row shows what the program said.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(gotOut).hasMatch(),
                 qPrintable(gotOut));
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(gotErr).hasMatch(),
                 qPrintable(gotErr));
        QCOMPARE(program.exitCode(), exitCode);
    }

    // --check says nothing of a clean file, and reports every problem of a broken one in the form
    // editors jump to, with the exit code telling which.
    void checkReportsWhereTheProblemsAre()
    {
        QTemporaryDir folder;
        const QString clean = folder.filePath(QStringLiteral("built-in.tessora"));
        const QString broken = folder.filePath(QStringLiteral("broken.tessora"));
        QProcess exporter;
        exporter.setProcessEnvironment(withoutDisplay());
        // The child writes straight into the file, which is complete once it has finished. The
        // exported lesson thus doubles as the clean sample: what --export-lesson prints must pass
        // --check.
        exporter.setStandardOutputFile(clean);
        exporter.start(QStringLiteral(TESSORA_BINARY), {"--export-lesson"});
        QVERIFY(exporter.waitForFinished(30000) && exporter.exitCode() == 0);
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("title = \"Lecke\"\n\n[[exercise]]\nkind = \"gap fill\"\ncaption = \"&5\"\n");
        // Closing flushes the text to disk before another process reads it.
        file.close();

        const auto check = [](const QStringList& files) {
            QProcess program;
            program.setProcessEnvironment(withoutDisplay());
            program.start(QStringLiteral(TESSORA_BINARY), QStringList{"--check"} + files);
            program.waitForFinished(30000);
            return std::pair(program.exitCode(), QString::fromUtf8(program.readAllStandardError()));
        };
        QCOMPARE(check({clean}), std::pair(0, QString()));
        // The clean file comes first, and the output must still begin with the broken one's path:
        // a clean file adds no line even beside a broken one, while one broken file is enough for
        // exit code 1.
        const auto [code, problems] = check({clean, broken});
        QCOMPARE(code, 1);
        QVERIFY2(problems.startsWith(broken + QStringLiteral(":4:8: error: ")), qPrintable(problems));
    }
};

// The guiless main creates a QCoreApplication, so the test program itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
