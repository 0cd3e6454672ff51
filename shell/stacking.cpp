#include "shell/stacking.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

#ifndef Q_OS_WIN
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return QGuiApplication::platformName() == QLatin1String("xcb") && x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// Whether the window manager says it keeps windows above others; some (Weston's for XWayland)
// do not, and then nothing can be made topmost.
bool windowManagerKeepsAbove(xcb_connection_t* connection)
{
    // An atom lasts as long as the X server: asked for once, not at every window's load.
    static const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    static const xcb_atom_t above = atom(connection, "_NET_WM_STATE_ABOVE");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const auto* end = atoms + xcb_get_property_value_length(reply) / 4;
        found = std::find(atoms, end, above) != end;
    }
    std::free(reply);
    return found;
}
#endif

}

bool platformCanStack()
{
    // Every Qt Wayland platform plugin ("wayland", "wayland-egl", ...) is named so.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
#ifndef Q_OS_WIN
    if (xcb_connection_t* connection = x11Connection())
        return windowManagerKeepsAbove(connection);
#endif
    return true;
}

void setTopmost(QWidget* window, bool topmost)
{
    if (!platformCanStack())
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    // QWidget::setWindowFlags would hide the window and create it anew; the native window
    // gets the change directly and the widget only records it.
    window->overrideWindowFlags(flags);
#ifdef Q_OS_WIN
    if (window->testAttribute(Qt::WA_WState_Created))
        SetWindowPos(reinterpret_cast<HWND>(window->winId()), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE);
#else
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
#endif
}

bool isTopmost(const QWidget* window) { return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void keepAbove(QWidget* window, QWidget* parent)
{
    // A topmost window needs no parent to stay above the background; a transient one is also
    // placed where the compositor likes rather than where the program puts it.
    QWindow* handle = window->windowHandle();
    if (platformCanStack() || !handle || !parent->windowHandle())
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // The compositor takes the parent from the shell surface made at the next map.
        handle->setTransientParent(parent->windowHandle());
        return;
    }
#ifndef Q_OS_WIN
    // An X window manager that cannot keep windows topmost (Weston's, for XWayland) still keeps
    // a transient window above its parent. Qt writes WM_TRANSIENT_FOR only for dialogs and clears
    // it for other windows as it maps them, so an ordinary window gets it right after its map.
    if (!x11Connection())
        return;
    QMetaObject::invokeMethod(
        window,
        [window, parent = QPointer<QWidget>(parent)] {
            xcb_connection_t* connection = x11Connection();
            if (!parent || !window->isVisible() || !connection)
                return;
            const auto parentId = xcb_window_t(parent->winId());
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                                XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parentId);
            xcb_flush(connection);
        },
        Qt::QueuedConnection);
#endif
}
