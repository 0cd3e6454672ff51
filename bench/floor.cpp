// The floor program the benchmark compares the real one with.
#include "floorwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    startFloor();
    return app.exec();
}
