#include "harness.h"

#include <QAccessible>
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

const qint64 ProcessEnteredNs = nowNs();

// Start-up times count from BENCH_T0_NS (CLOCK_MONOTONIC), which bench_probe sets just before it
// starts the process, or else from when the process began running its own code.
qint64 processStartNs()
{
    const char* t0 = std::getenv("BENCH_T0_NS");
    return t0 ? std::atoll(t0) : ProcessEnteredNs;
}

// A "Name: <KiB> kB" line of one of the process's own files in /proc.
long procKiB(const char* file, const std::string& name)
{
    std::ifstream status(std::string("/proc/self/") + file);
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0)
            return std::atol(line.c_str() + name.size());
    return -1;
}

long heapInUseKiB() { return long(mallinfo2().uordblks / 1024); }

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

void printMemory(const char* figure)
{
    bench()->idle(500);
    print((std::string("rss.") + figure).c_str(), procKiB("status", "VmRSS:"));
    print((std::string("pss.") + figure).c_str(), procKiB("smaps_rollup", "Pss:"));
    print((std::string("heap.") + figure).c_str(), heapInUseKiB());
}

bool BenchApp::notify(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && receiver->isWidgetType())
        painting_.push_back(static_cast<QWidget*>(receiver));
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    // Qt paints a window and hands the frame to the window system in one go, inside an update
    // request or an expose event, also within a message box's own event loop: the end of that
    // event is when the frame reached the screen.
    if ((type == QEvent::UpdateRequest || type == QEvent::Expose) && !painting_.empty())
        notePainted();
    if (depth_ == 0) {
        painting_.clear();  // painted off screen (a grab), never flushed
        if (done_ && doneAt_ < 0 && (*done_)()) {
            doneAt_ = nowNs();
            loop_->quit();
        }
    }
    return result;
}

void BenchApp::notePainted()
{
    const qint64 at = nowNs();
    // A window counts as painted when any part of it is: an opaque client area leaves the window
    // itself nothing to paint.
    for (const QWidget* w : painting_)
        for (const QWidget* painted : {w, static_cast<const QWidget*>(w->window())})
            if (!flushed_.contains(painted))
                flushed_.insert(painted, at);
    painting_.clear();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == lastBox_ || !exposed(box) || !flushed_.contains(box))
        return;
    lastBox_ = box;
    ++boxesShown_;
    lastBoxText_ = box->text();
    lastBoxPaintedAt_ = at;
    QTimer::singleShot(0, box, [box] { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
}

qint64 BenchApp::waitFor(const std::function<bool()>& done, int timeoutMs, const std::function<void()>& act)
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

void BenchApp::idle(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BenchApp* bench() { return static_cast<BenchApp*>(qApp); }

bool exposed(const QWidget* w) { return w && w->windowHandle() && w->windowHandle()->isExposed(); }

bool painted(const QWidget* w) { return w && bench()->flushedAt(w) >= 0; }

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

QPushButton* buttonNamed(QWidget* window, const QString& spokenName)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(b);
            accessible && accessible->text(QAccessible::Name) == spokenName)
            return b;
    return nullptr;
}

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

namespace {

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

}

void startup(QWidget* first, QTimer* timer, const std::function<QWidget*()>& menu)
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
    // The timer's tick, to tell its interval apart from the time the menu takes to come up.
    qint64 timerAt = -1;
    TimerWatch watch(timer, timerAt);
    const qint64 menuShown = app->waitFor([&] { return exposed(menu()); }, 10000);
    app->waitFor([&] { return painted(menu()); }, 10000);
    print("splash_to_menu.shown", ms(menuShown - shown));
    print("menu.painted", ms(app->flushedAt(menu()) - t0));
    if (timerAt >= 0) {
        print("splash_timer.fired", ms(timerAt - t0));
        print("menu.after_timer", ms(app->flushedAt(menu()) - timerAt));
    }
}

void measureKeys(QLineEdit* box, char key, QChar letter, int count)
{
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        box->clear();
        bench()->idle(5);
        samples.push_back(timeAction([&] { QTest::keyClick(box, key); }, [&] { return box->text().endsWith(letter); },
                                     [&] { return box; })
                              .paintedMs);
    }
    printMedian("key.painted", samples);
}

void measureAnswers(const AnswerGap& gap, int count)
{
    std::vector<double> wrong, right, paste;
    auto enterInto = [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); };
    // Enter until the message box is on screen; the harness closes the box, and the run goes on
    // once the gap's window is active again, so its repaint is not timed with the next action.
    auto timeWrong = [&](QLineEdit* box) {
        BenchApp* app = bench();
        const int before = app->boxesShown();
        qint64 t0 = 0;
        app->waitFor([&] { return app->boxesShown() > before; }, 5000,
                     [&] {
                         t0 = nowNs();
                         enterInto(box);
                     });
        const bool shown = app->boxesShown() > before && app->lastBoxText() == gap.wrongMessage;
        QWidget* window = box->window();
        app->waitFor([&] { return !QApplication::activeModalWidget() && QApplication::activeWindow() == window; });
        app->idle(10);
        return shown ? ms(app->lastBoxPaintedAt() - t0) : -1.0;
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
                                       return !box->isEnabled() && f && f != box && qobject_cast<QLineEdit*>(f);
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
