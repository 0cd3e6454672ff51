// Hostile text in every kind of answer box, pasted and typed: nothing crashes, and the answer is
// judged by its exercise's rules. A letter written as base letter + combining accent counts as
// the composed letter.
#include "app/program.h"
#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "shell/design.h"
#include "shell/module.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <algorithm>

// Runs a table of awkward texts through the four exercises and checks the verdict each one gets.
// The data function builds rows of window, text and expected verdict; the test opens the window
// with scripted draws, so that the wanted item is on screen, enters the text by paste and, where
// possible, by keys, then presses Enter. The verdict is read back from the messages recorded in
// the session. FormId is declared a metatype so that it can be a column of the table.
Q_DECLARE_METATYPE(FormId)

namespace {

enum class Entry { Paste, Keys };

// Opens the exercise running, with the box that takes the answer focused and empty.
AnswerBox* openAnswerBox(FormId id, ProgramSession& session)
{
    // The first draw picks the item; the next ones lead to items not yet done.
    if (id == ExerciseWindow::h02d2)
        session.scriptDraws({5.5 / 24, 0.0});
    else
        session.scriptDraws({0.0, 0.5});
    // Each draw is scaled to an index: 5.5 / 24 times 24 items gives 5.5, so item 5. The half
    // keeps rounding from slipping down to item 4.
    if (id == ExerciseWindow::h02d2)
        DrillVariant = 2;
    Form* w = forms::show(id);
    // The focus widget read at the end exists only while a window of the program is active, so
    // this comes before the start click.
    activate(w);
    if (id == ExerciseWindow::h02d2)
        w->findChild<QPushButton*>(QStringLiteral("Command5"))->setEnabled(false);
    QPushButton* start = w->findChild<QPushButton*>(id == ExerciseWindow::h02d1 ? QStringLiteral("Comenzar")
                                                                                : QStringLiteral("Command1"));
    start->click();
    // Null when the focus is nowhere or on another kind of widget; the caller checks for it.
    return qobject_cast<AnswerBox*>(QApplication::focusWidget());
}

// Counts UTF-16 units: "abc " has 4, so it is repeated 262144 times. The unit must not be empty,
// as its size is the divisor.
QString mega(const QString& unit) { return unit.repeated(1024 * 1024 / int(unit.size())); }

}

class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the rows; the windows must be registered before one can be
    // shown.
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }

    void judgedByTheExercisesRules_data()
    {
        QTest::addColumn<FormId>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        // Exercise 1 shows item 0, exercise 2 item 5 ("\u00fcl" + "\u00f6k"), the gap-fills gap 0.
        struct Row {
            const char* name;
            FormId form;
            QString text;
            bool right;
        } rows[] = {
            {"1: combining acute", ExerciseWindow::h02d1, QStringLiteral("Az asztal az ajto\u0301 mellett van."), true},
            {"1: a megabyte of letters", ExerciseWindow::h02d1, mega(QStringLiteral("abc ")), false},
            {"1: a megabyte of spaces", ExerciseWindow::h02d1, mega(QStringLiteral(" ")), false},
            {"1: control characters", ExerciseWindow::h02d1, QStringLiteral("Az\u0001asztal\u001b"), false},
            {"1: right-to-left text", ExerciseWindow::h02d1, QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u202e van."),
             false},
            {"2: combining diaeresis", ExerciseWindow::h02d2, QStringLiteral("o\u0308k"), true},
            {"2: emoji", ExerciseWindow::h02d2, QStringLiteral("\u00f6k\U0001F600"), false},
            {"2: tab and line break", ExerciseWindow::h02d2, QStringLiteral("\u00f6k\t\n"), false},
            {"2: a megabyte", ExerciseWindow::h02d2, mega(QStringLiteral("\u00f6k")), false},
            {"3: right", ExerciseWindow::h02d3, QStringLiteral(" fent "), true},
            {"3: an accent where none belongs", ExerciseWindow::h02d3, QStringLiteral("fe\u0301nt"), false},
            {"3: zero-width space", ExerciseWindow::h02d3, QStringLiteral("fe\u200bnt"), false},
            {"3: outside the basic plane", ExerciseWindow::h02d3, QStringLiteral("\U0001D41F\U0001D41Ent"), false},
            {"3: a megabyte", ExerciseWindow::h02d3, mega(QStringLiteral("fent")), false},
            {"4: right", ExerciseWindow::h02d4, QStringLiteral("vagyok"), true},
            {"4: tab", ExerciseWindow::h02d4, QStringLiteral("\t"), false},
            {"4: a megabyte of spaces", ExerciseWindow::h02d4, mega(QStringLiteral(" ")), false},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.form << r.text << r.right;
    }
    void judgedByTheExercisesRules()
    {
        QFETCH(FormId, form);
        QFETCH(QString, text);
        QFETCH(bool, right);
        for (Entry entry : {Entry::Paste, Entry::Keys}) {
            // A megabyte is only ever pasted, and control characters are keys, not characters.
            const bool typable = text.size() < 100 && std::none_of(text.begin(), text.end(), [](QChar c) {
                                     return c.category() == QChar::Other_Control;
                                 });
            if (entry == Entry::Keys && !typable)
                continue;
            // A new session for each way of entry, so the messages of the paste can't count for
            // the keys.
            ProgramSession session;
            AnswerBox* box = openAnswerBox(form, session);
            QVERIFY(box);
            if (entry == Entry::Paste) {
                QApplication::clipboard()->setText(text);
                box->paste();
            } else {
                typeText(box, text);
            }
            // Holds before Enter, so an overlong paste is judged by what the box kept. For "fent"
            // repeated that must still be wrong.
            QVERIFY(box->text().size() <= box->maxLength());
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            // Checked both ways: a wrong answer must bring the message and a right one must not.
            // Other messages may come along with it.
            QCOMPARE(session.feedback.events.contains(WrongAnswerText), !right);
            QVERIFY(!QApplication::activeModalWidget());
        }
    }
};

QTEST_MAIN(TestHostileInput)
#include "test_hostile_input.moc"
