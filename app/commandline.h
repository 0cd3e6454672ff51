#pragma once
// The command line: a lesson file to open, --check, --export-lesson, --help, --version and Qt's
// own options (-platform, -style, ...); anything else is refused, before any window system is needed.
#include <QStringList>

#include <optional>

class CommandLine {
public:
    enum class Action { Run, Help, Version, Refuse, Check, Export };

    explicit CommandLine(const QStringList& arguments);
    Action action() const { return action_; }
    // The lesson file to open (Run), or the files to check (Check), as given.
    const QStringList& files() const { return files_; }
    // The help or the version for standard output, or the error and the usage for standard error,
    // in the language installed at the time.
    QString text() const;

private:
    QStringList arguments_;
    Action action_ = Action::Run;
    QStringList files_;
};

// Does what a command line that needs no window asks for (help, version, a refusal, checking
// lesson files, printing the built-in lesson) and gives the exit code; nothing when the program
// is to start.
std::optional<int> commandLineExit(const CommandLine& line, int argc, char* argv[]);
