// The shared texts, centring, stacking and draws, without the program's windows.
#include "shell/draws.h"
#include "shell/exercises.h"
#include "shell/module.h"
#include "shell/stacking.h"
#include "tests/support/testsupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <set>

// Checks the shared state and helpers that the windows use: the texts built around the lesson's
// title, centring, topmost stacking and random draws. Each test stands alone and calls the helpers
// directly, on bare widgets where a window is needed. The tests of the texts and of the formula
// open a ProgramSession first, since the lesson has to be registered before the texts are set and
// a draw scripted before it is made. Data functions supply the sizes and the draw ranges.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    // The title is the lesson's; the rest the program's own.
    void sharedTextsAreExact()
    {
        ProgramSession session;
        exercises::registerAll({}, {.title = QStringLiteral("2. lecke:")});
        SetSharedTexts();
        QCOMPARE(TitleText, QStringLiteral("  Tessora!  ---  2. lecke:"));
        QCOMPARE(WrongAnswerText, QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
        QCOMPARE(CapitalLettersText, QStringLiteral("Attention to capital letters!"));
        QCOMPARE(FullStopText, QStringLiteral("Do not forget to use a full stop at the end of the sentence."));
        QCOMPARE(AccomplishedText, QStringLiteral("This exercise has been accomplished. If you want to restart it, "
                                                  "click on the \"Restart\" button."));
        QVERIFY(NewLine.isEmpty());  // only the menu's load sets it
        // The suffix imitates what an exercise adds to the title. Setting the texts again has to
        // rebuild the title from the lesson's, so that suffixes do not pile up.
        TitleText += QStringLiteral(" 3.");
        SetSharedTexts();
        QCOMPARE(TitleText, QStringLiteral("  Tessora!  ---  2. lecke:"));
    }

    void centringPlacesTheWindowMidScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(200, 100);
        QTest::newRow("larger than the screen") << QSize(5000, 4000);
    }
    void centringPlacesTheWindowMidScreen()
    {
        QFETCH(QSize, size);
        QWidget w;
        w.resize(size);
        CenterForm(w);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // One pixel of slack covers the rounding of odd differences. On a screen 1920 wide, the
        // window of 5000 belongs at (1920 - 5000) / 2 = -1540.
        QVERIFY(qAbs(w.x() - (screen.width() - size.width()) / 2) <= 1);
        QVERIFY(qAbs(w.y() - (screen.height() - size.height()) / 2) <= 1);
        if (size.width() > screen.width())
            QVERIFY(w.x() < 0);  // no clamping
    }

    void topmostNeverHidesMovesOrRecreates()
    {
        QWidget w;
        w.setGeometry(50, 60, 200, 100);
        QVERIFY(activate(&w));
        // The native id is taken before the change because a window that is recreated gets a new
        // one. Changing Qt's window flags can do that and also hides the widget.
        const WId before = w.winId();
        setTopmost(&w, true);
        QVERIFY(isTopmost(&w));
        QVERIFY(w.isVisible());
        QCOMPARE(w.winId(), before);
        QCOMPARE(w.geometry(), QRect(50, 60, 200, 100));
        setTopmost(&w, false);
        QVERIFY(!isTopmost(&w));
        QVERIFY(w.isVisible());
    }

    void drawsFollowTheFormula_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("expected");
        // The rows fit lo + floor(r * (hi - lo + 1)): 0.9999 * 6 gives 5, 0.5 * 17 gives 8 and
        // 0.99 * 24 gives 23.
        QTest::newRow("bottom") << 0.0 << 0 << 5 << 0;
        QTest::newRow("top") << 0.9999 << 0 << 5 << 5;
        QTest::newRow("middle of 0..16") << 0.5 << 0 << 16 << 8;
        QTest::newRow("24 items") << 0.99 << 0 << 23 << 23;
    }
    void drawsFollowTheFormula()
    {
        QFETCH(double, r);
        QFETCH(int, lo);
        QFETCH(int, hi);
        ProgramSession session;
        session.scriptDraws({r});
        QTEST(draws::between(lo, hi), "expected");
    }

    void clockSeededDrawsVaryWithinOneTick()
    {
        // Thousands of draws in a row take far less than a clock tick on a coarse clock; they must
        // still spread over the whole range instead of repeating.
        std::set<int> seen;
        // The -1 lies outside the range, so the first draw cannot count as a repeat.
        int repeats = 0, previous = -1;
        for (int i = 0; i < 2000; ++i) {
            const int d = draws::between(0, 23);
            QVERIFY(d >= 0 && d <= 23);
            repeats += d == previous;
            previous = d;
            seen.insert(d);
        }
        QCOMPARE(int(seen.size()), 24);
        // Even draws repeat about 1999 / 24, or 83 times. A generator stuck within a tick would
        // come near 2000.
        QVERIFY(repeats < 200);
    }
};

QTEST_MAIN(TestServices)
#include "test_services.moc"
