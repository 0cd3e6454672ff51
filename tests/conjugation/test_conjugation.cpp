// Exercise 2, the conjugation drill, driven through real key events in both variants.
#include "exercises/conjugation/h02d2.h"
#include "exercises/registry.h"
#include "input/answerbox.h"
#include "pictures/builtin_pictures.h"
#include "shell/design.h"
#include "shell/draws.h"
#include "shell/module.h"
#include "tests/conjugation/scripted_items.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Fixed opening of the text that the Solution button shows; the tests append the expected form to
// it, so the message is compared as a whole.
const QString Solution = QStringLiteral("The correct solution is: ");

// The drill's content as the learner sees it, written out independently of the window's tables.
const QStringList VerbStems = {"\u00e1ll", "tanul",   "v\u00e1r",       "besz\u00e9l",
                               "siet",     "\u00fcl", "\u00f6r\u00fcl", "van"};
// The index in this list is the person, 0 to 2, and an item's number is person * 8 + verb.
const QStringList Pronouns = {"\u00e9n", "te", "\u0151"};
// In the picture variant the accessible name of Image1 must be the entry with the same index as
// the picture's person.
const QStringList PersonNames = {"First person singular", "Second person singular", "Third person singular"};
// Indexed by item number, eight verbs for one person after the other. Item 11 is person 1, verb 3,
// so Forms[11] is "beszélsz". The order has to match VerbStems and EndingKeys.
const QStringList Forms = {
    "\u00e1llok",
    "tanulok",
    "v\u00e1rok",
    "besz\u00e9lek",
    "sietek",
    "\u00fcl\u00f6k",
    "\u00f6r\u00fcl\u00f6k",
    "vagyok",
    "\u00e1llsz",
    "tanulsz",
    "v\u00e1rsz",
    "besz\u00e9lsz",
    "sietsz",
    "\u00fclsz",
    "\u00f6r\u00fclsz",
    "vagy",
    "\u00e1ll",
    "tanul",
    "v\u00e1r",
    "besz\u00e9l",
    "siet",
    "\u00fcl",
    "\u00f6r\u00fcl",
    "van",
};
// The keys typed into the suffix box for each item ("0" types "ö").
const QStringList EndingKeys = {
    "ok", "ok", "ok", "ek", "ek", "0k", "0k", "ok", "sz", "sz", "sz", "sz",
    "sz", "sz", "sz", "",   "",   "",   "",   "",   "",   "",   "",   "",
};

using scripted::drawOf, scripted::permutation, scripted::scriptWithRepeats;

// Opens the window as the menu does.
h02d2* openDrill(int variant)
{
    // The variant reaches the window through this global, so it has to be set before the window is
    // shown: 2 opens 2/a and 3 opens 2/b.
    DrillVariant = qint16(variant);
    auto* w = static_cast<h02d2*>(forms::show(ExerciseWindow::h02d2));
    (variant == 2 ? w->Command5 : w->Command6)->setEnabled(false);
    // QApplication::focusWidget() gives a widget only while a window of the program is active, and
    // the focus checks in these tests rest on that.
    activate(w);
    return w;
}

// Finds the person by comparing pixels with the built-in icons 51 to 53, so the test sees what is
// drawn instead of asking the session which item is current.
int personOfPicture(const QLabel* image)
{
    const QImage shown = image->pixmap().toImage();
    for (int p = 0; p < 3; ++p)
        if (!shown.isNull() && shown == LoadBuiltInPicture(PictureKind::Icon, 51 + p)->toImage())
            return p;
    // Reached with an empty picture or an unknown one; shownItem turns this into a failed lookup.
    return -1;
}

// The item on show, read from the stem box and from the person as the variant shows it.
int shownItem(const h02d2* w, bool byPicture)
{
    // The stem must still be as the drill put it there. Once "van" has been overwritten with
    // "vagy", indexOf gives -1 and no item is recognised.
    const int verb = VerbStems.indexOf(w->Text1->text());
    const int person = byPicture ? personOfPicture(w->Image1) : Pronouns.indexOf(w->Label1->text());
    if (verb < 0 || person < 0)
        return -1;
    // A picture whose spoken name belongs to another person counts as no item at all, so both must
    // agree before an answer is typed.
    if (byPicture && w->Image1->accessibleName() != PersonNames[person])
        return -1;
    // The reverse of the lookups into Forms: "te" is person 1 and "beszél" is verb 3, which gives
    // 1 * 8 + 3 = 11.
    return person * 8 + verb;
}

// Sends key events instead of calling setText, so the box's own key mapping and read-only state
// take part. Without replace the keys go in at the cursor; with replace and no keys the box ends
// up empty.
void typeInto(QLineEdit* box, const QString& keys, bool replace)
{
    if (replace) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    QTest::keyClicks(box, keys);
}

// Works on the item on show and presses Return in the ending box, which moves the drill on or
// completes the run. The ending box must be empty beforehand, because its text is not replaced.
void typeRightAnswer(h02d2* w, int item)
{
    // "van" in the first and second person changes its stem, so the stem box must be rewritten:
    // "vagy" + "ok" for item 7, "vagy" alone for item 15. Item 23 keeps "van" as shown.
    if (item == 7 || item == 15)
        typeInto(w->Text1, QStringLiteral("vagy"), true);
    typeInto(w->Text2, EndingKeys[item], false);
    QTest::keyClick(w->Text2, Qt::Key_Return);
}

// Answers the run from its first item to its completion, checking what each item shows.
void answerWholeRun(h02d2* w, bool byPicture, QList<int>& shown)
{
    // Expected text of the list label, grown by one form per answer. After items 3 and 8 it reads
    // "beszélek; állsz; ".
    QString done;
    for (int n = 0; n < 24; ++n) {
        // A failing check in here leaves only this helper, not the test that called it, so callers
        // must look at QTest::currentTestFailed() afterwards.
        QVERIFY(!w->Command1->isEnabled());
        const int item = shownItem(w, byPicture);
        QVERIFY2(item >= 0, qPrintable(w->Text1->text()));
        // Shows that no item comes twice. Together with the 24 passes of the loop this means that
        // the whole set has been on show.
        QVERIFY2(!shown.contains(item), qPrintable(QString::number(item)));
        shown << item;
        QCOMPARE(w->Label1->isVisible(), !byPicture);
        QCOMPARE(w->Image1->isVisible(), byPicture);
        // Verb 7 is "van", the one stem the learner may edit; items 7, 15 and 23 unlock the box.
        QCOMPARE(w->Text1->isReadOnly(), item % 8 != 7);
        QCOMPARE(QApplication::focusWidget(), w->Text2);
        typeRightAnswer(w, item);
        done += Forms[item] + QStringLiteral("; ");
        // Also holds after the 24th answer, so completing the run must leave the list in place.
        QCOMPARE(w->Label3->text(), done);
    }
}

// The state expected after loading and after a variant switch. It differs from a completed run,
// where the list of forms stays and the button reads Restart.
void verifyIdle(const h02d2* w, const QString& title)
{
    QVERIFY(w->Command1->isEnabled());
    QCOMPARE(w->Command1->text(), QStringLiteral("&Start"));
    QVERIFY(!w->Command2->isEnabled());
    QVERIFY(!w->Command4->isEnabled());
    QCOMPARE(w->Text1->text(), QString());
    QCOMPARE(w->Text2->text(), QString());
    QCOMPARE(w->Label1->text(), QString());
    QCOMPARE(w->Label3->text(), QString());
    QVERIFY(w->Image1->pixmap().isNull());
    QCOMPARE(w->session.SolvedCount(), 0);
    // An idle drill reports item 0 as current although the boxes are empty, so the number alone
    // does not tell that an item is on show.
    QCOMPARE(w->session.CurrentItem(), 0);
    for (int i = 0; i < 24; ++i)
        QVERIFY(!w->session.done(i));
    QCOMPARE(w->windowTitle(), title);
}

// Starts a run on the given item, the next draw giving the item after it.
void startOn(ProgramSession& session, h02d2* w, int item)
{
    // The script must be in place before the click, since Start takes the first draw at once. The
    // second draw makes a right answer lead to a known item: 7 is followed by 8, and 23 would wrap
    // round to 0.
    session.scriptDraws({drawOf(item), drawOf((item + 1) % 24)});
    w->Command1->click();
}

}

// Each window test creates a ProgramSession before it opens the drill. That object supplies the
// scripted draws and records messages and beeps, so the tests can compare exact item orders and
// feedback without a real message box on the screen, except in the test that asks for real ones.
class TestConjugation : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so all of them share the program look, on
    // which the geometry and colour checks depend, and the registered exercises.
    void initTestCase()
    {
        applyProgramLook();
        registerExercises();
    }

    void loadsIdleInItsVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("suffix");
        // Headings are compared to the character. On loading 2/a there are two spaces after the
        // number, whereas the heading set by a later switch to 2/a has one.
        QTest::newRow("2/a") << 2 << "2/a.  Put in the correct suffixes:"
                             << " 2/a.";
        QTest::newRow("2/b") << 3 << "2/b. Put in the correct suffixes:"
                             << " 2/b.";
    }
    void loadsIdleInItsVariant()
    {
        QFETCH(int, variant);
        QFETCH(QString, heading);
        QFETCH(QString, suffix);
        ProgramSession session;
        h02d2* w = openDrill(variant);
        verifyIdle(w, BaseTitle + suffix);
        // Loading puts the suffix into the shared title as well as the caption. A variant switch
        // inside the window behaves differently, see variantSwitchesDiscardTheRun.
        QCOMPARE(TitleText, BaseTitle + suffix);
        QCOMPARE(w->Label2->text(), heading);
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QVERIFY(w->Text1->isReadOnly());
        // Neither the pronoun nor the picture is visible before the first Start, whichever variant
        // was opened.
        QVERIFY(!w->Label1->isVisible());
        QVERIFY(!w->Image1->isVisible());
        QVERIFY(!w->Label5->isVisible());
        QVERIFY(!w->Command9->isVisible());
        // Next is the default button even while disabled. That is how Return in a box reaches it
        // once a run has started.
        QCOMPARE(w->defaultButton(), w->Command2);
        QCOMPARE(w->Command2->text(), QStringLiteral("&Next"));
    }

    void layoutAndAccessibility()
    {
        ProgramSession session;
        h02d2* w = openDrill(2);
        QCOMPARE(w->Text1->geometry(), QRect(248, 256, 121, 33));
        // The stem box covers x 248 to 368 and the ending box begins at 368, so they share exactly
        // one pixel column, the one probed below.
        QCOMPARE(w->Text2->geometry(), QRect(368, 256, 49, 33));
        // Where the boxes overlap, the red ending lies on top of the stem box.
        QCOMPARE(w->client()->childAt(368, 270), w->Text2);
        // Right alignment puts the end of the stem directly against the ending, so the two boxes
        // read as one word.
        QVERIFY(w->Text1->alignment() & Qt::AlignRight);
        QCOMPARE(w->Image1->geometry(), QRect(144, 240, 49, 49));
        QVERIFY(w->Image1->hasScaledContents());
        QCOMPARE(w->Label3->geometry(), QRect(24, 64, 569, 169));
        QCOMPARE(w->Command2->geometry(), QRect(256, 304, 81, 33));
        QCOMPARE(w->Text2->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(w->Text1->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(w->Label1->palette().color(QPalette::Window), QColor(128, 255, 128));

        QCOMPARE(w->Text1->accessibleName(), QStringLiteral("Verb stem"));
        QCOMPARE(w->Text2->accessibleName(), QStringLiteral("Ending"));
        QCOMPARE(w->Label3->accessibleName(), QStringLiteral("Verb forms done"));
        QCOMPARE(w->Label1->accessibleName(), QStringLiteral("Pronoun"));
        QCOMPARE(w->Image1->accessibleName(), QStringLiteral("Person picture"));

        // The focus order is part of the contract and is not simply numeric: Command10 comes
        // before Command9.
        QCOMPARE(focusStops(w->Command1, 13),
                 QStringList({"Command1", "Text1", "Text2", "Command2", "Command3", "Command4", "Command5", "Command6",
                              "Command7", "Command8", "Command10", "Command9", "Command11"}));
        // Tab passes the disabled Next and Solution by.
        QTest::keyClick(w->Command1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Text1);
        QTest::keyClick(w->Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Text2);
        QTest::keyClick(w->Text2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Command3);
    }

    void fullRunShowsEveryItemOnce_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("2/a") << 2;
        QTest::newRow("2/b") << 3;
    }
    void fullRunShowsEveryItemOnce()
    {
        QFETCH(int, variant);
        const bool byPicture = variant == 3;
        const QString title = BaseTitle + (byPicture ? " 2/b." : " 2/a.");
        ProgramSession session;
        h02d2* w = openDrill(variant);
        // The second round starts from the completed state through Restart, so anything left over
        // from the first run would show up here.
        for (int round = 0; round < 2; ++round) {
            // 24 items need 47 draws: one for the first, then two for each of the other 23, the
            // first of which meets the item just done and must be drawn again. A run uses up its
            // script, so each round gets a new one.
            session.scriptDraws(scriptWithRepeats(permutation()));
            // Without this the second round would still hold the first round's message and the
            // comparison with a single event would fail.
            session.feedback.clear();
            w->Command1->click();
            QCOMPARE(w->Label3->text(), QString());
            QList<int> shown;
            answerWholeRun(w, byPicture, shown);
            if (QTest::currentTestFailed())
                return;
            // The same order as the script's items, without the repeats, proves that a redraw took
            // the next draw and did not pick a neighbouring item.
            QCOMPARE(shown, permutation());

            QCOMPARE(session.feedback.events, QStringList{AccomplishedText});  // once, and no beep
            QCOMPARE(session.feedback.messages.first().title, title);
            QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Exclamation);
            QVERIFY(w->Command1->isEnabled());
            QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
            // The ampersand only marks the shortcut key and must not be part of the name that is
            // read out.
            QCOMPARE(spokenName(w->Command1), QStringLiteral("Restart"));
            QCOMPARE(QApplication::focusWidget(), w->Command1);
            QVERIFY(!w->Command2->isEnabled());
            QVERIFY(!w->Command4->isEnabled());
            QCOMPARE(w->Text1->text(), QString());
            QCOMPARE(w->Text2->text(), QString());
            QCOMPARE(w->Label1->text(), QString());
            QVERIFY(w->Image1->pixmap().isNull());
            // Completion empties the pronoun and the picture but does not hide them; the variant's
            // own one stays visible.
            QCOMPARE(w->Label1->isVisible(), !byPicture);
            QCOMPARE(w->Image1->isVisible(), byPicture);
            // The lock on the stem box stays as the last item left it. The permutation ends with
            // (23 * 5 + 3) % 24 = 22, whose verb is 6, so the box is read-only here.
            QCOMPARE(w->Text1->isReadOnly(), shown.last() % 8 != 7);
            QVERIFY(!w->Label5->isVisible());
            QVERIFY(!w->Command9->isVisible());
            // The count falls back to 0 on completion, so it cannot be used to tell a finished run
            // from an idle drill.
            QCOMPARE(w->session.SolvedCount(), 0);
            // The whole list stays on show and fits the label.
            QCOMPARE(w->Label3->text().count(QStringLiteral("; ")), 24);
            // The label has a fixed size, so the height its wrapped text needs at that width must
            // not exceed its own height, or the last forms would be cut off.
            QVERIFY(w->Label3->heightForWidth(w->Label3->width()) <= w->Label3->height());
        }
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
    }

    void restartKeepsItsCaptionDuringTheRun()
    {
        ProgramSession session;
        h02d2* w = openDrill(2);
        session.scriptDraws(scriptWithRepeats(permutation()));
        w->Command1->click();
        QList<int> shown;
        answerWholeRun(w, false, shown);
        if (QTest::currentTestFailed())
            return;
        // Leaves the completed state through the same button. The old list has to be gone before
        // the first answer of the new run, while the caption stays Restart.
        startOn(session, w, 3);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QVERIFY(!w->Command1->isEnabled());
        QCOMPARE(w->Label3->text(), QString());
        QCOMPARE(shownItem(w, false), 3);
    }

    // How the boxes' contents come to the check; the check itself is the session's.
    void answerCheck_data()
    {
        QTest::addColumn<int>("item");
        // False leaves the stem as shown and types the stem text, empty in those rows, at its end.
        // True empties the box first, so true with an empty text means a deleted stem.
        QTest::addColumn<bool>("replaceStem");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("right");
        QTest::newRow("0 ok") << 0 << false << ""
                              << "ok" << true;
        QTest::newRow("0 capital") << 0 << false << ""
                                   << "Ok" << false;
        // Typing "0" puts "ö" into the ending box, so the check receives "ül" + "ök".
        QTest::newRow("5 mapped \u00f6") << 5 << false << ""
                                         << "0k" << true;
        QTest::newRow("7 vagy + ok") << 7 << true << "vagy"
                                     << "ok" << true;
        // The contents of both boxes are joined before they are compared, so the whole form may
        // stand in one of them.
        QTest::newRow("7 vagyok in the ending box") << 7 << true << ""
                                                    << "vagyok" << true;
        QTest::newRow("7 van + ok") << 7 << false << ""
                                    << "ok" << false;
        QTest::newRow("15 vagy in the stem box") << 15 << true << "vagy"
                                                 << "" << true;
        QTest::newRow("16 empty ending") << 16 << false << ""
                                         << "" << true;
        // With the stem deleted the joined answer is empty and not "van", so an empty ending does
        // not help here.
        QTest::newRow("23 stem emptied") << 23 << true << ""
                                         << "" << false;
    }
    void answerCheck()
    {
        QFETCH(int, item);
        QFETCH(bool, replaceStem);
        QFETCH(QString, stem);
        QFETCH(QString, ending);
        QFETCH(bool, right);
        ProgramSession session;
        h02d2* w = openDrill(2);
        startOn(session, w, item);
        QCOMPARE(shownItem(w, false), item);
        typeInto(w->Text1, stem, replaceStem);
        typeInto(w->Text2, ending, false);
        // Taken after typing, because the ending box may hold other characters than the keys sent
        // to it.
        const QString stemBefore = w->Text1->text();
        const QString endingBefore = w->Text2->text();
        QTest::keyClick(w->Text2, Qt::Key_Return);
        if (right) {
            QCOMPARE(session.feedback.events, QStringList());
            QCOMPARE(w->Label3->text(), Forms[item] + QStringLiteral("; "));
            QCOMPARE(w->session.SolvedCount(), 1);
            QVERIFY(w->session.done(item));
            // The next item is already on show when the key event returns: a right answer needs no
            // second key press.
            QCOMPARE(shownItem(w, false), (item + 1) % 24);
            QCOMPARE(w->Text2->text(), QString());
        } else {
            // The order counts as well: the beep comes before the message.
            QCOMPARE(session.feedback.events, QStringList({"beep", WrongAnswerText}));
            QCOMPARE(session.feedback.messages.first().title, BaseTitle + " 2/a.");
            QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Exclamation);
            QCOMPARE(w->Text1->text(), stemBefore);
            QCOMPARE(w->Text2->text(), endingBefore);
            QCOMPARE(w->Label3->text(), QString());
            QCOMPARE(w->session.SolvedCount(), 0);
            QVERIFY(!w->session.done(item));
            // A wrong answer changes nothing in the run. The same item stays, both texts remain
            // for correction, and Next can be pressed again.
            QCOMPARE(w->session.CurrentItem(), item);
            QVERIFY(w->Command2->isEnabled());
            QCOMPARE(QApplication::focusWidget(), w->Text2);
        }
    }

    void onlyTheEndingMapsKeysAndOnlyVanUnlocksTheStem()
    {
        ProgramSession session;
        h02d2* w = openDrill(2);
        startOn(session, w, 7);
        QVERIFY(!w->Text1->isReadOnly());
        QTest::keyClicks(w->Text1, QStringLiteral("'"));
        // The stem box takes the apostrophe literally, while the same key gives "á" in the ending
        // box below.
        QCOMPARE(w->Text1->text(), QStringLiteral("van'"));
        QTest::keyClicks(w->Text2, QStringLiteral("'"));
        QCOMPARE(w->Text2->text(), QStringLiteral("\u00e1"));
        // Both boxes still hold the apostrophe trials, so both are replaced before the answer is
        // sent.
        typeInto(w->Text1, QStringLiteral("vagy"), true);
        typeInto(w->Text2, QStringLiteral("ok"), true);
        QTest::keyClick(w->Text2, Qt::Key_Return);  // on to item 8
        QVERIFY(w->Text1->isReadOnly());
        QTest::keyClicks(w->Text1, QStringLiteral("x"));
        // Item 8 has a regular stem, so its box is locked again and drops the typed letter.
        QCOMPARE(w->Text1->text(), QStringLiteral("\u00e1ll"));
    }

    void enterInEitherBoxPressesNextOnlyWhileEnabled()
    {
        ProgramSession session;
        h02d2* w = openDrill(2);
        // While idle Next is disabled, and Return must then do nothing at all, not even beep about
        // an empty answer.
        w->Text2->setFocus();
        QTest::keyClick(w->Text2, Qt::Key_Return);
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(session.feedback.events, QStringList());
        startOn(session, w, 0);
        QTest::keyClicks(w->Text2, QStringLiteral("ok"));
        // The stem box is read-only for item 0 but can still take the focus, so Return pressed
        // there has to work as well.
        QTest::keyClick(w->Text2, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->Text1);
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QCOMPARE(w->Label3->text(), QStringLiteral("\u00e1llok; "));
        QCOMPARE(w->Text1->text(), QStringLiteral("tanul"));
    }

    void solutionShowsTheAnswerAndFillsNothing_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("answer");
        QTest::newRow("0") << 0 << "\u00e1llok";
        QTest::newRow("5") << 5 << "\u00fcl\u00f6k";
        // Items 7 and 15 show that the solution is the whole form and not the displayed stem with
        // an ending added.
        QTest::newRow("7") << 7 << "vagyok";
        QTest::newRow("11") << 11 << "besz\u00e9lsz";
        QTest::newRow("15") << 15 << "vagy";
        QTest::newRow("16") << 16 << "\u00e1ll";
        QTest::newRow("23") << 23 << "van";
    }
    void solutionShowsTheAnswerAndFillsNothing()
    {
        QFETCH(int, item);
        QFETCH(QString, answer);
        ProgramSession session;
        h02d2* w = openDrill(3);
        startOn(session, w, item);
        // A half-typed ending shows whether Solution touches the box; it must still be there
        // afterwards.
        QTest::keyClicks(w->Text2, QStringLiteral("x"));
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(session.feedback.messages.first().text, Solution + answer);
        QCOMPARE(session.feedback.messages.first().title, BaseTitle + " 2/b.");
        QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Exclamation);
        QCOMPARE(session.feedback.beeps, 0);
        // The mouse click would leave the focus on the button, so the drill has to put it back for
        // the learner to go on typing.
        QCOMPARE(QApplication::focusWidget(), w->Text2);
        QCOMPARE(w->Text2->text(), QStringLiteral("x"));
        QCOMPARE(w->Text1->text(), VerbStems[item % 8]);
        QCOMPARE(w->Label3->text(), QString());
        QCOMPARE(w->session.SolvedCount(), 0);
        QCOMPARE(shownItem(w, true), item);
    }

    void variantSwitchesDiscardTheRun()
    {
        ProgramSession session;
        h02d2* w = openDrill(2);
        startOn(session, w, 0);
        typeRightAnswer(w, 0);
        QCOMPARE(w->session.SolvedCount(), 1);

        QTest::mouseClick(w->Command6, Qt::LeftButton);
        verifyIdle(w, BaseTitle + " 2/b.");
        QCOMPARE(QApplication::focusWidget(), w->Command1);  // not the next button of the row
        // After a switch the shared title drops its suffix while the caption gets the new one.
        // Messages take the shared title, which is why the ones below carry no suffix.
        QCOMPARE(TitleText, BaseTitle);
        QCOMPARE(w->Label2->text(), QStringLiteral("2/b. Put in the correct suffixes:"));
        QVERIFY(w->Command5->isEnabled());
        QVERIFY(!w->Command6->isEnabled());
        QVERIFY(w->Image1->isVisible());  // an empty frame until Start
        QVERIFY(!w->Label1->isVisible());
        // The switch changes the open window only; the global keeps the variant with which the
        // window was opened.
        QCOMPARE(DrillVariant, qint16(2));

        startOn(session, w, 0);  // the item done before the switch is available again
        QCOMPARE(shownItem(w, true), 0);
        QVERIFY(!w->Label1->isVisible());
        QTest::keyClick(w->Text2, Qt::Key_Return);
        w->Command4->click();
        w->frame.mnuHow->trigger();
        // One message each from the wrong empty answer, the Solution button and the menu entry.
        // The beep of the wrong answer is an event but not a message.
        QCOMPARE(session.feedback.messages.size(), 3);
        for (const RecordedMessage& m : session.feedback.messages)
            QCOMPARE(m.title, BaseTitle);  // the caption keeps its suffix, the messages do not

        session.feedback.clear();
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        verifyIdle(w, BaseTitle + " 2/a.");
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QCOMPARE(TitleText, BaseTitle);
        QCOMPARE(w->Label2->text(), QStringLiteral("2/a. Put in the correct suffixes:"));
        QVERIFY(!w->Command5->isEnabled());
        QVERIFY(w->Command6->isEnabled());
        QVERIFY(w->Image1->isVisible());  // left as it was until Start
        QVERIFY(!w->Label1->isVisible());

        session.scriptDraws(scriptWithRepeats(permutation()));
        w->Command1->click();
        // The pronoun and the picture change places only when a run starts, not at the switch.
        QVERIFY(w->Label1->isVisible());
        QVERIFY(!w->Image1->isVisible());
        QList<int> shown;
        answerWholeRun(w, false, shown);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(session.feedback.events, QStringList{AccomplishedText});
        QCOMPARE(session.feedback.messages.first().title, BaseTitle);

        // From the accomplished state too a switch leads back to an idle Start.
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        verifyIdle(w, BaseTitle + " 2/b.");
    }

    void typedWhileIdleSurvivesStart()
    {
        ProgramSession session;
        h02d2* w = openDrill(2);
        QTest::mouseClick(w->Text2, Qt::LeftButton);
        QTest::keyClicks(w->Text2, QStringLiteral("ok"));
        startOn(session, w, 1);
        // Start does not empty the ending box, so text typed before it counts as the answer to the
        // first item: "tanul" + "ok".
        QCOMPARE(w->Text2->text(), QStringLiteral("ok"));
        QTest::keyClick(w->Text2, Qt::Key_Return);
        QCOMPARE(w->Label3->text(), QStringLiteral("tanulok; "));
    }

    void legendFocusesTheEndingBox()
    {
        ProgramSession session;
        h02d2* w = openDrill(2);
        w->Command11->click();
        QVERIFY(w->frame.legend->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->Text2);
    }

    // Real message boxes take the activation away; the focus must come back where the drill put it.
    void focusAfterRealMessageBoxes()
    {
        ProgramSession session;
        // Must follow the construction of the ProgramSession, whose recording would otherwise
        // swallow the messages; without a sink real message boxes open.
        feedback::setSink(nullptr);
        h02d2* w = openDrill(2);
        // Has to exist before the first message, since a modal box holds up the test until
        // something closes it.
        MessageBoxCloser boxes;
        QList<double> script;
        for (int item = 0; item < 24; ++item)
            script << drawOf(item);
        session.scriptDraws(script);
        w->Command1->click();
        QTest::keyClick(w->Text2, Qt::Key_Return);  // wrong: empty ending for item 0
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(activate(w));  // the offscreen platform does not hand the activation back by itself
        QCOMPARE(QApplication::focusWidget(), w->Text2);
        // Item 0 is answered again after its wrong try, and its ending box is still empty, so the
        // usual helper fits. The last item is left out because completion sets the count back to 0
        // before it could be read.
        for (int item = 0; item < 23; ++item)
            typeRightAnswer(w, item);
        QCOMPARE(w->session.SolvedCount(), 23);
        typeRightAnswer(w, 23);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        // One box for the wrong answer and one for the completed run; the 23 right answers in
        // between open none.
        QCOMPARE(boxes.texts.size(), 2);
    }
};

// The widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestConjugation)
#include "test_conjugation.moc"
