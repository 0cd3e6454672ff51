#include "shell/stacking.h"

#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void setTopmost(QWidget* window, bool topmost)
{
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
