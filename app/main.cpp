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
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    SingleInstance instance(environment, singleInstance::sessionBusAddress(environment));
    if (instance.role() == SingleInstance::Role::Forwarded)
        return 0;
    if (!instance.problem().isEmpty())
        std::fprintf(stderr, "tessora: %s; starting a copy of its own.\n", qPrintable(instance.problem()));
    // Qt's own use of the bus (accessibility, the desktop's menu bar) would wait for a bus that
    // does not answer, or launch one that outlives the program where there is none: it finds none.
    if (!instance.hasBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    preparePlatform(argc, argv);
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    instance.setActivationHandler(bringProgramForward);
    // Knows at once whether it could speak; loads its voice when Read aloud is first ticked.
    SystemSpeech voice;
    speech::setSink(&voice);
    startProgram();
    const int code = app->exec();
    closeProgram();
    speech::setSink(nullptr);
    return code;
}
