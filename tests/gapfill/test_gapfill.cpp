// The gap-fill mechanics: the session on its own, and a window of three gaps driven as the learner
// works (keys, Tab, Enter, access keys and the mouse), with the recorder and with real boxes.
#include "exercises/gapfill/gapfill.h"
#include "exercises/gapfill/gapfillsession.h"
#include "exercises/registry.h"
#include "input/answerbox.h"
#include "input/answers.h"
#include "shell/module.h"
#include "shell/readaloud.h"
#include "shell/sobre.h"
#include "tests/support/gapfill_testing.h"
#include "tests/support/recordingspeech.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <set>

using namespace gapfill_testing;

namespace {

// Gap n takes Words[n]; the exercise, solve() and the expected texts all rely on this shared
// index.
const QStringList Words{"one", "two", "three"};
const QString Completed =
    QStringLiteral("You have completed the exercise. If you want to restart it, click the \"Restart\" button.");

// The four colours differ from one another, so the tests can read the state of a gap from its box:
// the background tells open from solved, the text colour tells solved from reopened.
const QColor Open(200, 220, 255);
const QColor Solved(150, 180, 255);
const QColor SolvedText(255, 0, 0);
const QColor ReopenedText(0, 0, 128);

// The order follows the Exercises table below and not the numbers in the names: the fourth slot,
// Command10, is the button of exercise 3 itself, and the fifth, Command8, leads to exercise 4.
const GotoSlot GotoRow[] = {{"Command5", {6000, 0, 615, 495}},
                            {"Command6", {6600, 0, 735, 495}},
                            {"Command7", {7320, 0, 735, 495}},
                            {"Command10", {8040, 0, 615, 495}},
                            {"Command8", {8640, 0, 615, 495}}};

// The rectangles are in twips, 15 to a pixel. The letter after each ampersand is the access key
// the tests press: Alt+S for Start, Alt+O for Solution, Alt+R for Char.
const FrameDesign Design{
    .start = {"Command1", "&Start", {0, 0, 1095, 495}},
    .close = {"Command3", "&Close", {2160, 0, 1095, 495}},
    .solution = {"Command4", "S&olution", {1080, 0, 1095, 495}},
    .gotoLabel = {"Label4", "Go to exercise:", {3960, 120, 1935, 375}},
    .gotoButtons = GotoRow,
    .charButton = {"Command9", "Cha&r", {120, 4920, 735, 495}},
    .legend = {"Label3", "", {120, 5400, 8895, 375}},
};

lesson::TextPart piece(const char* text, TwipsRect at, Qt::Alignment alignment = Qt::AlignHCenter)
{
    return {.kind = lesson::TextPart::Kind::Piece, .text = QString::fromUtf8(text), .at = at, .alignment = alignment};
}

// Only this one word is accepted, so the word of another gap serves as a wrong answer in the
// tests.
lesson::TextPart gap(int n, TwipsRect at)
{
    return {.kind = lesson::TextPart::Kind::Gap, .answers = {Words[n]}, .at = at};
}

// Three gaps, each taking its own word.
std::shared_ptr<const lesson::Exercise> countToThree()
{
    auto exercise = std::make_shared<lesson::Exercise>();
    // Each part begins 15 twips, one pixel, before the end of the one to its left: "First" ends at
    // 720 + 1215 = 1935 and gap 0 starts at 1920.
    exercise->content = lesson::GapFill{
        .heading = QStringLiteral("Count to three."),
        .headingAt = TwipsRect{120, 600, 6015, 375},
        .solutionPrefix = QStringLiteral("The answer is: "),
        .looks = {{QStringLiteral("gap"), Open, Solved, SolvedText, ReopenedText}},
        .paragraphs = {{.parts = {piece("First", {720, 960, 1215, 375}), gap(0, {1920, 960, 1095, 405}),
                                  piece(", then", {3000, 960, 1215, 375}), gap(1, {4200, 960, 1095, 405}),
                                  piece("and", {5280, 960, 615, 375}), gap(2, {5880, 960, 1095, 405}),
                                  piece(".", {6960, 960, 255, 375}, Qt::AlignLeft)}}},
        .nextAt = TwipsRect{3720, 4920, 1215, 495}};
    return exercise;
}

// The three gaps in the place of exercise 3's window; its frame is laid out as that window's.
class ThreeGaps : public GapFillWindow {
public:
    // Takes the identity of exercise 3, so that forms::find() and the go-to row treat this window
    // as the real one.
    ThreeGaps() : GapFillWindow(ExerciseWindow::h02d3, countToThree(), Design, {3720, 4920, 1215, 495})
    {
        setObjectName(QStringLiteral("ThreeGaps"));
        applyDesign({.rect = {2490, 2325, ExerciseClientWidth, ExerciseClientHeight}});
        buildText();
        // Solution stays off until Start is pressed; beforeStartOnlyLeavingAGapChecks() relies on
        // it.
        frame.solution->setEnabled(false);
        const auto& go = frame.gotoButtons;
        // These stops come after the gaps, so Tab out of the last gap lands on Start. The button
        // go[3] is disabled in Form_Load(), and Qt passes over a disabled widget when tabbing.
        setFocusStops(
            {frame.start, frame.solution, go[0], go[1], go[2], go[4], frame.close, Command2, frame.charButton, go[3]});
    }
    void Form_Load() override
    {
        SetSharedTexts();
        setWindowTitle(TitleText);
        // The fourth button leads to the exercise already on show.
        frame.gotoButtons[3]->setEnabled(false);
    }

    QPushButton* start() const { return frame.start; }
    QPushButton* solution() const { return frame.solution; }
    QPushButton* charButton() const { return frame.charButton; }
    // Read from the session and not from the focus, so the tests can check that the two agree.
    int current() const { return session().CurrentGap(); }
    int solved() const { return session().SolvedCount(); }
};

// A teacher's gap fill, in exercise 3's window design.
class Flowed : public GapFillWindow {
public:
    // Meant for parts without rectangles: their places come from the flow layout and not from the
    // exercise. The window design stays that of exercise 3.
    explicit Flowed(std::shared_ptr<const lesson::Exercise> exercise)
        : GapFillWindow(ExerciseWindow::h02d3, std::move(exercise), Design, {3720, 4920, 1215, 495})
    {
        applyDesign({.rect = {2490, 2325, ExerciseClientWidth, ExerciseClientHeight}});
        buildText();
        setFocusStops({frame.start, frame.solution, Command2, frame.charButton});
        frame.finishLayout();
    }
};

// Must match the length of Words. The tests also use it for the way round the ring: after gap 2
// comes (2 + 1) % 3 = 0.
constexpr int GapCount = 3;

// The ways in which leaveBy() can take the learner out of a gap. Some are a press on a button with
// a job of its own, which has to follow the check.
enum class Leave { Enter, AccessKey, Tab, ClickNextGap, ClickNext, ClickStart, ClickChar, StartKey };

// Leaves the window as it opens, before Start. startWindow() below has Start pressed too. Either
// result has to be tested for null before use.
ThreeGaps* openWindow() { return gapfill_testing::openExercise<ThreeGaps>(ExerciseWindow::h02d3); }
ThreeGaps* startWindow() { return gapfill_testing::openExercise<ThreeGaps>(ExerciseWindow::h02d3, true); }

// The program's exercises as the go-to row knows them, with the three gaps as exercise 3 and no
// window behind the others.
const std::vector<ExerciseEntry> Exercises = {
    {.window = ExerciseWindow::h02d1, .make = nullptr, .caption = "&1"},
    {.window = ExerciseWindow::h02d2, .make = nullptr, .caption = "2&a", .variant = Variant2a},
    {.window = ExerciseWindow::h02d2, .make = nullptr, .caption = "2&b", .variant = Variant2b},
    {.window = ExerciseWindow::h02d3,
     .make = [] { return static_cast<Form*>(new ThreeGaps); },
     .caption = "&3",
     .howTo = [] { return QStringLiteral("How to count."); }},
    {.window = ExerciseWindow::h02d4, .make = nullptr, .caption = "&4"},
};

// Only acts and does not wait: a press held back during a check may still be to come when it
// returns, so callers that depend on its effect call settle() afterwards.
void leaveBy(ThreeGaps* w, Leave way)
{
    switch (way) {
    case Leave::Enter:
        pressKey(Qt::Key_Return);
        break;
    case Leave::AccessKey:
        // Sent to the widget with the focus, as a real key press would be, so the shortcut is met
        // while the learner is still in the gap.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        break;
    case Leave::Tab:
        pressKey(Qt::Key_Tab);
        break;
    case Leave::ClickNextGap: {
        // into an open gap other than the one the search will choose
        // (the chosen one itself when no other is open)
        const int from = w->current();
        // From gap 0, step 2 tries gap 2 and step 3 tries (0 + 1) % 3 = 1, the one the search
        // would choose. Trying that one last keeps the click different from the search's own move
        // as long as possible.
        for (int step = 2; step <= GapCount; ++step) {
            AnswerBox* gap = w->Text1[(from + (step == GapCount ? 1 : step)) % GapCount];
            if (gap->isEnabled()) {
                click(gap);
                return;
            }
        }
        // With no other gap open, nothing is clicked and the focus stays. This is why the
        // completion test names a separate way out of the last gap.
        break;
    }
    case Leave::ClickNext:
        click(w->Command2);
        break;
    case Leave::ClickStart:
        click(w->start());
        break;
    case Leave::ClickChar:
        click(w->charButton());
        break;
    case Leave::StartKey:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        break;
    }
}

// Solves the gaps by typing and Enter, leaving the focus where the search puts it.
void solve(ThreeGaps* w, std::initializer_list<int> gaps)
{
    // Each gap is clicked first, so they can be given in any order, wherever the search has put
    // the focus. The window must have been started, as Enter does nothing while Next is disabled.
    for (int gap : gaps) {
        click(w->Text1[gap]);
        typeKeys(Words[gap]);
        pressKey(Qt::Key_Return);
    }
}

// A session whose gaps each take their own word; the gaps listed are solved, in that order.
GapFillSession sessionOf(int gapCount, const QList<int>& solved = {})
{
    // Gap 1 takes "1", gap 2 takes "2". The comparison is exact, so a check that passes shows the
    // text reached the rule unchanged.
    GapFillSession session(gapCount, [](int gap, const QString& typed) { return typed == QString::number(gap); });
    for (int gap : solved) {
        // solveCurrent() closes whichever gap is current without asking the rule, so the gap has
        // to be entered first. The last gap listed is still the current one when the session is
        // returned.
        session.enterGap(gap);
        session.solveCurrent();
    }
    return session;
}

}

// Lets Leave travel through the data tables as a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Leave)

class TestGapFill : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests. The exercise table registered here is shared by them, so a test
    // that registers its own puts this one back at its end. The sobre form is needed by the About
    // step of realMessageBoxes().
    void initTestCase()
    {
        applyProgramLook();
        exercises::registerAll(Exercises, {QStringLiteral("2. lecke:")});
        forms::registerForm(FormId::sobre, [] { return new sobre; });
    }

    // --- the session -------------------------------------------------------------------------

    // From the current gap round the ring to the next open one; none open leaves it where it is.
    void nextOpenGap_data()
    {
        QTest::addColumn<int>("gaps");
        QTest::addColumn<QList<int>>("solved");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("next");  // -1: none open
        QTest::newRow("the next gap") << 3 << QList<int>{0} << 0 << 1;
        QTest::newRow("the last wraps to the first") << 12 << QList<int>{11} << 11 << 0;
        // Open are 0, 1 and 7. From 2 the search passes 3, 4, 5 and 6 and stops at 7, before it
        // would come round to 0.
        QTest::newRow("solved gaps are skipped") << 12 << QList<int>{3, 4, 5, 6, 8, 9, 10, 11, 2} << 2 << 7;
        // From 9 it passes 10 and 11, wraps to 0, passes 1, 2 and 3 and ends at 4.
        QTest::newRow("around to the one open gap") << 12 << QList<int>{0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 9} << 9 << 4;
        // The search begins after the current gap, so an open gap does not find itself while
        // another is open.
        QTest::newRow("from a gap not yet solved") << 3 << QList<int>{} << 1 << 2;
        QTest::newRow("none open") << 3 << QList<int>{0, 1, 2} << 2 << -1;
    }
    void nextOpenGap()
    {
        QFETCH(int, gaps);
        QFETCH(QList<int>, solved);
        QFETCH(int, from);
        QFETCH(int, next);
        GapFillSession session = sessionOf(gaps, solved);
        // Needed because sessionOf() leaves the session at the last gap it solved, which need not
        // be the starting point of the row.
        session.enterGap(from);
        QCOMPARE(session.toNextOpenGap(), next >= 0);
        // A failed search must not move the learner, so the current gap is then still the one
        // entered above.
        QCOMPARE(session.CurrentGap(), next >= 0 ? next : from);
    }

    // The rule is asked about the current gap, with the text as it stands.
    void checkJudgesTheCurrentGap_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("its own word") << 1 << "1" << true;
        QTest::newRow("another gap's word") << 1 << "2" << false;
        // The session passes spaces on as typed. The trimming belongs to the window, where
        // leavingAGap() expects "  two  " to be right.
        QTest::newRow("untrimmed") << 2 << " 2" << false;
        QTest::newRow("nothing") << 0 << "" << false;
    }
    void checkJudgesTheCurrentGap()
    {
        QFETCH(int, current);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        GapFillSession session = sessionOf(3);
        session.enterGap(current);
        QCOMPARE(session.check(typed), right);
        QCOMPARE(session.SolvedCount(), 0);  // judging alone closes nothing
    }

    // What Start does at each point of a run, and where the learner is put afterwards.
    void startRestartsOnlyAfterCompletion_data()
    {
        QTest::addColumn<QList<int>>("solved");
        QTest::addColumn<bool>("restartBefore");  // a completed run, restarted, came first
        QTest::addColumn<bool>("restarts");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstOpen");
        QTest::newRow("fresh") << QList<int>{} << false << false << 0 << 0;
        // Gap 1 stays solved through Start, hence the count of 1, and the first open gap is 0.
        QTest::newRow("before completion nothing is reset") << QList<int>{1} << false << false << 1 << 0;
        // With gap 0 closed the first open one is 1, so Start may not simply go to gap 0.
        QTest::newRow("gap 0 solved before Start") << QList<int>{0} << false << false << 1 << 1;
        QTest::newRow("after completion") << QList<int>{0, 2, 1} << false << true << 0 << 0;
        // The new run has just gap 1 solved, yet Start resets it: once a run has been completed,
        // Start keeps its meaning of Restart.
        QTest::newRow("every later press restarts") << QList<int>{1} << true << true << 0 << 0;
    }
    void startRestartsOnlyAfterCompletion()
    {
        QFETCH(QList<int>, solved);
        QFETCH(bool, restartBefore);
        QFETCH(bool, restarts);
        QFETCH(int, count);
        QFETCH(int, firstOpen);
        // For a restarted run the session is first completed and then started, which has to report
        // a restart, before the gaps of the row are solved.
        GapFillSession session = sessionOf(3, restartBefore ? QList<int>{0, 1, 2} : QList<int>{});
        if (restartBefore)
            QVERIFY(session.start());
        for (int gap : solved) {
            session.enterGap(gap);
            session.solveCurrent();
        }
        // start() returns true when it has reset the gaps and false when it leaves them as they
        // were.
        QCOMPARE(session.start(), restarts);
        QCOMPARE(session.SolvedCount(), count);
        QCOMPARE(session.firstOpenGap(), firstOpen);
        // After a restart no gap may be solved; without one, exactly those of the row.
        for (int gap = 0; gap < 3; ++gap)
            QCOMPARE(session.isSolved(gap), !restarts && solved.contains(gap));
        QVERIFY(!session.isCompleted());
    }

    // Completion counts different gaps and not calls: solving a gap twice must neither raise the
    // count nor end the run early.
    void completesWhenEveryGapIsSolvedOnce()
    {
        // The order matters: gap 0 comes last and is therefore the current gap for the repeated
        // solveCurrent() below.
        GapFillSession session = sessionOf(3, {2, 0});
        QVERIFY(!session.isCompleted());
        session.solveCurrent();  // gap 0 again counts once
        QCOMPARE(session.SolvedCount(), 2);
        QVERIFY(!session.isCompleted());
        session.enterGap(1);
        session.solveCurrent();
        QCOMPARE(session.SolvedCount(), 3);
        QVERIFY(session.isCompleted());
        // -1 stands for no open gap, so it must not be used as an index.
        QCOMPARE(session.firstOpenGap(), -1);
    }

    // --- the window --------------------------------------------------------------------------

    // Leaving a gap with text in it checks it, however it is left.
    void leavingAGap_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Leave>("way");
        QTest::addColumn<bool>("right");
        QTest::newRow("right by Enter") << 0 << "one" << Leave::Enter << true;
        QTest::newRow("right by Tab") << 0 << "one" << Leave::Tab << true;
        QTest::newRow("right by the access key of Next") << 0 << "one" << Leave::AccessKey << true;
        QTest::newRow("right by clicking another gap") << 0 << "one" << Leave::ClickNextGap << true;
        QTest::newRow("spaces are trimmed") << 1 << "  two  " << Leave::Enter << true;
        QTest::newRow("the last gap wraps to the first") << 2 << "three" << Leave::Tab << true;
        QTest::newRow("wrong by Enter") << 0 << "two" << Leave::Enter << false;
        QTest::newRow("wrong by Tab") << 0 << "on" << Leave::Tab << false;
        QTest::newRow("wrong by the access key of Next") << 0 << "on" << Leave::AccessKey << false;
        QTest::newRow("wrong by clicking another gap") << 1 << "one" << Leave::ClickNextGap << false;
        // Spaces count as something typed, so leaving the gap checks it, unlike an empty gap,
        // which can be left freely.
        QTest::newRow("only spaces, leaving") << 0 << "   " << Leave::Tab << false;
        // Enter presses Next, whose job is the check itself, so even an empty gap is judged.
        // Leaving it by Tab would pass without a word.
        QTest::newRow("empty, Enter") << 0 << "" << Leave::Enter << false;
    }
    void leavingAGap()
    {
        QFETCH(int, gap);
        QFETCH(QString, keys);
        QFETCH(Leave, way);
        QFETCH(bool, right);
        ProgramSession session;
        RecordingSpeech speech;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        // Triggers the read-aloud menu item, so that a right answer is expected to be spoken and a
        // wrong one to stay silent.
        w->frame.readAloud->item()->trigger();
        click(w->Text1[gap]);
        QCOMPARE(w->current(), gap);
        typeKeys(keys);
        // Taken before leaving, to prove that the check changes nothing in the box: "  two  "
        // keeps its spaces though it counts as right.
        const QString typed = w->Text1[gap]->text();
        leaveBy(w, way);

        AnswerBox* box = w->Text1[gap];
        QCOMPARE(box->text(), typed);  // kept as typed, untrimmed
        if (right) {
            // No other gap is solved in this test, so the search ends at the direct neighbour:
            // from 2 it is (2 + 1) % 3 = 0.
            const int next = (gap + 1) % GapCount;
            QVERIFY(session.feedback.events.isEmpty());
            QVERIFY(!box->isEnabled());
            // The solved gap is closed in two ways, disabled and read-only; a restart has to undo
            // both.
            QVERIFY(box->isReadOnly());
            QCOMPARE(backColor(box), Solved);
            QCOMPARE(textColor(box), SolvedText);  // disabled, yet not greyed
            QCOMPARE(w->solved(), 1);
            QCOMPARE(w->current(), next);
            QCOMPARE(QApplication::focusWidget(), w->Text1[next]);
            QCOMPARE(speech.said, QStringList{Words[gap]});
        } else {
            // The list keeps the order of events: first the beep, then the message, and each just
            // once.
            QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
            QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Exclamation);
            QCOMPARE(session.feedback.messages.first().title, TitleText);
            QVERIFY(box->isEnabled());
            QCOMPARE(backColor(box), Open);
            QCOMPARE(w->solved(), 0);
            QCOMPARE(w->current(), gap);
            // The learner is brought back even if the click or Tab had already led elsewhere.
            QCOMPARE(QApplication::focusWidget(), box);
            QVERIFY(speech.said.isEmpty());
        }
    }

    // The focus follows the session's search, past solved gaps and round the ring.
    void rightAnswerGoesToTheNextOpenGap()
    {
        ProgramSession session;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        // Solving 0 leads to gap 1, which is empty and can be left for gap 2 without a check.
        // After 2 the search wraps, passes the solved 0 and stops at 1.
        solve(w, {0, 2});
        QCOMPARE(w->current(), 1);
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
        QCOMPARE(w->solved(), 2);
        QVERIFY(session.feedback.events.isEmpty());
    }

    // An empty gap is not an answer: the learner may wander through the text by Tab, Shift+Tab and
    // mouse without a beep, and the session still follows each move.
    void emptyGapsOnlyMoveTheCurrentGap()
    {
        ProgramSession session;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        for (int gap = 1; gap < GapCount; ++gap) {
            pressKey(Qt::Key_Tab);
            QCOMPARE(w->current(), gap);
        }
        click(w->Text1[0]);
        QCOMPARE(w->current(), 0);
        click(w->Text1[2]);
        pressKey(Qt::Key_Backtab);
        QCOMPARE(w->current(), 1);
        QVERIFY(session.feedback.events.isEmpty());
        for (AnswerBox* gap : w->Text1)
            QCOMPARE(backColor(gap), Open);
    }

    // Typing is possible before Start, and leaving a gap is checked as in a run, but Next is
    // disabled and Enter, which works through it, does nothing.
    void beforeStartOnlyLeavingAGapChecks()
    {
        ProgramSession session;
        ThreeGaps* w = openWindow();
        QVERIFY(w);
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->solution()->isEnabled());
        typeKeys("x");
        pressKey(Qt::Key_Return);  // Next is still disabled
        QVERIFY(session.feedback.events.isEmpty());
        pressKey(Qt::Key_Tab);
        QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        // The wrong "x" is still in the box after the check, so it has to be removed before the
        // right word is typed.
        pressKey(Qt::Key_Backspace);
        typeKeys("one");
        pressKey(Qt::Key_Tab);
        QVERIFY(!w->Text1[0]->isEnabled());
        QCOMPARE(w->solved(), 1);
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
    }

    // The recorder answers at once, so the focus moves of Hiba happen while Qt is still moving
    // the focus to the gap the learner tabbed to.
    void wrongAnswerOnLeavingIsCheckedOnce()
    {
        ProgramSession session;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        // Text in the target gap is what makes this test sharp: if the return of the focus counted
        // as leaving gap 1, its "x" would be checked too and bring a second beep.
        w->Text1[1]->setText(QStringLiteral("x"));  // the gap the learner is moving to
        typeKeys("x");
        pressKey(Qt::Key_Tab);
        QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->current(), 0);
        // Clicking into the other gap checks only the gap being left.
        click(w->Text1[1]);
        // One more pair of beep and message and no more, although both gaps hold a wrong text.
        QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText, "beep", WrongAnswerText}));
        QCOMPARE(w->current(), 0);
    }

    // A press on a button that made the learner leave a gap, by the mouse or by its access key,
    // does its job once the check is over.
    void pressThatCheckedTheGapStillActs_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("messages");
        const QStringList wrong{"beep", "Sorry, it's wrong. Try again. Pay attention to the spelling too."};
        for (bool byKey : {false, true}) {
            const char* by = byKey ? "key" : "click";
            // After a wrong answer gap 0 stays current, so Solution names "one".
            QTest::addRow("wrong, Solution, %s", by)
                << false << "Command4" << byKey << (wrong + QStringList{"The answer is: one"});
            // The right answer moves the session on before Solution does its job, so the message
            // names the word of gap 1, "two".
            QTest::addRow("right, Solution, %s", by)
                << true << "Command4" << byKey << QStringList{"The answer is: two"};
            QTest::addRow("wrong, Char, %s", by) << false << "Command9" << byKey << wrong;
            QTest::addRow("right, Char, %s", by) << true << "Command9" << byKey << QStringList();
            // Close has to act after a wrong answer too, so a learner with a mistake in a gap is
            // not held in the window.
            QTest::addRow("wrong, Close, %s", by) << false << "Command3" << byKey << wrong;
            QTest::addRow("right, go to 4, %s", by) << true << "Command8" << byKey << QStringList();
            QTest::addRow("wrong, Start, %s", by) << false << "Command1" << byKey << wrong;
        }
    }
    void pressThatCheckedTheGapStillActs()
    {
        QFETCH(bool, right);
        QFETCH(QString, button);
        QFETCH(bool, byKey);
        QFETCH(QStringList, messages);
        ProgramSession session;
        // Start is tried on a window not yet started, since otherwise its press would change
        // nothing the test can see. A QPointer, because Close and the go-to button make the window
        // go away during the test.
        QPointer<ThreeGaps> w = button == "Command1" ? openWindow() : startWindow();
        QVERIFY(w);
        typeKeys(right ? "one" : "x");
        auto* pressed = child<QPushButton>(w, button);
        // Set up before the press, so that a click sent at once and a click held back are both
        // counted.
        const QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        if (byKey) {
            const QString caption = pressed->text();
            // Takes the key from the caption: "S&olution" gives "o", upper-cased to "O", whose
            // code is also that of Qt::Key_O.
            const QChar letter = caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter.unicode()), Qt::AltModifier);
        } else {
            click(pressed);
        }
        // A press held back during the check arrives later through the event loop, so nothing may
        // be counted before this.
        settle();
        QCOMPARE(session.feedback.events, messages);
        QCOMPARE(clicks.count(), 1);  // the press held back during the check comes once, not again
        QCOMPARE(bool(forms::find(ExerciseWindow::h02d3)), button != "Command3" && button != "Command8");
        // Close and the go-to button have ended the window by now, and the checks below would read
        // from it.
        if (!forms::find(ExerciseWindow::h02d3))
            return;
        QCOMPARE(w->solved(), right ? 1 : 0);
        // The press does its job, but the learner ends up in a gap: the next one after a right
        // answer, the same one after a wrong one.
        QCOMPARE(QApplication::focusWidget(), w->Text1[right ? 1 : 0]);
        // The legend belongs to Char, so no other button may bring it up.
        QCOMPARE(child<QLabel>(w, "Label3")->isVisible(), button == "Command9");
        QCOMPARE(w->Command2->isEnabled(), true);  // Start has started
    }

    // Tab out of the last gap reaches Start: the gap is checked, and Start is not pressed.
    void tabOutOfTheLastGapPressesNoButton_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }
    void tabOutOfTheLastGapPressesNoButton()
    {
        QFETCH(bool, right);
        ProgramSession session;
        // Not started, so that an unwanted press on Start would show at the end in an enabled
        // Next.
        ThreeGaps* w = openWindow();
        QVERIFY(w);
        click(w->Text1[2]);
        typeKeys(right ? "three" : "x");
        pressKey(Qt::Key_Tab);
        settle();
        QCOMPARE(session.feedback.events, right ? QStringList() : QStringList({"beep", WrongAnswerText}));
        // The right answer wraps from gap 2 to gap 0, the wrong one stays in gap 2; in neither
        // case does the focus rest on Start, where Tab was leading.
        QCOMPARE(QApplication::focusWidget(), w->Text1[right ? 0 : 2]);
        QVERIFY(!w->Command2->isEnabled());
    }

    // Next is the exception: its press is the check, and the next, empty gap is not checked too.
    void pressOnNextChecksOnce_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("access key") << true;
    }
    void pressOnNextChecksOnce()
    {
        QFETCH(bool, byKey);
        ProgramSession session;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        const auto pressNext = [&] {
            leaveBy(w, byKey ? Leave::AccessKey : Leave::ClickNext);
            // Lets a held-back press arrive, if there were one; it would show as a second check.
            settle();
        };
        typeKeys("one");
        pressNext();
        // Gap 1 is now current and empty. Had the press been carried out again after the check, it
        // would have judged that empty text and beeped.
        QVERIFY(session.feedback.events.isEmpty());
        QCOMPARE(w->solved(), 1);
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
        typeKeys("x");
        pressNext();
        QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
    }

    // Solution tells the answer of the gap the learner is in and does no more: the box stays
    // empty, the gap open and the count at 0.
    void solutionNamesTheCurrentGap()
    {
        ProgramSession session;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        click(w->Text1[2]);
        // Moves the focus out of gap 2, which passes unchecked because the gap is empty; hence
        // exactly one message.
        click(w->solution());
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(session.feedback.messages.first().text, QStringLiteral("The answer is: three"));
        QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Exclamation);
        QCOMPARE(session.feedback.messages.first().title, TitleText);
        QCOMPARE(QApplication::focusWidget(), w->Text1[2]);
        QCOMPARE(w->current(), 2);
        QVERIFY(w->Text1[2]->text().isEmpty());
        QCOMPARE(w->solved(), 0);
    }

    // Whichever way the last gap is left, the run ends with one message, and a press that ended it
    // must not count as a press on the new Restart button.
    void completesOnceAndRestarts_data()
    {
        QTest::addColumn<Leave>("way");
        QTest::addColumn<Leave>("lastWay");  // the last open gap has no other gap to click into
        QTest::newRow("Enter") << Leave::Enter << Leave::Enter;
        QTest::newRow("Tab") << Leave::Tab << Leave::Tab;
        QTest::newRow("access key of Next") << Leave::AccessKey << Leave::AccessKey;
        QTest::newRow("click into a gap") << Leave::ClickNextGap << Leave::ClickChar;
        QTest::newRow("click Next") << Leave::ClickNext << Leave::ClickNext;
        QTest::newRow("click Start") << Leave::ClickStart << Leave::ClickStart;
        // The check turns Start into Restart before the key's click, which is then not the learner's.
        QTest::newRow("access key of Start") << Leave::StartKey << Leave::StartKey;
    }
    void completesOnceAndRestarts()
    {
        QFETCH(Leave, way);
        QFETCH(Leave, lastWay);
        ProgramSession session;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        for (int n = 0; n < GapCount; ++n) {
            // The right answers go from gap to gap in order, so each word is typed without a click
            // first.
            QCOMPARE(QApplication::focusWidget(), w->Text1[n]);
            typeKeys(Words[n]);
            leaveBy(w, n == GapCount - 1 ? lastWay : way);
            QCOMPARE(w->solved(), n + 1);
        }
        settle();
        // The whole run leaves one event: no beep for right answers, and the completion is told a
        // single time.
        QCOMPARE(session.feedback.events, QStringList{Completed});
        QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Stop);
        QCOMPARE(session.feedback.messages.first().title, TitleText);
        QVERIFY(w->session().isCompleted());
        QCOMPARE(w->start()->text(), QStringLiteral("&Restart"));
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->solution()->isEnabled());
        for (int n = 0; n < GapCount; ++n) {
            // The gaps are still closed and filled, which shows that no restart followed the
            // completion on its own.
            QVERIFY(!w->Text1[n]->isEnabled());
            QCOMPARE(backColor(w->Text1[n]), Solved);
            QCOMPARE(w->Text1[n]->text(), Words[n]);
        }

        click(w->start());
        // The caption does not go back to "&Start", in keeping with the session, where later
        // presses reset as well.
        QCOMPARE(w->start()->text(), QStringLiteral("&Restart"));
        QCOMPARE(w->solved(), 0);
        // A restart must undo everything a solved gap has changed, colours and the read-only state
        // included, or the box would look open and refuse keys.
        for (AnswerBox* gap : w->Text1) {
            QVERIFY(gap->isEnabled());
            QVERIFY(!gap->isReadOnly());
            QVERIFY(gap->text().isEmpty());
            QCOMPARE(backColor(gap), Open);
            QCOMPARE(textColor(gap), ReopenedText);
        }
        QVERIFY(w->Command2->isEnabled());
        QVERIFY(w->solution()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->current(), 0);

        // Every later press restarts as well.
        solve(w, {1});
        click(w->start());
        QVERIFY(w->Text1[1]->isEnabled());
        QCOMPARE(w->solved(), 0);
        // Neither the restarts nor the gap solved since then adds a message to the one of the
        // first completion.
        QCOMPARE(session.feedback.events, QStringList{Completed});
    }

    // Once all gaps are solved, no button, key or change of window may start another check or
    // repeat the completion message.
    void afterCompletionNothingIsChecked()
    {
        ProgramSession session;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        for (int n = 0; n < GapCount; ++n) {
            typeKeys(Words[n]);
            pressKey(Qt::Key_Return);
        }
        QCOMPARE(session.feedback.events, QStringList{Completed});
        for (QPushButton* b : {w->Command2, w->solution(), w->charButton(), w->charButton()})
            click(b);
        // Sent to the window itself, as the disabled gaps can no longer hold the focus.
        QTest::keyClick(w, Qt::Key_N, Qt::AltModifier);
        // A second window takes the activation and gives it back, which sends focus events to the
        // exercise as switching programs would.
        QWidget other;
        QVERIFY(activate(&other));
        QVERIFY(activate(w));
        pressKey(Qt::Key_Return);
        QCOMPARE(session.feedback.events, QStringList{Completed});
        QCOMPARE(w->solved(), GapCount);
    }

    // Before completion a second press on Start is harmless: solved gaps and their texts stay, and
    // the learner is put in the first open gap.
    void startAgainResetsNothing()
    {
        ProgramSession session;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        solve(w, {1});
        // Gap 2 is current before the press, so the move to gap 0 afterwards is the work of Start.
        click(w->Text1[2]);
        click(w->start());
        QVERIFY(!w->Text1[1]->isEnabled());
        QCOMPARE(w->Text1[1]->text(), QStringLiteral("two"));
        QCOMPARE(w->solved(), 1);
        QCOMPARE(w->start()->text(), QStringLiteral("&Start"));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->current(), 0);
    }

    // Keys typed after Start land in a gap, also when gap 0 was solved before Start was pressed.
    void startFocusesTheFirstOpenGap()
    {
        ProgramSession session;
        ThreeGaps* w = openWindow();
        QVERIFY(w);
        typeKeys("one");
        pressKey(Qt::Key_Tab);  // checked on leaving, before Start
        QCOMPARE(w->current(), 1);
        // Gap 2 is left for Start while gap 0 is already solved, so the expected place is gap 1:
        // neither the first gap nor the one just left.
        click(w->Text1[2]);
        click(w->start());
        QVERIFY(w->solution()->isEnabled());
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
        QCOMPARE(w->current(), 1);
        QCOMPARE(w->solved(), 1);
        QVERIFY(session.feedback.events.isEmpty());
    }

    // Repeats the main steps with real message boxes. Unlike the recorder, they take the
    // activation from the window and run an event loop of their own in the middle of a check.
    void realMessageBoxes()
    {
        ProgramSession session;
        // With no sink the messages come up as real boxes. The closer below dismisses them and
        // notes their texts and icons; without it the test would wait for a user.
        feedback::setSink(nullptr);
        MessageBoxCloser boxes;
        AboutSeen = 1;
        ThreeGaps* w = startWindow();
        QVERIFY(w);
        w->Text1[1]->setText(QStringLiteral("x"));
        typeKeys("x");
        pressKey(Qt::Key_Tab);
        QCOMPARE(boxes.texts, QStringList{WrongAnswerText});
        QCOMPARE(boxes.icons, QList<int>{QMessageBox::Warning});
        // The box had taken the activation, so the window needs it back before its focus can be
        // tested.
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->current(), 0);
        pressKey(Qt::Key_Backspace);
        // Emptied, so that later moves through gap 1 find nothing to check.
        w->Text1[1]->clear();

        // Boxes and windows that take the activation do not make the learner leave the gap.
        typeKeys("y");
        w->frame.mnuHow->trigger();
        // The wrong answer and the how-to text make two. A third would mean that opening the box
        // had been taken for leaving the gap with its "y".
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY(activate(w));
        w->frame.mnuAbout->trigger();
        auto* about = forms::find<sobre>(FormId::sobre);
        QVERIFY(about && activate(about));
        // Called directly to finish with the About window, so no click interferes with the focus
        // of the exercise.
        about->Command1_Click();
        settle();
        QVERIFY(activate(w));
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);

        // A click on Char leaves the gap first; once its real box is gone the legend shows.
        click(w->charButton());
        settle();
        // mid(2) skips the two boxes already counted, leaving the one this click has caused.
        QCOMPARE(boxes.texts.mid(2), QStringList{WrongAnswerText});
        QVERIFY(child<QLabel>(w, "Label3")->isVisible());
        // The box came up between press and release of the mouse, which must not leave the button
        // drawn as held down.
        QVERIFY(!w->charButton()->isDown());
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        // Takes the message off again, so the next step can look at the same position for its own.
        boxes.texts.removeLast();

        // A click on Next leaves the gap first; that check is the only one.
        click(w->Command2);
        QCOMPARE(boxes.texts.mid(2), QStringList{WrongAnswerText});
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QVERIFY(!w->Command2->isDown());
        // Removes the "y" that has been in gap 0 since before the How box, ready for the right
        // word.
        pressKey(Qt::Key_Backspace);

        for (int n = 0; n < GapCount; ++n) {
            QCOMPARE(QApplication::focusWidget(), w->Text1[n]);
            typeKeys(Words[n]);
            // Gap 1 is left by Tab, gaps 0 and 2 by Enter, so both ways are tried with real boxes.
            pressKey(n % 2 ? Qt::Key_Tab : Qt::Key_Return);
            QVERIFY(activate(w));
        }
        // Three texts came before: the wrong answer, the how-to and the wrong answer on Next.
        // After them the completion message must stand alone.
        QCOMPARE(boxes.texts.mid(3), QStringList{Completed});
        QCOMPARE(boxes.icons.last(), int(QMessageBox::Critical));
        QCOMPARE(w->solved(), GapCount);
        QCOMPARE(w->start()->text(), QStringLiteral("&Restart"));
        click(w->start());
        QCOMPARE(w->solved(), 0);
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        // The restart brings no box of its own, so the number stays at four.
        QCOMPARE(boxes.texts.size(), 4);
    }

    // --- a text laid out by flow ---------------------------------------------------------------

    // Each character 120 twips wide: the lines break where the design's would, pieces and gaps
    // overlap by a pixel, a piece too long for its line goes on over the next, and a stem box
    // stays on its gap's line.
    void flowLaysOutLinesWithinTheWidth()
    {
        using P = lesson::TextPart;
        const lesson::GapFill text{
            .heading = QStringLiteral("Heading"),
            .paragraphs = {{.mark = QStringLiteral("a)"),
                            .parts = {P{.text = QStringLiteral("one two three four five six seven")},
                                      P{.kind = P::Kind::Gap, .answers = {QStringLiteral("abc"), QStringLiteral("abcdefg")}},
                                      P{.text = QStringLiteral("eight nine")},
                                      P{.kind = P::Kind::Gap, .answers = {QStringLiteral("ul")}, .stem = QStringLiteral("stem"),
                                        .word = QStringLiteral("stemul")}}},
                           {.mark = QStringLiteral("b)"), .parts = {P{.text = QStringLiteral("ten")}}}}};
        // Stands in for font metrics, so the layout does not depend on the fonts installed:
        // "abcdefg" is 7 * 120 = 840 twips wide.
        const auto width = [](const QString& t) { return int(t.size()) * 120; };
        const std::vector<PlacedPart> placed = placeText(text, {width, width}, {.right = 3000, .top = 600});
        QStringList words;
        int gapWidth = 0;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const PlacedPart& p = placed[i];
            // The right edge of 3000 holds for each mark, piece, gap and stem. The heading is left
            // out here and has a test of its own.
            QVERIFY2(p.rect.left + p.rect.width <= 3000 || p.kind == PlacedPart::Kind::Heading, qPrintable(p.text));
            // A piece may be split over several lines. Collecting its words in order and joining
            // them afterwards shows that none is lost, doubled or moved.
            if (p.kind == PlacedPart::Kind::Piece)
                words << p.text.split(QLatin1Char(' '));
            if (p.kind == PlacedPart::Kind::Gap && p.gap == 0)
                gapWidth = p.rect.width;
            // Neighbours in a line overlap by a pixel.
            if (i > 0 && p.kind != PlacedPart::Kind::Mark && placed[i - 1].rect.top == p.rect.top
                && placed[i - 1].kind != PlacedPart::Kind::Mark)
                QCOMPARE(p.rect.left, placed[i - 1].rect.left + placed[i - 1].rect.width - 15);
        }
        QCOMPARE(words.join(QLatin1Char(' ')), QStringLiteral("one two three four five six seven eight nine ten"));
        // Measured by the longest answer, 840 twips, and not by the first one, "abc", with 360.
        QVERIFY(gapWidth >= width(QStringLiteral("abcdefg")));  // room for the longest answer
        const auto at = [&](PlacedPart::Kind kind, int gap) {
            return *std::find_if(placed.begin(), placed.end(),
                                 [&](const PlacedPart& p) { return p.kind == kind && p.gap == gap; });
        };
        // A stem and its ending form one word, so a line break must not come between their boxes.
        QCOMPARE(at(PlacedPart::Kind::Stem, 1).rect.top, at(PlacedPart::Kind::Gap, 1).rect.top);
        QCOMPARE(at(PlacedPart::Kind::Stem, 1).text, QStringLiteral("stem"));
        // Lines 480 twips apart, a paragraph 120 more, each with its mark at its first line.
        QCOMPARE(placed[1].kind, PlacedPart::Kind::Mark);
        QCOMPARE(placed[1].rect.top, 960);
        // A set drops the repeated tops of parts in the same line and sorts the rest, so walking
        // it gives the lines from top to bottom.
        std::set<int> tops;
        for (const PlacedPart& p : placed)
            if (p.kind != PlacedPart::Kind::Heading)
                tops.insert(p.rect.top);
        int previous = 960;
        for (int top : tops) {
            // The first top equals the starting value of 960; after that a step is 480 within a
            // paragraph and 480 + 120 = 600 into the next.
            QVERIFY(top == previous || top - previous == 480 || top - previous == 600);
            previous = top;
        }
        QVERIFY(tops.size() >= 4);
        // The search starts after the heading and the first mark, so the next mark found is that
        // of paragraph b.
        const PlacedPart& markB = placed[std::size_t(std::find_if(placed.begin() + 2, placed.end(), [](const PlacedPart& p) {
                                                          return p.kind == PlacedPart::Kind::Mark;
                                                      }) - placed.begin())];
        // Paragraph b is the single word "ten" and fills one line, so its mark must stand in the
        // lowest line, 600 below the end of paragraph a.
        QCOMPARE(markB.rect.top, *tops.rbegin());
        QCOMPARE(markB.rect.top - *std::next(tops.rbegin()), 600);
    }

    // Two compound gaps in one text: each has a stem box of its own, judged with its own gap, put
    // back by Start, and named for a screen reader by its gap.
    void compoundGapsEachHaveTheirStem()
    {
        using P = lesson::TextPart;
        auto exercise = std::make_shared<lesson::Exercise>();
        exercise->content = lesson::GapFill{
            .heading = QStringLiteral("Languages."),
            .looks = {{QStringLiteral("gap"), Open, Solved, {}, {}}},
            .paragraphs = {{.parts = {P{.text = QStringLiteral("Beszélsz")},
                                      P{.kind = P::Kind::Gap, .answers = {QStringLiteral("ul")},
                                        .stem = QStringLiteral("francia"), .word = QStringLiteral("franciául")},
                                      P{.text = QStringLiteral("és")},
                                      P{.kind = P::Kind::Gap, .answers = {QStringLiteral("ül")},
                                        .stem = QStringLiteral("német"), .word = QStringLiteral("németül")},
                                      P{.text = QStringLiteral("?")}}}}};
        // The lambda holds its own reference to the exercise, so the content lives as long as the
        // table entry that may open the window.
        exercises::registerAll({{.window = ExerciseWindow::h02d3,
                                 .make = [exercise] { return static_cast<Form*>(new Flowed(exercise)); },
                                 .caption = "&5"}},
                               {QStringLiteral("5. lecke:")});
        {
            ProgramSession session;
            // The cast relies on the entry registered just above, whose make function gives a
            // Flowed and so a GapFillWindow.
            auto* w = static_cast<GapFillWindow*>(forms::show(ExerciseWindow::h02d3));
            QVERIFY(w && activate(w));
            AnswerBox* first = w->stemBoxOf(0);
            AnswerBox* second = w->stemBoxOf(1);
            QVERIFY(first && second && first != second);
            QCOMPARE(first->text(), QStringLiteral("francia"));
            // The session counts gaps from 0, the name read out to the learner from 1.
            QCOMPARE(second->accessibleName(), QStringLiteral("Stem before gap 2"));
            click(w->frame.start);
            // The stem must be altered for the word to be right: "franciá" + "ul" gives
            // "franciául", while the stem as shown would give "franciaul".
            first->setText(QStringLiteral("franciá"));
            click(w->Text1[0]);
            typeKeys(QStringLiteral("ul"));
            pressKey(Qt::Key_Return);
            QVERIFY(!w->Text1[0]->isEnabled());
            // The second gap reads its own stem, not the first's.
            QCOMPARE(QApplication::focusWidget(), w->Text1[1]);
            // With its own stem this makes "németul", which is not "németül", so the gap has to
            // stay open.
            typeKeys(QStringLiteral("ul"));
            pressKey(Qt::Key_Return);
            QVERIFY(w->Text1[1]->isEnabled());
            second->setText(QStringLiteral("hello"));
            click(w->frame.start);
            // Start restores the stem although gap 1 is still open and the run is not complete.
            QCOMPARE(second->text(), QStringLiteral("német"));
        }
        // Puts the shared table back for the tests that follow.
        exercises::registerAll(Exercises, {QStringLiteral("2. lecke:")});
    }

    // A heading wider than the area wraps, and the text starts below its last line.
    void flowWrapsALongHeading()
    {
        using P = lesson::TextPart;
        // Sixty letters without a space are 60 * 120 = 7200 twips wide, so the heading has to
        // break inside the word to stay within 3000.
        const lesson::GapFill text{.heading = QString(60, QLatin1Char('h')),
                                   .paragraphs = {{.parts = {P{.text = QStringLiteral("one")}}}}};
        const auto width = [](const QString& t) { return int(t.size()) * 120; };
        const std::vector<PlacedPart> placed = placeText(text, {width, width}, {.right = 3000, .top = 600});
        const TwipsRect heading = placed.front().rect;
        QVERIFY(heading.left + heading.width <= 3000);
        // 7200 twips need at least three lines of at most 3000, each 375 high.
        QVERIFY(heading.height >= 3 * 375);
        QVERIFY(placed.back().rect.top >= heading.top + heading.height - 15);  // as the designed texts do
    }

    // A teacher's text of a few lines in a real window: every control inside the window, Next and
    // Char below the text, and a longer text makes the window taller rather than run under them.
    void flowedTextFitsItsWindow_data()
    {
        QTest::addColumn<int>("sentences");
        // Four sentences fit the height of the design and twenty do not; the height check near the
        // end draws the line at 4.
        QTest::newRow("a few lines") << 4;
        QTest::newRow("more lines than the window holds") << 20;
    }
    void flowedTextFitsItsWindow()
    {
        QFETCH(int, sentences);
        using P = lesson::TextPart;
        auto exercise = std::make_shared<lesson::Exercise>();
        lesson::Paragraph paragraph;
        for (int n = 0; n < sentences; ++n) {
            // A sentence adds five parts, two of them gaps. The even gaps take "alatt" or
            // "mellett", the odd ones "ben", which the last check uses by stepping in twos.
            paragraph.parts.push_back(P{.text = QStringLiteral("A macska az asztal")});
            paragraph.parts.push_back(P{.kind = P::Kind::Gap, .answers = {QStringLiteral("alatt"), QStringLiteral("mellett")}});
            paragraph.parts.push_back(P{.text = QStringLiteral("van, a kutya a kert")});
            paragraph.parts.push_back(P{.kind = P::Kind::Gap, .answers = {QStringLiteral("ben")}});
            paragraph.parts.push_back(P{.text = QStringLiteral("játszik.")});
        }
        exercise->content = lesson::GapFill{.heading = QStringLiteral("5. Put in the right words."),
                                            .looks = {{QStringLiteral("gap"), Open, Solved, {}, {}}},
                                            .paragraphs = {paragraph}};
        const std::vector<ExerciseEntry> table = {
            {.window = ExerciseWindow::h02d3,
             .make = [exercise] { return static_cast<Form*>(new Flowed(exercise)); },
             .caption = "&5"}};
        exercises::registerAll(table, {QStringLiteral("5. lecke:")});
        {
            ProgramSession session;
            auto* w = static_cast<GapFillWindow*>(forms::show(ExerciseWindow::h02d3));
            QVERIFY(w);
            QCOMPARE(int(w->Text1.size()), 2 * sentences);
            // Placed at the origin because the geometry of the children is given relative to the
            // client area.
            const QRect client(QPoint(), w->client()->size());
            int textBottom = 0;
            // Direct children only: the geometry of a nested widget is relative to its own parent
            // and could not be compared with this rectangle.
            for (QWidget* c : w->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(client.contains(c->geometry()), qPrintable(c->objectName()));
                // The pieces and gaps of the text are told from buttons and other labels by the
                // start of their names; the lowest of them is what Next and Char must stay below.
                if (c->objectName().startsWith(QLatin1String("Label1")) || c->objectName().startsWith(QLatin1String("Text1")))
                    textBottom = std::max(textBottom, c->geometry().bottom());
            }
            QVERIFY(w->Command2->geometry().top() > textBottom);
            QVERIFY(w->frame.charButton->geometry().top() > textBottom);
            // The design height is converted from twips to pixels first. The window may grow for
            // the long text and must not for the short one.
            QCOMPARE(w->client()->height() > fromTwips(ExerciseClientHeight), sentences > 4);
            // Each gap has room for its longest answer.
            for (std::size_t n = 0; n < w->Text1.size(); n += 2)
                QVERIFY(w->Text1[n]->fontMetrics().horizontalAdvance(QStringLiteral("mellett")) < w->Text1[n]->width());
        }
        exercises::registerAll(Exercises, {QStringLiteral("2. lecke:")});
    }
};

// Sets up a full QApplication, which the windows, the focus and the message boxes in these tests
// need.
QTEST_MAIN(TestGapFill)
#include "test_gapfill.moc"
