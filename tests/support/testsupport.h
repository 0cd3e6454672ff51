#pragma once
// What the widget tests share: a recorder in place of message boxes and the beep, scripted draws,
// and a clean program state for every test.
#include "shell/feedback.h"
#include "shell/forms.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QWidget;
class alap;

// Every window's title starts with this, and so does the menu's.
inline const QString BaseTitle = QStringLiteral("  Tessora!  ---  2. lecke:");

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon;
};

class RecordingFeedback : public FeedbackSink {
public:
    void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
    void beep() override;

    void clear();
    QList<RecordedMessage> messages;
    // "beep" and the message texts, in the order they came.
    QStringList events;
    int beeps = 0;
    // Runs while a message is "open", as a learner's reaction would.
    std::function<void(const RecordedMessage&)> onMessage;
    // Each message is then also shown in a real box (something must dismiss it).
    bool realBoxes = false;
};

// Installs the recorder and resets the program's module state; the destructor unloads every
// window and restores the real feedback and draws.
class ProgramSession {
public:
    ProgramSession();
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    RecordingFeedback feedback;
    // The draws return these r values in turn (each in [0, 1)), then repeat the last.
    void scriptDraws(std::initializer_list<double> values);
    void scriptDraws(QList<double> values);
};

// Every window of the program, the shell's and the registered exercises', in that order; with
// `background` false, all but the background.
QList<FormId> programWindows(bool background = true);
// Shows a window and waits until it is active, so focus moves behave as on a desktop.
bool activate(QWidget* window);
// Types text as key presses; letters beyond ASCII arrive as a Hungarian layout delivers them.
void typeText(QWidget* target, const QString& text);
// The same into whatever has the keyboard focus.
void typeKeys(const QString& text);
// The object names of the first `count` controls that Tab stops at, from `first` on.
QStringList focusStops(QWidget* first, int count);
// The program up to the menu, as the learner sees it 0.8 s after start (the splash over).
alap* startToMenu();
// What a screen reader announces as the control's name.
QString spokenName(QWidget* control);
// Lets deleteLater() and queued work run.
void settle();
template <class T> T* child(QWidget* parent, const QString& name) { return parent->findChild<T*>(name); }

// Dismisses every real message box with its OK button once it has been open for `delayMs`,
// keeping what each said; counts how many were ever open at the same time.
class MessageBoxCloser {
public:
    explicit MessageBoxCloser(int delayMs = 0);
    ~MessageBoxCloser();
    MessageBoxCloser(const MessageBoxCloser&) = delete;
    MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

    QStringList texts;
    QList<int> icons;  // QMessageBox::Icon of each
    int mostOpenAtOnce = 0;

private:
    struct State;
    State* state_;
};
