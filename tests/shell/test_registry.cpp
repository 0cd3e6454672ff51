// The exercises come from one table: an exercise added to it (here a small test-only one) is in
// the menu, in every exercise window's go-to row and in what a second start brings forward, with
// no other edit. Where it stands in those rows the windows' designs say: the menu's `Rows` and each
// window's `GotoRow`; an exercise beyond them follows their last button.
#include "app/program.h"
#include "app/singleinstance.h"
#include "exercises/registry.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/frame.h"
#include "shell/picturebutton.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

const FormId FixtureWindow = exerciseFormId(ExerciseWindow::Count);

const GotoSlot FixtureRow[] = {{"Command1", {0, 0, 615, 495}},    {"Command2", {600, 0, 615, 495}},
                               {"Command3", {1200, 0, 615, 495}}, {"Command4", {1800, 0, 615, 495}},
                               {"Command5", {2400, 0, 615, 495}}, {"Command6", {3000, 0, 615, 495}}};

// An exercise window with the frame and nothing else.
class Fixture : public Form {
public:
    Fixture()
        : Form(FixtureWindow, ExerciseWindowFlags),
          frame(this, {.start = {"Start", "&Start", {0, 1000, 1095, 495}},
                       .close = {"Close", "&Close", {1080, 1000, 1095, 495}},
                       .solution = {"Solution", "So&lution", {2160, 1000, 1095, 495}},
                       .gotoLabel = {"Label1", "Go to exercise:", {3600, 1000, 1815, 375}},
                       .gotoButtons = FixtureRow,
                       .charButton = {"Char", "Cha&r", {240, 2000, 735, 495}},
                       .legend = {"Legend", "", {240, 2500, 8895, 375}}})
    {
        applyDesign({.rect = {0, 0, ExerciseClientWidth, ExerciseClientHeight}});
    }
    ExerciseFrame* exerciseFrame() override { return &frame; }
    ExerciseFrame frame;
};

QString fixtureHowTo() { return QStringLiteral("How to do the fixture."); }

std::vector<ExerciseEntry> tableWithFixture()
{
    std::vector<ExerciseEntry> table(exerciseTable().begin(), exerciseTable().end());
    table.push_back({.window = FixtureWindow,
                     .make = [] { return static_cast<Form*>(new Fixture); },
                     .caption = "&5",
                     .picture = DesignPicture::WritingHand,
                     .menuText = "The fixture.",
                     .menuNote = "(Only in this test.)",
                     .description = "A test-only exercise",
                     .titleSuffix = " 5.",
                     .howTo = fixtureHowTo});
    return table;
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

}

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }

    // The table is what the program offers: every entry has a menu button and a go-to button in
    // every exercise window, and the windows are the table's.
    void theProgramOffersTheTable()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        QCOMPARE(menu->findChildren<PictureButton*>().size(), qsizetype(exerciseTable().size()));
        for (FormId window : exercises::windows()) {
            Form* w = forms::show(window);
            QVERIFY(w);
            QCOMPARE(w->exerciseFrame()->gotoButtons.size(), exerciseTable().size());
            for (const ExerciseEntry& e : exerciseTable())
                QCOMPARE(w->exerciseFrame()->gotoButtonOf(e)->text(), QString::fromUtf8(e.caption));
            forms::unload(w);
            settle();
        }
    }

    void anAddedExerciseIsOfferedEverywhere()
    {
        const std::vector<ExerciseEntry> table = tableWithFixture();
        exercises::registerAll(table);
        {
            ProgramSession session;
            alap* menu = startToMenu();
            // In the menu, below the others, and it opens its window with its title.
            QPushButton* inMenu = captioned(menu, QStringLiteral("&5"));
            QVERIFY(inMenu);
            QCOMPARE(inMenu->accessibleDescription(), QStringLiteral("A test-only exercise"));
            QVERIFY(inMenu->geometry().top() > menu->Button4->geometry().top());
            // While the menu is up its window is built, as every exercise's, and the click shows it.
            QTRY_VERIFY(builtAhead(FixtureWindow));
            Form* ahead = builtAhead(FixtureWindow);
            QTest::mouseClick(inMenu, Qt::LeftButton);
            settle();
            Form* fixture = forms::find(FixtureWindow);
            QVERIFY(fixture && exercises::openWindow() == fixture);
            QCOMPARE(fixture, ahead);
            QVERIFY(!forms::find(FormId::alap));
            // Its own frame's go-to row holds every exercise; its own button goes nowhere.
            QCOMPARE(fixture->exerciseFrame()->gotoButtons.size(), table.size());

            // In every other exercise window's go-to row, after the designed buttons.
            for (FormId window : exercises::windows()) {
                if (window == FixtureWindow)
                    continue;
                Form* w = forms::show(window);
                const QString name = w->objectName();
                forms::unload(fixture);
                settle();
                QPushButton* go = w->exerciseFrame()->gotoButtonOf(table.back());
                QCOMPARE(go->text(), QStringLiteral("&5"));
                QCOMPARE(go->accessibleName(), QStringLiteral("Go to exercise 5"));
                QVERIFY(go->geometry().left() > w->exerciseFrame()->gotoButtons[4]->geometry().left());
                go->click();
                settle();
                fixture = forms::find(FixtureWindow);
                QVERIFY2(fixture && !forms::find(window), qPrintable(name));
            }
            // A second start brings it forward.
            fixture->showMinimized();
            bringProgramForward({});
            QVERIFY(!(fixture->windowState() & Qt::WindowMinimized));
        }
        registerExercises();
    }
};

QTEST_MAIN(TestRegistry)
#include "test_registry.moc"
