#include "app/commandline.h"
#include "app/platform.h"
#include "app/program.h"
#include "app/singleinstance.h"
#include "speech/systemspeech.h"

#include <QApplication>
#include <QLocalServer>
#include <QProcessEnvironment>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("tessora"));
    QApplication::setApplicationVersion(QStringLiteral(TESSORA_VERSION));
    if (const std::optional<int> exitCode = commandLineExit(argc, argv))
        return *exitCode;
    SingleInstance instance(singleInstance::endpoint(QProcessEnvironment::systemEnvironment()));
    if (instance.forwardedToRunningCopy())
        return 0;
    preparePlatform(argc, argv);
    QApplication app(argc, argv);
    const std::unique_ptr<QLocalServer> channel = instance.listen(bringProgramForward);
    // Knows at once whether it could speak; loads its voice when Read aloud is first ticked.
    SystemSpeech voice;
    speech::setSink(&voice);
    startProgram();
    const int code = app.exec();
    speech::setSink(nullptr);
    return code;
}
