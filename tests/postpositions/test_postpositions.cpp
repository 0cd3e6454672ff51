// Exercise 3 driven through the real window: keys, Tab, Enter and the mouse, as the learner works.
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "input/answerbox.h"
#include "shell/design.h"
#include "shell/module.h"
#include "shell/sobre.h"
#include "tests/support/gapfill_testing.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace gapfill_testing;

namespace {

const QColor Open(255, 224, 192);
const QColor Solved(255, 192, 128);
const QString Completed =
    QStringLiteral("You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
// What the learner types for each gap, on an English keyboard.
const QStringList RightKeys{"fent",  "bent",    "ott",    "mellett", "f0l0tt",  "alatt",
                            "el[tt", "mellett", "m0g0tt", "el[tt",   "mellett", "k0z0tt"};

enum class Leave { Enter, AccessKey, Tab, ClickNextGap, ClickNext, ClickStart, ClickChar };

h02d3* openExercise() { return gapfill_testing::openExercise<h02d3>(ExerciseWindow::h02d3); }
h02d3* startExercise() { return gapfill_testing::openExercise<h02d3>(ExerciseWindow::h02d3, true); }

void leaveBy(h02d3* w, Leave way)
{
    switch (way) {
    case Leave::Enter:
        pressKey(Qt::Key_Return);
        break;
    case Leave::AccessKey:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        break;
    case Leave::Tab:
        pressKey(Qt::Key_Tab);
        break;
    case Leave::ClickNextGap: {
        // into an open gap other than the one the search will choose
        // (the chosen one itself when no other is open)
        const int from = w->CurrentGap;
        for (int step = 2; step <= h02d3::GapCount; ++step) {
            AnswerBox* gap = w->Text1[(from + (step == h02d3::GapCount ? 1 : step)) % h02d3::GapCount];
            if (gap->isEnabled()) {
                click(gap);
                return;
            }
        }
        break;
    }
    case Leave::ClickNext:
        click(w->Command2);
        break;
    case Leave::ClickStart:
        click(w->Command1);
        break;
    case Leave::ClickChar:
        click(w->Command9);
        break;
    }
}

// Solves the gaps by typing and Enter, leaving the focus where the search puts it.
void solve(h02d3* w, std::initializer_list<int> gaps)
{
    for (int gap : gaps) {
        click(w->Text1[gap]);
        typeKeys(RightKeys[gap]);
        pressKey(Qt::Key_Return);
    }
}

}

Q_DECLARE_METATYPE(Leave)

class TestPostpositions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerExercises();
        forms::registerForm(FormId::sobre, [] { return new sobre; });
    }

    // What each gap accepts and what Solution names, straight from the tables.
    void rules_data()
    {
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
        QTest::newRow("gap 9, gap 3's word") << 9 << "mellett" << false;
        QTest::newRow("gap 8, o with double acute") << 8 << "mőgött" << false;
        QTest::newRow("gap 11, only spaces") << 11 << "   " << false;
    }
    void rules()
    {
        QFETCH(int, gap);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const auto entry = [gap](const PostpositionTable& t) { return QString::fromUtf8(t[gap]); };
        QCOMPARE(acceptsPostposition(typed, entry(PostpositionAnswers1), entry(PostpositionAnswers2),
                                     entry(PostpositionAnswers3)),
                 right);
    }

    void solutionTexts_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("text");
        QTest::newRow("one answer") << 0 << "The correct postposition is: fent";
        QTest::newRow("three answers") << 3 << "The correct postposition is: mellett / előtt / mögött";
        QTest::newRow("two answers, the third table repeating the first")
            << 9 << "The correct postposition is: előtt / alatt";
    }
    void solutionTexts()
    {
        QFETCH(int, gap);
        QFETCH(QString, text);
        const auto entry = [gap](const PostpositionTable& t) { return QString::fromUtf8(t[gap]); };
        QCOMPARE(postpositionSolution(gap, entry(PostpositionAnswers1), entry(PostpositionAnswers2),
                                      entry(PostpositionAnswers3)),
                 text);
    }

    void opensAsDesigned()
    {
        ProgramSession session;
        h02d3* w = openExercise();
        QVERIFY(w);
        QCOMPARE(w->Text1.size(), size_t(12));
        QCOMPARE(w->Text1[0]->objectName(), QStringLiteral("Text1(0)"));
        QCOMPARE(w->Text1[0]->geometry(), QRect(264, 64, 49, 27));
        QCOMPARE(w->Text1[11]->geometry(), QRect(200, 296, 65, 27));
        QCOMPARE(w->Text1[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(w->Text1[0]->font().family(), designFont(Face::MsSerif, 12, FontStyle::Bold).family());
        for (AnswerBox* gap : w->Text1) {
            QVERIFY(gap->isEnabled());
            QVERIFY(gap->text().isEmpty());
            QCOMPARE(backColor(gap), Open);
        }

        auto* piece = child<QLabel>(w, "Label1(0)");
        QCOMPARE(piece->text(), QStringLiteral("Az asztal lent van, a lámpa "));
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
        QVERIFY(w->Command2->isDefault());
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command4->isEnabled());
        QCOMPARE(w->Command1->text(), QStringLiteral("&Start"));

        QCOMPARE(w->Text1[0]->accessibleName(), QStringLiteral("Gap 1 of 12"));
        QCOMPARE(w->Text1[0]->accessibleDescription(), QStringLiteral("Az asztal lent van, a lámpa \u2026 ."));
        QCOMPARE(w->Text1[11]->accessibleDescription(), QStringLiteral("az ablak és az ajtó \u2026 van."));

        QCOMPARE(w->Answers1[3], QStringLiteral("mellett"));
        QCOMPARE(w->Answers2[3], QStringLiteral("előtt"));
        QCOMPARE(w->Answers3[3], QStringLiteral("mögött"));
        QCOMPARE(w->Answers2[9], QStringLiteral("alatt"));

        // The gaps are the first focus stops, in gap order; gap 0 has the focus.
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->CurrentGap, 0);
        QCOMPARE(w->SolvedCount, 0);
        const QStringList order = focusStops(w->Text1[0], 22);
        QStringList expected;
        for (int i = 0; i < 12; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected += {"Command1", "Command4", "Command5", "Command6", "Command7",
                     "Command8", "Command3", "Command2", "Command9", "Command10"};
        QCOMPARE(order, expected);
    }

    void answers_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Leave>("way");
        QTest::addColumn<bool>("right");
        QTest::newRow("gap 0 by Enter") << 0 << "fent" << Leave::Enter << true;
        QTest::newRow("gap 0 by Tab") << 0 << "fent" << Leave::Tab << true;
        QTest::newRow("gap 0 by the access key of Next") << 0 << "fent" << Leave::AccessKey << true;
        QTest::newRow("wrong by the access key of Next") << 0 << "fen" << Leave::AccessKey << false;
        QTest::newRow("spaces are trimmed") << 0 << "  fent  " << Leave::Enter << true;
        QTest::newRow("case is kept") << 0 << "Fent" << Leave::Enter << false;
        QTest::newRow("full stop") << 0 << "fent." << Leave::Tab << false;
        QTest::newRow("only spaces, leaving") << 0 << "   " << Leave::Tab << false;
        QTest::newRow("empty, Enter") << 0 << "" << Leave::Enter << false;
        QTest::newRow("gap 3 mellett") << 3 << "mellett" << Leave::Tab << true;
        QTest::newRow("gap 3 előtt") << 3 << "el[tt" << Leave::Enter << true;
        QTest::newRow("gap 3 mögött") << 3 << "m0g0tt" << Leave::Tab << true;
        QTest::newRow("gap 3 alatt") << 3 << "alatt" << Leave::Enter << false;
        QTest::newRow("gap 9 előtt") << 9 << "el[tt" << Leave::Tab << true;
        QTest::newRow("gap 9 alatt") << 9 << "alatt" << Leave::Enter << true;
        QTest::newRow("gap 9 mögött") << 9 << "m0g0tt" << Leave::Enter << false;
        QTest::newRow("gap 8 mögött") << 8 << "m0g0tt" << Leave::Enter << true;
        QTest::newRow("gap 8 from a Hungarian layout") << 8 << "mögött" << Leave::Tab << true;
        QTest::newRow("gap 8 first ö as ő") << 8 << "m[g0tt" << Leave::Enter << false;
        QTest::newRow("gap 8 second ö as ő") << 8 << "m0g[tt" << Leave::Tab << false;
        QTest::newRow("gap 8 előtt") << 8 << "el[tt" << Leave::Enter << false;
    }
    void answers()
    {
        QFETCH(int, gap);
        QFETCH(QString, keys);
        QFETCH(Leave, way);
        QFETCH(bool, right);
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        click(w->Text1[gap]);
        QCOMPARE(w->CurrentGap, gap);
        typeKeys(keys);
        const QString typed = w->Text1[gap]->text();
        leaveBy(w, way);

        AnswerBox* box = w->Text1[gap];
        QCOMPARE(box->text(), typed);  // kept as typed, untrimmed
        if (right) {
            QVERIFY(session.feedback.events.isEmpty());
            QVERIFY(!box->isEnabled());
            QCOMPARE(backColor(box), Solved);
            QCOMPARE(textColor(box), QColor(0, 0, 0));  // disabled, yet not greyed
            QCOMPARE(w->SolvedCount, 1);
            QCOMPARE(w->CurrentGap, gap + 1);
            QCOMPARE(QApplication::focusWidget(), w->Text1[gap + 1]);
        } else {
            QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
            QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Exclamation);
            QCOMPARE(session.feedback.messages.first().title, TitleText);
            QVERIFY(box->isEnabled());
            QCOMPARE(backColor(box), Open);
            QCOMPARE(w->SolvedCount, 0);
            QCOMPARE(w->CurrentGap, gap);
            QCOMPARE(QApplication::focusWidget(), box);
        }
    }

    void beforeStartOnlyLeavingAGapChecks()
    {
        ProgramSession session;
        h02d3* w = openExercise();
        QVERIFY(w);
        typeKeys("x");
        pressKey(Qt::Key_Return);  // Next is still disabled
        QVERIFY(session.feedback.events.isEmpty());
        pressKey(Qt::Key_Tab);
        QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        pressKey(Qt::Key_Backspace);
        typeKeys("fent");
        pressKey(Qt::Key_Tab);
        QVERIFY(!w->Text1[0]->isEnabled());
        QCOMPARE(w->SolvedCount, 1);
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
    }

    void emptyGapsOnlyMoveTheCurrentGap()
    {
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        for (int gap = 1; gap < 4; ++gap) {
            pressKey(Qt::Key_Tab);
            QCOMPARE(w->CurrentGap, gap);
        }
        click(w->Text1[10]);
        QCOMPARE(w->CurrentGap, 10);
        pressKey(Qt::Key_Backtab);
        QCOMPARE(w->CurrentGap, 9);
        QVERIFY(session.feedback.events.isEmpty());
        for (AnswerBox* gap : w->Text1)
            QCOMPARE(backColor(gap), Open);
    }

    void rightAnswerMovesToTheNextOpenGap_data()
    {
        QTest::addColumn<QList<int>>("solvedBefore");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("next");
        QTest::newRow("11 wraps to 0") << QList<int>{} << 11 << 0;
        QTest::newRow("2 skips to 7") << QList<int>{3, 4, 5, 6, 8, 9, 10, 11} << 2 << 7;
        QTest::newRow("around to the last open gap") << QList<int>{0, 1, 2, 3, 5, 6, 7, 8, 10, 11} << 9 << 4;
    }
    void rightAnswerMovesToTheNextOpenGap()
    {
        QFETCH(QList<int>, solvedBefore);
        QFETCH(int, gap);
        QFETCH(int, next);
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        for (int g : solvedBefore)
            solve(w, {g});
        click(w->Text1[gap]);
        typeKeys("x");
        pressKey(Qt::Key_Return);  // a wrong answer keeps the focus
        QCOMPARE(QApplication::focusWidget(), w->Text1[gap]);
        pressKey(Qt::Key_Backspace);
        typeKeys(RightKeys[gap]);
        pressKey(Qt::Key_Return);
        QCOMPARE(w->CurrentGap, next);
        QCOMPARE(QApplication::focusWidget(), w->Text1[next]);
        QCOMPARE(w->SolvedCount, int(solvedBefore.size()) + 1);
        QCOMPARE(session.feedback.beeps, 1);
    }

    void solutionNamesTheCurrentGap_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "The correct postposition is: fent";
        QTest::newRow("3") << 3 << "The correct postposition is: mellett / előtt / mögött";
        QTest::newRow("8") << 8 << "The correct postposition is: mögött";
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
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(session.feedback.messages.first().text, text);
        QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Exclamation);
        QCOMPARE(session.feedback.messages.first().title, TitleText);
        QCOMPARE(QApplication::focusWidget(), w->Text1[gap]);
        QCOMPARE(w->CurrentGap, gap);
        QVERIFY(w->Text1[gap]->text().isEmpty());
        QCOMPARE(w->SolvedCount, 0);
    }

    void completesOnceAndRestarts_data()
    {
        QTest::addColumn<Leave>("way");
        QTest::addColumn<Leave>("lastWay");  // the last open gap has no other gap to click into
        QTest::newRow("Enter") << Leave::Enter << Leave::Enter;
        QTest::newRow("Tab") << Leave::Tab << Leave::Tab;
        QTest::newRow("click into a gap") << Leave::ClickNextGap << Leave::ClickChar;
        QTest::newRow("click Next") << Leave::ClickNext << Leave::ClickNext;
        QTest::newRow("click Start") << Leave::ClickStart << Leave::ClickStart;
    }
    void completesOnceAndRestarts()
    {
        QFETCH(Leave, way);
        QFETCH(Leave, lastWay);
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        for (int n = 0; n < h02d3::GapCount; ++n) {
            QCOMPARE(QApplication::focusWidget(), w->Text1[n]);
            typeKeys(RightKeys[n]);
            leaveBy(w, n == h02d3::GapCount - 1 ? lastWay : way);
            QCOMPARE(w->SolvedCount, n + 1);
        }
        QCOMPARE(session.feedback.events, QStringList{Completed});
        QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Stop);
        QCOMPARE(session.feedback.messages.first().title, TitleText);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command4->isEnabled());
        for (int n = 0; n < h02d3::GapCount; ++n) {
            QVERIFY(!w->Text1[n]->isEnabled());
            QCOMPARE(backColor(w->Text1[n]), Solved);
            QCOMPARE(w->Text1[n]->text(), w->Answers1[n]);
        }

        click(w->Command1);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QCOMPARE(w->SolvedCount, 0);
        for (AnswerBox* gap : w->Text1) {
            QVERIFY(gap->isEnabled());
            QVERIFY(gap->text().isEmpty());
            QCOMPARE(backColor(gap), Open);
        }
        QVERIFY(w->Command2->isEnabled());
        QVERIFY(w->Command4->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->CurrentGap, 0);

        // Every later press restarts as well.
        solve(w, {4});
        click(w->Command1);
        QVERIFY(w->Text1[4]->isEnabled());
        QCOMPARE(w->SolvedCount, 0);
        QCOMPARE(session.feedback.events, QStringList{Completed});
    }

    void afterCompletionNothingIsChecked()
    {
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        for (int n = 0; n < h02d3::GapCount; ++n) {
            typeKeys(RightKeys[n]);
            pressKey(Qt::Key_Return);
        }
        QCOMPARE(session.feedback.events, QStringList{Completed});
        for (QPushButton* b : {w->Command2, w->Command4, w->Command9, w->Command9})
            click(b);
        QWidget other;
        QVERIFY(activate(&other));
        QVERIFY(activate(w));
        pressKey(Qt::Key_Return);
        QCOMPARE(session.feedback.events, QStringList{Completed});
        QCOMPARE(w->SolvedCount, 12);
    }

    void startAgainResetsNothing()
    {
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        solve(w, {3});
        click(w->Text1[5]);
        click(w->Command1);
        QVERIFY(!w->Text1[3]->isEnabled());
        QCOMPARE(w->Text1[3]->text(), QStringLiteral("mellett"));
        QCOMPARE(w->SolvedCount, 1);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Start"));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->CurrentGap, 0);
    }

    // Keys typed after Start land in a gap, also when gap 0 was solved before Start was pressed.
    void startFocusesTheFirstOpenGap()
    {
        ProgramSession session;
        h02d3* w = openExercise();
        QVERIFY(w);
        typeKeys("fent");
        pressKey(Qt::Key_Tab);  // checked on leaving, before Start
        QCOMPARE(w->CurrentGap, 1);
        click(w->Command1);
        QVERIFY(w->Command4->isEnabled());
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
        QCOMPARE(w->CurrentGap, 1);
        QCOMPARE(w->SolvedCount, 1);
        QVERIFY(session.feedback.events.isEmpty());
    }

    // The recorder answers at once, so the focus moves of Hiba happen while Qt is still moving
    // the focus to the gap the learner tabbed to.
    void wrongAnswerOnLeavingIsCheckedOnce()
    {
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        w->Text1[1]->setText(QStringLiteral("x"));  // the gap the learner is moving to
        typeKeys("x");
        pressKey(Qt::Key_Tab);
        QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->CurrentGap, 0);
        // Clicking into the other gap checks only the gap being left.
        click(w->Text1[1]);
        QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText, "beep", WrongAnswerText}));
        QCOMPARE(w->CurrentGap, 0);
    }

    // A click on a button that made the learner leave a gap does its job once the check is over.
    void clickThatCheckedTheGapStillActs_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("messages");
        const QStringList wrong{"beep", "Sorry, it's wrong. Try again. Pay attention to the spelling too."};
        QTest::newRow("wrong, Solution") << false << "Command4"
                                         << (wrong + QStringList{"The correct postposition is: fent"});
        QTest::newRow("right, Solution") << true << "Command4" << QStringList{"The correct postposition is: bent"};
        QTest::newRow("wrong, Char") << false << "Command9" << wrong;
        QTest::newRow("right, Char") << true << "Command9" << QStringList();
        QTest::newRow("wrong, Close") << false << "Command3" << wrong;
        QTest::newRow("right, go to 4") << true << "Command8" << QStringList();
        QTest::newRow("wrong, Start") << false << "Command1" << wrong;
    }
    void clickThatCheckedTheGapStillActs()
    {
        QFETCH(bool, right);
        QFETCH(QString, button);
        QFETCH(QStringList, messages);
        ProgramSession session;
        QPointer<h02d3> w = button == "Command1" ? openExercise() : startExercise();
        QVERIFY(w);
        typeKeys(right ? "fent" : "x");
        click(child<QPushButton>(w, button));
        settle();
        QCOMPARE(session.feedback.events, messages);
        QCOMPARE(bool(forms::find(ExerciseWindow::h02d3)), button != "Command3" && button != "Command8");
        if (!forms::find(ExerciseWindow::h02d3))
            return;
        QCOMPARE(w->SolvedCount, right ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), w->Text1[right ? 1 : 0]);
        QCOMPARE(w->Command9->isHidden(), false);
        QCOMPARE(child<QLabel>(w, "Label3")->isVisible(), button == "Command9");
        QCOMPARE(w->Command2->isEnabled(), true);  // Start has started
    }

    // Next is the exception: its press is the check, and the next, empty gap is not checked too.
    void pressOnNextChecksOnce()
    {
        ProgramSession session;
        h02d3* w = startExercise();
        QVERIFY(w);
        typeKeys("fent");
        click(w->Command2);
        settle();
        QVERIFY(session.feedback.events.isEmpty());
        QCOMPARE(w->SolvedCount, 1);
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
        typeKeys("x");
        click(w->Command2);
        settle();
        QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
    }

    void realMessageBoxes()
    {
        ProgramSession session;
        feedback::setSink(nullptr);
        MessageBoxCloser boxes;
        AboutSeen = 1;
        h02d3* w = startExercise();
        QVERIFY(w);
        w->Text1[1]->setText(QStringLiteral("x"));
        typeKeys("x");
        pressKey(Qt::Key_Tab);
        QCOMPARE(boxes.texts, QStringList{WrongAnswerText});
        QCOMPARE(boxes.icons, QList<int>{QMessageBox::Warning});
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->CurrentGap, 0);
        pressKey(Qt::Key_Backspace);
        w->Text1[1]->clear();

        // Boxes and windows that take the activation do not make the learner leave the gap.
        typeKeys("y");
        w->frame.mnuHow->trigger();
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY(activate(w));
        w->frame.mnuAbout->trigger();
        auto* about = forms::find<sobre>(FormId::sobre);
        QVERIFY(about && activate(about));
        about->Command1_Click();
        settle();
        QVERIFY(activate(w));
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);

        // A click on Char leaves the gap first; once its real box is gone the legend shows.
        click(w->Command9);
        settle();
        QCOMPARE(boxes.texts.mid(2), QStringList{WrongAnswerText});
        QVERIFY(child<QLabel>(w, "Label3")->isVisible());
        QVERIFY(!w->Command9->isDown());
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        boxes.texts.removeLast();

        // A click on Next leaves the gap first; that check is the only one.
        click(w->Command2);
        QCOMPARE(boxes.texts.mid(2), QStringList{WrongAnswerText});
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QVERIFY(!w->Command2->isDown());
        pressKey(Qt::Key_Backspace);

        for (int n = 0; n < h02d3::GapCount; ++n) {
            QCOMPARE(QApplication::focusWidget(), w->Text1[n]);
            typeKeys(RightKeys[n]);
            pressKey(n % 2 ? Qt::Key_Tab : Qt::Key_Return);
            QVERIFY(activate(w));
        }
        QCOMPARE(boxes.texts.mid(3), QStringList{Completed});
        QCOMPARE(boxes.icons.last(), int(QMessageBox::Critical));
        QCOMPARE(w->SolvedCount, 12);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        click(w->Command1);
        QCOMPARE(w->SolvedCount, 0);
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(boxes.texts.size(), 4);
    }
};

QTEST_MAIN(TestPostpositions)
#include "test_postpositions.moc"
