#include "shell/stacking.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

bool platformCanStack()
{
    // Every Qt Wayland platform plugin ("wayland", "wayland-egl", ...) is named so.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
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
        SetWindowPos(reinterpret_cast<HWND>(window->winId()), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0,
                     0, 0, SWP_NOMOVE | SWP_NOSIZE);
#else
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
#endif
}

bool isTopmost(const QWidget* window) { return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void keepAbove(QWidget* window, QWidget* parent)
{
    QWindow* handle = window->windowHandle();
    if (!handle || !parent->windowHandle())
        return;
    if (!platformCanStack()) {
        // The compositor takes the parent from the shell surface made at the next map.
        handle->setTransientParent(parent->windowHandle());
        return;
    }
#ifndef Q_OS_WIN
    // Qt writes WM_TRANSIENT_FOR only for dialogs and clears it for other windows as it maps
    // them; an ordinary window gets it right after its map. Where the window manager keeps the
    // window topmost this changes nothing; on XWayland, whose window manager may ignore the
    // topmost state, it keeps the window above the background.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    QMetaObject::invokeMethod(
        window,
        [window, parent = QPointer<QWidget>(parent), x11] {
            if (!parent || !window->isVisible())
                return;
            const auto parentId = xcb_window_t(parent->winId());
            xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                                XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parentId);
            xcb_flush(x11->connection());
        },
        Qt::QueuedConnection);
#endif
}
