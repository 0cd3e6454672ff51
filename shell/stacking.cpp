#include "shell/stacking.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QAbstractNativeEventFilter>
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

// The window manager's answer, kept: every window's load and show asks, and each question is a
// round trip to the X server while the window manager is busy with the window before. A window
// manager lists what it supports on the root window when it starts, so the answer is asked for
// again when that list changes (another window manager has taken over) and on a new connection.
class KeepsAboveAnswer final : public QAbstractNativeEventFilter {
public:
    bool value(xcb_connection_t* connection)
    {
        if (connection != connection_) {
            qGuiApp->installNativeEventFilter(this);
            connection_ = connection;
            supported_ = atom(connection, "_NET_SUPPORTED");
            known_ = false;
        }
        if (!known_) {
            value_ = windowManagerKeepsAbove(connection);
            known_ = true;
        }
        return value_;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == supported_)
            known_ = false;
        return false;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t supported_ = XCB_ATOM_NONE;
    bool known_ = false;
    bool value_ = false;
};
#endif

}

bool platformIsWayland()
{
    // Every Qt Wayland platform plugin ("wayland", "wayland-egl", ...) is named so.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool platformCanStack()
{
    if (platformIsWayland())
        return false;
#ifndef Q_OS_WIN
    static KeepsAboveAnswer answer;
    if (xcb_connection_t* connection = x11Connection())
        return answer.value(connection);
#endif
    return true;
}

bool platformIsXWayland()
{
    // XWayland names its screens' outputs so.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QGuiApplication::platformName() == QLatin1String("xcb") && screen
           && screen->name().startsWith(QLatin1String("XWAYLAND"));
}

void setTopmost(QWidget* window, bool topmost)
{
    if (!platformCanStack())
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (flags == window->windowFlags())
        return;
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
    QWindow* handle = window->windowHandle();
    if (!handle || !parent->windowHandle())
        return;
    if (platformIsWayland()) {
        // The compositor takes the parent from the shell surface made at the next map.
        handle->setTransientParent(parent->windowHandle());
        return;
    }
#ifndef Q_OS_WIN
    // Qt writes WM_TRANSIENT_FOR only for dialogs and clears it for other windows as it maps them,
    // so an ordinary window gets it right after its map, before the window manager shows it.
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

#ifndef Q_OS_WIN
namespace {

// The time of the launch, from a startup id of the usual form "..._TIME<timestamp>"; 0 (none)
// for any other.
xcb_timestamp_t launchTime(const QString& startupId)
{
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    bool ok = false;
    const uint time = at < 0 ? 0 : startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

// A value of a startup-notification message, quoted where it holds a space, a quote or a backslash.
QByteArray startupValue(const QString& text)
{
    const QByteArray raw = text.toUtf8();
    if (!raw.contains(' ') && !raw.contains('"') && !raw.contains('\\'))
        return raw;
    QByteArray quoted = "\"";
    for (char c : raw) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The atoms of a later start's activation, asked for once: each is a round trip to the X server,
// and an atom lasts as long as the server.
struct LaunchAtoms {
    xcb_atom_t activeWindow, startupInfoBegin, startupInfo;
};
const LaunchAtoms& launchAtoms(xcb_connection_t* connection)
{
    static const LaunchAtoms atoms{atom(connection, "_NET_ACTIVE_WINDOW"), atom(connection, "_NET_STARTUP_INFO_BEGIN"),
                                   atom(connection, "_NET_STARTUP_INFO")};
    return atoms;
}

// Ends the launcher's busy feedback for this startup id: the message goes to the root window in
// pieces of 20 bytes, the first under its own type, the last with the closing nul.
void endLaunchFeedback(xcb_connection_t* connection, xcb_window_t from, const QString& startupId)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray message = "remove: ID=" + startupValue(startupId) + '\0';
    xcb_atom_t type = launchAtoms(connection).startupInfoBegin;
    const xcb_atom_t more = launchAtoms(connection).startupInfo;
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = type;
        std::memcpy(event.data.data8, message.constData() + at, size_t(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
        type = more;
    }
}

// Asks the window manager to activate (and so raise) the window for a user's request made
// elsewhere (source 2: "a direct user action"), at the launch's time when it is known, and ends
// the launch's feedback.
void activateForLaunch(xcb_connection_t* connection, QWidget* window, const QString& startupId)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = launchAtoms(connection).activeWindow;
    event.data.data32[0] = 2;
    event.data.data32[1] = launchTime(startupId);
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    if (!startupId.isEmpty())
        endLaunchFeedback(connection, event.window, startupId);
    xcb_flush(connection);
}

}
#endif

void bringToFront(QWidget* window, const QString& startupId, const QString& activationToken)
{
#ifndef Q_OS_WIN
    if (xcb_connection_t* connection = x11Connection(); connection && window->isVisible()) {
        // An X11 launcher on a Wayland desktop may hand out only a token; it names the launch too.
        activateForLaunch(connection, window, startupId.isEmpty() ? activationToken : startupId);
        return;
    }
#endif
    // Qt's Wayland platform activates a window by the token it finds here, and then drops it.
    if (platformIsWayland() && !activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window->raise();
    window->activateWindow();
}

namespace {

constexpr int ActivationWaitMs = 500;

// Waits for its window's activation, once.
class ActivationWait final : public QObject {
public:
    ActivationWait(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
        QTimer::singleShot(ActivationWaitMs, this, [this] { finish(); });
    }
    ~ActivationWait() override { finish(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            QMetaObject::invokeMethod(
                this, [this] { finish(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void finish()
    {
        if (!then_)
            return;
        const std::function<void()> then = std::exchange(then_, nullptr);
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

}

void whenShownAndActive(QWidget* window, std::function<void()> then)
{
    const QString platform = QGuiApplication::platformName();
    const bool managed = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!managed || !handle || !window->isVisible() || handle->isExposed() || window->isActiveWindow()) {
        then();
        return;
    }
    new ActivationWait(window, std::move(then));
}
