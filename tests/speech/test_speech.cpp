// Read aloud: the item of every exercise window, what each exercise speaks and when, that the
// exercise behaves the same with it on, and the voice itself: espeak-ng's Hungarian voice
// synthesising to memory, and the speaking thread with a stand-in for the sound server.
#include "app/program.h"
#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "shell/design.h"
#include "shell/module.h"
#include "shell/readaloud.h"
#include "speech/systemspeech.h"
#include "speech/voice.h"
#include "tests/support/gapfill_testing.h"
#include "tests/support/recordingspeech.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using gapfill_testing::click;
using gapfill_testing::pressKey;

namespace {

// Compared word for word with the item's status tip, so the text here has to match what reaches
// the learner exactly.
const QString NoDevice = QStringLiteral("Reading aloud needs a sound device, and none is available.");

// The item and the ReadAloud object are both found as descendants of the window. findChild gives
// null when there is none, so a test that wants a clear failure checks the pointer first.
QAction* itemOf(QWidget* w) { return w->findChild<QAction*>(QStringLiteral("mnuReadAloud")); }
ReadAloud* readAloudOf(QWidget* w) { return w->findChild<ReadAloud*>(); }

// Opens an exercise in the fixed state the tests count on and gives null if the window cannot be
// made active. The tests below send real keys and read the focused widget, which needs an active
// window.
Form* openWindow(FormId id)
{
    // Set before the window is shown, so that the form already finds the value while it opens.
    DrillVariant = 2;
    Form* w = forms::show(id);
    if (id == ExerciseWindow::h02d2)
        w->findChild<QPushButton*>(QStringLiteral("Command5"))->setEnabled(false);
    return w && activate(w) ? w : nullptr;
}

// Each call flips the item, so a second one unticks it. On a disabled item trigger() does nothing.
void tick(QWidget* w) { itemOf(w)->trigger(); }

// Everything the learner can see of the window, control by control, and where the focus is.
QStringList snapshot(QWidget* w)
{
    // No widget has the focus while no window is active, so the null case is written as "-"
    // instead of being followed.
    QWidget* focus = QApplication::focusWidget();
    QStringList s{w->windowTitle(), focus ? focus->objectName() : QStringLiteral("-")};
    // The menu item is a QAction and no QWidget, so its tick is not part of the snapshot. A run
    // with reading on can therefore equal a run with it off.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty())  // the toolkit's own parts
            continue;
        // The accessible name is compared too, so a change that only a screen reader would notice
        // also counts as a difference.
        QString text = c->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(c))
            text += QLatin1Char('|') + label->text();
        else if (auto* box = qobject_cast<QLineEdit*>(c))
            text += QLatin1Char('|') + box->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(c))
            text += QLatin1Char('|') + button->text();
        // The three strings at the end go into one arg() call, which fills its places in a single
        // pass. With a separate call for each, a "%5" in a colour name's successor, such as a
        // learner's text, could be taken for a place to fill.
        s << QStringLiteral("%1 visible %2 enabled %3 %4 %5 %6")
                 .arg(c->objectName())
                 .arg(c->isVisible())
                 .arg(c->isEnabled())
                 .arg(c->palette().color(QPalette::Base).name(), c->palette().color(QPalette::Text).name(), text);
    }
    return s;
}

// The keys go through the real key events, so the boxes' own key handling takes part: the scripts
// below type "f0l0tt" and expect "fölött" to be spoken.
void typeAndEnter(const QString& keys)
{
    typeKeys(keys);
    pressKey(Qt::Key_Return);
}

// A learner's run through one exercise; `step` is called after every action.
struct ScriptedRun {
    // Chooses the window, and with it the class that the script casts to, so the two have to agree
    // within a row.
    FormId id;
    // Handed to the session before the window opens, in the order the exercise will use them. Rows
    // with an empty list belong to exercises whose script names its gaps directly.
    QList<double> draws;
    // Calls step itself after each action, so the number of snapshots depends on the script alone
    // and is the same in both passes.
    std::function<void(Form*, const std::function<void()>& step)> script;
    QStringList spoken;  // with Read aloud ticked
};

// Gives the middle of the item's share of 0 to 1, so that rounding cannot push a draw into the
// neighbouring item. Item 1 of 6 gives 1.5 / 6 = 0.25 and item 4 gives 4.5 / 6 = 0.75; multiplied
// by 6 and cut down they are 1 and 4 again.
double sentenceDraw(int item) { return (item + 0.5) / 6.0; }
// The same for 24 verbs: item 3 gives 3.5 / 24, about 0.146, and item 14 gives 14.5 / 24, about
// 0.604.
double verbDraw(int item) { return (item + 0.5) / 24.0; }

// The rows are picked by index in sameRunWithReadAloudOnAndOff_data, so their order has to follow
// the exercise numbers used there.
const ScriptedRun Runs[] = {
    {ExerciseWindow::h02d1,
     {sentenceDraw(1), sentenceDraw(4), sentenceDraw(0)},
     [](Form* f, const std::function<void()>& step) {
         // Four texts are expected from this script: the model, the solution, and the two right
         // answers. The answer without "van" adds none, and the one typed without capital and full
         // stop is still spoken as the full sentence.
         auto* w = static_cast<h02d1*>(f);
         click(w->Modelo);
         step();
         click(w->Comenzar);
         step();
         click(w->Solución);
         step();
         click(w->Text1);
         typeAndEnter(QStringLiteral("a taxi a fa alatt"));  // capital, full stop, wrong
         step();
         // Emptied so that the next keys alone make up the answer, whatever the wrong attempt left
         // behind.
         w->Text1->clear();
         typeAndEnter(QStringLiteral("a taxi a fa alatt van"));
         step();
         typeAndEnter(QStringLiteral("A kulcs a telefon f0l0tt van."));
         step();
     },
     {QStringLiteral("Az asztal az ajt\u00f3 mellett van."), QStringLiteral("A taxi a fa alatt van."),
      QStringLiteral("A taxi a fa alatt van."), QStringLiteral("A kulcs a telefon f\u00f6l\u00f6tt van.")}},
    {ExerciseWindow::h02d2,
     {verbDraw(3), verbDraw(14), verbDraw(0)},
     [](Form* f, const std::function<void()>& step) {
         // The draws lead to "beszélek" and then "örülsz". The solution and the ending "ek" each
         // speak the first, the wrong "ok" speaks nothing, and "sz" speaks the second, which makes
         // three texts.
         auto* w = static_cast<h02d2*>(f);
         click(w->Command1);
         step();
         click(w->Command4);
         step();
         typeAndEnter(QStringLiteral("ok"));
         step();
         w->Text2->clear();
         typeAndEnter(QStringLiteral("ek"));
         step();
         typeAndEnter(QStringLiteral("sz"));
         step();
     },
     {QStringLiteral("besz\u00e9lek"), QStringLiteral("besz\u00e9lek"), QStringLiteral("\u00f6r\u00fclsz")}},
    {ExerciseWindow::h02d3,
     {},
     [](Form* f, const std::function<void()>& step) {
         // Covers the ways a gap can be checked or solved: Enter, the solution button, and leaving
         // with Tab. The last gap accepts several words, and its solution is spoken as one text
         // with commas between them.
         auto* w = static_cast<h02d3*>(f);
         click(w->Command1);
         step();
         typeAndEnter(QStringLiteral("fent"));
         step();
         click(w->Command4);
         step();
         typeKeys(QStringLiteral("bent"));
         pressKey(Qt::Key_Tab);  // checked on leaving
         step();
         typeAndEnter(QStringLiteral("itt"));  // wrong
         step();
         w->Text1[2]->clear();
         click(w->Text1[3]);
         click(w->Command4);
         step();
     },
     {QStringLiteral("fent"), QStringLiteral("bent"), QStringLiteral("bent"),
      QStringLiteral("mellett, el\u0151tt, m\u00f6g\u00f6tt")}},
    {ExerciseWindow::h02d4,
     {},
     [](Form* f, const std::function<void()>& step) {
         // A gap holds only an ending while the expected texts are whole words: "0k" in the second
         // gap is heard as "ülök".
         auto* w = static_cast<h02d4*>(f);
         click(w->Command1);
         step();
         typeAndEnter(QStringLiteral("vagyok"));
         step();
         typeAndEnter(QStringLiteral("0k"));
         step();
         click(w->Text2);
         // Ctrl+A selects what the box holds, so the typed stem replaces it. "franci'" here and
         // "ul" in gap 5 together are spoken as "franciául".
         QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier);
         typeKeys(QStringLiteral("franci'"));
         click(w->Text1[5]);
         typeAndEnter(QStringLiteral("ul"));
         step();
         click(w->Command4);
         step();
         // Enter is pressed in gap 9 with nothing typed. That is a right answer, because the verb
         // form there takes no ending, and "beszél" is expected to be spoken.
         click(w->Text1[9]);
         pressKey(Qt::Key_Return);
         step();
         typeAndEnter(QStringLiteral("ul"));  // gap 10 after "itt angol": right
         step();
     },
     {QStringLiteral("vagyok"), QStringLiteral("\u00fcl\u00f6k"), QStringLiteral("franci\u00e1ul"),
      QStringLiteral("magyarul"), QStringLiteral("besz\u00e9l"), QStringLiteral("angolul")}},
};

// Stands in for the sound server: keeps what each opened output is given, and can hold writes
// back as a full buffer does.
struct SoundLog {
    // One record for each output opened. Records are never removed, so a test can still read one
    // after its output has been destroyed.
    struct Output {
        std::vector<short> written;
        // Discarding does not shorten `written`, so the log keeps samples that a real device would
        // have thrown away.
        int discards = 0;
        // Where the sound after the latest discard begins: everything in `written` from this index
        // on belongs to the newer text.
        size_t writtenAtDiscard = 0;
        // Tells an output that was played to its end from one that was only closed: after a stop
        // this stays false while `closed` becomes true.
        bool finished = false;
        bool closed = false;
        int atOnce = 0;  // writes that did not wait
    };
    // Guards all the fields below, since the test thread and the speaking thread both use them.
    std::mutex mutex;
    std::condition_variable released;
    // While true, write() waits and writeAtOnce() refuses. Set it under the mutex, and before the
    // text is said if the first slice is to be caught.
    bool holding = false;
    // A value of 1 tells a test that the speaking thread is stuck inside write(), which is the
    // moment to send a new text or a stop.
    int waitingWrites = 0;
    std::vector<Output> outputs;  // the first is the check for a device
    // Taken when an output is opened, for comparison with the thread that reports the start of
    // speech.
    std::thread::id speakingThread;
    QString refusal;  // opening fails with this reason

    // Runs f with the mutex held and returns its result by value, so nothing handed back refers
    // into the log. The mutex is not recursive: f must not call read() or release() again, or the
    // thread blocks on itself.
    template <class F> auto read(F f)
    {
        const std::lock_guard lock(mutex);
        return f();
    }
    void release()
    {
        // The flag is changed under the mutex before waiters are woken. Changed without it, a
        // writer could test the old value and go to sleep just after the notification.
        read([this] { holding = false; });
        released.notify_all();
    }
};

// Holds a reference to the log, so the log has to outlive it. The tests declare the SoundLog
// before the SystemSpeech, and so it is destroyed after it.
class LoggedOutput final : public SoundOutput {
public:
    LoggedOutput(SoundLog& log, size_t index) : log_(log), index_(index) {}
    ~LoggedOutput() override
    {
        log_.read([this] { log_.outputs[index_].closed = true; });
    }
    bool write(const short* samples, int count) override
    {
        // A unique_lock, because wait() gives the mutex up while it sleeps. The test can then read
        // waitingWrites and clear `holding` in the meantime.
        std::unique_lock lock(log_.mutex);
        ++log_.waitingWrites;
        log_.released.wait(lock, [this] { return !log_.holding; });
        --log_.waitingWrites;
        auto& written = log_.outputs[index_].written;
        written.insert(written.end(), samples, samples + count);
        return true;
    }
    bool writeAtOnce(const short* samples, int count) override
    {
        // Never waits for room: it takes all the samples or, while the log is holding, none of
        // them and returns false.
        const std::lock_guard lock(log_.mutex);
        if (log_.holding)
            return false;
        auto& written = log_.outputs[index_].written;
        written.insert(written.end(), samples, samples + count);
        ++log_.outputs[index_].atOnce;
        return true;
    }
    void discard() override
    {
        log_.read([this] {
            auto& output = log_.outputs[index_];
            ++output.discards;
            // Taken in the same locked step as the count, so a test that sees discards == 1 also
            // sees the matching length.
            output.writtenAtDiscard = output.written.size();
        });
    }
    void finish() override
    {
        log_.read([this] { log_.outputs[index_].finished = true; });
    }

private:
    SoundLog& log_;
    // An index and not a pointer, because opening another output can make the vector move its
    // records.
    size_t index_;
};

SoundOutputFactory outputTo(SoundLog& log)
{
    // The factory keeps a reference to the log and ignores the number it is given. It fails by
    // returning null with the reason filled in, and only when the test has set a refusal.
    return [&log](int, QString* whyNot) -> std::unique_ptr<SoundOutput> {
        const std::lock_guard lock(log.mutex);
        log.speakingThread = std::this_thread::get_id();
        if (!log.refusal.isEmpty()) {
            *whyNot = log.refusal;
            return nullptr;
        }
        // Added only after the refusal check, so the number of records is the number of outputs
        // really opened.
        log.outputs.emplace_back();
        // The mutex is still held here, which works because the constructor only stores its
        // arguments. Locking in it would block for good.
        return std::make_unique<LoggedOutput>(log, log.outputs.size() - 1);
    };
}

// The stand-in sound server is always there.
QString serverThere() { return QString(); }

// Installed for a scope, then no speech service again.
struct InstalledSink {
    // Declare this after the sink it installs. Locals are destroyed in reverse order, so the
    // service is taken away before the sink itself goes.
    explicit InstalledSink(SpeechSink* sink) { speech::setSink(sink); }
    ~InstalledSink() { speech::setSink(nullptr); }
};

// The cast makes this a floating-point division; whole numbers would cut every word shorter than a
// second to 0.
double seconds(const std::vector<short>& samples, int rate) { return double(samples.size()) / rate; }

// The whole text's sound; `stop` cuts it off.
std::vector<short> soundOf(const HungarianVoice& voice, const QString& text, const std::function<bool()>& stop = {})
{
    std::vector<short> samples;
    // The callback returns true to go on. A piece is stored before stop is asked, so a synthesis
    // cut off at once still yields its first piece. An empty `stop` is tested first, because
    // calling an empty std::function throws.
    voice.synthesise(text, [&](const short* piece, int count) {
        samples.insert(samples.end(), piece, piece + count);
        return !stop || !stop();
    });
    return samples;
}

// What the speaking thread writes of a text: its sound from the first audible sample on.
size_t audibleLength(const QString& text)
{
    const std::vector<short> samples = soundOf(HungarianVoice(), text);
    // A sample counts as audible above 16 in either direction, the same limit the tests use for
    // the first sample written. If none is, `first` is the end and the length is 0.
    const auto first = std::find_if(samples.begin(), samples.end(), [](short s) { return std::abs(s) > 16; });
    return size_t(samples.end() - first);
}

bool libraryLoaded(const char* name)
{
    // Linux lists the files mapped into the process here. If the list cannot be opened the answer
    // is false, the same as for a library that is not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// The voice varies a little from one reading to the next, never by more than this.
bool sameLength(size_t a, size_t b) { return std::abs(double(a) - double(b)) <= 0.06 * double(b); }

double rms(const std::vector<short>& samples)
{
    // Summed as double because squares grow fast: 32767 squared is over a thousand million, and
    // three of them no longer fit an int.
    double sum = 0;
    for (short s : samples)
        sum += double(s) * s;
    // No samples means no loudness, and the test avoids dividing by zero.
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

}

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself but fills the table for the test of the same name, which then runs once for
// each row. The order matters to voiceLoadedWhenFirstTicked.
class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test calls this slot once before the first test, so all the tests share the look and
        // the registered forms.
        applyProgramLook();
        registerProgramForms();
    }

    // A table shared by the tests that concern every exercise window; their own _data slots call
    // it.
    void windows_data()
    {
        QTest::addColumn<FormId>("id");
        QTest::newRow("exercise 1") << ExerciseWindow::h02d1;
        QTest::newRow("exercise 2") << ExerciseWindow::h02d2;
        QTest::newRow("exercise 3") << ExerciseWindow::h02d3;
        QTest::newRow("exercise 4") << ExerciseWindow::h02d4;
    }

    void itemBelowOnTopUnticked_data() { windows_data(); }
    void itemBelowOnTopUnticked()
    {
        QFETCH(FormId, id);
        ProgramSession session;
        RecordingSpeech speech;
        Form* w = openWindow(id);
        QVERIFY(w);
        QAction* item = itemOf(w);
        QVERIFY(item);
        // value(0) gives null for an empty list, so an item without a menu fails the next check
        // instead of crashing.
        auto* options = qobject_cast<QMenu*>(item->associatedObjects().value(0));
        QVERIFY(options);
        // The whole list is compared, so an item added, removed or moved in this menu fails here
        // and the expected list has to be changed with it.
        QCOMPARE(options->actions(), QList<QAction*>({w->findChild<QAction*>(QStringLiteral("mnuOntop")), item,
                                                      w->findChild<QAction*>(QStringLiteral("mnuExplain"))}));
        QCOMPARE(item->text(), QStringLiteral("&Read aloud\tF5"));
        QVERIFY(item->isCheckable() && !item->isChecked() && item->isEnabled());
        QVERIFY(item->statusTip().contains(QStringLiteral("F5 says the last one again")));

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        QVERIFY(accessible);
        // Index 1 is the item's place in the list of actions above, so the accessible tree has to
        // follow the menu's order.
        QCOMPARE(QAccessible::queryAccessibleInterface(options)->child(1), accessible);
        QCOMPARE(accessible->parent(), QAccessible::queryAccessibleInterface(options));
        QCOMPARE(accessible->role(), QAccessible::MenuItem);
        // The accessible name leaves out the "&" that marks the access key and the "\tF5" that the
        // visible text carries.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Read aloud"));
        QCOMPARE(accessible->text(QAccessible::Description), item->statusTip());
        QVERIFY(accessible->state().checkable && !accessible->state().checked && !accessible->state().disabled);
        tick(w);
        QVERIFY(item->isChecked() && accessible->state().checked);
        // Ticking alone says nothing; sound comes only with something to say.
        QVERIFY(speech.said.isEmpty());
    }

    void itemDisabledWithTheReason_data() { windows_data(); }
    void itemDisabledWithTheReason()
    {
        QFETCH(FormId, id);
        ProgramSession session;
        RecordingSpeech speech;
        // Set before the window opens, so the item has to find the reason by itself and not
        // through a later change.
        speech.reason = QStringLiteral("Reading aloud needs a sound device, and none is available.");
        Form* w = openWindow(id);
        QAction* item = itemOf(w);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->statusTip(), speech.reason);
        QCOMPARE(accessible->text(QAccessible::Description), speech.reason);
        QVERIFY(accessible->state().disabled);
        // Triggering must have no effect while the item is disabled, so a shortcut or script
        // cannot tick it either.
        item->trigger();
        QVERIFY(!item->isChecked());

        // A voice found later enables it; one lost while ticked unticks it and says why.
        speech.setUnavailable(QString());
        QVERIFY(item->isEnabled());
        tick(w);
        speech.setUnavailable(QStringLiteral("gone"));
        QVERIFY(!item->isEnabled() && !item->isChecked());
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("gone"));
    }

    void repeatKeyAndStopping()
    {
        ProgramSession session;
        RecordingSpeech speech;
        Form* w = openWindow(ExerciseWindow::h02d3);
        ReadAloud* readAloud = readAloudOf(w);
        // Pressed before anything has been said, and again below once ticked: with nothing to
        // repeat the key must stay silent in both states.
        QTest::keyClick(w, Qt::Key_F5);
        readAloud->speak(QStringLiteral("fent"));
        QVERIFY(speech.said.isEmpty());  // unticked: nothing, and nothing to repeat

        tick(w);
        QTest::keyClick(w, Qt::Key_F5);
        // Still silent, which shows that the "fent" given while unticked was not kept for
        // repeating.
        QVERIFY(speech.said.isEmpty());
        readAloud->speak(QStringLiteral("fent"));
        click(w->findChild<QPushButton*>(QStringLiteral("Command1")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);  // from a gap as from anywhere
        // Two entries: one from speak() and one from the key.
        QCOMPARE(speech.said, QStringList({"fent", "fent"}));

        tick(w);  // unticked: stops at once, and the key is silent
        QCOMPARE(speech.events.last(), QStringLiteral("stop"));
        QTest::keyClick(w, Qt::Key_F5);
        readAloud->speak(QStringLiteral("bent"));
        QCOMPARE(speech.said.size(), 2);

        tick(w);
        QTest::keyClick(w, Qt::Key_F5);
        // Unticking keeps the last text spoken, so after ticking again the key says "fent". The
        // "bent" offered while unticked did not replace it.
        QCOMPARE(speech.said.last(), QStringLiteral("fent"));
        forms::unload(w);  // closing the window stops it
        QCOMPARE(speech.events.last(), QStringLiteral("stop"));
    }

    void anotherWindowLeavesTheSpeechAlone()
    {
        ProgramSession session;
        RecordingSpeech speech;
        Form* three = openWindow(ExerciseWindow::h02d3);
        Form* four = openWindow(ExerciseWindow::h02d4);
        tick(four);
        readAloudOf(four)->speak(QStringLiteral("vagyok"));
        // This window was never ticked, so closing it must not stop what the other one is saying.
        forms::unload(three);
        settle();
        // The exact list shows that no "stop" slipped in. The "prepare" comes from ticking.
        QCOMPARE(speech.events, QStringList({"prepare", "say vagyok"}));
    }

    void sameRunWithReadAloudOnAndOff_data()
    {
        QTest::addColumn<int>("run");
        QTest::newRow("exercise 1") << 0;
        QTest::newRow("exercise 2") << 1;
        QTest::newRow("exercise 3") << 2;
        QTest::newRow("exercise 4") << 3;
    }
    void sameRunWithReadAloudOnAndOff()
    {
        QFETCH(int, run);
        const ScriptedRun& r = Runs[run];
        // Index 0 holds the pass with reading off, index 1 the pass with it on.
        QList<QStringList> states[2];
        QStringList messages[2];
        for (int on = 0; on < 2; ++on) {
            // A new session and window for each pass, with the same draws, so that reading aloud
            // is the only difference between them.
            ProgramSession session;
            RecordingSpeech speech;
            session.scriptDraws(r.draws);
            Form* w = openWindow(r.id);
            QVERIFY(w);
            if (on)
                tick(w);
            r.script(w, [&] { states[on] << snapshot(w); });
            messages[on] = session.feedback.events;
            QCOMPARE(speech.said, on ? r.spoken : QStringList());
        }
        // Guards against an empty comparison: two runs that showed no message at all would also be
        // equal.
        QVERIFY(!messages[0].isEmpty());
        QCOMPARE(messages[1], messages[0]);
        // Compared first, because the loop below indexes both lists by the length of the first.
        QCOMPARE(states[1].size(), states[0].size());
        for (qsizetype i = 0; i < states[0].size(); ++i)
            QCOMPARE(states[1][i], states[0][i]);
    }

    // The solution is heard while its message is open, not after the learner has closed it.
    void solutionSpokenBeforeItsMessage_data()
    {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("exercise 2") << ExerciseWindow::h02d2 << QStringLiteral("\u00e1llok");
        QTest::newRow("exercise 3") << ExerciseWindow::h02d3 << QStringLiteral("fent");
        QTest::newRow("exercise 4") << ExerciseWindow::h02d4 << QStringLiteral("vagyok");
    }
    void solutionSpokenBeforeItsMessage()
    {
        QFETCH(FormId, id);
        QFETCH(QString, spoken);
        ProgramSession session;
        RecordingSpeech speech;
        // The draw picks the verb of exercise 2, whose first item is "állok". The scripted runs of
        // the other two exercises need no draws.
        session.scriptDraws({verbDraw(0)});
        Form* w = openWindow(id);
        tick(w);
        click(w->findChild<QPushButton*>(QStringLiteral("Command1")));
        QStringList heardWhileOpen;
        // Copies what has been said at the moment the message appears. Reading the list after the
        // click would not show whether the speech came before or after it.
        session.feedback.onMessage = [&](const RecordedMessage&) { heardWhileOpen = speech.said; };
        click(w->findChild<QPushButton*>(QStringLiteral("Command4")));
        // With more than one message the copy would come from the last of them, so the count is
        // part of the proof.
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(heardWhileOpen, QStringList{spoken});
    }

    void lastRightAnswerSpokenBeforeCompletion()
    {
        ProgramSession session;
        RecordingSpeech speech;
        auto* w = static_cast<h02d3*>(openWindow(ExerciseWindow::h02d3));
        tick(w);
        click(w->Command1);
        QStringList heardWhileOpen;
        session.feedback.onMessage = [&](const RecordedMessage&) { heardWhileOpen = speech.said; };
        // Types the first accepted answer of each gap in turn, relying on the focus moving on to
        // the next gap after a right one.
        for (const lesson::TextPart* gap : builtin::gaps(builtin::postpositions()))
            typeAndEnter(gap->answers.first());
        // The only message is the completion, and by then all 12 answers, the last included, must
        // already have been said.
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(heardWhileOpen.size(), 12);
        QCOMPARE(heardWhileOpen.last(), QStringLiteral("k\u00f6z\u00f6tt"));
    }

    // A right answer's words are made ahead while the learner reaches for Enter: what Enter says is
    // what was expected last. Unticked, nothing is expected; ticking passes on what is.
    void rightAnswerExpectedBeforeItIsChecked_data()
    {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("exercise 1") << ExerciseWindow::h02d1 << "Comenzar"
                                    << QList<double>{sentenceDraw(1), sentenceDraw(4)} << "A taxi a fa alatt van."
                                    << "A taxi a fa alatt van.";
        QTest::newRow("exercise 2") << ExerciseWindow::h02d2 << "Command1" << QList<double>{verbDraw(3), verbDraw(14)}
                                    << "ek"
                                    << "besz\u00e9lek";
        QTest::newRow("exercise 3") << ExerciseWindow::h02d3 << "Command1" << QList<double>{} << "fent"
                                    << "fent";
        QTest::newRow("exercise 4") << ExerciseWindow::h02d4 << "Command1" << QList<double>{} << "vagyok"
                                    << "vagyok";
    }
    void rightAnswerExpectedBeforeItIsChecked()
    {
        QFETCH(FormId, id);
        QFETCH(QString, start);
        QFETCH(QList<double>, draws);
        QFETCH(QString, typed);
        QFETCH(QString, spoken);
        ProgramSession session;
        RecordingSpeech speech;
        // Exercises without draws in their row are left with the session's own.
        if (!draws.isEmpty())
            session.scriptDraws(draws);
        Form* w = openWindow(id);
        click(w->findChild<QPushButton*>(start));
        // The answer is typed in two parts with the tick between them. For "fent", the "f" must
        // leave nothing expected, and after ticking "ent" completes the word.
        typeKeys(typed.left(1));
        QVERIFY(speech.expected.isEmpty());
        tick(w);
        typeKeys(typed.mid(1));
        QVERIFY(!speech.expected.isEmpty());
        // Only the last expectation counts, as earlier ones may come from half-typed answers. For
        // the ending "ek" it is already the whole word "beszélek".
        QCOMPARE(speech.expected.last(), spoken);
        pressKey(Qt::Key_Return);
        QCOMPARE(speech.said, QStringList{spoken});
    }

    // An ending alone is no word; each gap is heard as the word it completes.
    void suffixGapsSpokenAsWholeWords()
    {
        ProgramSession session;
        RecordingSpeech speech;
        auto* w = static_cast<h02d4*>(openWindow(ExerciseWindow::h02d4));
        tick(w);
        click(w->Command1);
        session.feedback.onMessage = nullptr;
        // Asks for the solution of each gap by focusing it and calling the button's handler
        // directly. The 22 words below are in gap order, so a changed gap shows up at its own
        // place in the list.
        for (int gap = 0; gap < 22; ++gap) {
            w->Text1[gap]->setFocus();
            w->Command4_Click();
        }
        QCOMPARE(speech.said, QStringList({"vagyok",
                                           "\u00fcl\u00f6k",
                                           "\u00e1llok",
                                           "besz\u00e9lek",
                                           "besz\u00e9lsz",
                                           "franci\u00e1ul",
                                           "magyarul",
                                           "n\u00e9met\u00fcl",
                                           "besz\u00e9lek",
                                           "besz\u00e9l",
                                           "angolul",
                                           "besz\u00e9l",
                                           "angolul",
                                           "lengyel\u00fcl",
                                           "spanyolul",
                                           "arabul",
                                           "van",
                                           "v\u00e1r",
                                           "s\u00e9t\u00e1l",
                                           "v\u00e1rok",
                                           "s\u00e9t\u00e1lok",
                                           "Sietek"}));
    }

    // The item knows from the installed files that it can speak; the voice is loaded when it is
    // first ticked, and a fresh window ticked speaks at once.
    void voiceLoadedWhenFirstTicked()
    {
        ProgramSession session;
        SoundLog log;
        // The arguments are the output factory, the library name, the voice and a check for the
        // sound server. The tests replace only the parts that make sound or that should be
        // missing.
        SystemSpeech speech(outputTo(log), QStringLiteral("espeak-ng"), QStringLiteral("hu"), serverThere);
        const InstalledSink installed(&speech);
        auto* w = static_cast<h02d3*>(openWindow(ExerciseWindow::h02d3));
        QVERIFY(itemOf(w)->isEnabled());
        settle();
        QVERIFY(!libraryLoaded("libespeak-ng"));
        tick(w);
        QTRY_VERIFY(libraryLoaded("libespeak-ng"));
        // The output is open before any text has been given, as a result of ticking alone.
        QTRY_COMPARE(log.read([&] { return log.outputs.size(); }), size_t(1));
        click(w->Command1);
        typeAndEnter(QStringLiteral("fent"));
        QTRY_VERIFY(log.read([&] { return !log.outputs[0].written.empty(); }));
        QTest::qWait(100);
        // Measured only now, because audibleLength() uses the synthesiser itself. Done at the
        // start, it would spoil the check that nothing is loaded before the tick.
        const size_t length = audibleLength(QStringLiteral("fent"));
        QTRY_VERIFY(log.read([&] { return sameLength(log.outputs[0].written.size(), length); }));
    }

    // --- the voice ---------------------------------------------------------------------------

    void synthesisesEachExercise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("exercise 1") << QStringLiteral("A taxi\u00e1llom\u00e1s a p\u00e1lyaudvar el\u0151tt van.");
        QTest::newRow("exercise 2") << QStringLiteral("besz\u00e9lek");
        QTest::newRow("exercise 3") << QStringLiteral("mellett, el\u0151tt, m\u00f6g\u00f6tt");
        QTest::newRow("exercise 4") << QStringLiteral("franci\u00e1ul");
    }
    void synthesisesEachExercise()
    {
        QFETCH(QString, text);
        const HungarianVoice voice;
        QCOMPARE(voice.unavailableReason(), QString());
        QVERIFY(voice.sampleRate() >= 8000);
        const std::vector<short> samples = soundOf(voice, text);
        const double length = seconds(samples, voice.sampleRate());
        // Between a fast and a very slow speaker: 30 to 250 ms a letter.
        QVERIFY2(length > 0.03 * text.size() && length < 0.25 * text.size(), qPrintable(QString::number(length)));
        // Samples run up to 32767, so 500 is a low bar that silence or faint noise still fails.
        QVERIFY2(rms(samples) > 500, qPrintable(QString::number(rms(samples))));
    }

    // The long vowels are letters of their own: heard longer, never as the short ones.
    void longVowelsKeptApart_data()
    {
        QTest::addColumn<QString>("shortVowel");
        QTest::addColumn<QString>("longVowel");
        QTest::newRow("öt, őt") << QStringLiteral("\u00f6t") << QStringLiteral("\u0151t");
        QTest::newRow("üt, űt") << QStringLiteral("\u00fct") << QStringLiteral("\u0171t");
        QTest::newRow("tör, tőr") << QStringLiteral("t\u00f6r") << QStringLiteral("t\u0151r");
        // Here each vowel is a plain o followed by a combining mark, two characters instead of
        // one.
        QTest::newRow("ö, ő typed with a combining accent") << QStringLiteral("o\u0308t") << QStringLiteral("o\u030bt");
    }
    void longVowelsKeptApart()
    {
        QFETCH(QString, shortVowel);
        QFETCH(QString, longVowel);
        const HungarianVoice voice;
        const std::vector<short> shortSound = soundOf(voice, shortVowel);
        const std::vector<short> longSound = soundOf(voice, longVowel);
        QVERIFY(!shortSound.empty());
        // The margin of 20 ms keeps the small variation between readings from passing as a longer
        // vowel.
        QVERIFY2(seconds(longSound, voice.sampleRate()) > seconds(shortSound, voice.sampleRate()) + 0.02,
                 qPrintable(QStringLiteral("%1 and %2 samples").arg(shortSound.size()).arg(longSound.size())));
        // Form C joins the letter and its mark into one character, which must sound as long as the
        // typed pair. For the rows already written that way it changes nothing, and two readings
        // of the same text are compared.
        QVERIFY(
            sameLength(soundOf(voice, longVowel.normalized(QString::NormalizationForm_C)).size(), longSound.size()));
    }

    void synthesisStopsWhenAsked()
    {
        const HungarianVoice voice;
        // Twenty equal sentences, so that a twentieth of the whole is about one sentence.
        const QString text =
            QStringLiteral("A szekr\u00e9ny az ablak \u00e9s az ajt\u00f3 k\u00f6z\u00f6tt van. ").repeated(20);
        const size_t whole = soundOf(voice, text).size();
        const size_t cut = soundOf(voice, text, [] { return true; }).size();
        // The cut sound must be under 5 percent of the whole, which means synthesis ended within
        // about the first sentence and did not run on with its output ignored.
        QVERIFY2(cut * 20 < whole, qPrintable(QStringLiteral("%1 of %2").arg(cut).arg(whole)));
    }

    void voiceOrSynthesiserMissing_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no synthesiser") << "tessora-no-such-synthesiser"
                                        << "hu"
                                        << "Reading aloud needs the speech synthesiser espeak-ng, which is not "
                                           "installed (Debian package libespeak-ng1).";
        QTest::newRow("no Hungarian voice")
            << "espeak-ng"
            << "tessora-no-such-voice"
            << "Reading aloud needs a Hungarian voice, and espeak-ng has none installed.";
    }
    void voiceOrSynthesiserMissing()
    {
        QFETCH(QString, library);
        QFETCH(QString, voice);
        QFETCH(QString, reason);
        const HungarianVoice missing(library, voice);
        QCOMPARE(missing.unavailableReason(), reason);
        QCOMPARE(HungarianVoice::missingFiles(library, voice), reason);  // told without loading anything
        QVERIFY(soundOf(missing, QStringLiteral("van")).empty());
        QVERIFY(!soundOf(HungarianVoice(), QStringLiteral("van")).empty());  // the real one is unharmed
        QCOMPARE(HungarianVoice::missingFiles(), QString());
    }

    // --- the speaking thread -----------------------------------------------------------------

    void speaksOnItsOwnThread()
    {
        SoundLog log;
        SystemSpeech speech(outputTo(log), QStringLiteral("espeak-ng"), QStringLiteral("hu"), serverThere);
        // A default id stands for no thread, so it also shows whether the callback was called at
        // all.
        std::thread::id startedOn;
        speech.setOnSpeechStarted([&] { startedOn = std::this_thread::get_id(); });
        QCOMPARE(speech.unavailableReason(), QString());
        speech.prepare();  // the output is opened before the first text, and kept
        QTRY_COMPARE(log.read([&] { return log.outputs.size(); }), size_t(1));

        // Measured first: the thread holds the synthesiser while it speaks.
        const QString first = QStringLiteral("A l\u00e1mpa az asztal f\u00f6l\u00f6tt van.");
        const QString second = QStringLiteral("fent");
        // These lengths come from separate readings by another voice object, which is why they are
        // compared with a margin.
        const size_t firstLength = audibleLength(first), secondLength = audibleLength(second);
        speech.say(first);
        QTRY_VERIFY(log.read([&] { return sameLength(log.outputs[0].written.size(), firstLength); }));
        QVERIFY(startedOn != std::thread::id() && startedOn != std::this_thread::get_id());
        // Opening the output and reporting the start of speech must happen on one and the same
        // thread.
        QCOMPARE(startedOn, log.read([&] { return log.speakingThread; }));
        // The check above can pass a little before the last samples are written. The pause lets
        // them arrive, so that they are not counted as part of the second text.
        QTest::qWait(50);
        const size_t before = log.read([&] { return log.outputs[0].written.size(); });
        speech.say(second);
        QTRY_VERIFY(log.read([&] { return sameLength(log.outputs[0].written.size() - before, secondLength); }));
        // Its leading silence is left out: the word's first sample is already heard.
        QVERIFY(log.read([&] { return std::abs(log.outputs[0].written[before]) > 16; }));

        speech.stop();
        QTRY_VERIFY(log.read([&] { return log.outputs[0].closed; }));
        // After a stop the output is closed without being finished, and no new one is opened in
        // its place.
        QVERIFY(log.read([&] { return log.outputs.size() == 1 && !log.outputs[0].finished; }));
        // Spoken without being prepared, a text is heard to its end and the output closed again.
        speech.say(second);
        // The size is tested first, since outputs[1] does not exist until the second output is
        // opened.
        QTRY_VERIFY(log.read([&] { return log.outputs.size() == 2 && log.outputs[1].closed; }));
        QVERIFY(log.read([&] { return log.outputs[1].finished; }));
    }

    // A text expected is made ahead without a sound. Said, it is heard whole, as any other; an
    // expectation replaced or withdrawn is never what is heard.
    void expectedTextMadeAhead()
    {
        const QString first = QStringLiteral("fent"), second = QStringLiteral("franci\u00e1ul");
        const size_t firstLength = audibleLength(first), secondLength = audibleLength(second);
        SoundLog log;
        SystemSpeech speech(outputTo(log), QStringLiteral("espeak-ng"), QStringLiteral("hu"), serverThere);
        // Uses at(), which throws if no output has been opened yet, so call it only after the wait
        // for the first one.
        const auto written = [&] { return log.read([&] { return log.outputs.at(0).written.size(); }); };
        // Heard whole from its first audible sample; its start written by say() itself where asked.
        const auto says = [&](const QString& text, size_t length, bool atOnce = false) {
            const size_t before = written();
            speech.say(text);
            // With atOnce, samples must already be there when say() returns, before any waiting.
            // The index in the last check exists because the length check has passed by then.
            return (!atOnce || written() > before)
                   && QTest::qWaitFor([&] { return sameLength(written() - before, length); })
                   && log.read([&] { return std::abs(log.outputs[0].written[before]) > 16; });
        };
        speech.prepare();
        speech.expect(first);
        QTRY_COMPARE(log.read([&] { return log.outputs.size(); }), size_t(1));
        QTest::qWait(100);
        // The output is open and the text expected, yet nothing may be written until it is said.
        QCOMPARE(written(), size_t(0));
        QVERIFY(says(first, firstLength, true));

        speech.expect(first);
        // Replaces the expectation of "fent", so the "fent" said next does not match what was made
        // ahead and must still be heard as itself.
        speech.expect(second);
        QTest::qWait(100);
        QVERIFY(says(first, firstLength));
        QVERIFY(says(second, secondLength));
        QVERIFY(says(second, secondLength));  // F5 again

        // With the buffer full, say() leaves it all to the thread, which waits for room.
        QTest::qWait(100);
        log.read([&] { log.holding = true; });
        // The log is already holding, so this count cannot move until release(). Equality after
        // say() shows that it returned without writing and without waiting for room.
        const size_t before = written();
        speech.say(second);
        QCOMPARE(written(), before);
        log.release();
        QTRY_VERIFY(sameLength(written() - before, secondLength));

        speech.stop();
        QTRY_VERIFY(log.read([&] { return log.outputs[0].closed; }));
        // A second output after a stop must get the text whole, with nothing left over from the
        // first one.
        speech.prepare();
        QTRY_COMPARE(log.read([&] { return log.outputs.size(); }), size_t(2));
        speech.say(second);
        QTRY_VERIFY(log.read([&] { return sameLength(log.outputs[1].written.size(), secondLength); }));
    }

    void newTextCutsOffTheOld()
    {
        const QString second = QStringLiteral("franci\u00e1ul");
        const size_t secondLength = audibleLength(second);
        SoundLog log;
        SystemSpeech speech(outputTo(log), QStringLiteral("espeak-ng"), QStringLiteral("hu"), serverThere);
        // Set before anything is said, so that the first slice of the long sentence is already
        // held back.
        log.read([&] { log.holding = true; });
        speech.prepare();
        speech.say(QStringLiteral("A taxi\u00e1llom\u00e1s a p\u00e1lyaudvar el\u0151tt van."));
        // Waits until the thread is inside write(). Sent earlier, the new text might arrive before
        // the old one had started, and there would be nothing to cut off.
        QTRY_COMPARE(log.read([&] { return log.waitingWrites; }), 1);
        speech.say(second);
        log.release();
        // The slice being written when the new text came, then the new text.
        QTRY_VERIFY(log.read([&] { return log.outputs[0].discards == 1; }));
        QTRY_VERIFY(log.read([&] {
            const auto& output = log.outputs[0];
            // Counts only what came after the discard, which leaves out the slice of the old text
            // that was being written. The wait above makes sure that writtenAtDiscard is set.
            return sameLength(output.written.size() - output.writtenAtDiscard, secondLength);
        }));
        // The new text goes to the same output; cutting off the old one must not close and reopen
        // the device.
        QCOMPARE(log.read([&] { return log.outputs.size(); }), size_t(1));
    }

    void stopCutsOff()
    {
        SoundLog log;
        SystemSpeech speech(outputTo(log), QStringLiteral("espeak-ng"), QStringLiteral("hu"), serverThere);
        log.read([&] { log.holding = true; });
        speech.prepare();
        speech.say(QStringLiteral("A templom a foly\u00f3 mellett van."));
        QTRY_COMPARE(log.read([&] { return log.waitingWrites; }), 1);
        // Sent while the thread is held in write(), so the stop has to be remembered and acted on
        // once the write returns.
        speech.stop();
        log.release();
        QTRY_VERIFY(log.read([&] { return log.outputs[0].closed; }));
        // On a failure the check macros return from the lambda only, which is enough here because
        // nothing follows it.
        log.read([&] {
            QCOMPARE(log.outputs[0].discards, 1);
            QVERIFY(!log.outputs[0].finished);
            QCOMPARE(log.outputs.size(), size_t(1));
        });
    }

    void reportsWhatIsMissing_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("reason");
        // An empty server text means that the sound server is there, as with serverThere().
        QTest::newRow("no synthesiser") << "tessora-no-such-synthesiser"
                                        << "hu"
                                        << ""
                                        << "Reading aloud needs the speech synthesiser espeak-ng, which is not "
                                           "installed (Debian package libespeak-ng1).";
        QTest::newRow("no Hungarian voice")
            << "espeak-ng"
            << "tessora-no-such-voice"
            << ""
            << "Reading aloud needs a Hungarian voice, and espeak-ng has none installed.";
        QTest::newRow("no sound server") << "espeak-ng"
                                         << "hu" << NoDevice << NoDevice;
    }
    // What the learner sees: the item of a window that has just opened is disabled with the
    // reason, and a text has no effect and no wait.
    void reportsWhatIsMissing()
    {
        QFETCH(QString, library);
        QFETCH(QString, voice);
        QFETCH(QString, server);
        QFETCH(QString, reason);
        ProgramSession session;
        SoundLog log;
        // The text is copied into the check, so the check does not depend on the life of the
        // test's own variable.
        SystemSpeech speech(outputTo(log), library, voice, [server] { return server; });
        const InstalledSink installed(&speech);
        QAction* item = itemOf(forms::show(ExerciseWindow::h02d4));
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->statusTip(), reason);
        QCOMPARE(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Description), reason);
        speech.prepare();
        speech.say(QStringLiteral("van"));
        QTest::qWait(50);
        // The log has no refusal set, so any attempt to open an output would have left a record
        // here.
        QVERIFY(log.read([&] { return log.outputs.empty(); }));
    }

    // The synthesiser is installed when the library its own package installs is where the loader
    // looks (libespeak-ng.so.1), whether or not the development package's link is there too.
    void synthesiserFoundByItsRuntimeLibrary_data()
    {
        QTest::addColumn<QStringList>("files");  // in a folder of LD_LIBRARY_PATH
        QTest::addColumn<bool>("available");
        const QString runtime = QStringLiteral("libtessora-test-synthesiser.so.1");
        const QString link = QStringLiteral("libtessora-test-synthesiser.so");
        QTest::newRow("the runtime package alone") << QStringList{runtime} << true;
        QTest::newRow("the development package too") << QStringList{runtime, link} << true;
        QTest::newRow("the development link alone") << QStringList{link} << false;
    }
    void synthesiserFoundByItsRuntimeLibrary()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, available);
        QTemporaryDir folder;
        for (const QString& name : files) {
            // Opening for writing creates an empty file. That is enough, because the library only
            // has to be found by its name and is not loaded.
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QByteArray searched = qgetenv("LD_LIBRARY_PATH");
        // The folder is put in front and the former path kept, so libraries found through it can
        // still be found.
        qputenv("LD_LIBRARY_PATH", folder.path().toUtf8() + ':' + searched);
        // A failed check returns from the test early; the guard puts the variable back on that
        // path too, so later tests are not affected.
        const auto restore = qScopeGuard([&] { qputenv("LD_LIBRARY_PATH", searched); });
        ProgramSession session;
        SoundLog log;
        SystemSpeech speech(outputTo(log), QStringLiteral("tessora-test-synthesiser"), QStringLiteral("hu"),
                            serverThere);
        const InstalledSink installed(&speech);
        QAction* item = itemOf(forms::show(ExerciseWindow::h02d4));
        // The row with only the development link has to be unavailable: the name without ".1" does
        // not count as installed.
        QCOMPARE(item->isEnabled(), available);
        if (!available)
            QCOMPARE(item->statusTip(), QStringLiteral("Reading aloud needs the speech synthesiser espeak-ng, which is "
                                                       "not installed (Debian package libespeak-ng1)."));
    }

    // A sound device that the server cannot open is found when the item is ticked: it is
    // unticked and disabled, and says why.
    void deviceRefusedWhenTicked()
    {
        ProgramSession session;
        SoundLog log;
        // The check for the server still succeeds, so the item starts enabled and the refusal
        // comes only when an output is opened.
        log.refusal = NoDevice;
        SystemSpeech speech(outputTo(log), QStringLiteral("espeak-ng"), QStringLiteral("hu"), serverThere);
        const InstalledSink installed(&speech);
        Form* w = openWindow(ExerciseWindow::h02d3);
        QAction* item = itemOf(w);
        QVERIFY(item->isEnabled());
        tick(w);
        // Polled, because the output is opened on the speaking thread and its failure reaches the
        // item some time after the tick.
        QTRY_VERIFY(!item->isEnabled());
        QVERIFY(!item->isChecked());
        QCOMPARE(item->statusTip(), NoDevice);
    }
};

// Supplies main() with the application object that the windows need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
