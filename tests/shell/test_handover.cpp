// The keyboard's move at a navigation: keys typed before the new window has the keyboard reach
// it, in order and as if typed there. The keys come as the window system gives them, to the
// window they happened to reach, before the platform's activation of the new window has been
// processed.
#include "app/program.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/registry.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "shell/alap.h"
#include "shell/handover.h"
#include "tests/support/testsupport.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// Keys as they reach a window from the window system: "\a" before a letter holds Alt with it.
// They go in through QtGui's entry that QTest's key clicks on a window use; those clicks then let
// every queued event run, the new window's activation included, which these keys come before.
void typeAt(QWidget* window, const QString& keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const bool alt = keys[i] == QLatin1Char('\a');
        if (alt)
            ++i;
        const QChar c = keys[i];
        const int key = c == QLatin1Char('\r')      ? int(Qt::Key_Return)
                        : QKeySequence(c).isEmpty() ? 0
                                                    : QKeySequence(c)[0].key();
        const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(window->windowHandle(), type, key, modifiers, QString(c));
    }
}

// A plain window with a line edit that has the focus, and a button with an access key.
struct PlainWindow {
    explicit PlainWindow(const QString& button)
    {
        window->resize(300, 100);
        box = new QLineEdit(window.get());
        auto* b = new QPushButton(button, window.get());
        b->move(0, 40);
        QObject::connect(b, &QPushButton::clicked, window.get(), [this] { ++clicks; });
        box->setFocus();
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* box;
    int clicks = 0;
};

}

class TestHandover : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }

    // Wherever a key lands meanwhile (the window left, the background, the new window before its
    // activation is known), it goes to the new window's focus in the order typed; the window left
    // stays on the screen until then.
    void keysFromEveryWindowArriveInOrder()
    {
        PlainWindow from(QStringLiteral("&Start")), to(QStringLiteral("&Start")), background(QStringLiteral("&Go"));
        for (QWidget* w : {background.window.get(), from.window.get()})
            QVERIFY(activate(w));
        to.window->show();
        to.window->activateWindow();
        handover::begin(from.window.get(), to.window.get());
        typeAt(from.window.get(), QStringLiteral("ab"));
        typeAt(background.window.get(), QStringLiteral("c"));
        typeAt(to.window.get(), QStringLiteral("d"));
        typeAt(from.window.get(), QStringLiteral("e"));
        QVERIFY(from.window->isVisible());
        QVERIFY(handover::underWay());
        QTRY_COMPARE(to.box->text(), QStringLiteral("abcde"));
        typeAt(to.window.get(), QStringLiteral("f"));
        QCOMPARE(to.box->text(), QStringLiteral("abcdef"));
        QVERIFY(from.window->isHidden());
        QVERIFY(from.box->text().isEmpty() && background.box->text().isEmpty());
        QVERIFY(!handover::underWay());
    }

    // An access key typed before the new window has the keyboard acts there, not in the window
    // left, which has a button of the same letter.
    void anAccessKeyActsInTheNewWindow()
    {
        PlainWindow from(QStringLiteral("&Start")), to(QStringLiteral("&Start"));
        QVERIFY(activate(from.window.get()));
        to.window->show();
        to.window->activateWindow();
        handover::begin(from.window.get(), to.window.get());
        typeAt(from.window.get(), QStringLiteral("\as"));
        QTRY_COMPARE(to.clicks, 1);
        QCOMPARE(from.clicks, 0);
        QVERIFY(to.box->text().isEmpty());
    }

    // A held key that opens a message box: the keys after it go to the box once it has the
    // keyboard (Enter closes it), then back to the window.
    void keysAfterOneThatOpensAMessageBoxGoToTheBox()
    {
        PlainWindow from(QStringLiteral("&Start")), to(QStringLiteral("&Start"));
        QPointer<QMessageBox> box;
        QObject::connect(to.box, &QLineEdit::returnPressed, to.window.get(), [&] {
            QMessageBox message(QMessageBox::Warning, QStringLiteral("Box"), QStringLiteral("Wrong"), QMessageBox::Ok,
                                to.window.get());
            box = &message;
            message.exec();
            // As a window manager gives the keyboard back to the window under a box that closes.
            to.window->activateWindow();
        });
        QVERIFY(activate(from.window.get()));
        to.window->show();
        to.window->activateWindow();
        handover::begin(from.window.get(), to.window.get());
        typeAt(from.window.get(), QStringLiteral("x\r\ryz"));
        QTRY_COMPARE(to.box->text(), QStringLiteral("xyz"));
        QVERIFY(!box);
    }

    // A new window that never gets the keyboard keeps the window left at most a second, and the
    // keys held meanwhile go nowhere; so do the keys beyond the number held.
    void holdingIsBounded()
    {
        PlainWindow from(QStringLiteral("&Start")), to(QStringLiteral("&Start"));
        QVERIFY(activate(from.window.get()));
        handover::begin(from.window.get(), to.window.get());
        typeAt(from.window.get(), QStringLiteral("abc"));
        QTest::qWait(handover::MaxWaitMs / 2);
        QVERIFY(from.window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(from.window->isHidden(), handover::MaxWaitMs);
        QVERIFY(!handover::underWay());
        QVERIFY(from.box->text().isEmpty() && to.box->text().isEmpty());

        from.window->show();
        QVERIFY(activate(from.window.get()));
        to.window->show();
        to.window->activateWindow();
        handover::begin(from.window.get(), to.window.get());
        const int keys = handover::MaxHeldEvents;  // a press and a release each
        typeAt(from.window.get(), QString(keys, QLatin1Char('a')));
        QTRY_COMPARE(to.box->text().size(), handover::MaxHeldEvents / 2);
        QVERIFY(!handover::underWay());
    }

    // Through the program's own window changes: the keys typed right after the click reach the
    // focus of the window it opens, with the Hungarian key mapping and the access keys of that
    // window, even when one of them changes the window again.
    void navigationsHandTheKeysOn_data()
    {
        QTest::addColumn<int>("exercise");  // opened from the menu first; 0: stay in the menu
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<FormId>("opened");
        QTest::addColumn<QString>("gap");
        QTest::addColumn<bool>("started");
        QTest::newRow("menu to exercise 3") << 0 << "Button3"
                                            << "fent" << ExerciseWindow::h02d3 << "fent" << false;
        QTest::newRow("exercise 3 to 4, mapped")
            << 3 << "Command8"
            << "vagy0k'" << ExerciseWindow::h02d4 << QStringLiteral("vagy\u00f6k\u00e1") << false;
        // Alt+S is Start in both windows: it starts exercise 4.
        QTest::newRow("exercise 3 to 4, Start") << 3 << "Command8"
                                                << "\asx" << ExerciseWindow::h02d4 << "x" << true;
        QTest::newRow("exercise 4 to the menu, to 3") << 4 << "Command3"
                                                      << "\a3fent" << ExerciseWindow::h02d3 << "fent" << false;
    }
    void navigationsHandTheKeysOn()
    {
        QFETCH(int, exercise);
        QFETCH(QString, button);
        QFETCH(QString, keys);
        QFETCH(FormId, opened);
        QFETCH(QString, gap);
        QFETCH(bool, started);
        ProgramSession session;
        QWidget* from = startToMenu();
        if (exercise) {
            static_cast<alap*>(from)->findChild<QPushButton*>(QStringLiteral("Button%1").arg(exercise))->click();
            settle();
            from = exercises::openWindow();
            QVERIFY(activate(from));
        }
        const QPointer<QWidget> left = from;
        from->findChild<QPushButton*>(button)->click();
        typeAt(from, keys);
        QVERIFY(left && left->isVisible());
        QTRY_VERIFY(forms::find(opened) && !handover::underWay());
        auto* w = static_cast<GapFillWindow*>(forms::find(opened));
        QCOMPARE(QApplication::activeWindow(), w);
        QCOMPARE(QApplication::focusWidget(), w->Text1[0]);
        QCOMPARE(w->Text1[0]->text(), gap);
        QCOMPARE(w->Command2->isEnabled(), started);
        settle();
        QVERIFY(!left);
    }
};

QTEST_MAIN(TestHandover)
#include "test_handover.moc"
