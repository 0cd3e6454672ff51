#include "app/commandline.h"
#include "app/platform.h"
#include "app/program.h"
#include "app/singleinstance.h"
#include "speech/systemspeech.h"
#include "translations/language.h"

#include "exercises/lesson/lessonfile.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("tessora"));
    QApplication::setApplicationVersion(QStringLiteral(TESSORA_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line(arguments);
    if (const std::optional<int> exitCode = commandLineExit(line, argc, argv))
        return *exitCode;
    // The file as the running copy, wherever it was started, finds it.
    const QString lessonFile = line.files().isEmpty() ? QString() : QFileInfo(line.files().first()).absoluteFilePath();
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    SingleInstance instance(environment, singleInstance::sessionBusAddress(environment),
                            lessonFile.isEmpty() ? QStringList() : QStringList{lessonFile});
    if (instance.role() == SingleInstance::Role::Forwarded)
        return 0;
    if (!instance.problem().isEmpty())
        //: A line on standard error; %1 says why this start cannot hand over to the copy that runs already.
        std::fprintf(
            stderr, "%s\n",
            qPrintable(
                language::translate("Startup", "tessora: %1; starting a copy of its own.").arg(instance.problem())));
    // Qt's own use of the bus (accessibility, the desktop's menu bar) would wait for a bus that
    // does not answer, or launch one that outlives the program where there is none: it finds none.
    if (!instance.hasBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    preparePlatform(argc, argv);
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    // Before any window or message is made: the interface in the user's language.
    language::install();
    std::shared_ptr<const lesson::Lesson> lesson = lesson::builtIn();
    if (!lessonFile.isEmpty() && !(lesson = readLessonFile(lessonFile)))
        return 1;
    instance.setActivationHandler(bringProgramForward);
    instance.setOpenHandler([](const QStringList& files, const singleInstance::Activation& activation) {
        // One lesson at a time: a file manager that hands over several opens the first.
        openLessonFile(files.first(), activation);
    });
    // Knows at once whether it could speak; loads its voice when Read aloud is first ticked.
    SystemSpeech voice;
    speech::setSink(&voice);
    startProgram(std::move(lesson));
    const int code = app->exec();
    closeProgram();
    speech::setSink(nullptr);
    return code;
}
