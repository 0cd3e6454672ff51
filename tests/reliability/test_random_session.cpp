// Thousands of random learner actions on the real windows, from a printed seed, with the
// program's promises checked after every one of them. TESSORA_SEED picks the seed and
// TESSORA_EVENTS the number of actions (a longer soak: TESSORA_EVENTS=200000).
#include "app/program.h"
#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "shell/accesskeys.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/draws.h"
#include "shell/exercises.h"
#include "shell/module.h"
#include "shell/sobre.h"
#include "tests/support/learner.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The menu's title has no suffix, every exercise window's its own.
QStringList titleSuffixes()
{
    QStringList suffixes{QString()};
    for (const ExerciseEntry& e : exercises::all())
        suffixes << e.titleSuffix;
    return suffixes;
}
const QString Completed = QStringLiteral("You have completed the exercise.");

// One action, as numbers that pick among what the windows offer at that moment, so that a
// recorded sequence replays exactly.
struct Action {
    int kind;
    quint32 pick;
};

// One block of actions in five shows its messages in real message boxes, with their own event
// loops, where faults of re-entrance show.
bool isRealBoxAction(int index) { return index / 100 % 5 == 4; }

enum Kind {
    Type,
    TypeRight,
    Tab,
    Backtab,
    Enter,
    ClickButton,
    ClickBox,
    AccessKey,
    Menu,
    CloseWindow,
    AboutOk,
    KindCount
};
// Access keys as often as clicks: the keyboard is the learner's main way.
const int Weights[KindCount] = {20, 20, 10, 4, 16, 14, 6, 14, 4, 1, 2};

QString describe(const Action& a)
{
    static const char* names[] = {"type",  "type the right answer", "tab",       "backtab",
                                  "enter", "click button",          "click box", "access key",
                                  "menu",  "close window",          "about ok"};
    return QStringLiteral("%1 #%2").arg(QLatin1String(names[a.kind])).arg(a.pick);
}

QStringList vocabulary()
{
    QStringList words = {"'",  "\"", "[",  "{",     "0",     ")",       ";",       ":",  "=",
                         "\\", "x",  "  ", "fent ", " Fent", "francia", "franci'", "ul", "vagy",
                         "ok", "sz", "ek", "ök",    "el[tt", "m0g0tt",  "alatt"};
    for (const lesson::TextPart* gap : builtin::gaps(builtin::postpositions()))
        words << gap->answers;
    for (const lesson::TextPart* gap : builtin::gaps(builtin::suffixes()))
        words << gap->answers;
    for (const lesson::SentenceItem& item : builtin::sentences().items)
        words << item.answers.first() << item.answers.first().toLower().chopped(1);
    return words;
}

// The go-to row and Close.
bool leavesTheWindow(const QString& caption)
{
    const auto entries = exercises::all();
    return caption == QLatin1String("&Close")
           || std::any_of(entries.begin(), entries.end(),
                          [&](const ExerciseEntry& e) { return caption == e.caption; });
}

Form* exerciseWindow() { return exercises::openWindow(); }

// The window the learner works in: the open exercise or the menu.
Form* workWindow() { return exerciseWindow() ? exerciseWindow() : forms::find(FormId::alap); }

template <class T> QList<T*> usable(QWidget* root)
{
    QList<T*> out;
    for (T* w : root->findChildren<T*>())
        if (w->isVisible() && w->isEnabled())
            out << w;
    return out;
}

class Session {
public:
    explicit Session(RecordingFeedback& feedback) : feedback_(feedback)
    {
        feedback_.onMessage = [this](const RecordedMessage& m) { onMessage(m); };
        forms::setEndHandler([] { forms::unloadAll(); });
    }
    ~Session() { forms::setEndHandler({}); }

    // Runs the actions; returns the index of the first one after which a promise broke, or -1.
    int run(const QList<Action>& actions, QString* why)
    {
        for (int i = 0; i < actions.size(); ++i) {
            messagesThisAction_ = 0;
            feedback_.realBoxes = isRealBoxAction(i);
            perform(actions[i]);
            settle();
            if (trace_)
                std::printf("%d %s -> %s\n", i, qPrintable(describe(actions[i])), qPrintable(state()));
            const QString broken = error_.isEmpty() ? check() : error_;
            if (!broken.isEmpty()) {
                *why = broken;
                return i;
            }
        }
        return -1;
    }

private:
    void ensureProgram()
    {
        if (!workWindow()) {
            forms::unloadAll();
            settle();
            AboutSeen = 1;
            forms::show(FormId::alap);
            settle();
        }
        // A menu that an access key opened is closed again, and the menu bar left.
        while (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
        if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            QTest::keyClick(bar, Qt::Key_Escape);
        QPointer<Form> w = workWindow();
        w->show();
        w->activateWindow();
        for (int i = 0; i < 100 && w && !w->isActiveWindow(); ++i)
            QTest::qWait(1);
    }

    void perform(const Action& a)
    {
        ensureProgram();
        Form* w = workWindow();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        switch (a.kind) {
        case Type:
            typeText(focus, words_.at(int(a.pick % words_.size())));
            break;
        case TypeRight:
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);  // over whatever the box holds
            typeText(focus, rightAnswer(w));
            break;
        case Tab:
            QTest::keyClick(focus, Qt::Key_Tab);
            break;
        case Backtab:
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Enter:
            QTest::keyClick(focus, Qt::Key_Return);
            break;
        case ClickButton: {
            // Leaving an exercise is one click in ten, so that exercises also get completed.
            QList<QPushButton*> buttons = usable<QPushButton>(w);
            if (exerciseWindow() && a.pick % 10 != 0)
                buttons.removeIf([](QPushButton* b) { return leavesTheWindow(b->text()); });
            if (buttons.isEmpty())
                break;
            QPushButton* b = buttons.at(int(a.pick / 10 % buttons.size()));
            watchClick(w, b);
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
        case ClickBox:
            if (const auto boxes = usable<AnswerBox>(w); !boxes.isEmpty())
                QTest::mouseClick(boxes.at(int(a.pick % boxes.size())), Qt::LeftButton);
            else if (auto* one = qobject_cast<h02d1*>(w))
                one->Image1_Click();
            break;
        case AccessKey: {
            // Mostly the keys of what the window offers now, a few that nothing takes; leaving
            // the exercise is one key in ten, as with clicks.
            QStringList keys = QStringList{"q", "w", "0", "'"};
            for (QAbstractButton* b : usable<QAbstractButton>(w))
                if (!QKeySequence::mnemonic(b->text()).isEmpty()
                    && (!exerciseWindow() || a.pick % 10 == 0 || !leavesTheWindow(b->text())))
                    keys << QKeySequence::mnemonic(b->text()).toString().right(1);
            keys << QStringLiteral("o") << QStringLiteral("h");  // the menus
            const QKeySequence key(QStringLiteral("Alt+") + keys.at(int(a.pick / 10 % keys.size())));
            if (const auto target = accessKeys::winner(w, key); target && target->button)
                watchClick(w, qobject_cast<QPushButton*>(target->button));
            QTest::keyClick(focus, key[0].key(), Qt::AltModifier);
            break;
        }
        case Menu: {
            const char* items[] = {"mnuOntop", "mnuHow", "mnuabout", "mnuAbout"};
            if (auto* item = w->findChild<QAction*>(QLatin1String(items[a.pick % 4])))
                item->trigger();
            break;
        }
        case CloseWindow:
            (a.pick % 2 ? w : forms::find(FormId::hatter) ? forms::find(FormId::hatter) : w)->close();
            break;
        case AboutOk:
            if (auto* box = forms::find<sobre>(FormId::sobre))
                box->Command1->click();
            break;
        }
    }

public:
    int messages = 0, completions = 0;

private:
    void onMessage(const RecordedMessage& m)
    {
        ++messages;
        completions += m.text.startsWith(Completed) || m.text == AccomplishedText;
        // Many messages in one action can be right (Space typed on a focused Next presses it each
        // time); an endless chain never stops.
        if (++messagesThisAction_ > 500 && error_.isEmpty())
            error_ = QStringLiteral("an endless chain of messages: ") + m.text;
        if (!m.text.startsWith(Completed))
            return;
        auto* gaps = qobject_cast<GapFillWindow*>(exerciseWindow());
        if (!gaps)
            return;
        const int n = int(gaps->Text1.size()), solved = gaps->session().SolvedCount();
        if (solved != n || completedRun_ == gaps)
            error_ = QStringLiteral("a second or early completion message (solved %1 of %2)").arg(solved).arg(n);
        completedRun_ = gaps;
    }

    // A click or an access key on a button of a gap-fill window is watched: it must do its job.
    void watchClick(Form* w, QPushButton* b)
    {
        if (auto* gaps = qobject_cast<GapFillWindow*>(w); gaps && b) {
            const int solved = gaps->session().SolvedCount();
            click_ =
                ClickWatch{gaps, b, b->text(), gaps->frame.legend->isVisible(), int(feedback_.messages.size()), solved};
        }
    }

    // A click (or access key) on a button of a gap-fill window did its job, also when it made the
    // learner leave a gap and so ran a check first; Next's press is that check and checks nothing more.
    QString checkClick()
    {
        const ClickWatch c = *std::exchange(click_, std::nullopt);
        if (!c.window || forms::find(c.window->formId()) != c.window)
            return leavesTheWindow(c.caption) ? QString()
                                              : QStringLiteral("a click on %1 left the window").arg(c.caption);
        if (leavesTheWindow(c.caption))
            return QStringLiteral("a click on %1 did not leave the window").arg(c.caption);
        if (!c.button->isEnabled() || c.button->text() != c.caption)
            return {};  // the check completed the exercise: the button the learner saw is gone
        const QList<RecordedMessage> said = feedback_.messages.mid(c.messages);
        const auto count = [&said](auto predicate) { return std::count_if(said.begin(), said.end(), predicate); };
        const auto wrong = count([](const RecordedMessage& m) { return m.text == WrongAnswerText; });
        if (c.button == c.window->frame.charButton && c.window->frame.legend->isVisible() == c.legendShown)
            return QStringLiteral("a click on Char did not toggle the legend");
        if (c.button == c.window->frame.solution
            && !count([](const RecordedMessage& m) { return m.text.startsWith(QLatin1String("The correct")); }))
            return QStringLiteral("a click on Solution showed no solution");
        if (c.button == c.window->frame.start && !c.window->Command2->isEnabled())
            return QStringLiteral("a click on Start did not start");
        if (c.button == c.window->Command2 && (wrong > 1 || (wrong && c.window->session().SolvedCount() > c.solved)))
            return QStringLiteral("a click on Next checked twice");
        return {};
    }

    QString check()
    {
        if (click_)
            if (const QString broken = checkClick(); !broken.isEmpty())
                return broken;
        int open = 0;
        for (FormId id : exercises::windows())
            open += forms::find(id) != nullptr;
        if (open > 1 || (open == 1 && forms::find(FormId::alap)))
            return QStringLiteral("more than one of the menu and the exercises is open");
        for (FormId id : programWindows(false).mid(1))  // the menu and the exercises
            if (Form* f = forms::find(id); f && !titleSuffixes().contains(f->windowTitle().mid(BaseTitle.size())))
                return QStringLiteral("title %1").arg(f->windowTitle());
        if (!TitleText.isEmpty()
            && (!TitleText.startsWith(BaseTitle) || !titleSuffixes().contains(TitleText.mid(BaseTitle.size()))))
            return QStringLiteral("TitleText %1").arg(TitleText);

        if (auto* gaps = qobject_cast<GapFillWindow*>(exerciseWindow())) {
            const int count = gaps->session().SolvedCount();
            int solved = 0;
            for (AnswerBox* gap : gaps->Text1)
                solved += !gap->isEnabled();
            if (count != solved || solved > int(gaps->Text1.size()))
                return QStringLiteral("SolvedCount %1 but %2 gaps closed").arg(count).arg(solved);
            if (count == 0 && completedRun_ == gaps)
                completedRun_ = nullptr;  // restarted
        }
        if (auto* two = qobject_cast<h02d2*>(exerciseWindow())) {
            const ConjugationSession& drill = two->session;
            const QStringList done = two->Label3->text().split(QStringLiteral("; "), Qt::SkipEmptyParts);
            const bool accomplished = drill.SolvedCount() == 0 && done.size() == drill.itemCount();
            int listedDone = 0;  // items both on the done list and done in the session
            for (int item = 0; item < drill.itemCount(); ++item)
                listedDone += drill.done(item) && done.contains(drill.item(item).accepted());
            if (!accomplished && (done.size() != drill.SolvedCount() || listedDone != drill.SolvedCount()))
                return QStringLiteral("exercise 2: %1 solved, %2 listed, %3 of them done")
                    .arg(drill.SolvedCount())
                    .arg(done.size())
                    .arg(listedDone);
            if (QSet<QString>(done.begin(), done.end()).size() != done.size())
                return QStringLiteral("exercise 2: an item came twice in one run");
        }
        if (auto* one = qobject_cast<h02d1*>(exerciseWindow())) {
            const SentenceSession& drill = one->session;
            int used = 0;  // pictures of the variant used in the run
            for (int item = 0; item < drill.itemCount(); ++item)
                used += drill.shown(item);
            const bool running = !one->Siguiente->isHidden();
            if (drill.ShownCount() > drill.itemCount() || used != drill.ShownCount()
                || (running && !drill.shown(drill.CurrentItem())))
                return QStringLiteral("exercise 1: %1 shown, %2 pictures used").arg(drill.ShownCount()).arg(used);
        }
        if (QApplication::activeModalWidget())
            return QStringLiteral("a message box was left open");
        if (boxes_.mostOpenAtOnce > 1)
            return QStringLiteral("two message boxes were open at once");
        return {};
    }

    static QString state()
    {
        QStringList open;
        for (FormId id : programWindows())
            if (Form* f = forms::find(id))
                open << f->objectName();
        QWidget* focus = QApplication::focusWidget();
        return open.join(QLatin1Char(' ')) + QStringLiteral(" focus ") + (focus ? focus->objectName() : QString());
    }

    struct ClickWatch {
        QPointer<GapFillWindow> window;
        QPointer<QPushButton> button;
        QString caption;
        bool legendShown;
        int messages;  // said before the click
        int solved;
    };
    std::optional<ClickWatch> click_;
    RecordingFeedback& feedback_;
    // Open for a while, as a learner reads them.
    MessageBoxCloser boxes_{110};
    const bool trace_ = qEnvironmentVariableIsSet("TESSORA_TRACE");
    const QStringList words_ = vocabulary();
    int messagesThisAction_ = 0;
    QString error_;
    const QObject* completedRun_ = nullptr;
};

QList<Action> randomActions(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    int total = 0;
    for (int w : Weights)
        total += w;
    QList<Action> actions;
    for (int i = 0; i < count; ++i) {
        int r = random.bounded(total), kind = 0;
        while (r >= Weights[kind])
            r -= Weights[kind++];
        actions.append({kind, random.generate()});
    }
    return actions;
}

int firstFailure(quint32 seed, const QList<Action>& actions, QString* why, bool report = false)
{
    ProgramSession program;
    // The program's own draws follow the seed too, so that a run replays.
    auto random = std::make_shared<QRandomGenerator>(seed);
    draws::setSource([random] { return random->generateDouble(); });
    Session session(program.feedback);
    const int failed = session.run(actions, why);
    if (report)
        std::printf("random session: %d messages, %d exercises completed\n", session.messages, session.completions);
    return failed;
}

// Removes actions while the failure stays, to print a short sequence that shows it; gives up
// after a minute with the shortest sequence found so far.
QList<Action> shrink(quint32 seed, QList<Action> actions)
{
    QString why;
    QElapsedTimer clock;
    clock.start();
    for (int chunk = qMax(1, int(actions.size()) / 2); chunk >= 1 && clock.elapsed() < 60000; chunk /= 2) {
        for (int start = 0; start + chunk <= actions.size() && clock.elapsed() < 60000;) {
            QList<Action> shorter = actions;
            shorter.remove(start, chunk);
            if (firstFailure(seed, shorter, &why) >= 0)
                actions = shorter;
            else
                start += chunk;
        }
    }
    return actions;
}

}

class TestRandomSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }

    void promisesHoldUnderRandomUse()
    {
        const quint32 seed = qEnvironmentVariableIsSet("TESSORA_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("TESSORA_SEED"))
                                 : QRandomGenerator::system()->generate();
        const int count =
            qEnvironmentVariableIsSet("TESSORA_EVENTS") ? qEnvironmentVariableIntValue("TESSORA_EVENTS") : 2500;
        runSeed(seed, count);
    }

    // Seeds that once broke the program, kept as they were found.
    void knownFaults_data()
    {
        QTest::addColumn<quint32>("seed");
        // Found when an access key's click still came 100 ms after its key: one destroyed its window
        // under a message box, the other opened a second box inside the first.
        QTest::newRow("seed 2") << 2u;
        QTest::newRow("seed 3") << 3u;
    }
    void knownFaults()
    {
        QFETCH(quint32, seed);
        runSeed(seed, 1000);
    }

private:
    static void runSeed(quint32 seed, int count)
    {
        std::printf("random session: seed %u, %d actions (replay with TESSORA_SEED=%u)\n", seed, count, seed);
        std::fflush(stdout);
        QList<Action> actions = randomActions(seed, count);
        QString why;
        const int failed = firstFailure(seed, actions, &why, true);
        if (failed < 0)
            return;
        actions = shrink(seed, actions.mid(0, failed + 1));
        firstFailure(seed, actions, &why);
        QStringList steps;
        for (const Action& a : actions)
            steps << describe(a);
        QFAIL(
            qPrintable(QStringLiteral("seed %1: %2\nafter: %3").arg(seed).arg(why, steps.join(QStringLiteral(", ")))));
    }
};

QTEST_MAIN(TestRandomSession)
#include "test_random_session.moc"
