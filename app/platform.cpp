#include "app/platform.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstring>

namespace {

bool platformChosenOnCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

}

void preparePlatform(int argc, char* argv[])
{
    // The desktop matches the windows to org.example.tessora.desktop by this name (the Wayland
    // app id); the X11 window class still comes from the application name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tessora"));

    // The windows are centred and kept on top over a maximised background. A native Wayland
    // client can neither place its windows nor keep one on top, so on a Wayland session the
    // program goes through XWayland when it is there, and natively when it is not. A platform the
    // user chose (QT_QPA_PLATFORM, -platform) is left alone.
    const bool waylandSession = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
                                || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (waylandSession && !qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !platformChosenOnCommandLine(argc, argv))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
