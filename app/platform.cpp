#include "app/platform.h"

#include "translations/language.h"

#include <QApplication>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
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

// What Qt says while it opens the display, held back until it is known whether it succeeded.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
QList<HeldMessage> held;

// The platform plugins asked for that Qt does not have, from what it said as it looked for them;
// none where one it has could not start (on a display that is not there).
QStringList missingPlugins()
{
    static const QRegularExpression notFound(QStringLiteral("^Could not find the Qt platform plugin \"([^\"]*)\""));
    QStringList missing;
    for (const HeldMessage& m : std::as_const(held)) {
        if (m.category != "qt.qpa.plugin")
            continue;
        if (m.text.contains(QLatin1String("even though it was found")))
            return {};
        if (const QRegularExpressionMatch match = notFound.match(m.text); match.hasMatch())
            missing.append(match.captured(1));
    }
    return missing;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt found no platform to run on; its own words (and the warnings before them) would
        // only bury this.
        static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\n]*)\\."));
        if (const QStringList missing = missingPlugins(); !missing.isEmpty()) {
            //: A line on standard error; %1 names the platform plugins asked for, %2 lists those Qt has, as
            //: Qt names them (xcb, wayland, offscreen, ...).
            std::fprintf(
                stderr, "%s\n",
                qPrintable(language::translate("Startup", "tessora: Qt has no platform plugin \"%1\" (it has %2)")
                               .arg(missing.join(QLatin1String("\", \"")), available.match(text).captured(1))));
        } else {
            //: A line on standard error; DISPLAY and WAYLAND_DISPLAY are the names of the variables.
            std::fprintf(
                stderr, "%s\n",
                qPrintable(language::translate("Startup", "tessora: cannot open a display to show the windows on (is "
                                                          "DISPLAY or WAYLAND_DISPLAY set to a running desktop?)")));
        }
        std::_Exit(NoDisplayExitCode);
    }
    held.append({type, context.file, context.function, context.category, context.line, text});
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

std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[])
{
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : std::exchange(held, {})) {
        const QMessageLogger logger(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        switch (m.type) {
        case QtDebugMsg:
            logger.debug("%s", qUtf8Printable(m.text));
            break;
        case QtInfoMsg:
            logger.info("%s", qUtf8Printable(m.text));
            break;
        case QtWarningMsg:
            logger.warning("%s", qUtf8Printable(m.text));
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            logger.critical("%s", qUtf8Printable(m.text));
            break;
        }
    }
    return app;
}
