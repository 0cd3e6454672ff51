#include "shell/handover.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace {

// The widget that takes keys now: an open popup menu's, else the active window's focus; none while
// a message box is not active yet, or one just closed is still the active window.
QWidget* keyboardReceiver()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* active = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    if (!active || !active->isVisible() || (modal && modal != active))
        return nullptr;
    return active->focusWidget() ? active->focusWidget() : active;
}

class Handover final : public QObject, public QAbstractNativeEventFilter {
public:
    Handover()
    {
        deadline_.setSingleShot(true);
        deadline_.setInterval(handover::MaxWaitMs);
        connect(&deadline_, &QTimer::timeout, this, &Handover::finish);
    }
    ~Handover() override
    {
        if (qApp)  // else the application's filters went with it
            watch(false);
    }

    void begin(QWidget* from, QWidget* to)
    {
        watch(true);
        leaving_.emplace_back(from);
        target_ = to;
        arrived_ = false;
        deadline_.start();
        if (!x11_ && QApplication::activeWindow() == to)
            arrive();
    }

    bool underWay() const { return !leaving_.empty() || !held_.empty() || (target_ && !arrived_); }

    void finish()
    {
        deadline_.stop();
        held_.clear();
        target_ = nullptr;
        closeLeaving();
        watch(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
            // Activation comes to each window, and then to every widget in it.
            if (watched == target_ && !arrived_ && !x11_)
                arrive();
            else if (!held_.empty() && arrived_ && watched->isWidgetType()
                     && static_cast<QWidget*>(watched)->isWindow())
                deliverSoon();
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return event->spontaneous() && watched->isWindowType() && underWay()
                   && hold(static_cast<QWindow*>(watched), static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

    // On X11 Qt takes a window for active as soon as it has asked the window manager to activate
    // it, and the window left is still the one with the keyboard: were it closed then, the window
    // manager would give the keyboard to another window (KWin to the background, which the window
    // left is transient for). The keyboard is there once the X server says the window has the focus.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_FOCUS_IN || !target_ || arrived_)
            return false;
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        if (focus->event == xcb_window_t(target_->internalWinId()) && focus->detail != XCB_NOTIFY_DETAIL_POINTER
            && focus->mode != XCB_NOTIFY_MODE_GRAB && focus->mode != XCB_NOTIFY_MODE_UNGRAB)
            arrive();
        return false;
    }

private:
    // A key the window system gives one of the program's windows while the keyboard is on its way,
    // or while keys held before it are not handed on yet; it is taken from that window.
    bool hold(QWindow* window, QKeyEvent* event)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        if (std::none_of(windows.begin(), windows.end(), [window](QWidget* w) { return w->windowHandle() == window; }))
            return false;
        // A shortcut of the window the key reached must not act: the key goes on as a plain key.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (held_.size() < std::size_t(handover::MaxHeldEvents))
            held_.emplace_back(event->clone());
        return true;
    }

    void arrive()
    {
        arrived_ = true;
        closeLeaving();
        deliverSoon();
    }

    // After the activation's own events, so that the focus is in place.
    void deliverSoon() { QMetaObject::invokeMethod(this, &Handover::deliver, Qt::QueuedConnection); }

    // Each key goes where the keyboard is at its turn: a key may open a menu or a message box, or
    // navigate again, and the keys after it follow.
    void deliver()
    {
        while (arrived_ && !held_.empty()) {
            QWidget* receiver = keyboardReceiver();
            if (!receiver)
                return;  // again when the message box is active
            const std::unique_ptr<QKeyEvent> event = std::move(held_.front());
            held_.pop_front();
            QApplication::sendEvent(receiver, event.get());
        }
        if (arrived_)
            finish();
    }

    // Every event passes the filters while a handover is under way, and none otherwise.
    void watch(bool on)
    {
        if (on == watching_)
            return;
        watching_ = on;
        if (on) {
            qApp->installEventFilter(this);
            if (x11_)
                qApp->installNativeEventFilter(this);
        } else {
            qApp->removeEventFilter(this);
            if (x11_)
                qApp->removeNativeEventFilter(this);
        }
    }

    void closeLeaving()
    {
        for (const QPointer<QWidget>& w : std::exchange(leaving_, {}))
            if (w)
                w->close();
    }

    std::vector<QPointer<QWidget>> leaving_;
    QPointer<QWidget> target_;
    bool arrived_ = false;
    std::deque<std::unique_ptr<QKeyEvent>> held_;
    QTimer deadline_;
    bool watching_ = false;
    const bool x11_ = QGuiApplication::platformName() == QLatin1String("xcb");
};

// One for the application, made with its first navigation and gone with it.
QPointer<Handover> current;

}

namespace handover {

void begin(QWidget* from, QWidget* to)
{
    if (!current) {
        current = new Handover;
        current->setParent(QCoreApplication::instance());
    }
    current->begin(from, to);
}

bool underWay() { return current && current->underWay(); }

void finish()
{
    if (current)
        current->finish();
}

}
