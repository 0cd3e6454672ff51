#include "floorwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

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
        // The background is a bare window that nothing paints, as the program's is, and lives as
        // long as the floor.
        auto* background = new QWindow;
        background->setTitle(FloorBackgroundTitle);
        auto* menu = new FloorWindow(FloorWindow::Kind::WithMenuBar, FloorMenuSize);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Over the background once that is active, or half a second after it was shown where the
        // window manager does not activate it, as the program shows its menu.
        QObject::connect(background, &QWindow::activeChanged, menu, [background, menu] {
            if (background->isActive())
                menu->show();
        });
        QTimer::singleShot(500, menu, &QWidget::show);
        background->showMaximized();
        splash->close();
    });
    splash->show();
    timer->start(800);
    return {splash, timer};
}
