/*
 * Sorts a start into run, help, version or refusal. The constructor parses the arguments and
 * settles the action, and text() words the matching output on request. commandLineExit drives both
 * from argv: it returns no value when the program should go on, and otherwise prints the text and
 * returns the exit code. The application name and version have to be set before it is called,
 * because text() reads them.
 */
#include "app/commandline.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");

// The options QGuiApplication and QApplication take out of the command line themselves. They are
// declared, hidden from the help, only so that the parser accepts them.
void acceptQtOptions(QCommandLineParser& parser)
{
    // These take a value. Declared without one, -platform xcb would leave xcb behind as a
    // positional argument, and the constructor would refuse the start.
    const char* const withValue[] = {"platform",        "platformpluginpath",
                                     "platformtheme",   "plugin",
                                     "qwindowgeometry", "qwindowicon",
                                     "qwindowtitle",    "session",
                                     "style",           "stylesheet",
                                     "qmljsdebugger",   "display",
                                     "geometry",        "name",
                                     "title",           "icon",
                                     "visual"};
    // These stand alone; declared with a value name, -sync would swallow the argument after it.
    const char* const flags[] = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}

CommandLine::CommandLine(const QStringList& arguments)
{
    // Qt's options are written with one dash: -platform is one option, not -p -l -a ...
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(
        QStringLiteral("Drill exercises of lesson 2 for learners of Hungarian.\n"
                       "Qt's own options, such as -platform and -style, are accepted too."));
    parser_.addOption(
        QCommandLineOption({QStringLiteral("h"), helpName}, QStringLiteral("Shows this help and exits.")));
    parser_.addOption(
        QCommandLineOption({QStringLiteral("v"), versionName}, QStringLiteral("Shows the version and exits.")));
    acceptQtOptions(parser_);

    if (!parser_.parse(arguments))
        error_ = parser_.errorText();
    else if (!parser_.positionalArguments().isEmpty())  // the program opens no files
        error_ = QStringLiteral("Unexpected argument '%1'.").arg(parser_.positionalArguments().first());
    // A refusal outranks help, and help outranks version: --help --version shows the help, while
    // --help notes.txt is refused, with the usage printed after the error.
    if (!error_.isEmpty())
        action_ = Action::Refuse;
    else if (parser_.isSet(helpName))
        action_ = Action::Help;
    else if (parser_.isSet(versionName))
        action_ = Action::Version;
}

QString CommandLine::text() const
{
    const QString name = QCoreApplication::applicationName();
    switch (action_) {
    case Action::Run:
        return QString();
    case Action::Help:
        return parser_.helpText();
    case Action::Version:
        return name + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n');
    case Action::Refuse:
        break;
    }
    return name + QStringLiteral(": ") + error_ + QStringLiteral("\n\n") + parser_.helpText();
}

std::optional<int> commandLineExit(int argc, char* argv[])
{
    // Converted by hand, since no application object exists yet to supply them. argv[0] stays in,
    // as the parser skips the first entry.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line(arguments);
    // A normal start leaves before core is made, so main can still create its QApplication: Qt
    // allows one application object at a time.
    if (line.action() == CommandLine::Action::Run)
        return std::nullopt;
    // Needs no display; the help names the program as it was started.
    const QCoreApplication core(argc, argv);
    const bool refused = line.action() == CommandLine::Action::Refuse;
    std::fputs(line.text().toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}
