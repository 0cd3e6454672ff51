#pragma once
// The toolkit's floor: a window with a menu bar, a label and a button, and nothing of the program.
#include <QMainWindow>

class QLabel;
class QPushButton;

class FloorWindow : public QMainWindow {
public:
    FloorWindow();

    QLabel* label;
    QPushButton* button;
};

inline const QString FloorTitle = QStringLiteral("Floor");
