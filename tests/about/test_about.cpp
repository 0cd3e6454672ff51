// The splash and the about box: modes, contents, the logo animation, the information text, and
// the box living alongside the menu and the exercise windows.
#include "app/program.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "exercises/suffixes/h02d4.h"
#include "shell/alap.h"
#include "shell/clickablepicture.h"
#include "shell/design.h"
#include "shell/hatter.h"
#include "shell/maker.h"
#include "shell/module.h"
#include "shell/picturebutton.h"
#include "shell/sobre.h"
#include "shell/stacking.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Opens the real sobre window and checks it in both its uses: as the splash, shown directly with
// forms::show, and as the about box, reached through openAboutBox or a window's about item once
// startToMenu has run. Each test that opens it builds a ProgramSession first, whose feedback
// records messages that would otherwise open a modal box. Tests ask box() for the window again
// after it may have closed, since null is how its absence shows. Most logo steps are made by
// calling the timer slots directly, so that the frame, read by shownFrame, does not depend on the
// clock.
sobre* box() { return forms::find<sobre>(FormId::sobre); }

// Which of the three stored frames the logo shows: 1, 2, 3, or 0 for none of them.
int shownFrame(const sobre* s)
{
    // Copies of a QPixmap share a cache key until one of them is changed, so an equal key means
    // Image1 was given that very stored frame. A scaled or repainted copy would have a new key and
    // count as 0.
    const qint64 key = s->Image1->pixmap().cacheKey();
    const QLabel* holders[] = {s->Image3, s->Image4, s->Image5};
    for (int i = 0; i < 3; ++i)
        if (holders[i]->pixmap().cacheKey() == key)
            return i + 1;
    return 0;
}

// Notes which frame the logo shows when the about box first becomes visible.
class ShowWatcher : public QObject {
public:
    // -1 means no Show event has been seen yet; it is kept apart from 0, which shownFrame gives
    // for a picture that is none of the three.
    int frameAtShow = -1;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on qApp, the filter sees the events of every object, so the cast below picks
        // out the box. After the first hit frameAtShow is 0 or more, and later shows leave it
        // alone.
        if (event->type() == QEvent::Show && frameAtShow < 0)
            if (auto* s = qobject_cast<sobre*>(watched))
                frameAtShow = shownFrame(s);
        // False passes the event on to its receiver; true would swallow it and change the very
        // showing that is being watched.
        return false;
    }
};

}

// QtTest runs each private slot as a test, after initTestCase; a slot ending in _data fills the
// table of rows for the slot of the same name without the ending.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }

    void splashMode()
    {
        ProgramSession session;
        forms::show(FormId::sobre);
        sobre* s = box();
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->cursor().shape(), Qt::WaitCursor);
        // isHidden() asks about the button itself, whereas a negated isVisible() would also pass
        // if merely a parent were not shown.
        QVERIFY(s->Command1->isHidden());
        // Timer1 ends the splash and brings the menu, Timer2 turns the logo. The splash runs both,
        // while the about box must run Timer2 alone, or it would end without waiting for OK.
        QVERIFY(s->Timer1->isActive());
        QVERIFY(s->Timer2->isActive());
        QCOMPARE(s->Timer2->interval(), 700);
        QVERIFY(isTopmost(s));
    }

    void aboutModeAfterTheSplash()
    {
        ProgramSession session;
        startToMenu();
        QVERIFY(!box());
        // The value stands at 1 once the splash is over, and closing an about box must leave it
        // there, which closesOnlyThroughOk checks.
        QCOMPARE(AboutSeen, 1);
        openAboutBox();
        sobre* s = box();
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(s->Command1->isVisible());
        QVERIFY(s->Command1->isEnabled());
        QVERIFY(!s->Timer1->isActive());
        QVERIFY(s->Timer2->isActive());
        QVERIFY(isTopmost(s));
        // The menu stays usable: the box is not modal.
        QVERIFY(!s->isModal());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void closesOnlyThroughOk()
    {
        ProgramSession session;
        startToMenu();
        openAboutBox();
        // close() sends the same close event as the window's own close button. The box has to
        // survive it and still answer OK.
        box()->close();
        QVERIFY(box());
        box()->Command1->click();
        settle();
        QVERIFY(!box());
        QCOMPARE(AboutSeen, 1);
        openAboutBox();
        QVERIFY(box() && box()->Command1->isVisible());
    }

    void contentsCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("SSPanel2") << "SSPanel2"
                                  << "T E S S O R A !";
        QTest::newRow("Label5") << "Label5"
                                << "(Magyar mint idegen nyelv     Hungarian as a foreign language)";
        // Captions are compared character by character, so the two spaces at the end here, and the
        // run of spaces inside Label5, are part of the expected text.
        QTest::newRow("Label1") << "Label1" << QStringLiteral("On the basis of the book: Tessora-tank\u00f6nyv  ");
        QTest::newRow("Label6") << "Label6"
                                << "For more information click here:";
    }
    void contentsCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        ProgramSession session;
        forms::show(FormId::sobre);
        auto* label = child<QLabel>(box(), name);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        // The parent matters because a label's position is counted from its parent's corner, and
        // it is shown and hidden with that parent.
        QCOMPARE(label->parentWidget(), box()->SSPanel1);
        QVERIFY(label->isVisible());
        // Nothing is cut off.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
    }

    void contentsLayoutAndLook()
    {
        ProgramSession session;
        forms::show(FormId::sobre);
        sobre* s = box();
        QCOMPARE(s->SSPanel1->geometry(), QRect(8, 8, 345, 209));
        QVERIFY(s->SSPanel1->text().isEmpty());
        QCOMPARE(s->SSPanel1->frameShadow(), QFrame::Raised);
        // Counted inside SSPanel1, this panel ends at 80 + 177 = 257 of the 345 pixels across.
        QCOMPARE(s->SSPanel2->geometry(), QRect(80, 32, 177, 33));
        QVERIFY(s->SSPanel2->font().bold());
        // pixelSize() gives -1 for a font sized in points, so this also requires the size to be
        // set in pixels.
        QCOMPARE(s->SSPanel2->font().pixelSize(), 24);
        QCOMPARE(s->Image1->geometry(), QRect(304, 8, 33, 33));
        QCOMPARE(s->Image2->geometry(), QRect(312, 176, 24, 24));
        // The label stretches the picture while painting and keeps the pixmap as it was given, so
        // shownFrame can still match it by its key.
        QVERIFY(s->Image1->hasScaledContents());
        QVERIFY(!s->Image2->pixmap().isNull());
        for (QLabel* holder : {s->Image3, s->Image4, s->Image5}) {
            // The three holders are a store for the logo's frames: out of sight, but each with a
            // picture to lend to Image1.
            QVERIFY(holder->isHidden());
            QVERIFY(!holder->pixmap().isNull());
        }
        QVERIFY(s->Label1->font().italic());
        QVERIFY(!s->Label4->font().italic() && !s->Label4->font().bold());
        QVERIFY(s->Label6->font().italic());
        // The mask drops the vertical flags, which would otherwise make the comparison fail for a
        // label that is centred both ways.
        QCOMPARE(s->Label5->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        for (QLabel* l : {s->Label5, s->Label1, s->Label4, s->Label6})
            QVERIFY(!l->autoFillBackground());
        // Label5 on exactly two lines, broken after the Hungarian half; Label4 on two lines.
        const int line = QFontMetrics(s->Label5->font()).lineSpacing();
        // The two bounds together mean two lines. With a line spacing of 16, the height must lie
        // above 17 and below 48: one line (16) and three (48) fail, two (32) pass.
        QVERIFY(s->Label5->heightForWidth(s->Label5->width()) < 3 * line);
        QVERIFY(s->Label5->heightForWidth(s->Label5->width()) > line + 1);
        const int smallLine = QFontMetrics(s->Label4->font()).lineSpacing();
        QVERIFY(s->Label4->heightForWidth(s->Label4->width()) > smallLine + 1);
        QVERIFY(s->Label4->heightForWidth(s->Label4->width()) <= s->Label4->height());
        QVERIFY(s->Label4->text().contains(maker::StudioName));
        // OK lies over the panel, in the window.
        s->Command1->show();
        QCOMPARE(s->Command1->parentWidget(), s->client());
        // childAt() skips hidden children, hence the show() above, and takes a point in the
        // coordinates of client(), which geometry() gives because client() is the button's parent.
        // A panel lying over the button would be returned instead of it.
        QCOMPARE(s->client()->childAt(s->Command1->geometry().center()), s->Command1);
    }

    void picturesHaveAccessibleNames()
    {
        ProgramSession session;
        forms::show(FormId::sobre);
        QCOMPARE(box()->Image2->accessibleName(), QStringLiteral("More information"));
        QVERIFY(box()->Image1->accessibleName().contains(QStringLiteral("logo")));
        QCOMPARE(spokenName(box()->Command1), QStringLiteral("OK"));
    }

    void logoShowsFrameOneFromTheStartOfEveryLoad()
    {
        ProgramSession session;
        ShowWatcher watcher;
        // The Show event comes during forms::show, so the filter must be in place before it.
        // Looking at the logo after the call could miss a frame that was set too late.
        qApp->installEventFilter(&watcher);
        forms::show(FormId::sobre);
        qApp->removeEventFilter(&watcher);
        QCOMPARE(watcher.frameAtShow, 1);

        // Without this the splash could end by itself while the logo is being stepped.
        box()->Timer1->stop();
        box()->Timer2_Timer();
        QCOMPARE(shownFrame(box()), 2);
        // click() also works on a hidden button as long as it is enabled, so OK can close the
        // splash here. The box was left on frame 2, so frame 1 after reopening shows that the logo
        // starts afresh.
        box()->Command1->click();
        settle();
        openAboutBox();
        QCOMPARE(shownFrame(box()), 1);
    }

    void animationCyclesThroughTheFrames()
    {
        ProgramSession session;
        startToMenu();
        openAboutBox();
        sobre* s = box();
        // With the timer stopped, the calls below are the only steps; a tick of its own in between
        // would shift the sequence. The starting frame and six steps make seven entries, two full
        // rounds.
        s->Timer2->stop();
        QList<int> seen{shownFrame(s)};
        for (int i = 0; i < 6; ++i) {
            s->Timer2_Timer();
            seen << shownFrame(s);
        }
        QCOMPARE(seen, QList<int>({1, 2, 3, 1, 2, 3, 1}));
    }

    void animationRunsOnItsOwnTimer()
    {
        ProgramSession session;
        startToMenu();
        openAboutBox();
        QCOMPARE(shownFrame(box()), 1);
        // A frame stands for 700 ms, so 1500 ms leaves room for two ticks. A longer interval for
        // Timer2 needs longer limits here.
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(box()), 2, 1500);
        QTRY_COMPARE_WITH_TIMEOUT(shownFrame(box()), 3, 1500);
    }

    void aboutTwiceKeepsOneBoxAndItsAnimation()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        menu->mnuabout->trigger();
        sobre* first = box();
        // Frame 2 serves as a mark: a box loaded anew by the second request would be back on frame
        // 1.
        first->Timer2_Timer();
        QCOMPARE(shownFrame(first), 2);
        menu->mnuabout->trigger();
        QCOMPARE(box(), first);
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Counting the top-level windows finds a second box that forms::find would not reveal.
        QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<sobre*>(w); }), 1);
        QCOMPARE(shownFrame(first), 2);
        QVERIFY(first->Timer2->isActive());
        QVERIFY(first->Command1->isVisible() && first->Command1->isEnabled());
    }

    void aboutBringsTheMinimisedOrCoveredBoxBackInFront()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        menu->mnuabout->trigger();
        sobre* first = box();
        QVERIFY(activate(first));
        first->showMinimized();
        // Minimising and activation pass through the window system and may take effect later, so
        // both are waited for.
        QTRY_VERIFY(first->isMinimized());
        QVERIFY(activate(menu));  // the menu in front, over the box
        menu->mnuabout->trigger();
        QCOMPARE(box(), first);
        QVERIFY(!first->isMinimized());
        QVERIFY(first->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), first);
    }

    void aboutStaysOpenAcrossNavigationAndEndStillEnds()
    {
        ProgramSession session;
        int ended = 0;
        // The handler counts the ends asked for. It refers to the local variable ended, so it is
        // taken out again below while that variable still exists.
        forms::setEndHandler([&] { ++ended; });
        alap* menu = startToMenu();
        menu->Button3->click();
        settle();
        auto* ex3 = forms::find<h02d3>(ExerciseWindow::h02d3);
        QVERIFY(ex3);
        ex3->frame.mnuAbout->trigger();
        sobre* s = box();
        QVERIFY(s);
        s->Timer2_Timer();

        ex3->Command8->click();  // go to exercise 4
        settle();
        auto* ex4 = forms::find<h02d4>(ExerciseWindow::h02d4);
        QVERIFY(ex4 && !forms::find(ExerciseWindow::h02d3));
        QCOMPARE(box(), s);
        QVERIFY(s->isVisible());
        QCOMPARE(shownFrame(s), 2);
        ex4->frame.mnuAbout->trigger();  // from another window: still the same box
        QCOMPARE(box(), s);
        QCOMPARE(shownFrame(s), 2);

        ex4->Command3->click();  // Close: back to the menu
        settle();
        // The menu is looked up again because the earlier pointer may belong to a window that
        // closed when the exercise opened.
        menu = forms::find<alap>(FormId::alap);
        QVERIFY(menu);
        QCOMPARE(box(), s);
        QVERIFY(s->isVisible() && isTopmost(s));

        menu->Command1->click();
        forms::setEndHandler({});
        QCOMPARE(ended, 1);
    }

    void informationText_data()
    {
        QTest::addColumn<bool>("duringSplash");
        QTest::newRow("about box over exercise 3") << false;
        QTest::newRow("during the splash") << true;
    }
    void informationText()
    {
        QFETCH(bool, duringSplash);
        ProgramSession session;
        if (duringSplash) {
            forms::show(FormId::sobre);
        } else {
            startToMenu()->Button3->click();
            settle();
            forms::find<h02d3>(ExerciseWindow::h02d3)->frame.mnuAbout->trigger();
        }
        QTest::mouseClick(box()->Image2, Qt::LeftButton);
        QCOMPARE(session.feedback.messages.size(), 1);
        const RecordedMessage m = session.feedback.messages.first();
        QCOMPARE(m.title, QStringLiteral("About Tessora!"));
        QCOMPARE(m.icon, MessageIcon::Information);

        const QStringList lines = m.text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[1].isEmpty() && lines[3].isEmpty());
        const QRegularExpression paragraphStart(QStringLiteral("^ {5}[^ ]"));
        for (int i : {0, 2, 4})
            QVERIFY2(paragraphStart.match(lines[i]).hasMatch(), qPrintable(lines[i]));
        QVERIFY(lines[0].contains(QStringLiteral("Tessora-tank\u00f6nyv")));
        QVERIFY(lines[2].contains(maker::WebSite));
        QVERIFY(lines[4].endsWith(QStringLiteral(":  ")));
        QCOMPARE(lines[5], QString(49, QLatin1Char(' ')) + maker::Email);
        QCOMPARE(m.text.count(QLatin1Char('\n')), 5);  // no stray line feeds
        QCOMPARE(m.text.count(QLatin1Char('\r')), 5);
        QVERIFY(maker::Email.endsWith(QStringLiteral("@example.org")));
    }

    void clickOutsideTheNotepadShowsNothing()
    {
        ProgramSession session;
        startToMenu();
        openAboutBox();
        // The caption beside the picture is not a link, and the picture answers the left button
        // alone.
        QTest::mouseClick(box()->Label6, Qt::LeftButton);
        QTest::mouseClick(box()->Image2, Qt::RightButton);
        QVERIFY(session.feedback.messages.isEmpty());
    }

    void keyboardReachesTheInformationOnlyInAboutMode()
    {
        ProgramSession session;
        forms::show(FormId::sobre);
        QVERIFY(activate(box()));
        QCOMPARE(box()->Image2->focusPolicy(), Qt::NoFocus);  // a key during the splash opens nothing
        // Calling the slot ends the splash at once, without waiting for the timer.
        box()->Timer1_Timer();
        settle();
        openAboutBox();
        QVERIFY(activate(box()));
        QCOMPARE(QApplication::focusWidget(), box()->Command1);  // Enter closes the box
        QTest::keyClick(box(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box()->Image2);
        QTest::keyClick(box()->Image2, Qt::Key_Space);
        QCOMPARE(session.feedback.messages.size(), 1);
        QCOMPARE(session.feedback.messages.first().title, QStringLiteral("About Tessora!"));
        // OK and the picture are the only two stops, so a second Tab comes round to OK again.
        QTest::keyClick(box(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box()->Command1);
    }

    // The splash's timer may fire while the learner reads the information it opened: the real
    // message box must survive, and the menu comes once it is closed.
    void splashEndsOnlyAfterItsInformationIsClosed()
    {
        ProgramSession session;
        // With no sink set, feedback opens a real QMessageBox, whose own event loop is what this
        // test is about.
        feedback::setSink(nullptr);
        forms::show(FormId::sobre);
        sobre* s = box();
        // The findings are kept in variables and checked at the end, because a failing QVERIFY
        // inside the lambda would leave just the lambda.
        bool boxSurvived = false;
        bool menuWaited = false;
        // The click below does not return until the message box is closed, so the steps to take
        // meanwhile are set up beforehand and run from the box's event loop.
        QTimer::singleShot(50, [&] {
            s->Timer1_Timer();
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            boxSurvived = message && box() == s;
            menuWaited = !forms::find(FormId::alap);
            // Accepting the message ends its event loop and lets the waiting mouse click return.
            if (message)
                message->accept();
        });
        QTest::mouseClick(s->Image2, Qt::LeftButton);
        // The recorder is put back before the first check, since a failing QVERIFY leaves the
        // function at once.
        feedback::setSink(&session.feedback);
        QVERIFY(boxSurvived);
        QVERIFY(menuWaited);
        QCOMPARE(box(), s);
        // The tick that came during the message did not use the timer up: it runs on, and a later
        // tick brings the menu.
        QVERIFY(s->Timer1->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(forms::find(FormId::alap), 3000);
        settle();
        QVERIFY(!box());
        QCOMPARE(AboutSeen, 1);
    }
};

// Widgets need the QApplication that this macro creates. The moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
