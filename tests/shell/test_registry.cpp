// The exercises come from the lesson's table: an exercise added to the lesson is in the menu, in
// every exercise window's go-to row and in what a second start brings forward, with no other edit.
// The built-in lesson's buttons stand where the windows' designs put them; more exercises make
// the menu longer and share each go-to row out, over more rows where one does not hold them.
#include "app/program.h"
#include "app/singleinstance.h"
#include "exercises/gapfill/gapfill.h"
#include "exercises/registry.h"
#include "input/answerbox.h"
#include "shell/alap.h"
#include "shell/frame.h"
#include "shell/picturebutton.h"
#include "tests/support/builtin_lesson.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// A gap fill of a teacher's, with no positions: its window lays it out.
lesson::Exercise extraGapFill(int number)
{
    lesson::Exercise e;
    e.window = QStringLiteral("h02d3");
    e.entry = {.caption = QStringLiteral("&%1").arg(number),
               .titleSuffix = QStringLiteral(" %1.").arg(number),
               .text = QStringLiteral("Where is it?"),
               .description = QStringLiteral("A teacher's exercise %1").arg(number)};
    using P = lesson::TextPart;
    e.content = lesson::GapFill{
        .heading = QStringLiteral("%1. Put in the right word.").arg(number),
        .solutionPrefix = QStringLiteral("The correct answer is: "),
        .looks = {{QStringLiteral("gap"), QColor(255, 224, 192), QColor(255, 192, 128), {}, {}}},
        .paragraphs = {{.parts = {P{.text = QStringLiteral("A kulcs az asztal")},
                                  P{.kind = P::Kind::Gap, .answers = {QStringLiteral("alatt")}},
                                  P{.text = QStringLiteral("van.")}}}}};
    return e;
}

// The built-in lesson with `extra` more exercises after its own.
std::shared_ptr<const lesson::Lesson> lessonWith(int extra)
{
    auto grown = std::make_shared<lesson::Lesson>(builtin::lesson());
    for (int n = 0; n < extra; ++n)
        grown->exercises.push_back(extraGapFill(5 + n));
    return grown;
}

// The window of `id` built ahead: it exists, but is not the loaded one.
Form* builtAhead(FormId id)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(w); form && form->formId() == id && forms::find(id) != form)
            return form;
    return nullptr;
}

QPushButton* captioned(QWidget* window, const QString& caption)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Every visible control of the window lies inside it, and no two of the frame's top-row buttons
// (Start, Close, Solution, the go-to rows) overlap by more than the pixel the designs share.
void verifyLaidOut(Form* w)
{
    const QRect client(QPoint(), w->client()->size());
    for (QWidget* c : w->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden())
            QVERIFY2(client.contains(c->geometry()), qPrintable(w->objectName() + ": " + c->objectName()));
    ExerciseFrame* frame = w->exerciseFrame();
    if (!frame)
        return;
    std::vector<QPushButton*> row(frame->gotoButtons);
    row.insert(row.end(), {frame->start, frame->close, frame->solution});
    for (QPushButton* a : row)
        for (QPushButton* b : row) {
            const QRect shared = a->geometry().intersected(b->geometry());
            QVERIFY2(a == b || shared.width() <= 1 || shared.height() <= 1,
                     qPrintable(w->objectName() + ": " + a->text() + " over " + b->text()));
        }
    // Nothing of the window's own lies under the go-to rows.
    int rowsBottom = 0;
    for (QPushButton* b : frame->gotoButtons)
        rowsBottom = std::max(rowsBottom, b->geometry().bottom());
    for (QWidget* c : w->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden() && std::find(row.begin(), row.end(), c) == row.end()
            && c != static_cast<QWidget*>(frame->gotoLabel))
            QVERIFY2(c->geometry().top() > rowsBottom, qPrintable(w->objectName() + ": " + c->objectName()));
}

}

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }
    void cleanup() { registerExercises(); }

    // The table is what the program offers: every entry has a menu button and a go-to button in
    // every exercise window, and the windows are the table's.
    void theProgramOffersTheTable()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        QCOMPARE(menu->findChildren<PictureButton*>().size(), qsizetype(exercises::all().size()));
        for (FormId window : exercises::windows()) {
            Form* w = forms::show(window);
            QVERIFY(w);
            QCOMPARE(w->exerciseFrame()->gotoButtons.size(), exercises::all().size());
            for (const ExerciseEntry& e : exercises::all())
                QCOMPARE(w->exerciseFrame()->gotoButtonOf(e)->text(), e.caption);
            forms::unload(w);
            settle();
        }
    }

    // One exercise more: a row below the others in the menu with End below it, a button in every
    // go-to row that still fits its window and follows the others in the Tab order, and a window
    // of its own that opens with the keyboard in its first gap and leads everywhere.
    void anAddedExerciseIsOfferedEverywhere()
    {
        registerLesson(lessonWith(1));
        const ExerciseEntry extra = exercises::all().back();
        ProgramSession session;
        alap* menu = startToMenu();
        QPushButton* inMenu = captioned(menu, QStringLiteral("&5"));
        QVERIFY(inMenu);
        QCOMPARE(inMenu->accessibleName(), QStringLiteral("Exercise 5"));
        QCOMPARE(inMenu->accessibleDescription(), QStringLiteral("A teacher's exercise 5"));
        QCOMPARE(inMenu->geometry().left(), menu->Button4->geometry().left());
        QCOMPARE(inMenu->geometry().top() - menu->Button4->geometry().top(),
                 menu->Button4->geometry().top() - menu->Button3->geometry().top());
        QVERIFY(menu->Command1->geometry().top() > inMenu->geometry().bottom());
        verifyLaidOut(menu);
        // Tab reaches it after the designed rows.
        QCOMPARE(focusStops(menu->Command1, 6),
                 QStringList({"Command1", "Button1", "Button2", "Button3", "Button4", "AniPushButton1"}));
        QWidget* next = menu->AniPushButton1->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, inMenu);

        // While the menu is up its window is built, as every exercise's, and the click shows it.
        QTRY_VERIFY(builtAhead(extra.window));
        Form* ahead = builtAhead(extra.window);
        QTest::mouseClick(inMenu, Qt::LeftButton);
        settle();
        auto* added = qobject_cast<GapFillWindow*>(exercises::openWindow());
        QVERIFY(added && added->formId() == extra.window);
        QCOMPARE(added, ahead);
        QVERIFY(activate(added));
        QCOMPARE(QApplication::focusWidget(), added->Text1[0]);
        QCOMPARE(added->windowTitle(), BaseTitle + QStringLiteral(" 5."));
        QVERIFY(!added->exerciseFrame()->gotoButtonOf(extra)->isEnabled());
        verifyLaidOut(added);

        // In every other exercise window's go-to row, and it leads to the added window.
        for (FormId window : exercises::windows()) {
            if (window == extra.window)
                continue;
            Form* w = forms::show(window);
            const QString name = w->objectName();
            forms::unload(added);
            settle();
            QVERIFY(activate(w));
            verifyLaidOut(w);
            // The keyboard goes where it goes with the built-in lesson, never to a go-to button.
            QVERIFY2(!qobject_cast<QPushButton*>(QApplication::focusWidget())
                         || QApplication::focusWidget() == w->exerciseFrame()->start,
                     qPrintable(name));
            QPushButton* go = w->exerciseFrame()->gotoButtonOf(extra);
            QCOMPARE(go->text(), QStringLiteral("&5"));
            QCOMPARE(go->accessibleName(), QStringLiteral("Go to exercise 5"));
            QCOMPARE(go->previousInFocusChain(), w->exerciseFrame()->gotoButtons[4]);
            go->click();
            settle();
            added = qobject_cast<GapFillWindow*>(forms::find(extra.window));
            QVERIFY2(added && !forms::find(window), qPrintable(name));
        }
        // A second start brings it forward.
        added->showMinimized();
        bringProgramForward({});
        QVERIFY(!(added->windowState() & Qt::WindowMinimized));
    }

    // As many exercises as a lesson may have: the menu grows with them, each go-to row takes more
    // rows and the windows grow to hold them, and every control still lies inside its window.
    void aFullLessonStillFits()
    {
        registerLesson(lessonWith(3));
        QCOMPARE(exercises::all().size(), std::size_t(8));
        ProgramSession session;
        alap* menu = startToMenu();
        verifyLaidOut(menu);
        QVERIFY(menu->Command1->geometry().top() > captioned(menu, QStringLiteral("&7"))->geometry().bottom());
        for (FormId window : exercises::windows()) {
            Form* w = forms::show(window);
            verifyLaidOut(w);
            ExerciseFrame* frame = w->exerciseFrame();
            // The buttons keep their order, left to right and row by row.
            for (std::size_t i = 1; i < frame->gotoButtons.size(); ++i) {
                const QRect before = frame->gotoButtons[i - 1]->geometry(), here = frame->gotoButtons[i]->geometry();
                QVERIFY(here.top() > before.top() || (here.top() == before.top() && here.left() > before.left()));
            }
            forms::unload(w);
            settle();
        }
    }

    // Fewer exercises than the designs have places for: the rows there are, End below the last
    // one, and windows whose designed go-to buttons the lesson has no use for.
    void aShortLessonFits()
    {
        auto shorter = std::make_shared<lesson::Lesson>(builtin::lesson());
        shorter->exercises.erase(shorter->exercises.begin() + 1, shorter->exercises.begin() + 3);
        registerLesson(shorter);
        QCOMPARE(exercises::all().size(), std::size_t(2));
        ProgramSession session;
        alap* menu = startToMenu();
        verifyLaidOut(menu);
        QVERIFY(!menu->Button3 && !menu->AniPushButton1);
        QVERIFY(menu->Command1->geometry().top() > menu->Button2->geometry().bottom());
        QVERIFY(menu->client()->height() < fromTwips(6915));
        QCOMPARE(focusStops(menu->Command1, 3), QStringList({"Command1", "Button1", "Button2"}));
        for (FormId window : exercises::windows()) {
            Form* w = forms::show(window);
            QVERIFY(w && activate(w));
            verifyLaidOut(w);
            QCOMPARE(w->exerciseFrame()->gotoButtons.size(), std::size_t(2));
            forms::unload(w);
            settle();
        }
    }

    // The built-in lesson's buttons stand where the designs put them.
    void theBuiltInRowsAreAsDesigned()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        QCOMPARE(menu->Command1->geometry(), TwipsRect(2280, 6000, 1215, 495).toPixels());
        QCOMPARE(menu->client()->minimumSize(), QSize(fromTwips(5985), fromTwips(6915)));
        Form* three = forms::show(ExerciseWindow::h02d3);
        QCOMPARE(three->exerciseFrame()->gotoButtons[4]->geometry(), TwipsRect(8640, 0, 615, 495).toPixels());
        QCOMPARE(three->client()->minimumSize(), QSize(fromTwips(ExerciseClientWidth), fromTwips(ExerciseClientHeight)));
    }
};

QTEST_MAIN(TestRegistry)
#include "test_registry.moc"
