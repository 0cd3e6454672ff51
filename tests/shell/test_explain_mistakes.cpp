// Explain mistakes in the real exercise windows: near-misses stay wrong and their message gains
// the slip's explanation only while the item is ticked; every accepted answer stays right with it
// ticked; and Explain mistakes and Read aloud, once ticked or unticked, stay so in every window.
#include "app/program.h"
#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "shell/design.h"
#include "shell/module.h"
#include "tests/support/gapfill_testing.h"
#include "tests/support/learner.h"
#include "tests/support/recordingspeech.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

// QTest stores the values of a data column as QVariant, so FormId must be a known metatype before
// addColumn and QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FormId)

using gapfill_testing::click;
using gapfill_testing::pressKey;

namespace {

// Looked up as a whole entry in the recorded events, so it must match the window's message to the
// letter. A run may end with this text or with AccomplishedText.
const QString Completed =
    QStringLiteral("You have completed the exercise. If you want to restart it, click the \"Restart\" button.");

// The middle of the item's share, as scriptDraws() needs it: sentence 1 of the standard six is
// 0.25, and verb 3 of 24 is 3.5 / 24, about 0.146.
double sentenceDraw(int item) { return (item + 0.5) / 6.0; }
double verbDraw(int item) { return (item + 0.5) / 24.0; }

// Found by object name, which must be the same in all the exercise windows. The callers use the
// result without a null check.
QAction* explainItem(QWidget* w) { return w->findChild<QAction*>(QStringLiteral("mnuExplain")); }

// The exercise open and active, exercise 2 in variant 2/a.
Form* openExercise(FormId id)
{
    // A global, so it is set before the window is shown and set again at each opening; a value
    // left by an earlier test cannot matter.
    DrillVariant = Variant2a;
    Form* w = forms::show(id);
    if (id == ExerciseWindow::h02d2)
        w->exerciseFrame()->gotoButtons[1]->setEnabled(false);
    // Null when the window did not open or did not become active. Callers check for it, since
    // typed keys go to whichever widget has the focus.
    return w && activate(w) ? w : nullptr;
}

// Start pressed, and the focus in the gap when a gap is named.
void startAt(Form* w, int gap)
{
    // Start comes first, so that the focus set afterwards is the one that holds. A gap of -1, or a
    // window without gaps, leaves the focus where Start put it.
    click(w->exerciseFrame()->start);
    if (auto* gaps = qobject_cast<GapFillWindow*>(w); gaps && gap >= 0)
        gaps->Text1[gap]->setFocus(Qt::OtherFocusReason);
}

}

// The tests drive the windows by clicks and keys and then read what the ProgramSession recorded in
// feedback.events: its entries, in order, are the evidence for messages, warnings and beeps.
class TestExplainMistakes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Done once, before the tests, which ask for their windows by id and so need the forms
        // registered.
        applyProgramLook();
        registerProgramForms();
    }

    // The same near-miss with the item unticked and ticked: wrong both times, with the same beeps,
    // warnings and message, and ticked the explanation as the message's second paragraph.
    void nearMissesStayWrongAndAreExplained_data()
    {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("explanation");
        // For exercises 1 and 2 the scripted draw picks the item and gap is -1; for 3 and 4 gap
        // picks the box and nothing is drawn. The keys pass through the Hungarian mapping, so
        // "f;nt" arrives as "fént". Letters are counted in the whole word, not in what was typed:
        // "ul" in exercise 4 is told about its 7th letter. An empty explanation means that the
        // plain message is expected even when ticked.
        const struct {
            const char* name;
            FormId id;
            QList<double> draws;
            int gap;
            const char* keys;
            const char* explanation;
        } rows[] = {
            {"1: double consonant, after the tidying",
             ExerciseWindow::h02d1,
             {sentenceDraw(1)},
             -1,
             "a taxi a fa alat van",
             "Look at the 5th word, \u201calat\u201d. Single or double consonant: the 4th letter, t, should be double "
             "(tt)."},
            {"1: space before the full stop",
             ExerciseWindow::h02d1,
             {sentenceDraw(1)},
             -1,
             "A taxi a fa alatt van .",
             "Only the spacing is wrong: there should be no space before the full stop."},
            {"1: dots",
             ExerciseWindow::h02d1,
             {sentenceDraw(4)},
             -1,
             "A kulcs a telefon folott van.",
             "Look at the 5th word, \u201cfolott\u201d. Dots over a vowel: the 2nd and 4th letters should be \u00f6 "
             "(the 0 key)."},
            {"1: a word missing, nothing to add",
             ExerciseWindow::h02d1,
             {sentenceDraw(1)},
             -1,
             "A taxi a fa alatt.",
             ""},
            {"2: vowel harmony",
             ExerciseWindow::h02d2,
             {verbDraw(3)},
             -1,
             "ok",
             "Vowel harmony: the ending takes an unrounded front vowel (e, \u00e9), to match the vowels of the word."},
            {"2: rounded",
             ExerciseWindow::h02d2,
             {verbDraw(5)},
             -1,
             "ek",
             "Vowel harmony: the ending takes a rounded front vowel (\u00f6, \u0151, \u00fc, \u0171), to match the "
             "vowels of the word."},
            {"2: a letter missing",
             ExerciseWindow::h02d2,
             {verbDraw(0)},
             -1,
             "k",
             "A letter is missing after the 3rd letter."},
            {"3: an accent typed",
             ExerciseWindow::h02d3,
             {},
             0,
             "f;nt",
             "A long or short vowel: the 2nd letter should be a plain e."},
            {"3: nearest of three answers",
             ExerciseWindow::h02d3,
             {},
             3,
             "mogott",
             "Dots over a vowel: the 2nd and 4th letters should be \u00f6 (the 0 key)."},
            {"3: long for short",
             ExerciseWindow::h02d3,
             {},
             8,
             "m[g0tt",
             "A long or short vowel: the 2nd letter should be \u00f6 (the 0 key)."},
            {"4: vowel harmony of an ending alone",
             ExerciseWindow::h02d4,
             {},
             6,
             "-l",
             "Vowel harmony: the ending takes a back vowel (a, \u00e1, o, \u00f3, u, \u00fa), to match the vowels of "
             "the word."},
            {"4: the stem of the compound gap",
             ExerciseWindow::h02d4,
             {},
             5,
             "ul",
             "A long or short vowel: the 7th letter should be \u00e1 (the ' key)."},
            {"4: a gap that stays empty", ExerciseWindow::h02d4, {}, 9, "e", "The 1st letter is one too many."},
            {"4: nothing to add", ExerciseWindow::h02d4, {}, 9, "ek", ""},
        };
        // The texts are narrow literals with accented letters and curly quotes in them, so they
        // are decoded as UTF-8 explicitly.
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.id << r.draws << r.gap << QString::fromUtf8(r.keys)
                                  << QString::fromUtf8(r.explanation);
    }
    void nearMissesStayWrongAndAreExplained()
    {
        QFETCH(FormId, id);
        QFETCH(QList<double>, draws);
        QFETCH(int, gap);
        QFETCH(QString, keys);
        QFETCH(QString, explanation);
        // Index 0 holds the run with the item unticked, index 1 the run with it ticked.
        QStringList events[2];
        for (int ticked = 0; ticked < 2; ++ticked) {
            // A new session for each pass, so both start from the same state. The check below that
            // the item is unticked also shows that no earlier row's tick has survived.
            ProgramSession session;
            // Scripted before the window opens, so the draw is in place by the time Start asks for
            // an item.
            if (!draws.isEmpty())
                session.scriptDraws(draws);
            Form* w = openExercise(id);
            QVERIFY(w);
            QVERIFY(!explainItem(w)->isChecked());
            // trigger() acts like a click on the menu item and emits triggered(); setChecked()
            // would change the tick without that signal.
            if (ticked)
                explainItem(w)->trigger();
            startAt(w, gap);
            typeKeys(keys);
            pressKey(Qt::Key_Return);
            events[ticked] = session.feedback.events;
            // Guards the calls to last() below, which need a non-empty list.
            QVERIFY(!events[ticked].isEmpty());
            if (ticked && !explanation.isEmpty())
                QCOMPARE(events[ticked].last(), WrongAnswerText + QStringLiteral("\n\n") + explanation);
            else
                QCOMPARE(events[ticked].last(), WrongAnswerText);
            // The messages may differ between the passes and have been checked already. With the
            // same placeholder in both lists, the comparison below covers the rest: the number,
            // kind and order of the other events.
            events[ticked].last() = QStringLiteral("the wrong answer's message");
        }
        QCOMPARE(events[1], events[0]);
    }

    // With the item ticked, whole runs: every accepted answer is right, the alternatives of
    // exercise 3 each in a run of their own, and each run completes with its last one.
    void everyAcceptedAnswerStaysRight_data()
    {
        // answers is the number of right answers that completes the run: one per item in exercises
        // 1 and 2, one per gap in 3 and 4.
        QTest::addColumn<FormId>("id");
        QTest::addColumn<int>("alternative");
        QTest::addColumn<int>("answers");
        QTest::newRow("1, extended") << ExerciseWindow::h02d1 << 0 << int(builtin::sentences().items.size());
        QTest::newRow("2") << ExerciseWindow::h02d2 << 0 << int(builtin::conjugation().items.size());
        // Exercise 3 runs three times, typing the first, second and third accepted answer of its
        // gaps in turn.
        for (int k = 0; k < 3; ++k)
            QTest::addRow("3, answer %d of each gap", k + 1) << ExerciseWindow::h02d3 << k << builtin::postpositions().gapCount();
        QTest::newRow("4") << ExerciseWindow::h02d4 << 0 << builtin::suffixes().gapCount();
    }
    void everyAcceptedAnswerStaysRight()
    {
        QFETCH(FormId, id);
        QFETCH(int, alternative);
        QFETCH(int, answers);
        ProgramSession session;
        Form* w = openExercise(id);
        QVERIFY(w);
        explainItem(w)->trigger();
        // The extended variant has to be chosen before Start, because the row expects as many
        // answers as the lesson has sentences.
        if (auto* one = qobject_cast<h02d1*>(w))
            click(one->Plusd1);
        click(w->exerciseFrame()->start);
        int given = 0;
        while (!session.feedback.events.contains(AccomplishedText) && !session.feedback.events.contains(Completed)) {
            // An answer judged wrong would not move the run on, and the loop would never end.
            // Reaching the expected number without a completion message fails instead.
            QVERIFY2(given < answers, "the run did not complete");
            if (auto* three = qobject_cast<h02d3*>(w)) {
                // The session says which gap is due, but the keys go to the focused box, so the
                // run also depends on the focus moving to that gap after each right answer.
                const QStringList& right = three->gapPart(three->session().CurrentGap()).answers;
                // A gap with fewer answers repeats its last one: with two answers, alternative 2
                // becomes index 1. The template argument is needed because the two values differ
                // in type.
                typeKeys(right.at(std::min<qsizetype>(alternative, right.size() - 1)));
            } else {
                typeRightAnswer(w);
            }
            pressKey(Qt::Key_Return);
            ++given;
        }
        // The check in the loop catches a run that is too long; this one catches a run that
        // completes early.
        QCOMPARE(given, answers);
        // A prefix test, because with the item ticked a wrong answer's message may carry an
        // explanation after the fixed text.
        QVERIFY(!std::any_of(session.feedback.events.begin(), session.feedback.events.end(),
                             [](const QString& e) { return e.startsWith(WrongAnswerText); }));
    }

    // Ticked in one exercise, each item is ticked in the next one and acts there; unticked there,
    // the one after opens with it unticked. The other item is left as it was.
    void optionsStayTickedForTheRun_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("other");
        QTest::newRow("Read aloud") << "mnuReadAloud"
                                    << "mnuExplain";
        QTest::newRow("Explain mistakes") << "mnuExplain"
                                          << "mnuReadAloud";
    }
    void optionsStayTickedForTheRun()
    {
        QFETCH(QString, item);
        QFETCH(QString, other);
        ProgramSession session;
        // Created before the first window opens, so that it also records the preparation that
        // ticking Read aloud brings.
        RecordingSpeech speech;
        const auto itemOf = [](Form* w, const QString& name) { return w->findChild<QAction*>(name); };
        // A wrong answer, then the right one, in the first gap: what is heard, and the wrong answer's message.
        const auto answer = [&](Form* w, const QString& right) {
            // Both records are emptied first, so the result belongs to this window alone and the
            // message's position in the list is known.
            speech.said.clear();
            session.feedback.clear();
            click(w->exerciseFrame()->start);
            // The extra "x" in front makes a mistake whose explanation is the same for any word:
            // the 1st letter is one too many.
            typeKeys(QStringLiteral("x") + right);
            pressKey(Qt::Key_Return);
            // The wrong answer is still in the box. Without clearing it, the right one would be
            // added to it and be wrong again.
            qobject_cast<AnswerBox*>(QApplication::focusWidget())->clear();
            typeKeys(right);
            pressKey(Qt::Key_Return);
            // The wrong answer's message is the second event recorded. value() gives an empty
            // string if there are fewer, so the comparison fails cleanly instead of reading past
            // the end.
            return std::pair(speech.said, session.feedback.events.value(1));
        };

        Form* one = openExercise(ExerciseWindow::h02d1);
        QVERIFY(one);
        const QString explained = WrongAnswerText + QStringLiteral("\n\nThe 1st letter is one too many.");
        itemOf(one, item)->trigger();
        QVERIFY(itemOf(one, item)->isChecked());
        // Exercise 1 is left without being started: the tick alone has to carry over. Buttons 3
        // and 4 lead to the exercises of those numbers.
        click(one->exerciseFrame()->gotoButtons[3]);
        Form* three = forms::find(ExerciseWindow::h02d3);
        QVERIFY(three && activate(three));
        QVERIFY(itemOf(three, item)->isChecked());
        QVERIFY(!itemOf(three, other)->isChecked());
        const bool reading = item == QLatin1String("mnuReadAloud");
        // With Read aloud ticked, speech has been prepared twice by the time exercise 3 is open.
        // Explain mistakes must not prepare it at all.
        QCOMPARE(speech.events.count(QStringLiteral("prepare")), reading ? 2 : 0);
        // Reading speaks the right answer and not the wrong "xfent", and leaves the message plain.
        // Explaining does the reverse: silence, and the second paragraph. A mix of the two would
        // mean that one item had switched the other.
        QCOMPARE(answer(three, QStringLiteral("fent")),
                 std::pair(reading ? QStringList{"fent"} : QStringList(), reading ? WrongAnswerText : explained));

        itemOf(three, item)->trigger();
        click(three->exerciseFrame()->gotoButtons[4]);
        Form* four = forms::find(ExerciseWindow::h02d4);
        QVERIFY(four && activate(four));
        QVERIFY(!itemOf(four, item)->isChecked());
        // Unticked in exercise 3, the item must have no effect here, so both rows expect the same:
        // nothing spoken and the plain message.
        QCOMPARE(answer(four, QStringLiteral("vagyok")), std::pair(QStringList(), WrongAnswerText));
    }
};

// The tests use real widgets, so this main creates a full QApplication.
QTEST_MAIN(TestExplainMistakes)
#include "test_explain_mistakes.moc"
