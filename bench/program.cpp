// Runs the real windows inside one process, as main() does, and times what the learner waits for:
// start-up, navigation, answer checks and typing, with the resident memory along the way. The
// floor modes time the same steps on the floor windows, a bare Qt program.
//
//   bench_program startup | drive | speech | floor-startup | floor-drive | floor-speech
//
// Each mode is one driver below; the harness (harness.h) times its steps and prints its figures.
#include "app/program.h"
#include "exercises/lesson/lessonfile.h"
#include "floorwindow.h"
#include "harness.h"
#include "input/answerbox.h"
#include "shell/exercises.h"
#include "shell/forms.h"
#include "shell/module.h"
#include "shell/speech.h"
#include "soundmonitor.h"
#include "speech/systemspeech.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// --- the program ------------------------------------------------------------------------------

Form* shownForm(FormId id)
{
    Form* f = forms::find(id);
    waitShown(f);
    return f;
}

// Navigation the figures need to go on, timed into `timed` if given; the run stops when it fails.
Form* go(Form* from, const QString& button, FormId target, Timed* timed = nullptr)
{
    const QPointer<Form> source = from;
    const Timed t = timeNavigation(buttonNamed(from, button), [target] { return forms::find(target); });
    if (timed)
        *timed = t;
    Form* shown = shownForm(target);
    if (!shown || source) {
        std::fprintf(stderr, "\"%s\" did not navigate from %s\n", qPrintable(button),
                     source ? qPrintable(source->objectName()) : "a window now gone");
        std::exit(1);
    }
    return shown;
}

// The exercise with this caption in the table of exercises ("&3").
const ExerciseEntry& exercise(const char* caption)
{
    for (const ExerciseEntry& e : exercises::all())
        if (e.caption == QString::fromUtf8(caption))
            return e;
    std::fprintf(stderr, "no exercise %s\n", caption);
    std::exit(1);
}

QString number(const ExerciseEntry& e) { return QString(e.caption).remove(QLatin1Char('&')); }

// From the menu, or from an exercise's go-to row, to the exercise with this caption.
Form* openFromMenu(Form* menu, const char* caption, Timed* timed = nullptr)
{
    const ExerciseEntry& e = exercise(caption);
    return go(menu, QStringLiteral("Exercise ") + number(e), e.window, timed);
}
Form* goTo(Form* from, const char* caption)
{
    const ExerciseEntry& e = exercise(caption);
    return go(from, QStringLiteral("Go to exercise ") + number(e), e.window);
}

// The program as main() starts it, with its voice; the built-in lesson is read as main() reads it,
// and timed.
SystemSpeech& startLikeMain()
{
    const qint64 before = nowNs();
    std::shared_ptr<const lesson::Lesson> lesson = lesson::builtIn();
    print("lesson.read", ms(nowNs() - before));
    static SystemSpeech voice;
    speech::setSink(&voice);
    startProgram(std::move(lesson));
    return voice;
}

int startupProgram()
{
    startLikeMain();
    QWidget* splash = forms::find(FormId::sobre);
    startup(splash, splash->findChild<QTimer*>(QStringLiteral("Timer1")), [] { return forms::find(FormId::alap); });
    return 0;
}

int driveProgram()
{
    startLikeMain();
    bench()->waitFor([] { return painted(forms::find(FormId::alap)); }, 10000);
    Form* menu = shownForm(FormId::alap);
    printMemory("menu");

    // Every window once: the about box, then each exercise (2/a and 2/b from elsewhere, as the
    // exercise-2 window switches between them itself), and back to the menu from exercise 1, as
    // the navigations below end, so both leave the same windows built ahead.
    menu->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
    Form* about = shownForm(FormId::sobre);
    timeNavigation(buttonNamed(about, QStringLiteral("OK")), [menu] { return menu; });
    Form* at = openFromMenu(menu, "&4");
    at = goTo(at, "2&b");
    at = goTo(at, "&3");
    at = goTo(at, "2&a");
    at = goTo(at, "&1");
    menu = go(at, QStringLiteral("Close"), FormId::alap);
    printMemory("visited");

    // Round the go-to rows: 1 -> 2/a -> 3 -> 4 -> 2/b -> 1 ...
    const char* const cycle[] = {"2&a", "&3", "&4", "2&b", "&1"};
    std::vector<double> shown, paint;
    at = openFromMenu(menu, "&1");
    for (int i = 0; i < 200; ++i) {
        const ExerciseEntry& step = exercise(cycle[i % 5]);
        const FormId target = step.window;
        const Timed t = timeNavigation(buttonNamed(at, QStringLiteral("Go to exercise ") + number(step)),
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

    // From the menu to each exercise in turn by its button, and back by Close.
    std::vector<double> fromMenu;
    for (int i = 0; i < 40; ++i) {
        Timed timed;
        at = openFromMenu(menu, cycle[i % 5], &timed);
        fromMenu.push_back(timed.paintedMs);
        menu = go(at, QStringLiteral("Close"), FormId::alap);
    }
    printMedian("menu_nav.painted", fromMenu);

    // Exercise 3 in a fresh window for every round; its first gap answers "fent".
    at = openFromMenu(menu, "&3");
    auto freshGap = [&]() -> QLineEdit* {
        at = goTo(at, "&4");
        at = goTo(at, "&3");
        if (QPushButton* start = buttonNamed(at, QStringLiteral("Start")); start && start->isEnabled())
            QTest::mouseClick(start, Qt::LeftButton);
        AnswerBox* gap = at->findChild<AnswerBox*>(QStringLiteral("Text1(0)"));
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

// Between two rounds the last sound has ended, so the next one is heard as new.
void waitForQuiet(const SoundMonitor& monitor)
{
    bench()->waitFor([&] { return monitor.quietFor(100); }, 3000);
}

// A right answer in gap 0 of a fresh exercise 3, Read aloud unticked and ticked in turn: Enter
// until the gap is solved, the focus moved and that painted, and with the item ticked Enter
// until the word's first sound went to the sound server and until the server played it.
int driveSpeech()
{
    SoundMonitor monitor;
    if (!monitor.recording())
        return 1;
    std::atomic<qint64> firstSound{-1};
    SystemSpeech& voice = startLikeMain();
    voice.setOnSpeechStarted([&] {
        qint64 none = -1;
        firstSound.compare_exchange_strong(none, nowNs());
    });
    bench()->waitFor([] { return painted(forms::find(FormId::alap)); }, 10000);
    Form* at = openFromMenu(shownForm(FormId::alap), "&3");
    auto item = [&] { return at->findChild<QAction*>(QStringLiteral("mnuReadAloud")); };
    if (!item()->isEnabled()) {
        std::fprintf(stderr, "Read aloud is disabled: %s\n", qPrintable(item()->statusTip()));
        return 1;
    }
    std::vector<double> silent, reading, start, heard;
    for (int i = 0; i < 60; ++i) {
        const bool ticked = i % 2;
        at = goTo(at, "&4");
        at = goTo(at, "&3");
        if (ticked)
            item()->trigger();
        QTest::mouseClick(buttonNamed(at, QStringLiteral("Start")), Qt::LeftButton);
        auto* gap = at->findChild<AnswerBox*>(QStringLiteral("Text1(0)"));
        QTest::keyClicks(gap, QStringLiteral("fent"));
        waitForQuiet(monitor);
        bench()->idle(50);
        firstSound = -1;
        qint64 t0 = 0;
        monitor.listen();
        const Timed t = timeAction(
            [&] {
                t0 = nowNs();
                QTest::keyClick(gap, Qt::Key_Return);
            },
            [&] { return !gap->isEnabled() && at->focusWidget() && at->focusWidget() != gap; }, [&] { return gap; });
        (ticked ? reading : silent).push_back(t.paintedMs);
        if (!ticked)
            continue;
        if (bench()->waitFor([&] { return firstSound >= 0; }, 2000) >= 0)
            start.push_back(ms(firstSound - t0));
        if (bench()->waitFor([&] { return monitor.heardAt() >= 0; }, 2000) >= 0)
            heard.push_back(ms(monitor.heardAt() - t0));
    }
    printMedian("check.right.painted.read_aloud", reading);
    printMedian("check.right.painted.silent", silent);
    printMedian("speech.start", start);
    printMedian("speech.heard", heard);
    forms::unloadAll();
    speech::setSink(nullptr);
    return 0;
}

// --- the floor --------------------------------------------------------------------------------

QWidget* floorMenu()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == FloorTitle)
            return w;
    return nullptr;
}

int startupFloor()
{
    const FloorStart start = startFloor();
    startup(start.splash, start.timer, floorMenu);
    return 0;
}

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
    delete newest;

    // A window as large as the menu shows one as large as an exercise, built with its native
    // window while the first was up, and closes.
    std::vector<double> fromMenu;
    for (int i = 0; i < 40; ++i) {
        auto* menu = new FloorWindow(FloorWindow::Kind::WithMenuBar, FloorMenuSize);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        auto* target = new FloorWindow;
        target->winId();
        QObject::connect(menu->button, &QPushButton::clicked, menu, [menu, target] {
            target->show();
            menu->close();
        });
        menu->show();
        waitShown(menu);
        fromMenu.push_back(timeNavigation(menu->button, [target]() -> QWidget* { return target; }).paintedMs);
        waitShown(target);
        delete target;  // closing the last window would end the application
    }
    printMedian("menu_nav.painted", fromMenu);

    // Two line edits: Enter in the first checks it, solves it and moves on to the second, or
    // shows a message box and keeps the focus.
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
                                QMessageBox::critical(w, FloorTitle, QStringLiteral("Wrong"));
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

// A bare client of the sound server: Enter in a line edit writes a 20 ms tone to a playback stream
// opened beforehand, which starts playing with the first write.
int driveFloorSpeech()
{
    SoundMonitor monitor;
    if (!monitor.recording())
        return 1;
    constexpr int Rate = 22050;
    std::vector<short> tone(Rate / 50);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = short(8000 * std::sin(double(i) * 2 * M_PI * 440 / Rate));
    const pa_sample_spec format{PA_SAMPLE_S16NE, Rate, 1};
    pa_buffer_attr buffer;
    buffer.maxlength = buffer.minreq = buffer.fragsize = uint32_t(-1);
    buffer.tlength = Rate / 10 * sizeof(short);
    buffer.prebuf = uint32_t(tone.size() * sizeof(short));
    pa_simple* stream =
        pa_simple_new(nullptr, "floor", PA_STREAM_PLAYBACK, nullptr, "tone", &format, nullptr, &buffer, nullptr);
    if (!stream)
        return 1;
    FloorWindow window;
    auto* box = new QLineEdit(window.centralWidget());
    box->setGeometry(20, 110, 150, 24);
    QObject::connect(box, &QLineEdit::returnPressed, box,
                     [&] { pa_simple_write(stream, tone.data(), tone.size() * sizeof(short), nullptr); });
    window.show();
    waitShown(&window);
    box->setFocus();
    std::vector<double> heard;
    for (int i = 0; i < 30; ++i) {
        waitForQuiet(monitor);
        bench()->idle(50);
        monitor.listen();
        const qint64 t0 = nowNs();
        QTest::keyClick(box, Qt::Key_Return);
        if (bench()->waitFor([&] { return monitor.heardAt() >= 0; }, 2000) >= 0)
            heard.push_back(ms(monitor.heardAt() - t0));
    }
    printMedian("speech.heard", heard);
    pa_simple_free(stream);
    return 0;
}

}

int main(int argc, char* argv[])
{
    BenchApp app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const struct {
        const char* mode;
        int (*driver)();
        bool program;  // runs the program's windows, so it carries the program's name
    } drivers[] = {{"startup", startupProgram, true},  {"drive", driveProgram, true},
                   {"speech", driveSpeech, true},      {"floor-startup", startupFloor, false},
                   {"floor-drive", driveFloor, false}, {"floor-speech", driveFloorSpeech, false}};
    for (const auto& d : drivers)
        if (mode == QLatin1String(d.mode)) {
            if (d.program)
                QApplication::setApplicationName(QStringLiteral("tessora"));
            return d.driver();
        }
    std::fprintf(stderr, "usage: bench_program MODE, one of:");
    for (const auto& d : drivers)
        std::fprintf(stderr, " %s", d.mode);
    std::fprintf(stderr, "\n");
    return 2;
}
