// Exercise 4 through the real window: what differs from exercise 3 — two kinds of gap, empty
// answers, the compound gap 5 with its stem box, and Start putting the stem back.
#include "exercises/registry.h"
#include "exercises/gapfill/gaprules.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "shell/design.h"
#include "shell/module.h"
#include "tests/support/gapfill_testing.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QPushButton>

using namespace gapfill_testing;

namespace {

// The two kinds of gap differ in how they show being solved. An adverbial gap keeps this colour
// throughout, while a verbal one goes from VerbalOpen to VerbalSolved, which differ only in blue
// (192 against 204).
const QColor AdverbialOpen(255, 224, 192);
const QColor VerbalOpen(255, 192, 192);
const QColor VerbalSolved(255, 192, 204);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
// Compared in full with the recorded feedback, so any change to the wording or punctuation fails
// the completion test.
const QString Completed =
    QStringLiteral("You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
// Keys for each gap on an English keyboard; gap 5 is right once the stem reads "franciá".
const QStringList RightKeys{"vagyok", "0k", "ok", "ek", "sz", "ul",  "ul", "-l", "ek", "",   "ul",
                            "",       "ul", "-l", "ul", "ul", "van", "",   "",   "ok", "ok", "ek"};

// Gap numbers count from 0 here and in all the tables below, while the accessible names count from
// 1. These eight gaps are adverbial and the other fourteen verbal.
bool adverbial(int gap) { return QList<int>{5, 6, 7, 10, 12, 13, 14, 15}.contains(gap); }

// The window is opened but not started, so Command2, Command4 and Command9 are still disabled. The
// qualified call is needed because this function's own name hides the template inside this
// namespace.
h02d4* openExercise() { return gapfill_testing::openExercise<h02d4>(ExerciseWindow::h02d4); }
h02d4* startExercise() { return gapfill_testing::openExercise<h02d4>(ExerciseWindow::h02d4, true); }

// Replaces the stem as the learner does: click, select all, type.
void retypeStem(h02d4* w, const QString& keys)
{
    click(w->Text2);
    // With everything selected, the first key typed replaces the old stem instead of adding to it.
    QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected stem in place, so an empty stem has to be made with
    // Delete.
    if (keys.isEmpty())
        pressKey(Qt::Key_Delete);
    else
        typeKeys(keys);
}

// Checks that all 22 gaps are empty, enabled and in their opening colours. The text colour of
// verbal gaps is a parameter because it is the system's window text when the window opens but
// plain black after a restart. A failed check returns from this helper only, though Qt still marks
// the running test as failed.
void verifyOpen(h02d4* w, const QColor& verbalText)
{
    for (int gap = 0; gap < 22; ++gap) {
        QVERIFY(w->Text1[gap]->isEnabled());
        QVERIFY(w->Text1[gap]->text().isEmpty());
        QCOMPARE(backColor(w->Text1[gap]), adverbial(gap) ? AdverbialOpen : VerbalOpen);
        QCOMPARE(textColor(w->Text1[gap]), adverbial(gap) ? Black : verbalText);
    }
}

}

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot it is named after, which then runs once per row.
class TestSuffixes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerExercises();
    }

    // What each gap accepts, the compound gap with the stem box in front of it included.
    void rules_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("right");
        QTest::newRow("gap 1") << 1 << "ök"
                               << "francia" << true;
        QTest::newRow("gap 1, o without accent") << 1 << "ok"
                                                 << "francia" << false;
        // For this gap the right answer is to add nothing, so empty input is accepted, spaces
        // count as empty, and a real ending is refused.
        QTest::newRow("gap 9 empty") << 9 << ""
                                     << "francia" << true;
        QTest::newRow("gap 9 only spaces") << 9 << "  "
                                           << "francia" << true;
        QTest::newRow("gap 9 an ending") << 9 << "ek"
                                         << "francia" << false;
        // Gap 5 is judged on the stem and the ending joined together: "francia" + "ul" gives
        // "franciaul", which is wrong, while "franciá" + "ul" gives "franciául". The split between
        // the two boxes does not matter, so the whole word may stand in either one.
        QTest::newRow("gap 5, stem unchanged") << 5 << "ul"
                                               << "francia" << false;
        QTest::newRow("gap 5, stem changed") << 5 << "ul"
                                             << "franciá" << true;
        QTest::newRow("gap 5, all in the gap") << 5 << "franciául"
                                               << "" << true;
        QTest::newRow("gap 5, all in the stem box") << 5 << " "
                                                    << " franciául" << true;
        // Only gap 5 looks at the stem; here an empty stem changes nothing.
        QTest::newRow("gap 6 ignores the stem box") << 6 << "ul"
                                                    << "" << true;
    }
    void rules()
    {
        QFETCH(int, gap);
        QFETCH(QString, typed);
        QFETCH(QString, stem);
        QFETCH(bool, right);
        const lesson::TextPart& part = *builtin::gaps(builtin::suffixes()).at(std::size_t(gap));
        QCOMPARE(acceptsGap(part, typed, stem), right);
        // The solution text does not depend on what was typed, so it is checked on every row. It
        // shows the first accepted answer, which for gap 5 is the ending alone.
        QCOMPARE(gapSolution(builtin::suffixes().solutionPrefix, part),
                 QStringLiteral("The correct form is: ") + part.answers.first());
    }

    void opensAsDesigned()
    {
        ProgramSession session;
        h02d4* w = openExercise();
        QVERIFY(w);
        QCOMPARE(w->Text1.size(), size_t(22));
        QCOMPARE(w->windowTitle(), TitleText);
        QVERIFY(TitleText.endsWith(QStringLiteral(" 4.")));
        verifyOpen(w, SystemColor::WindowText);
        QCOMPARE(w->Text1[5]->geometry(), QRect(328, 112, 33, 27));
        // The mask drops the vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(w->Text1[5]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(w->Text1[9]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(w->Text1[0]->accessibleName(), QStringLiteral("Gap 1 of 22"));
        QCOMPARE(w->Text1[5]->accessibleDescription(), QStringLiteral("francia \u2026 ?  Én csak magyar"));

        QCOMPARE(w->Text2->objectName(), QStringLiteral("Text2"));
        QCOMPARE(w->Text2->text(), QStringLiteral("francia"));
        // The stem box ends where gap 5 begins: 264 + 65 = 329 against the gap's left edge at 328,
        // an overlap of one pixel. With the stem aligned right and the gap aligned left, the two
        // boxes read as one word.
        QCOMPARE(w->Text2->geometry(), QRect(264, 112, 65, 27));
        QCOMPARE(w->Text2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(backColor(w->Text2), SystemColor::WindowBackground);

        auto* piece = child<QLabel>(w, "Label1(20)");
        QCOMPARE(piece->text(), QStringLiteral("Péter?  Ő az épület előtt vár"));
        QCOMPARE(piece->geometry(), QRect(136, 232, 225, 25));
        QCOMPARE(piece->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(child<QLabel>(w, "Label1(26)")->text(), QStringLiteral("."));
        QCOMPARE(child<QLabel>(w, "Label2(0)")->text(), QStringLiteral("4. Put in the right suffixes."));

        QCOMPARE(w->Command4->text(), QStringLiteral("So&lution"));
        QCOMPARE(w->Command2->geometry(), QRect(256, 312, 73, 33));
        // Command2 is the default button even while it is disabled, before the exercise has been
        // started.
        QVERIFY(w->Command2->isDefault());
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command4->isEnabled());
        QVERIFY(!w->Command9->isEnabled());

        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        // The 33 stops are the 22 gaps plus the 11 controls listed below. Disabled buttons such as
        // Command2 are expected in the list too, and Text2 comes after the gaps although it sits
        // beside gap 5.
        const QStringList order = focusStops(w->Text1[0], 33);
        QStringList expected;
        for (int i = 0; i < 22; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected += {"Command1", "Command4", "Command5", "Command6",  "Command7", "Command8",
                     "Command3", "Command2", "Text2",    "Command10", "Command9"};
        QCOMPARE(order, expected);
    }

    void answers_data()
    {
        QTest::addColumn<int>("gap");
        // These are keystrokes, not the resulting text: on the exercise's keyboard "0k" gives "ök"
        // and "-l" gives "ül".
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("byTab");
        QTest::addColumn<bool>("right");
        QTest::newRow("0 whole verb") << 0 << "vagyok" << false << true;
        QTest::newRow("1 ök") << 1 << "0k" << true << true;
        QTest::newRow("1 ok") << 1 << "ok" << false << false;
        QTest::newRow("4 verbal") << 4 << "sz" << false << true;
        QTest::newRow("6 adverbial") << 6 << "ul" << true << true;
        QTest::newRow("7 ül") << 7 << "-l" << false << true;
        QTest::newRow("7 ul") << 7 << "ul" << true << false;
        QTest::newRow("9 empty") << 9 << "" << false << true;
        // Typed spaces make Tab check the gap, and they count as the empty answer. A gap left with
        // nothing typed is not checked by Tab, as tabbingPastAnEmptyGapLeavesItOpen shows.
        QTest::newRow("9 spaces, leaving") << 9 << "   " << true << true;
        QTest::newRow("9 ek") << 9 << "ek" << false << false;
        QTest::newRow("11 empty") << 11 << "" << false << true;
        QTest::newRow("16 van") << 16 << " van " << true << true;
        QTest::newRow("17 empty") << 17 << "" << false << true;
        QTest::newRow("18 empty") << 18 << "" << false << true;
        // After the last gap the focus returns to the first: (21 + 1) % 22 = 0.
        QTest::newRow("21 wraps") << 21 << "ek" << false << true;
    }
    void answers()
    {
        QFETCH(int, gap);
        QFETCH(QString, keys);
        QFETCH(bool, byTab);
        QFETCH(bool, right);
        ProgramSession session;
        h02d4* w = startExercise();
        QVERIFY(w);
        click(w->Text1[gap]);
        typeKeys(keys);
        pressKey(byTab ? Qt::Key_Tab : Qt::Key_Return);
        AnswerBox* box = w->Text1[gap];
        if (right) {
            QVERIFY(session.feedback.events.isEmpty());
            QVERIFY(!box->isEnabled());
            QCOMPARE(backColor(box), adverbial(gap) ? AdverbialOpen : VerbalSolved);
            // An adverbial gap keeps its text colour, not greyed though disabled; a verbal one shows red.
            QCOMPARE(textColor(box), adverbial(gap) ? Black : Red);
            QCOMPARE(w->session().SolvedCount(), 1);
            QCOMPARE(QApplication::focusWidget(), w->Text1[(gap + 1) % 22]);
        } else {
            // The beep comes before the message, and the order is part of the check.
            QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
            QVERIFY(box->isEnabled());
            // Focus stays in the wrong gap even when Tab was the key that triggered the check.
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(w->session().SolvedCount(), 0);
        }
    }

    // Gap 9 is right when empty, yet passing through it must not solve it. Only a deliberate Enter
    // accepts the empty answer, as the "9 empty" row of answers shows.
    void tabbingPastAnEmptyGapLeavesItOpen()
    {
        ProgramSession session;
        h02d4* w = startExercise();
        QVERIFY(w);
        click(w->Text1[9]);
        pressKey(Qt::Key_Tab);
        QVERIFY(w->Text1[9]->isEnabled());
        QCOMPARE(w->session().CurrentGap(), 10);
        QVERIFY(session.feedback.events.isEmpty());
    }

    void compoundGap_data()
    {
        QTest::addColumn<QString>("stemKeys");
        QTest::addColumn<QString>("gapKeys");
        QTest::addColumn<bool>("enterInStem");
        QTest::addColumn<bool>("right");
        QTest::newRow("stem unchanged") << "francia"
                                        << "ul" << false << false;
        QTest::newRow("stem changed") << "franci'"
                                      << "ul" << false << true;
        // Empty stem keys make retypeStem clear the box, so the gap has to hold the whole word.
        QTest::newRow("all in the gap") << ""
                                        << "franci'ul" << false << true;
        QTest::newRow("all in the stem, Enter there") << "franci'ul"
                                                      << "" << true << true;
        QTest::newRow("spaces around both") << " franci' "
                                            << " ul " << true << true;
        // Case matters: "franciá" + "Ul" is refused.
        QTest::newRow("capital ending") << "franci'"
                                        << "Ul" << false << false;
        QTest::newRow("wrong split") << "franci"
                                     << "ul" << true << false;
    }
    void compoundGap()
    {
        QFETCH(QString, stemKeys);
        QFETCH(QString, gapKeys);
        QFETCH(bool, enterInStem);
        QFETCH(bool, right);
        ProgramSession session;
        h02d4* w = startExercise();
        QVERIFY(w);
        click(w->Text1[5]);
        typeKeys(gapKeys);
        // The ending is typed first so that moving to the stem box means leaving a filled gap 5.
        retypeStem(w, stemKeys);  // leaving gap 5 for the stem checks nothing
        QVERIFY(session.feedback.events.isEmpty());
        QCOMPARE(w->session().CurrentGap(), 5);
        // Otherwise the focus stays in the stem box, and Enter pressed there must check gap 5 as
        // well.
        if (!enterInStem)
            click(w->Text1[5]);
        // Kept to show that the check leaves the stem as typed, spaces included.
        const QString stem = w->Text2->text();
        pressKey(Qt::Key_Return);
        QCOMPARE(w->Text2->text(), stem);
        if (right) {
            QVERIFY(session.feedback.events.isEmpty());
            QVERIFY(!w->Text1[5]->isEnabled());
            QCOMPARE(backColor(w->Text1[5]), AdverbialOpen);
            QCOMPARE(QApplication::focusWidget(), w->Text1[6]);
            // Solving gap 5 locks only the gap; the stem box stays editable.
            QVERIFY(w->Text2->isEnabled());
        } else {
            QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
            // A wrong answer puts the focus in the gap, even when Enter was pressed in the stem
            // box.
            QCOMPARE(QApplication::focusWidget(), w->Text1[5]);
        }
    }

    void leavingGap5NeverChecksIt()
    {
        ProgramSession session;
        h02d4* w = startExercise();
        QVERIFY(w);
        click(w->Text1[5]);
        // This is a wrong answer, and in an ordinary gap Tab would report it, as the "7 ul" row of
        // answers does. Here Tab, a click on another gap and a click on Command10 must all pass in
        // silence.
        typeKeys("xyz");
        pressKey(Qt::Key_Tab);
        QCOMPARE(w->session().CurrentGap(), 6);
        click(w->Text1[5]);
        click(w->Text1[3]);
        click(w->Text1[5]);
        click(w->Command10);
        QVERIFY(session.feedback.events.isEmpty());
        QVERIFY(w->Text1[5]->isEnabled());
        QCOMPARE(w->session().CurrentGap(), 5);
        // The stem box is not a gap: the current gap stays the one last entered.
        click(w->Text1[3]);
        click(w->Text2);
        QCOMPARE(w->session().CurrentGap(), 3);
        // The focus was last in the stem box, but the solution shown is that of gap 3, the current
        // gap.
        click(w->Command4);
        QCOMPARE(session.feedback.events, QStringList{"The correct form is: ek"});
    }

    void solution_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("text");
        QTest::newRow("16") << 16 << "The correct form is: van";
        // An empty answer leaves just the prefix, with its trailing space.
        QTest::newRow("9") << 9 << "The correct form is: ";
        QTest::newRow("5") << 5 << "The correct form is: ul";
    }
    void solution()
    {
        QFETCH(int, gap);
        QFETCH(QString, text);
        ProgramSession session;
        h02d4* w = startExercise();
        QVERIFY(w);
        click(w->Text1[gap]);
        click(w->Command4);
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(session.feedback.messages.first().text, text);
        QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Exclamation);
        QCOMPARE(QApplication::focusWidget(), w->Text1[gap]);
    }

    void startBeforeCompletionOnlyPutsTheStemBack()
    {
        ProgramSession session;
        h02d4* w = startExercise();
        QVERIFY(w);
        typeKeys("vagyok");
        pressKey(Qt::Key_Return);
        retypeStem(w, "franci'");
        // Until the exercise is completed, Command1 resets the stem alone: solved gaps stay solved
        // and the count is kept. The full reset is tested in completesOnceAndRestarts.
        click(w->Command1);
        QCOMPARE(w->Text2->text(), QStringLiteral("francia"));
        QVERIFY(!w->Text1[0]->isEnabled());
        QCOMPARE(w->session().SolvedCount(), 1);
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);  // the first open gap, as gap 0 is solved
        QVERIFY(session.feedback.events.isEmpty());
    }

    void completesOnceAndRestarts_data()
    {
        QTest::addColumn<bool>("tabWhereTyped");
        QTest::addColumn<bool>("clickNext");
        QTest::newRow("Enter") << false << false;
        QTest::newRow("Tab out of typed gaps") << true << false;
        QTest::newRow("click Next") << false << true;
    }
    void completesOnceAndRestarts()
    {
        QFETCH(bool, tabWhereTyped);
        QFETCH(bool, clickNext);
        ProgramSession session;
        h02d4* w = startExercise();
        QVERIFY(w);
        // The stem is changed before the loop, so that the plain "ul" typed at gap 5 is right when
        // its turn comes.
        retypeStem(w, "franci'");
        click(w->Text1[0]);
        for (int n = 0; n < 22; ++n) {
            // The loop never clicks a gap itself, so each accepted answer has to move the focus on
            // before the next keys are typed.
            QCOMPARE(QApplication::focusWidget(), w->Text1[n]);
            typeKeys(RightKeys[n]);
            // Tab cannot be used everywhere: it leaves an empty gap open and never checks gap 5.
            // In the Tab row, gaps 5, 9, 11, 17 and 18 therefore still use Enter.
            if (clickNext)
                click(w->Command2);
            else
                pressKey(tabWhereTyped && n != 5 && !RightKeys[n].isEmpty() ? Qt::Key_Tab : Qt::Key_Return);
            QCOMPARE(w->session().SolvedCount(), n + 1);
        }
        // Exactly one event for the whole run means that no answer was refused and the completion
        // message came once.
        QCOMPARE(session.feedback.events, QStringList{Completed});
        QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Stop);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command4->isEnabled());
        QCOMPARE(textColor(w->Text1[0]), Red);
        // Completion leaves the changed stem in place; only the restart below puts it back.
        QCOMPARE(w->Text2->text(), QStringLiteral("franciá"));

        click(w->Command1);
        verifyOpen(w, Black);
        QCOMPARE(w->Text2->text(), QStringLiteral("francia"));
        QCOMPARE(w->session().SolvedCount(), 0);
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        // The restart goes straight into a running exercise, so both buttons work again without
        // another click on Command1, whose label stays "Restart".
        QVERIFY(w->Command2->isEnabled());
        QVERIFY(w->Command4->isEnabled());
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        // Still the single earlier message, so restarting reports nothing.
        QCOMPARE(session.feedback.events, QStringList{Completed});
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSuffixes)
#include "test_suffixes.moc"
