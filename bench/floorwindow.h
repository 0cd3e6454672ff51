#pragma once
// The toolkit's floor: windows with a label and a button and nothing of the program, with or
// without a menu bar, each as large as the program's window it stands for, so each of the
// program's windows is compared with one of its own kind.
#include <QMainWindow>
#include <QSize>

class QLabel;
class QPushButton;
class QTimer;

// The client sizes of the program's splash, menu and exercise windows.
inline constexpr QSize FloorSplashSize(363, 227);
inline constexpr QSize FloorMenuSize(399, 461);
inline constexpr QSize FloorExerciseSize(617, 392);

class FloorWindow : public QMainWindow {
public:
    enum class Kind { Bare, WithMenuBar };
    explicit FloorWindow(Kind kind = Kind::WithMenuBar, QSize clientSize = FloorExerciseSize);

    QLabel* label;
    QPushButton* button;
};

inline const QString FloorTitle = QStringLiteral("Floor");
inline const QString FloorSplashTitle = QStringLiteral("Floor splash");
inline const QString FloorBackgroundTitle = QStringLiteral("Floor background");

struct FloorStart {
    FloorWindow* splash;
    QTimer* timer;
};

// Starts as the program does: a bare window first, and 800 ms later, in its place, a maximised empty
// background and, once that is on the screen and active, a window with a menu bar over it. All
// delete themselves when closed.
FloorStart startFloor();
