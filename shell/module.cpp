#include "shell/module.h"

#include "shell/exercises.h"
#include "shell/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ModuleState Module;

void SetSharedTexts()
{
    //: The message of every wrong answer, in every exercise.
    WrongAnswerText =
        QCoreApplication::translate("SharedTexts", "Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    // The title is the lesson's own, in Hungarian, whatever the interface's language.
    TitleText = QStringLiteral("  Tessora!  ---  ") + exercises::lesson().title;
    //: Exercise 1: the learner's sentence began with a small letter, which the program has made a capital.
    CapitalLettersText = QCoreApplication::translate("SharedTexts", "Attention to capital letters!");
    //: The completion message of exercises 1 and 2; "Restart" is the caption of the button that
    //: starts the exercise again (without its access key).
    AccomplishedText = QCoreApplication::translate(
        "SharedTexts",
        "This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");
    //: Exercise 1: shown at every check of a sentence; the program adds the full stop where it is missing.
    FullStopText =
        QCoreApplication::translate("SharedTexts", "Do not forget to use a full stop at the end of the sentence.");
}

QRect screenArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen->geometry();
}

namespace {

// The frame the window manager puts round the window. Before the window's first map it has none
// yet, so the frame of another of the program's windows on the screen stands in (the splash's for
// the menu, the menu's for an exercise): the same window manager frames them alike.
QMargins frameOf(const QWidget& window)
{
    const QWindow* own = window.windowHandle();
    if (own && own->isExposed())
        return own->frameMargins();
    QMargins found;
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other == own || !other->isVisible() || other->type() != Qt::Window || other->frameMargins().isNull())
            continue;
        // A maximised window has no side frame on some window managers.
        if (!(other->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return other->frameMargins();
        found = other->frameMargins();
    }
    return found;
}

// With no frame to go by (the first window), the window is centred again once it has its own:
// the window manager frames it after the map, and the window hears of it by a move, its first
// update or its activation.
// A window that stays without a frame (no window manager) stops waiting after a while.
class CentreWhenFramed final : public QObject {
public:
    static constexpr const char* Name = "centreWhenFramed";
    explicit CentreWhenFramed(QWidget* window) : QObject(window)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Move && event->type() != QEvent::UpdateRequest
            && event->type() != QEvent::WindowActivate)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const QWindow* handle = window->windowHandle();
        if (!handle || !handle->isExposed())
            return false;
        const bool framed = !handle->frameMargins().isNull();
        if (framed || ++unframedEvents_ > 20) {
            window->removeEventFilter(this);
            deleteLater();
            if (framed)
                CenterForm(*window);
        }
        return false;
    }

private:
    int unframedEvents_ = 0;
};

}

QSize outerSize(const QWidget& window) { return window.size().grownBy(frameOf(window)); }

void CenterForm(QWidget& window)
{
    const QRect screen = screenArea(window);
    const QSize screenSize = screen.size();
    if (frameOf(window).isNull()
        && !window.findChild<QObject*>(QLatin1String(CentreWhenFramed::Name), Qt::FindDirectChildrenOnly))
        new CentreWhenFramed(&window);
    const QSize windowSize = outerSize(window);
    // Computed in twips and single precision; a window larger than the screen goes partly off it.
    const float left = (float(toTwips(screenSize.width())) - float(toTwips(windowSize.width()))) / 2.0f;
    const float top = (float(toTwips(screenSize.height())) - float(toTwips(windowSize.height()))) / 2.0f;
    moveFrameTo(window, screen.topLeft() + QPoint(fromTwips(left), fromTwips(top)));
}

void moveFrameTo(QWidget& window, QPoint position)
{
    window.move(position);
    // A native window that the window manager has not framed yet has no frame to Qt, which then
    // places its inside at the point; the window itself is told that the frame goes there.
    QWindow* handle = window.windowHandle();
    if (handle && handle->handle() && !window.isVisible())
        handle->setFramePosition(position);
}

void resetModuleState() { Module = ModuleState{}; }
