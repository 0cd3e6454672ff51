#include "app/commandline.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");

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
            return QStringLiteral("Qt takes the value of '-%1' after a space: '-%1 %2'.")
                .arg(name, option.mid(equals + 1));
    }
    return QString();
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
    else if (const QString wrong = valueAfterEquals(arguments); !wrong.isEmpty())
        error_ = wrong;
    else if (!parser_.positionalArguments().isEmpty())  // the program opens no files
        error_ = QStringLiteral("Unexpected argument '%1'.").arg(parser_.positionalArguments().first());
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
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line(arguments);
    if (line.action() == CommandLine::Action::Run)
        return std::nullopt;
    // Needs no display; the help names the program as it was started.
    const QCoreApplication core(argc, argv);
    const bool refused = line.action() == CommandLine::Action::Refuse;
    std::fputs(line.text().toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? 2 : 0;
}
