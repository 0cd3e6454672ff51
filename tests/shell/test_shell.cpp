// Start-up, the menu, the exercise frames and navigation, driven through the real windows.
#include "app/program.h"
#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/frame.h"
#include "shell/hatter.h"
#include "shell/module.h"
#include "shell/picturebutton.h"
#include "shell/sobre.h"
#include "shell/stacking.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Drives the program as a learner would: a test starts at the splash or the menu, clicks buttons
// and menu items, and then asks the form registry which window is loaded and what title, stacking
// and focus it has. A window can be loaded, which the registry reports, or merely built ahead,
// which only a search of the top-level widgets finds. Navigation unloads the window left, so
// windows are looked up again by id after a click. Each test opens its own ProgramSession, and
// settle() usually follows a click that changes windows.
QPushButton* button(FormId id, const char* name)
{
    Form* f = forms::find(id);
    return f ? f->findChild<QPushButton*>(QString::fromUtf8(name)) : nullptr;
}

// The form has to be loaded, as its pointer is used unchecked. An unknown name gives null, as with
// button().
QAction* menuItem(FormId id, const char* name) { return forms::find(id)->findChild<QAction*>(QString::fromUtf8(name)); }

// A window of this class that exists but is neither loaded nor shown: one built ahead.
template <class T> T* hiddenInstance()
{
    // Being hidden is not enough: a loaded window can be hidden too. The registry settles it,
    // since for a window built ahead it returns null or another instance under the same id. If
    // there are several, the first one found is returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<T*>(w); form && !form->isVisible() && forms::find(form->formId()) != form)
            return form;
    return nullptr;
}

int loadedCount()
{
    int n = 0;
    // The background is left out of these ids: tests expect a count of 1 while an exercise and the
    // background are both loaded. A count of 1 therefore means that the window left is gone and no
    // second one came up.
    for (FormId id : programWindows(false))
        n += forms::find(id) != nullptr;
    return n;
}

}

// Lets FormId be a column type in the data tables. It has to stand before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(FormId)

class TestShell : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this once before the first test, so the look and the registered forms are shared
    // by all the tests and are not set up again in each.
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }

    void splashComesFirstThenTheMenuOverTheBackground()
    {
        ProgramSession session;
        // The splash is shown directly, because startToMenu() would run past the moments this test
        // looks at.
        forms::show(FormId::sobre);
        auto* splash = forms::find<sobre>(FormId::sobre);
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->windowTitle(), QStringLiteral("  About Tessora!"));
        QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!splash->Command1->isVisible());
        QVERIFY(splash->Timer1->isActive());
        QCOMPARE(splash->Timer1->interval(), 800);
        QVERIFY(isTopmost(splash));
        QVERIFY(!forms::find(FormId::alap));
        // Once the splash is on screen the menu and the background are built behind it, but
        // neither is loaded nor shown before the tick.
        QTRY_VERIFY(hiddenInstance<alap>() && hiddenInstance<hatter>());
        QVERIFY(!forms::find(FormId::alap) && !forms::find(FormId::hatter));
        // Still empty, which shows that building the menu has not run its load: the load is what
        // sets the line break checked further down.
        QCOMPARE(NewLine, QString());
        const QWidgetList windows = QApplication::topLevelWidgets();
        // The one visible window is the splash. A window built ahead that flashed up would make it
        // two.
        QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }), 1);

        // The timer is set to 800 ms, so 3000 leaves room for a slow machine while still failing
        // if the tick does not bring the menu.
        QTRY_VERIFY_WITH_TIMEOUT(forms::find(FormId::alap), 3000);  // the splash's own timer
        settle();
        QVERIFY(!forms::find(FormId::sobre));
        QCOMPARE(AboutSeen, 1);
        auto* menu = forms::find<alap>(FormId::alap);
        QVERIFY(menu->isVisible());
        QVERIFY(forms::find(FormId::hatter)->isMaximized());
        // Had the tick built new windows instead of showing the waiting ones, the waiting pair
        // would still be found hidden here.
        QVERIFY(!hiddenInstance<alap>() && !hiddenInstance<hatter>());  // the ones built ahead
        QCOMPARE(forms::find(FormId::hatter)->windowTitle(), QStringLiteral("   T E S S O R A  !"));
        QCOMPARE(menu->windowTitle(), BaseTitle);
        QCOMPARE(NewLine, QStringLiteral("\r\n"));
        QVERIFY(isTopmost(menu));
        // The menu starts on top although its mark is off, so mark and stacking disagree until the
        // item is first used.
        QVERIFY(!menu->mnuOntop->isChecked());
        // Qt reports no focus widget while none of its windows is active, so the menu is activated
        // before the focus is compared.
        QVERIFY(activate(menu));
        QCOMPARE(QApplication::focusWidget(), menu->Command1);
    }

    void menuLayoutAndTabOrder()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        QCOMPARE(
            menu->Label1->text(),
            QStringLiteral("Make sentences according to the              pictures in  spoken and/or written form. "));
        QCOMPARE(menu->Button1->geometry(), QRect(16, 88, 73, 42));
        QCOMPARE(menu->Command1->geometry(), QRect(152, 400, 81, 33));
        QCOMPARE(menu->client()->size(), QSize(399, 461));
        // Index 1 is the second menu on the bar, and its items are taken by position, so adding or
        // moving a menu or an item shifts what is compared here.
        const QList<QAction*> help = menu->menuBar()->actions().at(1)->menu()->actions();
        QCOMPARE(help.at(0)->text(), QStringLiteral("&About..."));
        QCOMPARE(help.at(1)->text(), QStringLiteral("&How to ..."));
        QCOMPARE(focusStops(menu->Command1, 6),
                 QStringList({"Command1", "Button1", "Button2", "Button3", "Button4", "AniPushButton1"}));
    }

    void enterAsSoonAsTheMenuShowsEndsTheProgram()
    {
        ProgramSession session;
        int ended = 0;
        forms::setEndHandler([&] { ++ended; });
        alap* menu = startToMenu();
        // The key goes to the menu window itself, without activating it or waiting for a button to
        // take the focus, so Enter has to work from the moment the menu shows.
        QTest::keyClick(menu, Qt::Key_Return);
        // The handler refers to a local counter, so it is removed before the comparison: a failing
        // QCOMPARE returns at once and would leave the handler pointing at a variable that is
        // gone.
        forms::setEndHandler({});
        QCOMPARE(ended, 1);
    }

    void menuOnTopFirstClickOnlySetsTheMark()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        // The first click turns the mark on and leaves the menu on top, where it already was. The
        // second turns both off, and from then on mark and stacking agree.
        menu->mnuOntop->trigger();
        QVERIFY(menu->mnuOntop->isChecked());
        QVERIFY(isTopmost(menu));
        menu->mnuOntop->trigger();
        QVERIFY(!menu->mnuOntop->isChecked());
        QVERIFY(!isTopmost(menu));
    }

    void menuHelpMessage()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        menu->mnuHow->trigger();
        // The count is checked before first() is called, as an empty list has no first element. A
        // failing QCOMPARE leaves the test here.
        QCOMPARE(session.feedback.messages.size(), 1);
        const RecordedMessage& m = session.feedback.messages.first();
        QCOMPARE(m.text, QStringLiteral("Select the exercise you want to work with by clicking on its number. (All of "
                                        "them correspond to those in the part D of  \"Tessora-tank\u00f6nyv\".)"));
        QCOMPARE(m.title, BaseTitle + QStringLiteral("     How to ..."));
        QCOMPARE(m.icon, MessageIcon::Information);
    }

    void menuButtonsOpenTheirExercise_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<FormId>("target");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("disabledOwn");
        QTest::addColumn<QString>("enabledOther");
        QTest::addColumn<QString>("description");  // what a screen reader says of the button
        QTest::newRow("1") << "Button1" << ExerciseWindow::h02d1 << " 1."
                           << "Command6"
                           << ""
                           << "Make sentences according to the pictures";
        // Rows 2a and 2b open the same window, so the id alone cannot tell them apart. The title's
        // suffix does, and so does which of Command5 and Command6 is disabled: the open variant's
        // own button is off and the other one's is on.
        QTest::newRow("2a") << "Button2" << ExerciseWindow::h02d2 << " 2/a."
                            << "Command5"
                            << "Command6"
                            << "Verb conjugation, persons shown by pronoun";
        QTest::newRow("2b") << "AniPushButton1" << ExerciseWindow::h02d2 << " 2/b."
                            << "Command6"
                            << "Command5"
                            << "Verb conjugation, persons shown by picture";
        QTest::newRow("3") << "Button3" << ExerciseWindow::h02d3 << " 3."
                           << "Command10"
                           << ""
                           << "Adverbs and postpositions of place";
        QTest::newRow("4") << "Button4" << ExerciseWindow::h02d4 << " 4."
                           << "Command9"
                           << ""
                           << "Verbal and adverbial suffixes";
    }
    void menuButtonsOpenTheirExercise()
    {
        QFETCH(QString, buttonName);
        QFETCH(FormId, target);
        QFETCH(QString, suffix);
        QFETCH(QString, disabledOwn);
        QFETCH(QString, enabledOther);
        QFETCH(QString, description);
        ProgramSession session;
        alap* menu = startToMenu();
        auto* button = menu->findChild<QPushButton*>(buttonName);
        // The description is read before the click, because the click unloads the menu and the
        // button with it.
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description), description);
        button->click();
        settle();
        QVERIFY(!forms::find(FormId::alap));
        Form* w = forms::find(target);
        QVERIFY(w && w->isVisible());
        QCOMPARE(loadedCount(), 1);
        QCOMPARE(w->windowTitle(), BaseTitle + suffix);
        QCOMPARE(TitleText, BaseTitle + suffix);
        QVERIFY(isTopmost(w));
        QVERIFY(menuItem(target, "mnuOntop")->isChecked());
        QVERIFY(!w->findChild<QPushButton*>(disabledOwn)->isEnabled());
        if (!enabledOther.isEmpty())
            QVERIFY(w->findChild<QPushButton*>(enabledOther)->isEnabled());
        QVERIFY(forms::find(FormId::hatter));
    }

    void goToRowOpensEveryOtherExercise_data()
    {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<FormId>("from");
        QTest::addColumn<QString>("gotoButton");
        QTest::addColumn<FormId>("to");
        QTest::addColumn<QString>("suffix");
        struct Row {
            const char* menuButton;
            FormId from;
            const char* gotoButton;
            FormId to;
            const char* suffix;
        };
        // Each window has a row for every exercise it can lead to. The two variants of exercise 2
        // share h02d2, so that window has three rows and the others four: 4 + 3 + 4 + 4 = 15.
        // Going from one variant to the other is not among them, since the test expects the window
        // left to be unloaded.
        const Row rows[] = {
            {"Button1", ExerciseWindow::h02d1, "Command1", ExerciseWindow::h02d2, " 2/a."},
            {"Button1", ExerciseWindow::h02d1, "Command2", ExerciseWindow::h02d2, " 2/b."},
            {"Button1", ExerciseWindow::h02d1, "Command3", ExerciseWindow::h02d3, " 3."},
            {"Button1", ExerciseWindow::h02d1, "Command4", ExerciseWindow::h02d4, " 4."},
            {"Button2", ExerciseWindow::h02d2, "Command10", ExerciseWindow::h02d1, " 1."},
            {"Button2", ExerciseWindow::h02d2, "Command7", ExerciseWindow::h02d3, " 3."},
            {"Button2", ExerciseWindow::h02d2, "Command8", ExerciseWindow::h02d4, " 4."},
            {"Button3", ExerciseWindow::h02d3, "Command5", ExerciseWindow::h02d1, " 1."},
            {"Button3", ExerciseWindow::h02d3, "Command6", ExerciseWindow::h02d2, " 2/a."},
            {"Button3", ExerciseWindow::h02d3, "Command7", ExerciseWindow::h02d2, " 2/b."},
            {"Button3", ExerciseWindow::h02d3, "Command8", ExerciseWindow::h02d4, " 4."},
            {"Button4", ExerciseWindow::h02d4, "Command5", ExerciseWindow::h02d1, " 1."},
            {"Button4", ExerciseWindow::h02d4, "Command6", ExerciseWindow::h02d2, " 2/a."},
            {"Button4", ExerciseWindow::h02d4, "Command7", ExerciseWindow::h02d2, " 2/b."},
            {"Button4", ExerciseWindow::h02d4, "Command8", ExerciseWindow::h02d3, " 3."},
        };
        // The source's number is part of the row's name because button names recur: Command8 is a
        // go-to button in three of the windows.
        for (const Row& r : rows)
            QTest::addRow("%s from %d", r.gotoButton, int(r.from))
                << r.menuButton << r.from << r.gotoButton << r.to << r.suffix;
    }
    void goToRowOpensEveryOtherExercise()
    {
        QFETCH(QString, menuButton);
        QFETCH(FormId, from);
        QFETCH(QString, gotoButton);
        QFETCH(FormId, to);
        QFETCH(QString, suffix);
        ProgramSession session;
        startToMenu()->findChild<QPushButton*>(menuButton)->click();
        settle();
        Form* source = forms::find(from);
        QVERIFY(activate(source));
        source->findChild<QPushButton*>(gotoButton)->click();
        settle();
        QVERIFY(!forms::find(from));
        Form* target = forms::find(to);
        QVERIFY(target && target->isVisible());
        QCOMPARE(loadedCount(), 1);
        // The suffix replaces the old one instead of following it: going from exercise 1 to 3 ends
        // the title in " 3.", not in " 1. 3.".
        QCOMPARE(target->windowTitle(), BaseTitle + suffix);  // no trace of the window left
        QVERIFY(menuItem(to, "mnuOntop")->isChecked());
        if (to == ExerciseWindow::h02d2) {
            // Both variants arrive in the same window, so the suffix tells which one was asked
            // for. With " 2/a." Command5 is off and DrillVariant is 2; with " 2/b." Command6 is
            // off and DrillVariant is 3.
            const bool variantA = suffix == QLatin1String(" 2/a.");
            QCOMPARE(button(to, "Command5")->isEnabled(), !variantA);
            QCOMPARE(button(to, "Command6")->isEnabled(), variantA);
            QCOMPARE(DrillVariant, qint16(variantA ? 2 : 3));
        }
    }

    // While the menu is up every exercise window is built, and while an exercise is open the
    // windows its go-to row and Close lead to; the one clicked is then shown and runs its whole
    // load, as a window built at the click would.
    void windowsBuiltAheadLoadWhenShown()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        // The windows are built after the menu is up, while events are processed, so the test
        // waits for them instead of expecting them at once.
        QTRY_VERIFY(hiddenInstance<h02d1>() && hiddenInstance<h02d2>() && hiddenInstance<h02d3>()
                    && hiddenInstance<h02d4>());
        h02d3* three = hiddenInstance<h02d3>();
        menu->Button3->click();
        // Comparing pointers proves that the waiting window itself was shown; a check of the title
        // alone would also pass for a second one built at the click. There is no settle() before
        // it, so the window has to be loaded by the time click() returns.
        QCOMPARE(forms::find(ExerciseWindow::h02d3), three);
        QTRY_VERIFY(hiddenInstance<h02d4>() && hiddenInstance<alap>());
        h02d4* ahead = hiddenInstance<h02d4>();
        // Being built does not count as loaded: the registry must not report the window until its
        // button is clicked.
        QVERIFY(!forms::find(ExerciseWindow::h02d4));
        button(ExerciseWindow::h02d3, "Command8")->click();
        settle();
        QCOMPARE(forms::find(ExerciseWindow::h02d4), ahead);
        QVERIFY(ahead->isVisible());
        QCOMPARE(ahead->windowTitle(), BaseTitle + QStringLiteral(" 4."));
        QVERIFY(menuItem(ExerciseWindow::h02d4, "mnuOntop")->isChecked());
        QCOMPARE(loadedCount(), 1);
        // The window left is built again, from its design, for the way back.
        QTRY_VERIFY(hiddenInstance<h02d3>());
    }

    void closeReturnsToAFreshMenu_data()
    {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("1") << "Button1"
                           << "Cerrar";
        QTest::newRow("2b") << "AniPushButton1"
                            << "Command3";
        QTest::newRow("3") << "Button3"
                           << "Command3";
        QTest::newRow("4") << "Button4"
                           << "Command3";
    }
    void closeReturnsToAFreshMenu()
    {
        QFETCH(QString, menuButton);
        QFETCH(QString, closeButton);
        ProgramSession session;
        alap* menu = startToMenu();
        menu->mnuOntop->trigger();  // checked, to see that the menu comes back fresh
        menu->findChild<QPushButton*>(menuButton)->click();
        settle();
        Form* exercise = QApplication::activeWindow() ? static_cast<Form*>(QApplication::activeWindow()) : nullptr;
        // The loaded exercise is taken from the registry, because the active window depends on the
        // window system and may be null or not yet the exercise. The loop's result replaces it
        // whenever an exercise is loaded.
        for (FormId id : exercises::windows())
            if (forms::find(id))
                exercise = forms::find(id);
        exercise->findChild<QPushButton*>(closeButton)->click();
        settle();
        QCOMPARE(loadedCount(), 1);
        menu = forms::find<alap>(FormId::alap);
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->windowTitle(), BaseTitle);
        QCOMPARE(TitleText, BaseTitle);
        // The mark was set on the first menu, so a menu merely hidden and shown again would still
        // have it. The new one is back in its starting state: unmarked, yet on top.
        QVERIFY(!menu->mnuOntop->isChecked());
        QVERIFY(isTopmost(menu));
    }

    void exerciseOnTopTogglesFromChecked()
    {
        ProgramSession session;
        startToMenu()->Button3->click();
        settle();
        Form* w = forms::find(ExerciseWindow::h02d3);
        QAction* item = menuItem(ExerciseWindow::h02d3, "mnuOntop");
        // An exercise opens with its mark on, unlike the menu, so here the first click already
        // takes the window off the top.
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!isTopmost(w));
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(isTopmost(w));
    }

    void charButtonTogglesTheLegend_data()
    {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<FormId>("form");
        QTest::addColumn<QString>("charButton");
        QTest::addColumn<QString>("legend");
        QTest::newRow("1") << "Button1" << ExerciseWindow::h02d1 << "Command5"
                           << "Label6";
        QTest::newRow("2") << "Button2" << ExerciseWindow::h02d2 << "Command11"
                           << "Label6";
        QTest::newRow("3") << "Button3" << ExerciseWindow::h02d3 << "Command9"
                           << "Label3";
        QTest::newRow("4") << "Button4" << ExerciseWindow::h02d4 << "Command10"
                           << "Label3";
    }
    void charButtonTogglesTheLegend()
    {
        QFETCH(QString, menuButton);
        QFETCH(FormId, form);
        QFETCH(QString, charButton);
        QFETCH(QString, legend);
        ProgramSession session;
        startToMenu()->findChild<QPushButton*>(menuButton)->click();
        settle();
        Form* w = forms::find(form);
        QVERIFY(activate(w));
        auto* label = w->findChild<QLabel*>(legend);
        QVERIFY(!label->isVisible());
        QCOMPARE(label->text(),
                 QStringLiteral("\u00e1  ( ' );  \u00e9 ( ; );  \u00ed ( ` );  \u00f3 ( = );  \u00f6 ( 0 );"
                                "  \u0151 ( [ );  \u00fa ( ] );  \u00fc ( - );  \u0171 ( \\ )"));
        // Pins the spacing down in numbers: the first entry has 9 characters, the next seven have
        // 10 with the two spaces before them, and the last has 9 as it lacks the semicolon, so 9 +
        // 70 + 9 = 88.
        QCOMPARE(label->text().size(), 88);
        QWidget* focusBefore = QApplication::focusWidget();
        w->findChild<QPushButton*>(charButton)->click();
        QVERIFY(label->isVisible());
        if (form == ExerciseWindow::h02d1)  // the answer box is still hidden before Start
            QCOMPARE(QApplication::focusWidget(), focusBefore);
        w->findChild<QPushButton*>(charButton)->click();
        QVERIFY(!label->isVisible());
    }

    // Char, by mouse or by Alt+R, shows or hides the legend and gives the keyboard back to the
    // answer box it came from, so the next letters go there and Enter does not press Char again.
    void charGivesTheKeyboardBack_data()
    {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<bool>("byMouse");
        // Four buttons by two ways make eight rows. AniPushButton1 is left out, as it opens the
        // same window as Button2.
        for (const char* button : {"Button1", "Button2", "Button3", "Button4"})
            for (const bool byMouse : {true, false})
                QTest::addRow("%s %s", button, byMouse ? "mouse" : "Alt+R") << button << byMouse;
    }
    void charGivesTheKeyboardBack()
    {
        QFETCH(QString, menuButton);
        QFETCH(bool, byMouse);
        ProgramSession session;
        startToMenu()->findChild<QPushButton*>(menuButton)->click();
        settle();
        // The open exercise is asked for without an id, and its parts are reached through its
        // frame, so one test body serves all the windows despite their different button names.
        Form* w = exercises::openWindow();
        QVERIFY(activate(w));
        ExerciseFrame* frame = w->exerciseFrame();
        frame->start->click();
        // In a gap fill another gap than the first: the one the learner is in.
        if (auto* gaps = qobject_cast<GapFillWindow*>(w))
            QTest::mouseClick(gaps->Text1[2], Qt::LeftButton);
        // Start, or the click into a gap, has to leave the focus in an answer box. The cast gives
        // null for any other widget, and the next check then ends the test.
        auto* box = qobject_cast<AnswerBox*>(QApplication::focusWidget());
        QVERIFY(box);
        // The first round shows the legend and the second hides it. The focus is compared after
        // both, since either press could keep the keyboard on Char.
        for (const bool shown : {true, false}) {
            if (byMouse)
                QTest::mouseClick(frame->charButton, Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_R, Qt::AltModifier);
            QCOMPARE(frame->legend->isVisible(), shown);
            QCOMPARE(QApplication::focusWidget(), box);
        }
        // The legend is hidden after the second round, so if Char held the focus, Enter would
        // press it and bring the legend back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!frame->legend->isVisible());
    }

    void howToTextsAndTitles_data()
    {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<FormId>("form");
        QTest::addColumn<QString>("text");
        // Spelled out rather than taken from NewLine: the menu's load sets that text, and this
        // data function runs before its test starts the menu.
        const QString nl = QStringLiteral("\r\n");
        const QString keyboard = QStringLiteral(
            "If you want to see how to type the special Hungarian characters (\u00e1, \u00e9 etc.) on an English "
            "keyboard, click the \"Char\" button. If you want that information to desappear, click again.");
        QTest::newRow("1") << "Button1" << ExerciseWindow::h02d1
                           << QStringLiteral("Click the \"Start\" button and put your solution. Then press the "
                                             "\"Enter\" key. Go on.")
                                  + nl + "Click on the picture to see the nouns you have to use in the sentence." + nl
                                  + nl + keyboard;
        QTest::newRow("2") << "Button2" << ExerciseWindow::h02d2
                           << QStringLiteral("Click the \"Start\" button and put your solution in the gap. Then "
                                             "press the \"Enter\" key. Go on.")
                                  + nl + nl + keyboard;
        const QString start3 = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. "
                                              "Then press the \"Enter\" key. Go on.");
        QTest::newRow("3") << "Button3" << ExerciseWindow::h02d3 << start3 + nl + nl + keyboard;
        QTest::newRow("4") << "Button4" << ExerciseWindow::h02d4 << start3 + nl + nl + keyboard;
    }
    void howToTextsAndTitles()
    {
        QFETCH(QString, menuButton);
        QFETCH(FormId, form);
        QFETCH(QString, text);
        ProgramSession session;
        startToMenu()->findChild<QPushButton*>(menuButton)->click();
        settle();
        menuItem(form, "mnuHow")->trigger();
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(session.feedback.messages.first().text, text);
        // The message carries the window's own title, so the exercise's number is expected in it,
        // while the menu's help adds words of its own to the base title.
        QCOMPARE(session.feedback.messages.first().title, forms::find(form)->windowTitle());
        QCOMPARE(session.feedback.messages.first().icon, MessageIcon::Information);
    }

    void exerciseFrameLayout()
    {
        ProgramSession session;
        startToMenu()->Button1->click();
        settle();
        Form* w = forms::find(ExerciseWindow::h02d1);
        // The last go-to button starts at 568 and is 49 wide, so it ends at 617, exactly the
        // client's right edge. A narrower client would cut it off.
        QCOMPARE(w->client()->size(), QSize(617, 392));  // wide enough for the last go-to button
        QCOMPARE(button(ExerciseWindow::h02d1, "Command4")->geometry(), QRect(568, 0, 49, 33));
        // This name has a letter outside ASCII, which is why button() decodes names as UTF-8. Read
        // in another encoding, the name would match no child and the lookup would give null.
        QVERIFY(!button(ExerciseWindow::h02d1, "Soluci\u00f3n")->isVisible());
        QCOMPARE(w->findChild<QMenu*>("mnuOpciones")->title(), QStringLiteral("&Options"));
        QVERIFY(w->findChild<QAction*>("mnuabout"));
    }

    void windowColoursStayOnTheWindowAndDisabledButtonsGreyOut()
    {
        ProgramSession session;
        startToMenu()->Button3->click();
        settle();
        Form* w = forms::find(ExerciseWindow::h02d3);
        QCOMPARE(w->client()->palette().color(QPalette::Window), QColor(224, 224, 224));
        auto* charButton = button(ExerciseWindow::h02d3, "Command9");
        // Child widgets inherit their parent's palette, so a window colour set too broadly would
        // reach the buttons. The face must still be the system's.
        QCOMPARE(charButton->palette().color(QPalette::Button), SystemColor::ButtonFace);
        auto* own = button(ExerciseWindow::h02d3, "Command10");
        // Command10 is this exercise's own go-to button and so is disabled here. The grey belongs
        // to the disabled group alone; the active group keeps the normal text colour, ready for
        // when the button is enabled.
        QCOMPARE(own->palette().color(QPalette::Disabled, QPalette::ButtonText), SystemColor::GrayText);
        QCOMPARE(own->palette().color(QPalette::Active, QPalette::ButtonText), SystemColor::ButtonText);
    }

    void closingAnExerciseByItsTitleBarLeavesTheBackground()
    {
        ProgramSession session;
        startToMenu()->Button4->click();
        settle();
        // close() sends the same close event as the title bar. Unlike the exercise's Close button,
        // it does not lead back to the menu, so the background is what stays.
        forms::find(ExerciseWindow::h02d4)->close();
        settle();
        QVERIFY(!forms::find(ExerciseWindow::h02d4));
        QVERIFY(!forms::find(FormId::alap));
        QVERIFY(forms::find(FormId::hatter)->isVisible());
    }

    void closingTheBackgroundLeavesTheMenuAndItReturns()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        forms::find(FormId::hatter)->close();
        settle();
        QVERIFY(!forms::find(FormId::hatter));
        QVERIFY(menu->isVisible());
        menu->close();  // the menu has no close button
        settle();
        QVERIFY(forms::find(FormId::alap));
        // The same pointer is still good, because the menu refused to close and was not unloaded.
        menu->Button3->click();
        settle();
        // Going back to the menu is what loads the background again; the test checks for it after
        // this click, not while the exercise is open.
        forms::find<Form>(ExerciseWindow::h02d3)->findChild<QPushButton*>("Command3")->click();
        settle();
        QVERIFY(forms::find(FormId::hatter) && forms::find(FormId::hatter)->isVisible());
    }

    void aClickAlreadyUnderWayOnALeftWindowDoesNothing()
    {
        ProgramSession session;
        startToMenu()->Button3->click();
        settle();
        Form* w = forms::find(ExerciseWindow::h02d3);
        QVERIFY(activate(w));
        // Alt+C and Alt+1 in quick succession: both buttons' animated clicks are under way.
        button(ExerciseWindow::h02d3, "Command3")->animateClick();
        // animateClick() presses at once and releases about 100 ms later, so both buttons are down
        // before either acts. Close releases first and leaves for the menu; the second release
        // then comes from a window already left and must not open exercise 1.
        button(ExerciseWindow::h02d3, "Command5")->animateClick();
        // 300 ms outlasts both animated clicks, so a wrongly opened exercise would be loaded by
        // the time of the checks.
        QTest::qWait(300);
        settle();
        QVERIFY(forms::find(FormId::alap));
        QVERIFY(!forms::find(ExerciseWindow::h02d1));
        QCOMPARE(loadedCount(), 1);
    }

    void splashCannotBeClosedFromTheTitleBar()
    {
        ProgramSession session;
        forms::show(FormId::sobre);
        // The check follows without running the event loop, so the splash's own timer cannot tick
        // in between and the result shows the refused close alone.
        forms::find(FormId::sobre)->close();
        QVERIFY(forms::find(FormId::sobre));
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
