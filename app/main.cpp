/*
 * Takes a start through its stages in order: command line, single instance, display, windows,
 * event loop. The first two can end it before a display is opened, and the command line's output
 * relies on the name and version set ahead of it.
 */
#include "app/commandline.h"
#include "app/platform.h"
#include "app/program.h"
#include "app/singleinstance.h"
#include "speech/systemspeech.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("tessora"));
    QApplication::setApplicationVersion(QStringLiteral(TESSORA_VERSION));
    if (const std::optional<int> exitCode = commandLineExit(argc, argv))
        return *exitCode;
    SingleInstance instance(QProcessEnvironment::systemEnvironment());
    if (instance.role() == SingleInstance::Role::Forwarded)
        return 0;
    if (!instance.problem().isEmpty())
        std::fprintf(stderr, "tessora: %s; starting a copy of its own.\n", qPrintable(instance.problem()));
    preparePlatform(argc, argv);
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    instance.setActivationHandler(bringProgramForward);
    // Knows at once whether it could speak; loads its voice when Read aloud is first ticked.
    SystemSpeech voice;
    // The sink points at a local object, so it is cleared again before voice goes out of scope.
    speech::setSink(&voice);
    startProgram();
    const int code = app->exec();
    closeProgram();
    speech::setSink(nullptr);
    return code;
}
