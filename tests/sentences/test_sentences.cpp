// Exercise 1 driven through its window: real key presses into the answer box, scripted draws.
#include "app/program.h"
#include "exercises/registry.h"
#include "exercises/sentences/h02d1.h"
#include "input/answerbox.h"
#include "pictures/builtin_pictures.h"
#include "shell/alap.h"
#include "shell/clickablepicture.h"
#include "shell/design.h"
#include "shell/hatter.h"
#include "shell/module.h"
#include "shell/picturebutton.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The items' texts as the program holds them (the session's tests check them against the content).
QString sentenceOf(int item) { return builtin::sentences().items.at(std::size_t(item)).answers.first(); }
// Nouns the program shows when the picture is clicked during a run. Item 1, for example, gives
// "taxi, fa".
QString nounsOf(int item) { return builtin::sentences().items.at(std::size_t(item)).nouns; }

// These texts are compared whole with the recorded events, so one differing character in the
// program's wording fails a test.
const QString Capital = QStringLiteral("Attention to capital letters!");
const QString FullStop = QStringLiteral("Do not forget to use a full stop at the end of the sentence.");
const QString Wrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString Accomplished =
    QStringLiteral("This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");
// A beep is recorded in the same event list as the message texts, so comparing the list also
// checks whether the sound comes before or after a message.
const QString Beep = QStringLiteral("beep");

// The r that draws this item among n.
double drawOf(int item, int n) { return (item + 0.5) / n; }

// Each draw lies in the middle of its item's share of 0 to 1, clear of rounding at the edges. With
// n = 6, item 1 gives 1.5 / 6 = 0.25, and 0.25 * 6 truncates back to 1. The n must be the number
// of items in the variant being run, 6 or 17, or the same draw lands on another item.
QList<double> drawsOf(const QList<int>& items, int n)
{
    QList<double> r;
    for (int item : items)
        r << drawOf(item, n);
    return r;
}

// Returns null when the window cannot be found after being shown. The activation matters because
// QApplication::focusWidget() reports a widget only while one of the application's windows is
// active, and many tests compare it.
h02d1* openExercise()
{
    forms::show(ExerciseWindow::h02d1);
    auto* w = forms::find<h02d1>(ExerciseWindow::h02d1);
    if (w)
        activate(w);
    return w;
}

// ASCII goes through the key mapping as typed; other letters arrive as a Hungarian layout delivers them.
void typeAndEnter(h02d1* w, const QString& text)
{
    // The text goes in with whatever the box already holds, so callers that need an exact answer
    // start with an empty box. Return then reaches the default button Next, which judges the
    // answer; while Next is hidden the text just stays.
    typeText(w->Text1, text);
    QTest::keyClick(w->Text1, Qt::Key_Return);
}

// Compares pixels through QImage, since QPixmap has no equality operator. Callers pass item + 2,
// because item 0 is shown with bitmap 2. An empty picture counts as no match.
bool showsBitmap(h02d1* w, int number)
{
    const QPixmap shown = w->Image1->pixmap();
    return !shown.isNull() && shown.toImage() == LoadBuiltInPicture(PictureKind::Bitmap, number)->toImage();
}

// Between runs every picture is there to be drawn.
bool noPictureUsed(const h02d1* w) { return w->session.ShownCount() == 0; }

void clickPicture(h02d1* w) { QTest::mouseClick(w->Image1, Qt::LeftButton); }

// Answers every item of a run right; the draws must have been scripted.
void answerWholeRun(h02d1* w, int n)
{
    // The current item is read afresh on each pass because a right answer moves the session on.
    // The box must be empty at the start, and the run must still need exactly n right answers.
    for (int k = 0; k < n; ++k)
        typeAndEnter(w, sentenceOf(w->session.CurrentItem()));
}

}

// A test creates its ProgramSession first and scripts the draws before the step that uses them,
// since Start draws the first picture at once and each right answer but the last draws another.
// The session's feedback keeps events, which mixes beeps and message texts in order, and messages,
// which holds the messages alone with icon and title.
class TestSentences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the first test function, so the look and the registered
        // forms are there for all of them.
        applyProgramLook();
        registerProgramForms();
    }

    void idleAtLoad()
    {
        ProgramSession session;
        h02d1* w = openExercise();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), BaseTitle + QStringLiteral(" 1."));
        QCOMPARE(QApplication::focusWidget(), w->Comenzar);
        QVERIFY(noPictureUsed(w));
        QCOMPARE(w->Comenzar->text(), QStringLiteral("&Start"));
        // The window itself is shown by now, so a false isVisible() means that the control is
        // hidden and not merely that its window is.
        QVERIFY(!w->Siguiente->isVisible());
        QVERIFY(!w->Solución->isVisible());
        QVERIFY(!w->Text1->isVisible());
        QVERIFY(!w->Label1->isVisible());
        QVERIFY(w->Modelo->isVisible() && w->Plusd1->isVisible() && w->Plusd1->isEnabled());
        QVERIFY(w->Label2->isVisible() && w->Label5->isVisible());
        QVERIFY(w->Label5->text().isEmpty());
        QVERIFY(w->Image1->pixmap().isNull());
        QCOMPARE(w->Label4->text(), QStringLiteral("1. Make sentences:"));
        QCOMPARE(w->Label2->text(), QStringLiteral(" If you want to practise with an extended variant  of this "
                                                   "exercise, click the \"Plus\" button:"));
        QCOMPARE(w->Siguiente->geometry(), QRect(488, 160, 89, 33));
        QCOMPARE(w->Text1->geometry(), QRect(40, 240, 537, 33));
        QCOMPARE(w->Picture1->geometry(), QRect(184, 40, 273, 193));
        // Geometry is relative to the parent, so this position only means something together with
        // the next check, that the picture sits inside Picture1.
        QCOMPARE(w->Image1->geometry(), QRect(5, 4, 262, 183));
        QCOMPARE(w->Image1->parentWidget(), w->Picture1);
        QCOMPARE(w->Picture1->palette().color(QPalette::Window), QColor(192, 255, 255));
        QCOMPARE(w->Label2->palette().color(QPalette::Window), QColor(192, 255, 192));
        QCOMPARE(w->Text1->accessibleName(), QStringLiteral("Your sentence"));

        // The list follows the focus chain itself and so includes controls that are hidden at
        // load, such as Siguiente and Text1. Image1 standing just before Plusd1 and Text1 is what
        // lets Backtab reach the picture during a run.
        QCOMPARE(focusStops(w->Comenzar, 9),
                 QStringList({"Comenzar", "Siguiente", QStringLiteral("Soluci\u00f3n"), "Modelo", "Image1", "Plusd1",
                              "Text1", "Cerrar", "Command6"}));
    }

    void nextTidiesThenChecks_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("tidied");
        QTest::addColumn<bool>("right");
        const QStringList onlyReminder{FullStop};
        // The full stop reminder comes before the verdict because the sentence is tidied first and
        // judged afterwards.
        const QStringList wrong{FullStop, Beep, Wrong};
        const QString taxi = QStringLiteral("A taxi a fa alatt van.");
        // Even an empty box is given its full stop, so what gets judged and left in the box is a
        // lone ".".
        QTest::newRow("empty box") << 1 << "" << wrong << "." << false;
        // The reminder appears although the stop was typed, and no second stop is added.
        QTest::newRow("full stop already there") << 1 << "A taxi a fa alatt van." << onlyReminder << taxi << true;
        // Outer spaces are dropped and inner runs shrink to one space without a message; only the
        // capital and the full stop are announced. The answer is judged after this, so it counts
        // as right.
        QTest::newRow("lower case, runs of spaces")
            << 1 << "  a taxi  a   fa alatt van " << QStringList{Beep, Capital, FullStop} << taxi << true;
        // The apostrophe key yields á and the left bracket yields ő, so "el[tt" becomes "előtt".
        QTest::newRow("accents typed with the mapped keys")
            << 3 << "a taxi'llom's a p'lyaudvar el[tt van" << QStringList{Beep, Capital, FullStop}
            << QStringLiteral("A taxiállomás a pályaudvar előtt van.") << true;
        // The first letter must be capitalised outside ASCII too, ő to Ő. The sentence is tidied
        // in full but does not answer item 1, so the verdict is wrong.
        QTest::newRow("\u0151 first, wrong")
            << 1 << "[z  az  erd[ben" << QStringList{Beep, Capital, FullStop, Beep, Wrong}
            << QStringLiteral("Őz az erdőben.") << false;
    }
    void nextTidiesThenChecks()
    {
        QFETCH(int, item);
        QFETCH(QString, keys);
        QFETCH(QStringList, events);
        QFETCH(QString, tidied);
        QFETCH(bool, right);
        ProgramSession session;
        // The second draw is used only after a right answer. It picks item 0, which no row uses as
        // its first item, so it is never a repeat.
        session.scriptDraws({drawOf(item, 6), drawOf(0, 6)});
        h02d1* w = openExercise();
        w->Comenzar->click();
        QCOMPARE(w->session.CurrentItem(), item);
        // A right answer empties the box within the same key press, so its tidied text can only be
        // caught while the changes happen.
        QString lastText;  // what the box held last before being emptied
        connect(w->Text1, &QLineEdit::textChanged, w, [&](const QString& t) {
            if (!t.isEmpty())
                lastText = t;
        });

        typeAndEnter(w, keys);

        QCOMPARE(session.feedback.events, events);
        // Beeps are absent from messages, so each entry here must have the icon and the title.
        for (const RecordedMessage& m : session.feedback.messages) {
            QCOMPARE(m.icon, MessageIcon::Exclamation);
            QCOMPARE(m.title, w->windowTitle());
        }
        QCOMPARE(lastText, tidied);
        QVERIFY(w->Text1->hasFocus());
        if (right) {
            QVERIFY(w->Text1->text().isEmpty());
            QCOMPARE(w->session.ShownCount(), 2);
            QVERIFY(showsBitmap(w, 2));
            // The label takes the new item's model sentence as soon as the item is drawn, while
            // still hidden.
            QCOMPARE(w->Label1->text(), sentenceOf(0));
        } else {
            // After a wrong answer the tidied text stays for correction, the picture stays, and
            // the second draw is left unused.
            QCOMPARE(w->Text1->text(), tidied);
            QCOMPARE(w->session.ShownCount(), 1);
            QVERIFY(showsBitmap(w, item + 2));
        }
    }

    // Behind each message the box shows the sentence as tidied up to that step.
    void messagesShowTheBoxTidiedSoFar()
    {
        ProgramSession session;
        session.scriptDraws({drawOf(1, 6)});
        h02d1* w = openExercise();
        w->Comenzar->click();
        QStringList behind;
        // The hook runs while a message is being reported, so it reads the box at that moment.
        // Beeps do not call it: five events below give three entries.
        session.feedback.onMessage = [&](const RecordedMessage&) { behind << w->Text1->text(); };
        typeAndEnter(w, QStringLiteral("  a taxi  a   fa alatt "));
        QCOMPARE(session.feedback.events, QStringList({Beep, Capital, FullStop, Beep, Wrong}));
        // The second entry, taken at the full stop reminder, still lacks the stop. It is added
        // after that message and before the verdict.
        QCOMPARE(behind, QStringList({"A taxi a fa alatt", "A taxi a fa alatt", "A taxi a fa alatt."}));
    }

    void runShowsEachItemOnceThenCompletes_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QList<int>>("order");
        // An order names each item of its variant once, 0 to 5 here and 0 to 16 in the extended
        // row. Its length also tells the test how many items there are.
        QTest::newRow("standard") << false << QList<int>{4, 1, 0, 5, 2, 3};
        QTest::newRow("extended") << true << QList<int>{16, 3, 0, 7, 12, 1, 9, 14, 5, 10, 2, 15, 6, 11, 4, 13, 8};
    }
    void runShowsEachItemOnceThenCompletes()
    {
        QFETCH(bool, plus);
        QFETCH(QList<int>, order);
        const int n = int(order.size());
        // Every later draw first meets an item already shown, which must be drawn again.
        QList<int> drawn{order[0]};
        // For the order 4, 1, 0 the draws begin 4, 4, 1, 1, 0: the second 4 is refused and 1 is
        // taken. A run of n items thus uses 2n - 1 draws, 11 for the standard one.
        for (int k = 1; k < n; ++k)
            drawn << order[k - 1] << order[k];
        ProgramSession session;
        session.scriptDraws(drawsOf(drawn, n));
        h02d1* w = openExercise();
        // The variant has to be chosen before Start, which disables Plus for the length of the
        // run.
        if (plus) {
            w->Plusd1->click();
            QCOMPARE(w->Label5->text(), QStringLiteral("(Extended)"));
            QVERIFY(!w->Plusd1->isVisible() && !w->Label2->isVisible());
            QCOMPARE(QApplication::focusWidget(), w->Comenzar);
        }
        w->Comenzar->click();
        QVERIFY(!w->Comenzar->isEnabled() && !w->Plusd1->isEnabled() && !w->Modelo->isVisible());
        QVERIFY(w->Siguiente->isVisible() && w->Solución->isVisible());

        // Events are not cleared between items, so this list grows with them and each comparison
        // covers the run so far.
        QStringList expected;
        for (int k = 0; k < n; ++k) {
            const int item = order[k];
            QVERIFY(showsBitmap(w, item + 2));
            QVERIFY(w->Image1->accessibleName().startsWith(QStringLiteral("Picture %1: ").arg(item + 2)));
            // The click has to come before the answer, since a right answer would already have
            // moved the picture on to the next item.
            clickPicture(w);
            typeAndEnter(w, sentenceOf(item));
            expected << nounsOf(item) << FullStop;
            // The last answer also brings the beep and the closing message, so its events are
            // compared after the loop.
            if (k < n - 1)
                QCOMPARE(session.feedback.events, expected);
        }
        QCOMPARE(session.feedback.events, expected << Beep << Accomplished);
        QCOMPARE(session.feedback.messages.last().icon, MessageIcon::Exclamation);

        QCOMPARE(w->Comenzar->text(), QStringLiteral("&Restart"));
        QVERIFY(w->Comenzar->isEnabled());
        QVERIFY(w->Text1->isVisible() && w->Text1->text().isEmpty() && w->Text1->hasFocus());
        QVERIFY(w->Image1->pixmap().isNull());
        QVERIFY(!w->Siguiente->isVisible() && !w->Solución->isVisible());
        QVERIFY(w->Modelo->isVisible() && w->Plusd1->isVisible() && w->Plusd1->isEnabled() && w->Label2->isVisible());
        QVERIFY(w->Label5->text().isEmpty());
        // Finishing a run returns to the standard variant, even when the run was the extended one.
        QCOMPARE(w->session.ExtendedVariant(), 0);
        QVERIFY(noPictureUsed(w));

        session.feedback.clear();
        clickPicture(w);
        typeAndEnter(w, sentenceOf(0));  // Next is gone, so Enter does nothing
        QVERIFY(session.feedback.events.isEmpty());
        QCOMPARE(w->Text1->text(), sentenceOf(0));
    }

    void restartKeepsTheTypedTextAndRunsAgain()
    {
        ProgramSession session;
        session.scriptDraws(drawsOf({0, 1, 2, 3, 4, 5}, 6));
        h02d1* w = openExercise();
        w->Comenzar->click();
        answerWholeRun(w, 6);
        QCOMPARE(w->Comenzar->text(), QStringLiteral("&Restart"));

        typeText(w->Text1, QStringLiteral("Valami"));
        // The reversed order makes the new run distinguishable: its first item is 5, hence bitmap
        // 7 below.
        session.scriptDraws(drawsOf({5, 4, 3, 2, 1, 0}, 6));
        // A real mouse click can take the focus to the button, unlike click(), so the check below
        // shows that it returns to the box.
        QTest::mouseClick(w->Comenzar, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QStringLiteral("Valami"));
        QVERIFY(w->Text1->hasFocus());
        QCOMPARE(w->session.ShownCount(), 1);
        QVERIFY(showsBitmap(w, 7));
        QVERIFY(w->Siguiente->isVisible() && !w->Comenzar->isEnabled());
        QCOMPARE(w->Comenzar->text(), QStringLiteral("&Restart"));

        // Without this the first answer would be typed in with "Valami" and judged wrong.
        w->Text1->clear();
        session.feedback.clear();
        answerWholeRun(w, 6);
        QCOMPARE(session.feedback.events.count(Accomplished), 1);
        QCOMPARE(w->Comenzar->text(), QStringLiteral("&Restart"));
    }

    void exampleShowsItemZero_data()
    {
        QTest::addColumn<bool>("afterRun");
        QTest::newRow("fresh") << false;
        QTest::newRow("after a run") << true;
    }
    void exampleShowsItemZero()
    {
        QFETCH(bool, afterRun);
        ProgramSession session;
        // The fresh row leaves these draws unused, since the example takes item 0 without drawing.
        session.scriptDraws(drawsOf({0, 1, 2, 3, 4, 5}, 6));
        h02d1* w = openExercise();
        if (afterRun) {
            w->Comenzar->click();
            answerWholeRun(w, 6);
        }
        session.feedback.clear();

        w->Modelo->click();
        QVERIFY(w->Label1->isVisible());
        QCOMPARE(w->Label1->text(), QStringLiteral("Az asztal az ajtó mellett van."));
        QVERIFY(showsBitmap(w, 2));
        // The example is not a run: the typing focus stays with Start and no item counts as shown.
        QCOMPARE(QApplication::focusWidget(), w->Comenzar);
        QCOMPARE(w->Comenzar->text(), afterRun ? QStringLiteral("&Restart") : QStringLiteral("&Start"));
        QVERIFY(!w->Siguiente->isVisible() && !w->Solución->isVisible());
        QVERIFY(noPictureUsed(w));
        clickPicture(w);  // not a run: no nouns
        QVERIFY(session.feedback.events.isEmpty());

        // This replaces the draws scripted above. In the fresh row six are still waiting, and the
        // next one would otherwise be item 0 instead of 3.
        session.scriptDraws({drawOf(3, 6)});
        w->Comenzar->click();
        QVERIFY(!w->Label1->isVisible());
        QVERIFY(showsBitmap(w, 5));
        QCOMPARE(w->Label1->text(), sentenceOf(3));
    }

    void solutionShowsTheModelUntilTheBoxChanges()
    {
        ProgramSession session;
        session.scriptDraws({drawOf(1, 6)});
        h02d1* w = openExercise();
        w->Comenzar->click();
        QVERIFY(!w->Label1->isVisible());
        QTest::mouseClick(w->Solución, Qt::LeftButton);
        QVERIFY(w->Label1->isVisible());
        QCOMPARE(w->Label1->text(), QStringLiteral("A taxi a fa alatt van."));
        QVERIFY(w->Text1->hasFocus());
        // A single typed letter changes the box, and that is enough to hide the model sentence.
        typeText(w->Text1, QStringLiteral("A"));
        QVERIFY(!w->Label1->isVisible());

        w->Solución->click();
        QVERIFY(w->Label1->isVisible());
        // The box holds "A", which Next turns into "A.", so the label goes without any further
        // typing. The letter is already a capital, so no capital reminder is among the events.
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QVERIFY(!w->Label1->isVisible());
        QCOMPARE(session.feedback.events, QStringList({FullStop, Beep, Wrong}));
    }

    void pictureGivesTheNounsOnlyDuringARun()
    {
        ProgramSession session;
        session.scriptDraws({drawOf(1, 6)});
        h02d1* w = openExercise();
        clickPicture(w);
        QVERIFY(session.feedback.events.isEmpty());

        w->Comenzar->click();
        clickPicture(w);
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(session.feedback.messages[0].text, QStringLiteral("taxi, fa"));
        QCOMPARE(session.feedback.messages[0].icon, MessageIcon::Information);
        QCOMPARE(session.feedback.messages[0].title, w->windowTitle());
        QVERIFY(w->Text1->hasFocus());  // a click on the picture leaves the typing where it was
        QCOMPARE(w->Image1->accessibleName(), QStringLiteral("Picture 3: a taxi under a large tree"));

        // From the keyboard: Backtab from the box passes the disabled Plus and reaches the picture.
        QTest::keyClick(w->Text1, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->Image1);
        QTest::keyClick(w->Image1, Qt::Key_Space);
        // One entry comes from the mouse click and the other from Space, so both ways give the
        // same nouns.
        QCOMPARE(session.feedback.events, QStringList({"taxi, fa", "taxi, fa"}));
        // Enter there presses the default button Next, which judges the empty answer.
        session.feedback.clear();
        QTest::keyClick(w->Image1, Qt::Key_Return);
        QCOMPARE(session.feedback.events, QStringList({FullStopText, "beep", WrongAnswerText}));

        w->Command5->click();  // the key legend brings the typing back to the box
        QCOMPARE(QApplication::focusWidget(), w->Text1);
    }

    // Real message boxes take the activation away; the focus must come back to the answer box.
    void realMessageBoxes()
    {
        ProgramSession session;
        // This must follow the creation of the session. With no sink set, messages open as real
        // boxes, and the checks read the texts gathered by MessageBoxCloser instead of
        // session.feedback.
        feedback::setSink(nullptr);
        session.scriptDraws(drawsOf({1, 0, 2, 3, 4, 5}, 6));
        h02d1* w = openExercise();
        MessageBoxCloser boxes;
        // A reference to the closer's own list, so clearing it below empties the list that is
        // being filled.
        QStringList& shown = boxes.texts;
        w->Comenzar->click();
        typeAndEnter(w, QStringLiteral("a taxi a fa alatt"));
        QCOMPARE(shown, QStringList({Capital, FullStop, Wrong}));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(activate(w));  // the offscreen platform does not hand the activation back by itself
        QCOMPARE(QApplication::focusWidget(), w->Text1);
        QCOMPARE(w->Text1->text(), QStringLiteral("A taxi a fa alatt."));

        // The wrong answer is still in the box and would spoil the next one. Item 1 is also still
        // unanswered, so the run needs all six answers.
        w->Text1->clear();
        shown.clear();
        answerWholeRun(w, 6);
        QCOMPARE(shown.count(FullStop), 6);
        QCOMPARE(shown.last(), Accomplished);
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->Text1);
        QCOMPARE(w->Comenzar->text(), QStringLiteral("&Restart"));
    }

    void closingMidRunStartsFresh_data()
    {
        QTest::addColumn<bool>("throughMenu");
        QTest::newRow("Close and back from the menu") << true;
        QTest::newRow("title bar, opened again") << false;
    }
    void closingMidRunStartsFresh()
    {
        QFETCH(bool, throughMenu);
        ProgramSession session;
        // Of the 17 extended items, 16 comes first and 2 follows the right answer, which gives
        // bitmap 4. The window is then closed with the run unfinished.
        session.scriptDraws(drawsOf({16, 2}, 17));
        h02d1* w = openExercise();
        w->Plusd1->click();
        w->Comenzar->click();
        typeAndEnter(w, sentenceOf(16));
        QVERIFY(showsBitmap(w, 4));
        QCOMPARE(w->session.ShownCount(), 2);

        if (throughMenu) {
            w->Cerrar->click();
            // The lookups below expect the old window to be gone and the menu to be up, so the
            // pending work of closing has to be done first.
            settle();
            auto* menu = forms::find<alap>(FormId::alap);
            QVERIFY(menu && !forms::find(ExerciseWindow::h02d1));
            menu->Button1->click();
            settle();
            // The old pointer belongs to the closed window, so the reopened one must be looked up
            // again.
            w = forms::find<h02d1>(ExerciseWindow::h02d1);
            QVERIFY(w);
            activate(w);
        } else {
            w->close();
            settle();
            QVERIFY(!forms::find(ExerciseWindow::h02d1));
            w = openExercise();
        }
        QVERIFY(noPictureUsed(w));
        QCOMPARE(w->session.ExtendedVariant(), 0);
        QCOMPARE(w->Comenzar->text(), QStringLiteral("&Start"));
        QVERIFY(w->Comenzar->isEnabled() && w->Plusd1->isVisible() && w->Label5->text().isEmpty());
        QVERIFY(!w->Siguiente->isVisible() && !w->Text1->isVisible());
        QVERIFY(w->Image1->pixmap().isNull());

        // Item 2 was on show when the window closed, and drawing it first proves that it is
        // available again. The divisor is back to 6 because the new window starts in the standard
        // variant.
        session.scriptDraws(drawsOf({2, 0, 1, 3, 4, 5}, 6));  // the items used before are there again
        w->Comenzar->click();
        answerWholeRun(w, 6);
        // The interrupted run never reached its closing message, so the one counted here comes
        // from the second run.
        QCOMPARE(session.feedback.events.count(Accomplished), 1);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestSentences)
#include "test_sentences.moc"
