#include "floorwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

FloorWindow::FloorWindow()
{
    setWindowTitle(FloorTitle);
    menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), qApp, &QApplication::quit);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    label = new QLabel(QStringLiteral("Hello"), client);
    label->setGeometry(20, 20, 200, 24);
    button = new QPushButton(QStringLiteral("&Next"), client);
    button->setGeometry(20, 60, 100, 32);
    resize(363, 250);
}
