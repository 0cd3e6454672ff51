#pragma once
// The OnTop item of a window's Options menu and the switch behind it.
class QAction;
class QMenu;
class QString;
class QWidget;

// Disabled, saying why, where the platform cannot stack windows.
QAction* addOnTopItem(QMenu* menu, const QString& caption, QWidget* window);
// Unchecked: the window becomes topmost and the item checked; checked: the reverse. Where the
// platform cannot stack, nothing changes.
void onTopSwitch(QWidget* window, QAction* item);
