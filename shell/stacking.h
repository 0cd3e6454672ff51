#pragma once
// Placing a window above all ordinary windows, and back, without moving, resizing or hiding it.
class QWidget;

// False where the platform lets no program stack its own windows (a native Wayland client).
bool platformCanStack();
// Does nothing where the platform cannot stack.
void setTopmost(QWidget* window, bool topmost);
bool isTopmost(const QWidget* window);

// Where windows cannot be made topmost, keeps window above parent for as long as both exist,
// whatever is clicked: the window is made transient for the parent, which Wayland compositors and
// X11 window managers keep below it. Called when the window is about to be mapped.
void keepAbove(QWidget* window, QWidget* parent);
