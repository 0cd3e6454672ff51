// Exercise 3: its answers and what Solution names, and its window as designed, answered through
// the real gaps. The mechanics it shares with exercise 4 are tested in tests/gapfill.
#include "exercises/gapfill/gaprules.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "input/answerbox.h"
#include "shell/design.h"
#include "shell/module.h"
#include "shell/readaloud.h"
#include "tests/support/gapfill_testing.h"
#include "tests/support/recordingspeech.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QPushButton>

using namespace gapfill_testing;

namespace {

// The background tells the two states of a gap apart: Open while it still waits for an accepted
// answer, also after a wrong one, and Solved once its answer is accepted.
const QColor Open(255, 224, 192);
const QColor Solved(255, 192, 128);
const QString Completed =
    QStringLiteral("You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
// What the learner types for each gap, on an English keyboard.
const QStringList RightKeys{"fent",  "bent",    "ott",    "mellett", "f0l0tt",  "alatt",
                            "el[tt", "mellett", "m0g0tt", "el[tt",   "mellett", "k0z0tt"};

// Leaves the window as it is before Start, with Next and Solution disabled. The qualified call
// reaches the shared template, which needs the window type spelled out.
h02d3* openExercise() { return gapfill_testing::openExercise<h02d3>(ExerciseWindow::h02d3); }
// The extra argument gives a run that can be answered at once, so the tests type or click a gap
// without pressing Command1 first.
h02d3* startExercise() { return gapfill_testing::openExercise<h02d3>(ExerciseWindow::h02d3, true); }

}

// The first two tests call the gap rules directly on the built-in lesson and open no window. The
// others create a ProgramSession, open h02d3 and drive it by clicks and key presses, then compare
// the boxes, the focus, the solved count and the recorded feedback. Each of them opens its own
// window, so no test depends on the progress of another.
class TestPostpositions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the test functions, so the look and the exercise windows
        // are set up before a test opens one.
        applyProgramLook();
        registerExercises();
    }

    // What each gap accepts, straight from its record.
    void rules_data()
    {
        // The words in these rows are the text as it stands in the box, not keys: there is no key
        // mapping here, unlike in answers_data.
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("gap 0, spaces around") << 0 << "  fent " << true;
        QTest::newRow("gap 0, capital") << 0 << "Fent" << false;
        QTest::newRow("gap 0, full stop") << 0 << "fent." << false;
        QTest::newRow("gap 3, first table") << 3 << "mellett" << true;
        QTest::newRow("gap 3, second table") << 3 << "előtt" << true;
        QTest::newRow("gap 3, third table") << 3 << "mögött" << true;
        QTest::newRow("gap 9, second table") << 9 << "alatt" << true;
        // A word is judged by the gap's own list: "mellett" is right in gap 3 but not in gap 9,
        // which takes "előtt" and "alatt".
        QTest::newRow("gap 9, gap 3's word") << 9 << "mellett" << false;
        // ő and ö are different letters here, so "mőgött" is not taken for "mögött".
        QTest::newRow("gap 8, o with double acute") << 8 << "mőgött" << false;
        // Spaces around a word are ignored, so this counts as an empty answer, which must not
        // pass.
        QTest::newRow("gap 11, only spaces") << 11 << "   " << false;
    }
    void rules()
    {
        QFETCH(int, gap);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(acceptsGap(*builtin::gaps(builtin::postpositions()).at(std::size_t(gap)), typed), right);
    }

    // What Solution shows and Read aloud says for a gap: every answer it accepts.
    void solutionTexts_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one answer") << 0 << "The correct postposition is: fent"
                                    << "fent";
        // The shown text has the prefix and joins the answers with " / "; the spoken one has no
        // prefix and joins them with commas.
        QTest::newRow("three answers") << 3 << "The correct postposition is: mellett / előtt / mögött"
                                       << "mellett, előtt, mögött";
        QTest::newRow("one answer with ö") << 8 << "The correct postposition is: mögött"
                                           << "mögött";
        QTest::newRow("two answers") << 9 << "The correct postposition is: előtt / alatt"
                                     << "előtt, alatt";
    }
    void solutionTexts()
    {
        QFETCH(int, gap);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        const lesson::TextPart& part = *builtin::gaps(builtin::postpositions()).at(std::size_t(gap));
        // The prefix belongs to the lesson's exercise and is passed in; the answers come from the
        // gap's part.
        QCOMPARE(gapSolution(builtin::postpositions().solutionPrefix, part), text);
        QCOMPARE(spokenSolution(part), spoken);
    }

    void opensAsDesigned()
    {
        ProgramSession session;
        h02d3* w = openExercise();
        QVERIFY(w);
        // A failed QCOMPARE returns from the test, so a wrong count stops here before the indexing
        // up to Text1[11] below.
        QCOMPARE(w->Text1.size(), size_t(12));
        QCOMPARE(w->Text1[0]->objectName(), QStringLiteral("Text1(0)"));
        QCOMPARE(w->Text1[0]->geometry(), QRect(264, 64, 49, 27));
        QCOMPARE(w->Text1[11]->geometry(), QRect(200, 296, 65, 27));
        // The mask drops the vertical alignment bits, which would otherwise make the comparison
        // fail.
        QCOMPARE(w->Text1[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Compared with what designFont gives rather than with a fixed name, so the test does not
        // depend on which family that is. Size and weight are not checked.
        QCOMPARE(w->Text1[0]->font().family(), designFont(Face::MsSerif, 12, FontStyle::Bold).family());
        for (AnswerBox* gap : w->Text1) {
            QVERIFY(gap->isEnabled());
            QVERIFY(gap->text().isEmpty());
            QCOMPARE(backColor(gap), Open);
        }

        auto* piece = child<QLabel>(w, "Label1(0)");
        QCOMPARE(piece->text(), QStringLiteral("Az asztal lent van, a lámpa "));
        // The label reaches x = 48 + 217 = 265, one pixel past the left edge of gap 0 at 264, so
        // the two boxes share a border. Label1(18) meets gap 11 the same way: 48 + 153 = 201
        // against 200.
        QCOMPARE(piece->geometry(), QRect(48, 64, 217, 25));
        QCOMPARE(piece->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(piece->frameShape(), QFrame::Box);
        QCOMPARE(piece->palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(child<QLabel>(w, "Label1(18)")->geometry(), QRect(48, 296, 153, 25));
        QCOMPARE(child<QLabel>(w, "Label1(17)")->text(), QStringLiteral("van."));
        QCOMPARE(child<QLabel>(w, "Label5")->text(), QStringLiteral("van."));
        QCOMPARE(child<QLabel>(w, "Label6")->text(), QStringLiteral("a szálloda"));
        QCOMPARE(child<QLabel>(w, "Label2(0)")->text(),
                 QStringLiteral("3. Put in the right adverbs or postpositions."));
        QCOMPARE(child<QLabel>(w, "Label2(0)")->frameShape(), QFrame::NoFrame);

        QCOMPARE(w->Command2->text(), QStringLiteral("&Next"));
        QCOMPARE(w->Command2->geometry(), QRect(248, 328, 81, 33));
        // Next is already the default button although it stays disabled until the run starts.
        QVERIFY(w->Command2->isDefault());
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command4->isEnabled());
        QCOMPARE(w->Command1->text(), QStringLiteral("&Start"));

        // The spoken number counts from 1, the index from 0: Text1[0] is "Gap 1 of 12".
        QCOMPARE(w->Text1[0]->accessibleName(), QStringLiteral("Gap 1 of 12"));
        // The description is the sentence around the gap, with an ellipsis where the answer goes,
        // so the gap can be understood without seeing the labels beside it.
        QCOMPARE(w->Text1[0]->accessibleDescription(), QStringLiteral("Az asztal lent van, a lámpa \u2026 ."));
        QCOMPARE(w->Text1[11]->accessibleDescription(), QStringLiteral("az ablak és az ajtó \u2026 van."));

        // The gaps are the first focus stops, in gap order; gap 0 has the focus.
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->session().CurrentGap(), 0);
        QCOMPARE(w->session().SolvedCount(), 0);
        // 22 stops are the 12 gaps and the 10 buttons listed below.
        const QStringList order = focusStops(w->Text1[0], 22);
        QStringList expected;
        for (int i = 0; i < 12; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        // The buttons do not follow their numbers. Command4 and Command2 belong in the list even
        // though both are disabled at this point.
        expected += {"Command1", "Command4", "Command5", "Command6", "Command7",
                     "Command8", "Command3", "Command2", "Command9", "Command10"};
        QCOMPARE(order, expected);
    }

    // Exercise 3's words through its real gaps: the key mapping, the gap's own answers, its colours.
    void answers_data()
    {
        // These are key presses: 0 gives ö and [ gives ő, so "m0g0tt" arrives as "mögött" and
        // "el[tt" as "előtt". byTab leaves the gap with Tab instead of Return; both must check the
        // answer alike.
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("byTab");
        QTest::addColumn<bool>("right");
        QTest::newRow("gap 0") << 0 << "fent" << false << true;
        QTest::newRow("spaces are trimmed") << 0 << "  fent  " << false << true;
        QTest::newRow("case is kept") << 0 << "Fent" << false << false;
        QTest::newRow("full stop") << 0 << "fent." << true << false;
        QTest::newRow("gap 3 mellett") << 3 << "mellett" << true << true;
        QTest::newRow("gap 3 előtt") << 3 << "el[tt" << false << true;
        QTest::newRow("gap 3 mögött") << 3 << "m0g0tt" << true << true;
        QTest::newRow("gap 3 alatt") << 3 << "alatt" << false << false;
        QTest::newRow("gap 9 előtt") << 9 << "el[tt" << true << true;
        QTest::newRow("gap 9 alatt") << 9 << "alatt" << false << true;
        QTest::newRow("gap 9 mögött") << 9 << "m0g0tt" << false << false;
        QTest::newRow("gap 8 mögött") << 8 << "m0g0tt" << false << true;
        // An ö typed directly passes through the mapping unchanged.
        QTest::newRow("gap 8 from a Hungarian layout") << 8 << "mögött" << true << true;
        // "m[g0tt" arrives as "mőgött"; with the next row, each ö of the word is shown to count by
        // itself.
        QTest::newRow("gap 8 first ö as ő") << 8 << "m[g0tt" << false << false;
        QTest::newRow("gap 8 second ö as ő") << 8 << "m0g[tt" << true << false;
        QTest::newRow("gap 8 előtt") << 8 << "el[tt" << false << false;
    }
    void answers()
    {
        QFETCH(int, gap);
        QFETCH(QString, keys);
        QFETCH(bool, byTab);
        QFETCH(bool, right);
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        click(w->Text1[gap]);
        typeKeys(keys);
        // Read before the key that checks the answer, so that any change made by the check shows
        // up below.
        const QString typed = w->Text1[gap]->text();
        pressKey(byTab ? Qt::Key_Tab : Qt::Key_Return);

        AnswerBox* box = w->Text1[gap];
        QCOMPARE(box->text(), typed);  // kept as typed, untrimmed
        if (right) {
            QVERIFY(session.feedback.events.isEmpty());
            QVERIFY(!box->isEnabled());
            QCOMPARE(backColor(box), Solved);
            QCOMPARE(textColor(box), QColor(0, 0, 0));  // disabled, yet not greyed
            QCOMPARE(w->session().SolvedCount(), 1);
            // The focus moves on by exactly one gap, with Tab as with Return. The index stays in
            // range because the right rows go no further than gap 9; a right row for gap 11 would
            // read past the last box.
            QCOMPARE(QApplication::focusWidget(), w->Text1[gap + 1]);
        } else {
            // The whole list is compared, so a second check of the same answer would fail here:
            // one beep, then one message.
            QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
            QVERIFY(box->isEnabled());
            QCOMPARE(backColor(box), Open);
            // Tab, too, must not carry the learner out of a gap answered wrongly.
            QCOMPARE(QApplication::focusWidget(), box);
        }
    }

    // Read aloud says the word that solved the gap, whichever of its answers it was, without the
    // spaces around it.
    void rightAnswerIsSpokenAsAccepted()
    {
        ProgramSession session;
        RecordingSpeech speech;
        h02d3* w = startExercise();
        QVERIFY(w);
        // Switched on after the start and before the answer, so the list below holds only what the
        // answer causes to be said.
        w->frame.readAloud->item()->trigger();
        click(w->Text1[3]);
        typeKeys("  el[tt ");
        pressKey(Qt::Key_Return);
        // Just the accepted word: not "mellett, előtt, mögött", which is what spokenSolution gives
        // for this gap.
        QCOMPARE(speech.said, QStringList{QStringLiteral("előtt")});
    }

    // Solution names every answer of the gap the learner is in.
    void solutionNamesTheCurrentGap_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "The correct postposition is: fent";
        QTest::newRow("3") << 3 << "The correct postposition is: mellett / előtt / mögött";
        QTest::newRow("9") << 9 << "The correct postposition is: előtt / alatt";
    }
    void solutionNamesTheCurrentGap()
    {
        QFETCH(int, gap);
        QFETCH(QString, text);
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        click(w->Text1[gap]);
        click(w->Command4);
        // The gap is still empty when the click leaves it. The solution is the only event, so an
        // empty gap is not marked wrong with a beep.
        QCOMPARE(session.feedback.events, QStringList{text});
        // The click on the button must not cost the learner the place in the gap.
        QCOMPARE(QApplication::focusWidget(), w->Text1[gap]);
    }

    // All twelve gaps in exercise 3's colours, one completion, and Restart reopens them.
    void completesOnceAndRestarts()
    {
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        for (int n = 0; n < 12; ++n) {
            // No gap is clicked in this loop: each right answer has to bring the focus to the next
            // one. Checking it first keeps the keys from going into the wrong box.
            QCOMPARE(QApplication::focusWidget(), w->Text1[n]);
            typeKeys(RightKeys[n]);
            pressKey(n % 2 ? Qt::Key_Tab : Qt::Key_Return);
            QCOMPARE(w->session().SolvedCount(), n + 1);
        }
        // Compared as a whole after all twelve answers, so a beep on the way or a second
        // completion message would fail.
        QCOMPARE(session.feedback.events, QStringList{Completed});
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command4->isEnabled());
        for (int n = 0; n < 12; ++n) {
            QVERIFY(!w->Text1[n]->isEnabled());
            QCOMPARE(backColor(w->Text1[n]), Solved);
            // RightKeys must therefore hold the first answer of each gap. In gap 3 "előtt" would
            // solve the gap as well, but this line expects "mellett".
            QCOMPARE(w->Text1[n]->text(), w->gapPart(n).answers.first());
        }

        // The same button that started the run; it now reads Restart and must clear the count, the
        // texts and the colours.
        click(w->Command1);
        QCOMPARE(w->session().SolvedCount(), 0);
        for (AnswerBox* gap : w->Text1) {
            QVERIFY(gap->isEnabled());
            QVERIFY(gap->text().isEmpty());
            QCOMPARE(backColor(gap), Open);
        }
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after the
// class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestPostpositions)
#include "test_postpositions.moc"
