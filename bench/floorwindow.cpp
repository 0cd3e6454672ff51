/*
 * Builds a plain window around a given client size and replays a two-window start with it.
 * startFloor shows the bare window and returns it with its running timer, whose single tick opens
 * the menu window.
 */
#include "floorwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

FloorWindow::FloorWindow(Kind kind, QSize clientSize)
{
    if (kind == Kind::WithMenuBar) {
        setWindowTitle(FloorTitle);
        menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), qApp, &QApplication::quit);
    } else {
        setWindowTitle(FloorSplashTitle);
    }
    auto* client = new QWidget(this);
    client->setMinimumSize(clientSize);
    setCentralWidget(client);
    label = new QLabel(QStringLiteral("Hello"), client);
    label->setGeometry(20, 20, 200, 24);
    button = new QPushButton(QStringLiteral("&Next"), client);
    button->setGeometry(20, 60, 100, 32);
    // The hint covers the client's minimum size plus the menu bar, so the bar does not eat into
    // clientSize.
    resize(minimumSizeHint());
}

FloorStart startFloor()
{
    auto* splash = new FloorWindow(FloorWindow::Kind::Bare, FloorSplashSize);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    auto* timer = new QTimer(splash);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, splash, [splash] {
        auto* menu = new FloorWindow(FloorWindow::Kind::WithMenuBar, FloorMenuSize);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Shown before the splash closes: with no window left open, Qt would by default quit the
        // application.
        menu->show();
        splash->close();
    });
    splash->show();
    timer->start(800);
    return {splash, timer};
}
