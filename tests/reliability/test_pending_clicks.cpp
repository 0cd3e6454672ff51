// An access key presses its button at once and clicks it about 100 ms later. When a message box
// of the same window opens in between, the click must wait until the box is gone, then act once:
// never inside the box, where it could destroy the window the box belongs to.
#include "app/program.h"
#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "input/answerbox.h"
#include "shell/alap.h"
#include "shell/clickablepicture.h"
#include "shell/design.h"
#include "shell/module.h"
#include "shell/sobre.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QString Wrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString FullStop = QStringLiteral("Do not forget to use a full stop at the end of the sentence.");
const QString Capital = QStringLiteral("Attention to capital letters!");

// Longer than the access key's animation, so its click comes due while the box is open.
constexpr int BoxOpenMs = 250;

enum class Scene { Ex1, Ex2a, Ex3, Ex4, Menu, About };

// Opens the window of the scene as the learner finds it, active and with a run started.
Form* open(Scene scene)
{
    AboutSeen = 1;
    NewLine = QStringLiteral("\r\n");
    Form* w = nullptr;
    switch (scene) {
    case Scene::Ex1:
        w = forms::show(FormId::h02d1);
        break;
    case Scene::Ex2a:
        DrillVariant = 2;
        w = forms::show(FormId::h02d2);
        static_cast<h02d2*>(w)->Command5->setEnabled(false);
        break;
    case Scene::Ex3:
        w = forms::show(FormId::h02d3);
        break;
    case Scene::Ex4:
        w = forms::show(FormId::h02d4);
        break;
    case Scene::Menu:
        w = forms::show(FormId::alap);
        break;
    case Scene::About:
        openAboutBox();
        w = forms::find(FormId::sobre);
        break;
    }
    if (!w || !activate(w))
        return nullptr;
    if (scene != Scene::Menu && scene != Scene::About)
        w->findChild<QPushButton*>(scene == Scene::Ex1 ? QStringLiteral("Comenzar") : QStringLiteral("Command1"))
            ->click();
    return w;
}

void typeWrong() { typeText(QApplication::focusWidget(), QStringLiteral("x")); }

// The scene's window with a wrong answer typed, then the access key and at once Enter, which checks
// the answer and opens a message box while the access key's click is still pending.
Form* accessKeyThenEnter(Scene scene, Qt::Key accessKey)
{
    Form* w = open(scene);
    if (!w)
        return nullptr;
    typeWrong();
    QTest::keyClick(w, accessKey, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return w;
}

int exerciseWindowsOpen()
{
    int n = 0;
    for (FormId id : {FormId::alap, FormId::h02d1, FormId::h02d2, FormId::h02d3, FormId::h02d4})
        n += forms::find(id) != nullptr;
    return n;
}

}

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(FormId)

class TestPendingClicks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }

    // The access key, then at once the key that opens a message box of the same window.
    void clickWaitsForTheBoxThenActsOnce_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Qt::Key>("accessKey");
        QTest::addColumn<FormId>("leadsTo");  // the window the click opens
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("exercise 1: Alt+3, Enter")
            << Scene::Ex1 << Qt::Key_3 << FormId::h02d3 << QStringList{Capital, FullStop, Wrong};
        QTest::newRow("exercise 2/a: Alt+3, Enter") << Scene::Ex2a << Qt::Key_3 << FormId::h02d3 << QStringList{Wrong};
        QTest::newRow("exercise 3: Alt+4, Enter") << Scene::Ex3 << Qt::Key_4 << FormId::h02d4 << QStringList{Wrong};
        QTest::newRow("exercise 4: Alt+3, Enter") << Scene::Ex4 << Qt::Key_3 << FormId::h02d3 << QStringList{Wrong};
    }
    void clickWaitsForTheBoxThenActsOnce()
    {
        QFETCH(Scene, scene);
        QFETCH(Qt::Key, accessKey);
        QFETCH(FormId, leadsTo);
        QFETCH(QStringList, messages);
        ProgramSession session;
        feedback::setSink(nullptr);
        MessageBoxCloser boxes(BoxOpenMs);
        QPointer<Form> w = accessKeyThenEnter(scene, accessKey);
        QVERIFY(w);
        QTRY_VERIFY(forms::find(leadsTo));
        settle();
        QVERIFY(!w);  // left once, and destroyed only after its box had closed
        QCOMPARE(boxes.texts, messages);
        QCOMPARE(boxes.mostOpenAtOnce, 1);
        QCOMPARE(exerciseWindowsOpen(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The menu's How-to and the about box's information text open while a click is pending.
    void windowsWithoutAnswersToo()
    {
        ProgramSession session;
        feedback::setSink(nullptr);
        MessageBoxCloser boxes(BoxOpenMs);
        auto* menu = static_cast<alap*>(open(Scene::Menu));
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_3, Qt::AltModifier);
        menu->mnuHow->trigger();
        QTRY_VERIFY(forms::find(FormId::h02d3));
        settle();
        QVERIFY(!forms::find(FormId::alap));
        QCOMPARE(boxes.texts.size(), 1);

        auto* about = static_cast<sobre*>(open(Scene::About));
        QVERIFY(about);
        QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(about->Image2, Qt::Key_Space);
        QTRY_VERIFY(!forms::find(FormId::sobre));
        settle();
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.mostOpenAtOnce, 1);
        QVERIFY(forms::find(FormId::h02d3));
    }

    // Next (or Solution) by its access key and Enter at once: two checks, one box after the other.
    void oneMessageAtATime_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Qt::Key>("accessKey");
        QTest::addColumn<int>("boxes");
        QTest::newRow("exercise 1: Alt+N, Enter") << Scene::Ex1 << Qt::Key_N << 5;  // 3 for "x", 2 for "X."
        QTest::newRow("exercise 2/a: Alt+N, Enter") << Scene::Ex2a << Qt::Key_N << 2;
        QTest::newRow("exercise 3: Alt+N, Enter") << Scene::Ex3 << Qt::Key_N << 2;
        QTest::newRow("exercise 4: Alt+L, Enter") << Scene::Ex4 << Qt::Key_L << 2;
    }
    void oneMessageAtATime()
    {
        QFETCH(Scene, scene);
        QFETCH(Qt::Key, accessKey);
        QFETCH(int, boxes);
        ProgramSession session;
        feedback::setSink(nullptr);
        MessageBoxCloser closer(BoxOpenMs);
        QPointer<Form> w = accessKeyThenEnter(scene, accessKey);
        QVERIFY(w);
        QTRY_COMPARE(closer.texts.size(), boxes);
        QTest::qWait(2 * BoxOpenMs);
        QCOMPARE(closer.texts.size(), boxes);
        QCOMPARE(closer.mostOpenAtOnce, 1);
        QVERIFY(w);
    }

    // Start by its access key, then at once by a click: the access key's click comes due on a
    // disabled button and must not start the run a second time (which emptied the done list).
    void clickThatComesDueOnADisabledButtonDoesNothing()
    {
        ProgramSession session;
        session.scriptDraws({0.0, 0.5});  // item 0 ("áll" + "ok"), then item 12
        DrillVariant = Variant2a;
        auto* w = static_cast<h02d2*>(forms::show(FormId::h02d2));
        QVERIFY(w && activate(w));
        w->Command5->setEnabled(false);
        QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        typeText(w->Text2, QStringLiteral("ok"));
        QTest::keyClick(w->Text2, Qt::Key_Return);
        QCOMPARE(w->SolvedCount, 1);
        QTest::qWait(300);
        QVERIFY(!w->Command1->isDown());
        QCOMPARE(w->Label3->text(), QStringLiteral("állok; "));
        QCOMPARE(w->SolvedCount, 1);
    }

    // However a window is asked to go while its box is open, it goes once, after the box.
    void unloadInsideABoxWaitsForIt()
    {
        ProgramSession session;
        QPointer<Form> w = open(Scene::Ex3);
        QVERIFY(w);
        int asked = 0;
        session.feedback.onMessage = [&](const RecordedMessage&) {
            forms::unload(w);
            w->close();
            settle();
            asked += w && forms::find(FormId::h02d3) == w;
        };
        static_cast<h02d3*>(w.data())->Command4->click();  // Solution: a box, then the focus back in the gap
        QCOMPARE(asked, 1);
        QVERIFY(!forms::find(FormId::h02d3));
        settle();
        QVERIFY(!w);
        forms::show(FormId::h02d3);  // a fresh window, not one closed a second time
        settle();
        QVERIFY(forms::find(FormId::h02d3));
    }
};

QTEST_MAIN(TestPendingClicks)
#include "test_pending_clicks.moc"
