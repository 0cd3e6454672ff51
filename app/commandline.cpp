#include "app/commandline.h"

#include "exercises/lesson/lessonfile.h"
#include "translations/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");
const QString checkName = QStringLiteral("check");
const QString exportName = QStringLiteral("export-lesson");

// What Qt has to say while lesson files are checked (it finds no runtime folder, say) is no
// problem of the files'; only its errors are told.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// Every problem of every file on standard error, as editors read them; 1 when there was one.
int checkLessons(const QStringList& files, char* program)
{
    qInstallMessageHandler(quietQt);
    // Pictures are decoded, and fonts are needed for that, but no display.
    int argc = 3;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* argv[] = {program, platform, offscreen, nullptr};
    const QGuiApplication app(argc, argv);
    language::install();
    bool clean = true;
    for (const QString& file : files)
        for (const lesson::Problem& problem : lesson::loadFile(file).problems) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(problem.text()));
            clean = false;
        }
    return clean ? 0 : 1;
}

// The options QGuiApplication and QApplication take out of the command line themselves, those
// with a value first. Qt reads their value after a space; only these few also after '='.
const char* const qtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                          "platformtheme",   "plugin",
                                          "qwindowgeometry", "qwindowicon",
                                          "qwindowtitle",    "session",
                                          "style",           "stylesheet",
                                          "qmljsdebugger",   "display",
                                          "geometry",        "name",
                                          "title",           "icon",
                                          "visual"};
const char* const qtOptionsWithValueAfterEquals[] = {"style", "stylesheet", "qmljsdebugger"};
const char* const qtFlags[] = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb"};

bool listed(const auto& names, const QString& name)
{
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == QLatin1String(n); });
}

// They are declared, hidden from the help, only so that the parser accepts them.
void acceptQtOptions(QCommandLineParser& parser)
{
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// What is wrong with a Qt option given as -name=value where Qt would leave it unread, and the
// program run as if it had not been given; empty where there is none.
QString valueAfterEquals(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        const QString name = option.left(equals);
        if (!listed(qtOptionsWithValue, name))
            continue;
        if (equals < 0)
            ++i;  // its value, whatever it looks like
        else if (!listed(qtOptionsWithValueAfterEquals, name))
            //: %1 is the name of one of Qt's options, %2 the value given after '='.
            return QCoreApplication::translate("CommandLine", "Qt takes the value of '-%1' after a space: '-%1 %2'.")
                .arg(name, option.mid(equals + 1));
    }
    return QString();
}

}

namespace {

struct Parsed {
    CommandLine::Action action = CommandLine::Action::Run;
    QStringList files;
    QString error;
};

// Declares the options and reads the arguments with them; the parser's texts and the errors are
// in the language installed at the time.
Parsed parse(QCommandLineParser& parser, const QStringList& arguments)
{
    using Action = CommandLine::Action;
    // Qt's options are written with one dash: -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The start of --help; FILE is the name of the argument, as in the usage line.
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Drill exercises for learners of Hungarian: the lesson file FILE, or without one\n"
                       "the built-in lesson 2.\n"
                       "Qt's own options, such as -platform and -style, are accepted too."));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), helpName},
                                        QCoreApplication::translate("CommandLine", "Shows this help and exits.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), versionName},
                                        QCoreApplication::translate("CommandLine", "Shows the version and exits.")));
    //: --help on --check; FILE:LINE:COL: error: MESSAGE is the form of its lines and stays as it is.
    parser.addOption(QCommandLineOption(
        checkName,
        QCoreApplication::translate("CommandLine", "Checks the lesson files given and reports every problem as "
                                                   "FILE:LINE:COL: error: MESSAGE on standard error; exits with 1 when "
                                                   "there is one.")));
    parser.addOption(QCommandLineOption(
        exportName,
        QCoreApplication::translate("CommandLine", "Prints the built-in lesson as a lesson file and exits.")));
    //: --help on the argument FILE.
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine", "A lesson file to open; with a copy running, that copy opens it."),
        QStringLiteral("[FILE]"));
    acceptQtOptions(parser);

    Parsed parsed;
    const QStringList positional = parser.parse(arguments) ? parser.positionalArguments() : QStringList();
    if (!parser.errorText().isEmpty())
        parsed.error = parser.errorText();
    else if (const QString wrong = valueAfterEquals(arguments); !wrong.isEmpty())
        parsed.error = wrong;
    else if (parser.isSet(checkName) && parser.isSet(exportName))
        parsed.error =
            QCoreApplication::translate("CommandLine", "--check and --export-lesson cannot be given together.");
    else if (parser.isSet(checkName) && positional.isEmpty())
        parsed.error = QCoreApplication::translate("CommandLine", "--check needs the lesson files to check.");
    else if (!parser.isSet(checkName) && positional.size() > (parser.isSet(exportName) ? 0 : 1))
        //: %1 is the argument as given.
        parsed.error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(positional.last());
    parsed.files = positional;
    if (!parsed.error.isEmpty())
        parsed.action = Action::Refuse;
    else if (parser.isSet(helpName))
        parsed.action = Action::Help;
    else if (parser.isSet(versionName))
        parsed.action = Action::Version;
    else if (parser.isSet(checkName))
        parsed.action = Action::Check;
    else if (parser.isSet(exportName))
        parsed.action = Action::Export;
    return parsed;
}

}

CommandLine::CommandLine(const QStringList& arguments) : arguments_(arguments)
{
    QCommandLineParser parser;
    const Parsed parsed = parse(parser, arguments);
    action_ = parsed.action;
    files_ = parsed.files;
}

QString CommandLine::text() const
{
    const QString name = QCoreApplication::applicationName();
    switch (action_) {
    case Action::Run:
    case Action::Check:
    case Action::Export:
        return QString();
    case Action::Version:
        return name + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n');
    case Action::Help:
    case Action::Refuse:
        break;
    }
    // Read again, so that the help and the error come in the language installed since.
    QCommandLineParser parser;
    const Parsed parsed = parse(parser, arguments_);
    if (action_ == Action::Help)
        return parser.helpText();
    return name + QStringLiteral(": ") + parsed.error + QStringLiteral("\n\n") + parser.helpText();
}

std::optional<int> commandLineExit(const CommandLine& line, int argc, char* argv[])
{
    switch (line.action()) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::Check:
        return checkLessons(line.files(), argv[0]);
    case CommandLine::Action::Export: {
        const QByteArray text = lesson::builtInText();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        return 0;
    }
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
    case CommandLine::Action::Refuse:
        break;
    }
    // Needs no display; the help names the program as it was started.
    const QCoreApplication core(argc, argv);
    language::install();
    const bool refused = line.action() == CommandLine::Action::Refuse;
    std::fputs(line.text().toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}
