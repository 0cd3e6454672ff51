#pragma once
// The command line: --help, --version and Qt's own options (-platform, -style, ...); anything
// else is refused, before any window system is needed.
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

class CommandLine {
public:
    enum class Action { Run, Help, Version, Refuse };

    explicit CommandLine(const QStringList& arguments);
    Action action() const { return action_; }
    // The help or the version for standard output, or the error and the usage for standard error.
    QString text() const;

private:
    QCommandLineParser parser_;
    Action action_ = Action::Run;
    QString error_;
};

// Prints what --help, --version or a wrong option asks for and gives the exit code; nothing when
// the program is to start.
std::optional<int> commandLineExit(int argc, char* argv[]);
