#include "shell/accesskeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcutEvent>

#include <algorithm>
#include <utility>

namespace {

// A caption as the program knows it in every language: its English text and the context it is
// translated in.
struct Caption {
    const char* context;
    const char* text;
    QString shown() const { return QCoreApplication::translate(context, text); }
};

// Where two captions of one window share an access key, the first of each pair wins while both
// can be used. The rule holds for the captions in whatever language they are shown.
constexpr std::pair<Caption, Caption> Winners[] = {
    // The solution at once; the Options menu stays open to Alt or F10 and the arrows.
    {{"ExerciseFrame", "S&olution"}, {"ExerciseFrame", "&Options"}},
    // Start after a completion; the legend keeps its button.
    {{"ExerciseFrame", "&Restart"}, {"ExerciseFrame", "Cha&r"}},
};

bool beats(const QString& winner, const QString& loser)
{
    return std::any_of(std::begin(Winners), std::end(Winners),
                       [&](const auto& rule) { return winner == rule.first.shown() && loser == rule.second.shown(); });
}

QPointer<QAbstractButton> pressed;
bool pressJobDone = false;

// The toolkit animates an access key's click (it comes about 100 ms later, from a timer) and lets
// controls that share a letter take turns, the first press only moving the focus. Every access
// key event of a button or a menu bar is taken here instead and acts at once.
class AccessKeyHandler final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !(qobject_cast<QAbstractButton*>(widget) || qobject_cast<QMenuBar*>(widget)))
            return false;
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        const std::optional<accessKeys::Target> target = accessKeys::winner(widget->window(), key);
        if (target && target->button) {
            accessKeys::press(target->button);
            return true;
        }
        // A menu that wins its key opens as its menu bar opens it.
        return !(target && target->bar == widget);
    }
};

}

namespace accessKeys {

QList<Target> targets(QWidget* window, const QKeySequence& key)
{
    QList<Target> found;
    if (!window)
        return found;
    const auto usable = [&key](const QWidget* w, const QString& caption) {
        return w->isVisible() && w->isEnabled() && QKeySequence::mnemonic(caption) == key;
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() == window && usable(button, button->text()))
            found.append({button, nullptr, nullptr, button->text()});
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* menu : bar->actions()) {
            if (menu->isVisible() && menu->isEnabled() && usable(bar, menu->text()))
                found.append({nullptr, bar, menu, menu->text()});
        }
    }
    return found;
}

std::optional<QString> statedWinner(const QStringList& captions)
{
    for (const QString& candidate : captions) {
        const bool winsAll = std::all_of(captions.begin(), captions.end(), [&](const QString& other) {
            return other == candidate || beats(candidate, other);
        });
        if (winsAll)
            return candidate;
    }
    return std::nullopt;
}

std::optional<Target> winner(QWidget* window, const QKeySequence& key)
{
    const QList<Target> found = targets(window, key);
    if (found.isEmpty())
        return std::nullopt;
    QStringList captions;
    for (const Target& t : found)
        captions << t.caption;
    // Without a stated winner the first control made acts, so a key never does nothing at random.
    const QString chosen = statedWinner(captions).value_or(captions.constFirst());
    return *std::find_if(found.begin(), found.end(), [&](const Target& t) { return t.caption == chosen; });
}

void press(QAbstractButton* button)
{
    const QPointer<QAbstractButton> target(button);
    const QString caption = button->text();
    {
        const QScopedValueRollback pressing(pressed, target);
        const QScopedValueRollback done(pressJobDone, false);
        if (button->focusPolicy() & Qt::ClickFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        if (pressJobDone)
            return;
    }
    if (target && target->isVisible() && target->isEnabled() && target->text() == caption)
        target->click();
}

bool pressing(const QWidget* button) { return button && pressed == button; }

void pressDone() { pressJobDone = true; }

void install()
{
    static const bool installed = [] {
        auto* handler = new AccessKeyHandler;
        handler->setParent(qApp);
        qApp->installEventFilter(handler);
        return true;
    }();
    Q_UNUSED(installed);
}

}
