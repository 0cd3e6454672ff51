// Runs the real windows inside one process, as main() does, and times what the learner waits for:
// start-up, navigation, answer checks and typing, with the resident memory along the way. The
// floor modes time the same steps on the floor window, a bare Qt program.
//
//   bench_program startup | drive | speech | floor-startup | floor-drive
//
// Prints one "<figure> <value>" line per figure (milliseconds or KiB); a figure with many samples
// prints this run's median. Start-up times count from BENCH_T0_NS (CLOCK_MONOTONIC), which
// bench_probe sets just before it starts the process, or else from the start of main().
#include "app/program.h"
#include "floorwindow.h"
#include "input/answerbox.h"
#include "shell/feedback.h"
#include "shell/forms.h"
#include "shell/module.h"
#include "shell/speech.h"
#include "speech/systemspeech.h"

#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const qint64 MainEnteredNs = nowNs();

qint64 processStartNs()
{
    const char* t0 = std::getenv("BENCH_T0_NS");
    return t0 ? std::atoll(t0) : MainEnteredNs;
}

double ms(qint64 ns) { return ns / 1e6; }

void print(const char* figure, double value)
{
    std::printf("%s %.3f\n", figure, value);
    std::fflush(stdout);
}

void printMedian(const char* figure, std::vector<double> samples)
{
    samples.erase(std::remove(samples.begin(), samples.end(), -1.0), samples.end());
    if (samples.empty()) {
        std::fprintf(stderr, "%s: no samples\n", figure);
        return;
    }
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    print(figure, n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2);
}

long rssKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

long heapInUseKiB() { return long(mallinfo2().uordblks / 1024); }

// Every event passes through notify: it notes when a widget's paint reached the window system (the
// end of the outermost event that painted it) and ends a wait as soon as its condition holds.
class BenchApp : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType())
            painting_.push_back(static_cast<QWidget*>(receiver));
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        if (--depth_ == 0) {
            if (!painting_.empty()) {
                const qint64 at = nowNs();
                // A window counts as painted when any part of it is: an opaque client area
                // leaves the window itself nothing to paint.
                for (const QWidget* w : painting_) {
                    flushed_.insert(w, at);
                    flushed_.insert(w->window(), at);
                }
                painting_.clear();
            }
            if (done_ && doneAt_ < 0 && (*done_)()) {
                doneAt_ = nowNs();
                loop_->quit();
            }
        }
        return result;
    }

    // When the widget's (or for a window, any of its widgets') last paint since forgetPaints()
    // reached the screen, or -1.
    qint64 flushedAt(const QWidget* w) const { return flushed_.value(w, -1); }
    void forgetPaints() { flushed_.clear(); }

    // Runs the event loop until done() holds; returns the moment it first held, or -1 on timeout.
    // An action runs as the loop's first event, as the learner's input would: what it deletes
    // later is deleted on the loop's next round, as in the program's own event loop.
    qint64 waitFor(const std::function<bool()>& done, int timeoutMs = 5000, const std::function<void()>& act = {})
    {
        if (!act && done())
            return nowNs();
        QEventLoop loop;
        done_ = &done;
        loop_ = &loop;
        doneAt_ = -1;
        if (act)
            QMetaObject::invokeMethod(&loop, act, Qt::QueuedConnection);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        done_ = nullptr;
        loop_ = nullptr;
        return doneAt_;
    }

    void idle(int msecs)
    {
        QEventLoop loop;
        QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    int depth_ = 0;
    std::vector<const QWidget*> painting_;
    QHash<const QWidget*, qint64> flushed_;
    const std::function<bool()>* done_ = nullptr;
    QEventLoop* loop_ = nullptr;
    qint64 doneAt_ = -1;
};

BenchApp* bench() { return static_cast<BenchApp*>(qApp); }

// Stands in for the message boxes: notes when each message would have been shown.
class TimedFeedback : public FeedbackSink {
public:
    void message(QWidget*, const QString& text, const QString&, MessageIcon) override
    {
        last = text;
        at = nowNs();
        ++count;
    }
    void beep() override {}

    QString last;
    qint64 at = -1;
    int count = 0;
};

TimedFeedback sink;

bool exposed(const QWidget* w) { return w && w->windowHandle() && w->windowHandle()->isExposed(); }

bool painted(const QWidget* w) { return w && bench()->flushedAt(w) >= 0; }

struct Timed {
    double doneMs = -1;     // until the action's outcome holds
    double paintedMs = -1;  // until the frame showing it reached the screen
};

// Times one action from just before it runs.
Timed timeAction(const std::function<void()>& act, const std::function<bool()>& done,
                 const std::function<QWidget*()>& shows)
{
    BenchApp* app = bench();
    app->forgetPaints();
    qint64 t0 = 0;
    const qint64 doneAt = app->waitFor(done, 5000, [&] {
        t0 = nowNs();
        act();
    });
    Timed t;
    if (doneAt < 0)
        return t;
    t.doneMs = ms(doneAt - t0);
    QPointer<QWidget> w = shows();
    if (app->waitFor([&] { return !w || painted(w); }) >= 0 && w)
        t.paintedMs = ms(app->flushedAt(w) - t0);
    return t;
}

// Found by the name a screen reader gives it: its caption, or the name set for it.
QPushButton* buttonNamed(QWidget* window, const QString& spokenName)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(b);
            accessible && accessible->text(QAccessible::Name) == spokenName)
            return b;
    return nullptr;
}

// A click on a button that opens another window: done when `target` is on screen and the window
// the click came from is gone.
Timed timeNavigation(QPushButton* button, const std::function<QWidget*()>& target)
{
    if (!button || !button->isVisible() || !button->isEnabled()) {
        std::fprintf(stderr, "no button to navigate with\n");
        return {};
    }
    QPointer<QWidget> source = button->window();
    Timed t = timeAction([&] { QTest::mouseClick(button, Qt::LeftButton); },
                         [&] { return !source && exposed(target()); }, target);
    bench()->idle(30);
    return t;
}

void waitShown(QWidget* w)
{
    bench()->waitFor([&] { return exposed(w) && QApplication::activeWindow() == w; });
    bench()->idle(100);
}

// Notes when a timer's tick arrives, before its handlers run.
class TimerWatch : public QObject {
public:
    TimerWatch(QTimer* timer, qint64& at) : at_(at)
    {
        if (timer)
            timer->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && at_ < 0)
            at_ = nowNs();
        return false;
    }

private:
    qint64& at_;
};

// The figures of startup, from the process start.
void startup(QWidget* first, const std::function<QWidget*()>& menu)
{
    BenchApp* app = bench();
    const qint64 t0 = processStartNs();
    QPointer<QWidget> splash = first;
    const qint64 shown = app->waitFor([&] { return exposed(splash); }, 10000);
    app->waitFor([&] { return painted(splash); }, 10000);
    print("start.shown", ms(shown - t0));
    print("start.painted", ms(app->flushedAt(splash) - t0));
    if (!menu)
        return;
    // The splash's timer, to tell its 800 ms apart from the time the menu takes to come up.
    qint64 timerAt = -1;
    TimerWatch watch(first->findChild<QTimer*>(QStringLiteral("Timer1")), timerAt);
    const qint64 menuShown = app->waitFor([&] { return exposed(menu()); }, 10000);
    app->waitFor([&] { return painted(menu()); }, 10000);
    print("splash_to_menu.shown", ms(menuShown - shown));
    print("menu.painted", ms(app->flushedAt(menu()) - t0));
    if (timerAt >= 0) {
        print("splash_timer.fired", ms(timerAt - t0));
        print("menu.after_timer", ms(app->flushedAt(menu()) - timerAt));
    }
}

// Typing a mapped key into an answer box until the letter is on screen.
void measureKeys(QLineEdit* box, char key, QChar letter, int count)
{
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        box->clear();
        bench()->idle(5);
        samples.push_back(
            timeAction([&] { QTest::keyClick(box, key); }, [&] { return box->text().endsWith(letter); },
                       [&] { return box; })
                .paintedMs);
    }
    printMedian("key.painted", samples);
}

// Answer checks in a gap: a wrong answer until its message, a right one until the gap is solved
// and the focus has moved on (and that is on screen), and a wrong 1 MB paste until its message.
struct AnswerGap {
    std::function<QLineEdit*()> fresh;  // the gap, in a window where nothing is solved yet
    QString right;
    QString wrongMessage;
};

void measureAnswers(const AnswerGap& gap, int count)
{
    std::vector<double> wrong, right, paste;
    auto enterInto = [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); };
    auto messageAfter = [](qint64 t0) { return sink.at > t0 ? ms(sink.at - t0) : -1.0; };
    auto timeWrong = [&](QLineEdit* box) {
        const int before = sink.count;
        qint64 t0 = 0;
        bench()->waitFor([&] { return sink.count > before; }, 5000, [&] {
            t0 = nowNs();
            enterInto(box);
        });
        const double d = sink.last == gap.wrongMessage ? messageAfter(t0) : -1.0;
        bench()->idle(10);
        return d;
    };
    for (int i = 0; i < count; ++i) {
        QLineEdit* box = gap.fresh();
        if (!box)
            return;
        QTest::keyClicks(box, QStringLiteral("xyz"));
        wrong.push_back(timeWrong(box));
        box->clear();
        QTest::keyClicks(box, gap.right);
        bench()->idle(5);
        QWidget* window = box->window();
        right.push_back(timeAction([&] { enterInto(box); },
                                   [&] {
                                       QWidget* f = window->focusWidget();
                                       return !box->isEnabled() && f && f != box
                                           && qobject_cast<QLineEdit*>(f);
                                   },
                                   [&] { return box; })
                            .paintedMs);
        if (i < 3) {
            box = gap.fresh();
            QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('a')));
            box->paste();
            bench()->idle(5);
            paste.push_back(timeWrong(box));
            box->clear();  // a wrong gap left by a click would be checked again, and the click dropped
        }
    }
    printMedian("check.wrong", wrong);
    printMedian("check.right.painted", right);
    printMedian("check.paste_1mb", paste);
}

void printMemory(const char* figure)
{
    bench()->idle(500);
    print((std::string("rss.") + figure).c_str(), rssKiB());
    print((std::string("heap.") + figure).c_str(), heapInUseKiB());
}

// --- the program ------------------------------------------------------------------------------

Form* shownForm(FormId id)
{
    Form* f = forms::find(id);
    waitShown(f);
    return f;
}

// Navigation the figures need to go on; the run stops when it fails.
Form* go(Form* from, const QString& button, FormId target)
{
    const QPointer<Form> source = from;
    timeNavigation(buttonNamed(from, button), [target] { return forms::find(target); });
    Form* shown = shownForm(target);
    if (!shown || source) {
        std::fprintf(stderr, "\"%s\" did not navigate from %s\n", qPrintable(button),
                     source ? qPrintable(source->objectName()) : "a window now gone");
        std::exit(1);
    }
    return shown;
}

int driveProgram()
{
    feedback::setSink(&sink);
    startProgram();
    bench()->waitFor([] { return painted(forms::find(FormId::alap)); }, 10000);
    Form* menu = shownForm(FormId::alap);
    printMemory("menu");

    // Every window once: the about box, then each exercise (2/a and 2/b from elsewhere, as the
    // exercise-2 window switches between them itself), and back to the menu.
    menu->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
    Form* about = shownForm(FormId::sobre);
    timeNavigation(buttonNamed(about, QStringLiteral("OK")), [menu] { return menu; });
    Form* at = go(menu, QStringLiteral("Exercise 1"), FormId::h02d1);
    at = go(at, QStringLiteral("Go to exercise 2a"), FormId::h02d2);
    at = go(at, QStringLiteral("Go to exercise 3"), FormId::h02d3);
    at = go(at, QStringLiteral("Go to exercise 2b"), FormId::h02d2);
    at = go(at, QStringLiteral("Go to exercise 4"), FormId::h02d4);
    menu = go(at, QStringLiteral("Close"), FormId::alap);
    printMemory("visited");

    const struct {
        const char* button;
        FormId target;
    } cycle[] = {{"Go to exercise 2a", FormId::h02d2},
                 {"Go to exercise 3", FormId::h02d3},
                 {"Go to exercise 4", FormId::h02d4},
                 {"Go to exercise 2b", FormId::h02d2},
                 {"Go to exercise 1", FormId::h02d1}};
    std::vector<double> shown, paint;
    at = go(menu, QStringLiteral("Exercise 1"), FormId::h02d1);
    for (int i = 0; i < 200; ++i) {
        const auto& step = cycle[i % 5];
        const FormId target = step.target;
        const Timed t = timeNavigation(buttonNamed(at, QString::fromLatin1(step.button)),
                                       [target] { return forms::find(target); });
        shown.push_back(t.doneMs);
        paint.push_back(t.paintedMs);
        at = forms::find(target);
        bench()->waitFor([at] { return QApplication::activeWindow() == at; }, 1000);
    }
    printMedian("nav.shown", shown);
    printMedian("nav.painted", paint);
    menu = go(at, QStringLiteral("Close"), FormId::alap);
    printMemory("navigated");

    // Exercise 3 in a fresh window for every round; its first gap answers "fent".
    at = go(menu, QStringLiteral("Exercise 3"), FormId::h02d3);
    auto gapOf = [](Form* w) { return w ? w->findChild<AnswerBox*>(QStringLiteral("Text1(0)")) : nullptr; };
    if (!gapOf(at)) {
        std::fprintf(stderr, "exercise 3 has no gaps yet: no answer checks, typing into a lone answer box\n");
        QWidget host;
        host.setWindowTitle(QStringLiteral("answer box"));
        auto* box = new AnswerBox(&host);
        box->setGeometry(10, 10, 200, 24);
        host.resize(220, 44);
        host.show();
        waitShown(&host);
        box->setFocus();
        measureKeys(box, '\'', QChar(0xe1), 100);
        return 0;
    }
    auto freshGap = [&]() -> QLineEdit* {
        at = go(at, QStringLiteral("Go to exercise 4"), FormId::h02d4);
        at = go(at, QStringLiteral("Go to exercise 3"), FormId::h02d3);
        if (QPushButton* start = buttonNamed(at, QStringLiteral("Start")); start && start->isEnabled())
            QTest::mouseClick(start, Qt::LeftButton);
        AnswerBox* gap = gapOf(at);
        if (gap)
            QTest::mouseClick(gap, Qt::LeftButton);
        bench()->idle(20);
        return gap;
    };
    measureAnswers({freshGap, QStringLiteral("fent"), WrongAnswerText}, 30);
    measureKeys(freshGap(), '\'', QChar(0xe1), 100);
    return 0;
}

// --- Read aloud -------------------------------------------------------------------------------

// The benchmark's desktop has no sound device: this output takes the samples at once, so the
// figure ends where the sound server's own latency would begin.
class DiscardingOutput final : public SoundOutput {
public:
    bool write(const short*, int) override { return true; }
    void discard() override {}
    void finish() override {}
};

// A right answer in gap 0 of a fresh exercise 3, Read aloud unticked and ticked in turn: Enter
// until the gap is solved, the focus moved and that painted, and with the item ticked Enter
// until the word's first sound went to the output.
int driveSpeech()
{
    std::atomic<qint64> firstSound{-1};
    SystemSpeech voice([](int, QString*) { return std::make_unique<DiscardingOutput>(); });
    voice.setOnSpeechStarted([&] {
        qint64 none = -1;
        firstSound.compare_exchange_strong(none, nowNs());
    });
    speech::setSink(&voice);
    feedback::setSink(&sink);
    startProgram();
    bench()->waitFor([] { return painted(forms::find(FormId::alap)); }, 10000);
    Form* at = go(shownForm(FormId::alap), QStringLiteral("Exercise 3"), FormId::h02d3);
    auto item = [&] { return at->findChild<QAction*>(QStringLiteral("mnuReadAloud")); };
    if (bench()->waitFor([&] { return item()->isEnabled(); }, 5000) < 0) {
        std::fprintf(stderr, "Read aloud stays disabled: %s\n", qPrintable(item()->statusTip()));
        return 1;
    }
    std::vector<double> silent, reading, start;
    for (int i = 0; i < 60; ++i) {
        const bool ticked = i % 2;
        at = go(at, QStringLiteral("Go to exercise 4"), FormId::h02d4);
        at = go(at, QStringLiteral("Go to exercise 3"), FormId::h02d3);
        if (ticked)
            item()->trigger();
        QTest::mouseClick(buttonNamed(at, QStringLiteral("Start")), Qt::LeftButton);
        auto* gap = at->findChild<AnswerBox*>(QStringLiteral("Text1(0)"));
        QTest::keyClicks(gap, QStringLiteral("fent"));
        bench()->idle(5);
        firstSound = -1;
        qint64 t0 = 0;
        const Timed t = timeAction(
            [&] {
                t0 = nowNs();
                QTest::keyClick(gap, Qt::Key_Return);
            },
            [&] { return !gap->isEnabled() && at->focusWidget() && at->focusWidget() != gap; }, [&] { return gap; });
        (ticked ? reading : silent).push_back(t.paintedMs);
        if (ticked && bench()->waitFor([&] { return firstSound >= 0; }, 2000) >= 0)
            start.push_back(ms(firstSound - t0));
    }
    printMedian("check.right.painted.read_aloud", reading);
    printMedian("check.right.painted.silent", silent);
    printMedian("speech.start", start);
    forms::unloadAll();
    speech::setSink(nullptr);
    return 0;
}

// --- the floor --------------------------------------------------------------------------------

// A floor window whose button opens the next one and closes it, as navigation does.
FloorWindow* newFloorWindow(QPointer<FloorWindow>& newest)
{
    auto* w = new FloorWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(w->button, &QPushButton::clicked, w, [w, &newest] {
        newFloorWindow(newest)->show();
        w->close();
    });
    newest = w;
    return w;
}

int driveFloor()
{
    QPointer<FloorWindow> newest;
    newFloorWindow(newest)->show();
    waitShown(newest);
    printMemory("menu");
    auto next = [&] { return timeNavigation(newest->button, [&]() -> QWidget* { return newest; }); };
    for (int i = 0; i < 5; ++i)
        next();
    printMemory("visited");
    std::vector<double> shown, paint;
    for (int i = 0; i < 200; ++i) {
        const Timed t = next();
        shown.push_back(t.doneMs);
        paint.push_back(t.paintedMs);
        bench()->waitFor([&] { return QApplication::activeWindow() == newest; }, 1000);
    }
    printMedian("nav.shown", shown);
    printMedian("nav.painted", paint);
    printMemory("navigated");

    // Two line edits: Enter in the first checks it, solves it and moves on to the second.
    std::unique_ptr<FloorWindow> window;
    QLineEdit* gap = nullptr;
    measureAnswers({[&]() -> QLineEdit* {
                        window = std::make_unique<FloorWindow>();
                        gap = new QLineEdit(window->centralWidget());
                        gap->setGeometry(20, 110, 150, 24);
                        auto* other = new QLineEdit(window->centralWidget());
                        other->setGeometry(180, 110, 150, 24);
                        QLineEdit* g = gap;
                        FloorWindow* w = window.get();
                        QObject::connect(g, &QLineEdit::returnPressed, w, [g, other, w] {
                            if (g->text() == QLatin1String("fent")) {
                                w->label->setText(QStringLiteral("Right"));
                                g->setEnabled(false);
                                other->setFocus();
                            } else {
                                sink.message(w, QStringLiteral("Wrong"), FloorTitle, MessageIcon::Stop);
                                g->setFocus();
                            }
                        });
                        window->show();
                        waitShown(window.get());
                        QTest::mouseClick(gap, Qt::LeftButton);
                        return gap;
                    },
                    QStringLiteral("fent"), QStringLiteral("Wrong")},
                   30);
    window.reset();
    window = std::make_unique<FloorWindow>();
    auto* box = new QLineEdit(window->centralWidget());
    box->setGeometry(20, 110, 150, 24);
    window->show();
    waitShown(window.get());
    box->setFocus();
    measureKeys(box, 'a', QLatin1Char('a'), 100);
    return 0;
}

}

int main(int argc, char* argv[])
{
    BenchApp app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("startup") || mode == QLatin1String("drive") || mode == QLatin1String("speech"))
        QApplication::setApplicationName(QStringLiteral("tessora"));
    if (mode == QLatin1String("startup")) {
        startProgram();
        startup(forms::find(FormId::sobre), [] { return forms::find(FormId::alap); });
        return 0;
    }
    if (mode == QLatin1String("floor-startup")) {
        FloorWindow window;
        window.show();
        startup(&window, {});
        return 0;
    }
    if (mode == QLatin1String("drive"))
        return driveProgram();
    if (mode == QLatin1String("floor-drive"))
        return driveFloor();
    if (mode == QLatin1String("speech"))
        return driveSpeech();
    std::fprintf(stderr, "usage: bench_program startup|drive|speech|floor-startup|floor-drive\n");
    return 2;
}
