#pragma once
// What the benchmark's drivers share: an application that timestamps events as they pass, the
// timing of one action until its outcome holds and is on screen, and the measures that run the
// same way on the program and on the floor.
//
// Figures are printed as "<figure> <value>" lines (milliseconds or KiB); a figure with many
// samples prints this run's median.
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QEventLoop;
class QLineEdit;
class QPushButton;
class QTimer;

qint64 nowNs();
double ms(qint64 ns);
void print(const char* figure, double value);
// Samples of -1 are runs that did not reach their outcome; they are left out.
void printMedian(const char* figure, std::vector<double> samples);
// The resident and proportional memory and the heap in use, as "rss.<figure>", "pss.<figure>" and
// "heap.<figure>", once idle.
void printMemory(const char* figure);

// Every event passes through notify: it notes when a widget's paint reached the window system and
// ends a wait as soon as its condition holds. Message boxes are real: each one is noted when its
// first frame is on screen and then closed with its OK button, as the learner would.
class BenchApp : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // When the widget's (or for a window, any of its widgets') first paint since forgetPaints()
    // reached the screen, or -1.
    qint64 flushedAt(const QWidget* w) const { return flushed_.value(w, -1); }
    void forgetPaints() { flushed_.clear(); }

    // The message boxes shown so far, and the text of the last one and when it was first on screen.
    int boxesShown() const { return boxesShown_; }
    const QString& lastBoxText() const { return lastBoxText_; }
    qint64 lastBoxPaintedAt() const { return lastBoxPaintedAt_; }

    // Runs the event loop until done() holds; returns the moment it first held, or -1 on timeout.
    // An action runs as the loop's first event, as the learner's input would: what it deletes
    // later is deleted on the loop's next round, as in the program's own event loop.
    qint64 waitFor(const std::function<bool()>& done, int timeoutMs = 5000, const std::function<void()>& act = {});
    void idle(int msecs);

private:
    void notePainted();

    int depth_ = 0;
    std::vector<const QWidget*> painting_;
    QHash<const QWidget*, qint64> flushed_;
    const std::function<bool()>* done_ = nullptr;
    QEventLoop* loop_ = nullptr;
    qint64 doneAt_ = -1;
    QPointer<QWidget> lastBox_;
    int boxesShown_ = 0;
    QString lastBoxText_;
    qint64 lastBoxPaintedAt_ = -1;
};

BenchApp* bench();

bool exposed(const QWidget* w);
bool painted(const QWidget* w);

struct Timed {
    double doneMs = -1;     // until the action's outcome holds
    double paintedMs = -1;  // until the frame showing it reached the screen
};

// Times one action from just before it runs: until done() holds, then until shows() is painted.
Timed timeAction(const std::function<void()>& act, const std::function<bool()>& done,
                 const std::function<QWidget*()>& shows);

// Found by the name a screen reader gives it: its caption, or the name set for it.
QPushButton* buttonNamed(QWidget* window, const QString& spokenName);

// A click on a button that opens another window: done when `target` is on screen and the window
// the click came from is gone.
Timed timeNavigation(QPushButton* button, const std::function<QWidget*()>& target);

// Waits until the window is on screen and active, and a little longer for it to settle.
void waitShown(QWidget* w);

// The figures of start-up, from the process start: the first window shown and painted, then, when
// `menu` is given, the window `timer` brings up in its place.
void startup(QWidget* first, QTimer* timer, const std::function<QWidget*()>& menu);

// Typing a key into an answer box until `letter` is on screen.
void measureKeys(QLineEdit* box, char key, QChar letter, int count);

// Answer checks in a gap: a wrong answer until its message box is on screen, a right one until the
// gap is solved and the focus has moved on (and that is on screen), and a wrong 1 MB paste until
// its message box is on screen.
struct AnswerGap {
    std::function<QLineEdit*()> fresh;  // the gap, in a window where nothing is solved yet
    QString right;
    QString wrongMessage;
};

void measureAnswers(const AnswerGap& gap, int count);
