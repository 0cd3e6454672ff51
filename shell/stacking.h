#pragma once
// Placing a window above all ordinary windows, and back, without moving, resizing or hiding it.
class QWidget;

void setTopmost(QWidget* window, bool topmost);
bool isTopmost(const QWidget* window);
