#pragma once
// Access keys: Alt and the letter after '&' in a caption is a click on that control at the moment
// of the key. The focus moves as a mouse press would move it (so whatever leaving the old focus
// runs, runs first), then the control acts; what is typed next lands where that click left the
// focus. Where captions of one window share a letter, one stated winner acts on the first press.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QAbstractButton;
class QAction;
class QKeySequence;
class QMenuBar;
class QWidget;

namespace accessKeys {

// A control an access key reaches: a button, or a menu of the window's menu bar.
struct Target {
    QAbstractButton* button = nullptr;
    QMenuBar* bar = nullptr;  // with the menu's action
    QAction* menu = nullptr;
    QString caption;
};

// The controls of `window` that `key` reaches now: shown, enabled and with that access key, in
// the order the window made them.
QList<Target> targets(QWidget* window, const QKeySequence& key);
// Of captions that share an access key, the one stated to win over all the others; none when no
// winner is stated for them. Captions are compared as shown, in the interface's language.
std::optional<QString> statedWinner(const QStringList& captions);
// The target that acts for `key` in `window`, if any.
std::optional<Target> winner(QWidget* window, const QKeySequence& key);

// Presses the button as a mouse click would now: the focus moves to it, then it is clicked,
// unless the button has meanwhile been hidden, disabled or relabelled (the learner did not press
// that button) or the focus move already did what the press is for (see pressDone).
void press(QAbstractButton* button);
// While `press` moves the focus: whether `button` is the one being pressed.
bool pressing(const QWidget* button);
// Said by a check run on leaving the old focus when it was the press's whole job.
void pressDone();

// Takes over the toolkit's handling of access keys, once for the application.
void install();

}
