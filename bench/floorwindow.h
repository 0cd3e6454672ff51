#pragma once
// The toolkit's floor: windows with a label and a button and nothing of the program, with or
// without a menu bar, so each of the program's windows is compared with one of its own kind.
#include <QMainWindow>

class QLabel;
class QPushButton;
class QTimer;

class FloorWindow : public QMainWindow {
public:
    enum class Kind { Bare, WithMenuBar };
    explicit FloorWindow(Kind kind = Kind::WithMenuBar);

    QLabel* label;
    QPushButton* button;
};

inline const QString FloorTitle = QStringLiteral("Floor");
inline const QString FloorSplashTitle = QStringLiteral("Floor splash");

struct FloorStart {
    FloorWindow* splash;
    QTimer* timer;
};

// Starts as the program does: a bare window first, and 800 ms later a window with a menu bar in its
// place. Both delete themselves when closed.
FloorStart startFloor();
