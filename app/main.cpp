#include "app/program.h"
#include "speech/systemspeech.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessora"));
    // Looks for its voice only when the first exercise window asks for it.
    SystemSpeech voice;
    speech::setSink(&voice);
    startProgram();
    const int code = app.exec();
    speech::setSink(nullptr);
    return code;
}
