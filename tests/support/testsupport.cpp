/*
 * Drives the program's real windows for tests and records what would reach the learner as messages
 * and beeps. A ProgramSession installs its recorder as the feedback sink for its lifetime, so a
 * test sends keys and then reads the recorded events. Typing by focus needs a window made active
 * first, and settle lets deferred deletions finish. When real boxes are wanted, the recorder
 * passes messages on and MessageBoxCloser, polling on a timer, clicks them away.
 */
#include "tests/support/testsupport.h"

#include "shell/alap.h"
#include "shell/draws.h"
#include "shell/exercises.h"
#include "shell/module.h"
#include "shell/sobre.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

void RecordingFeedback::message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    const RecordedMessage m{text, title, icon};
    messages.append(m);
    events.append(text);
    // Runs after recording, so the callback already finds this message in the lists.
    if (onMessage)
        onMessage(m);
    if (realBoxes)
        feedback::realSink().message(parent, text, title, icon);
}

void RecordingFeedback::beep()
{
    ++beeps;
    events.append(QStringLiteral("beep"));
}

void RecordingFeedback::clear()
{
    messages.clear();
    events.clear();
    beeps = 0;
}

ProgramSession::ProgramSession()
{
    resetModuleState();
    feedback::setSink(&feedback);
}

ProgramSession::~ProgramSession()
{
    // Windows go first, while the recorder can still take what they report. The sink must be
    // cleared here because the feedback member is destroyed right after this body.
    forms::unloadAll();
    settle();
    feedback::setSink(nullptr);
    draws::setSource({});
    resetModuleState();
}

void ProgramSession::scriptDraws(std::initializer_list<double> values) { scriptDraws(QList<double>(values)); }

void ProgramSession::scriptDraws(QList<double> values)
{
    // Shared state keeps one position however often the source is copied. Values 0.2, 0.7 give
    // 0.2, 0.7, 0.7 and so on; the list needs at least one value.
    auto state = std::make_shared<std::pair<QList<double>, int>>(std::move(values), 0);
    draws::setSource([state] {
        auto& [list, next] = *state;
        const double r = list.at(std::min<int>(next, list.size() - 1));
        ++next;
        return r;
    });
}

QList<FormId> programWindows(bool background)
{
    QList<FormId> ids{FormId::sobre, FormId::alap};
    if (background)
        ids << FormId::hatter;
    for (FormId id : exercises::windows())
        ids << id;
    return ids;
}

bool activate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void typeText(QWidget* target, const QString& text)
{
    for (char32_t c : text.toUcs4()) {  // one key press a character, surrogate pairs whole
        if (c >= 32 && c < 127) {
            QTest::keyClick(target, char(c));
            continue;
        }
        const QString character = QString::fromUcs4(&c, 1);
        // Characters outside printable ASCII have no plain key to click, so the event carries them
        // as text with an unknown key.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(target, &release);
    }
}

void typeKeys(const QString& text) { typeText(QApplication::focusWidget(), text); }

QStringList focusStops(QWidget* first, int count)
{
    QStringList stops;
    QWidget* w = first;
    // The focus chain is a ring, so the limit of 400 ends the walk when there are fewer than count
    // stops.
    for (int i = 0; i < 400 && w && stops.size() < count; ++i, w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            stops << w->objectName();
    return stops;
}

alap* startToMenu()
{
    forms::show(FormId::sobre);
    forms::find<sobre>(FormId::sobre)->Timer1_Timer();
    settle();
    auto* menu = forms::find<alap>(FormId::alap);
    if (menu)
        activate(menu);
    return menu;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The second pass deletes objects whose deletion was requested while the events ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString spokenName(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

struct MessageBoxCloser::State {
    QTimer timer;
    QElapsedTimer openFor;
    QPointer<QMessageBox> seen;
};

MessageBoxCloser::MessageBoxCloser(int delayMs) : state_(new State)
{
    state_->timer.setInterval(5);
    // A modal box runs its own event loop, in which this timer keeps firing although the caller is
    // blocked.
    QObject::connect(&state_->timer, &QTimer::timeout, [this, delayMs] {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(w) && w->isVisible();
        mostOpenAtOnce = std::max(mostOpenAtOnce, open);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // The delay counts from the tick that first sees the box.
        if (state_->seen != box) {
            state_->seen = box;
            state_->openFor.start();
        }
        if (state_->openFor.elapsed() < delayMs)
            return;
        texts << box->text();
        icons << box->icon();
        // Forgotten before the click, so the same box shown again is timed afresh.
        state_->seen = nullptr;
        box->button(QMessageBox::Ok)->click();
    });
    state_->timer.start();
}

MessageBoxCloser::~MessageBoxCloser() { delete state_; }
