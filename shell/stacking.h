#pragma once
// Placing a window above all ordinary windows, and back, without moving, resizing or hiding it.
#include <functional>

class QString;
class QWidget;

// False where the platform lets no program stack its own windows (a native Wayland client).
bool platformCanStack();
// Whether the program is a native Wayland client.
bool platformIsWayland();
// Whether the program's X server is XWayland, a Wayland compositor's.
bool platformIsXWayland();
// Does nothing where the platform cannot stack.
void setTopmost(QWidget* window, bool topmost);
bool isTopmost(const QWidget* window);

// Keeps window above parent for as long as both exist, whatever is clicked, also where nothing can
// be made topmost and for a window that is not: the window is made transient for the parent,
// which Wayland compositors and X11 window managers keep below it. Called when the window is about
// to be mapped.
void keepAbove(QWidget* window, QWidget* parent);

// Activates a window the user asked for from outside the program (a later start), by the
// launcher's startup id (X11) or activation token (Wayland), and ends the launcher's feedback.
void bringToFront(QWidget* window, const QString& startupId, const QString& activationToken);

// Runs `then` once `window`, just shown, is active, or after a while where the window manager does
// not activate it; at once where no window manager is involved or the window is already on the
// screen. The window shown on top of it waits so: a window manager that shows the lower one after
// it gives that the keyboard (GNOME natively) or asks for attention for it (GNOME on XWayland).
void whenShownAndActive(QWidget* window, std::function<void()> then);
