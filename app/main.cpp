#include "app/platform.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    preparePlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessora"));
    startProgram();
    return app.exec();
}
