// Access keys act the moment they are pressed, exactly as a mouse click on their button would at
// that moment; captions that share a letter have one stated winner; a chord that no control takes
// does nothing; and a message box opened by a key still keeps its window alive and comes alone.
#include "app/program.h"
#include "exercises/gapfill/gapfill.h"
#include "exercises/registry.h"
#include "shell/accesskeys.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/draws.h"
#include "shell/module.h"
#include "shell/sobre.h"
#include "tests/support/learner.h"
#include "tests/support/testsupport.h"
#include "translations/language.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// A window to test in: one of the table's exercises by its entry, or a window of the shell's.
struct Scene {
    int entry;
    bool operator==(const Scene&) const = default;
};
namespace scenes {
constexpr Scene Menu{-3}, Splash{-2}, About{-1};
// The built-in lesson's.
constexpr Scene Ex1{0}, Ex2a{1}, Ex2b{2}, Ex3{3}, Ex4{4};
}
// How far the learner is in the exercise: the window just opened, Start pressed, the run completed,
// and in exercise 1 also the extended variant chosen and the example shown.
enum class Stage { Fresh, Started, Completed, Plus, Example };
enum class Answer { None, Wrong, Right };

const char* sceneName(Scene s)
{
    static std::map<int, QByteArray> names;
    if (s == scenes::Menu)
        return "menu";
    if (s == scenes::Splash)
        return "splash";
    if (s == scenes::About)
        return "about box";
    QByteArray& name = names[s.entry];
    if (name.isEmpty())  // " 2/a." names exercise 2/a
        name = "exercise " + exercises::all()[std::size_t(s.entry)].titleSuffix.trimmed().chopped(1).toUtf8();
    return name.constData();
}

// Whether the scene is an exercise of picture sentences, with its own stages.
bool isSentences(Scene s)
{
    if (s.entry < 0)
        return false;
    const int exercise = int(exercises::all()[std::size_t(s.entry)].window) - int(exerciseFormId(0));
    return registeredLesson()->exercises[std::size_t(exercise)].kind() == lesson::Exercise::Kind::Sentences;
}

// Every exercise of the table, each in the stages its kind has.
std::vector<std::pair<Scene, QList<Stage>>> exerciseStages()
{
    std::vector<std::pair<Scene, QList<Stage>>> all;
    for (int entry = 0; entry < int(exercises::all().size()); ++entry) {
        QList<Stage> stages{Stage::Fresh, Stage::Started, Stage::Completed};
        if (isSentences({entry}))
            stages << Stage::Plus << Stage::Example;
        all.push_back({{entry}, stages});
    }
    return all;
}

// The window of the scene as the learner finds it: shown and active.
Form* open(Scene scene)
{
    AboutSeen = 1;
    NewLine = QStringLiteral("\r\n");
    Form* w = nullptr;
    if (scene == scenes::Menu) {
        w = forms::show(FormId::alap);
    } else if (scene == scenes::Splash) {
        AboutSeen = 0;
        w = forms::show(FormId::sobre);
    } else if (scene == scenes::About) {
        openAboutBox();
        w = forms::find(FormId::sobre);
    } else {
        // As the menu opens it: the variant set, and its button disabled in the window.
        const ExerciseEntry& entry = exercises::all()[std::size_t(scene.entry)];
        if (entry.variant)
            DrillVariant = entry.variant;
        w = forms::show(entry.window);
        if (w && entry.variant)
            w->exerciseFrame()->gotoButtonOf(entry)->setEnabled(false);
    }
    return w && activate(w) ? w : nullptr;
}

QPushButton* startButton(Form* w) { return w->exerciseFrame()->start; }
QString startName(Scene scene) { return isSentences(scene) ? QStringLiteral("Comenzar") : QStringLiteral("Command1"); }

// Right answers, item after item, until Start reads Restart; how many it took.
int complete(Form* w)
{
    int answers = 0;
    for (; answers < 300 && startButton(w)->text() != ExerciseFrame::restartCaption(); ++answers) {
        typeRightAnswer(w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    return answers;
}

// The exercise window of the scene, brought to the stage with the mouse, the answer typed.
Form* prepare(Scene scene, Stage stage, Answer answer = Answer::None)
{
    Form* w = open(scene);
    if (!w || !w->exerciseFrame())
        return w;
    auto* one = qobject_cast<h02d1*>(w);
    switch (stage) {
    case Stage::Fresh:
        break;
    case Stage::Plus:
        QTest::mouseClick(one->Plusd1, Qt::LeftButton);
        break;
    case Stage::Example:
        QTest::mouseClick(one->Modelo, Qt::LeftButton);
        break;
    case Stage::Started:
    case Stage::Completed:
        QTest::mouseClick(startButton(w), Qt::LeftButton);
        if (stage == Stage::Completed)
            complete(w);
        if (stage == Stage::Completed && startButton(w)->text() != ExerciseFrame::restartCaption())
            return nullptr;

        break;
    }
    if (answer != Answer::None)
        typeKeys(answer == Answer::Wrong ? QStringLiteral("x") : rightAnswer(w));
    return w;
}

QKeySequence accessKeyOf(const QString& caption) { return QKeySequence::mnemonic(caption); }

void pressAccessKey(Form* w, const QKeySequence& key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : w, key[0].key(), key[0].keyboardModifiers());
}

// Where two captions share an access key, the first of each pair must act while both can be used.
const std::pair<const char*, const char*> ExpectedWinners[] = {{"S&olution", "&Options"}, {"&Restart", "Cha&r"}};

// The buttons of the window that their own access keys must press now: each shown and enabled
// button whose letter no other usable button or menu shares, or that is the expected winner.
QStringList keyedButtons(Form* w)
{
    const auto usable = [w](QAbstractButton* b) { return b->window() == w && b->isVisible() && b->isEnabled(); };
    std::map<QString, QStringList> captionsByKey;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (usable(b))
            captionsByKey[accessKeyOf(b->text()).toString()] << b->text();
    if (w->menuBar()->isVisible())
        for (QAction* menu : w->menuBar()->actions())
            if (menu->isVisible() && menu->isEnabled())
                captionsByKey[accessKeyOf(menu->text()).toString()] << menu->text();
    const auto beats = [](const QString& winner, const QString& other) {
        return winner == other || std::any_of(std::begin(ExpectedWinners), std::end(ExpectedWinners), [&](auto rule) {
                   return winner == QLatin1String(rule.first) && other == QLatin1String(rule.second);
               });
    };
    QStringList names;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        const QKeySequence key = accessKeyOf(b->text());
        if (key.isEmpty() || !usable(b))
            continue;
        const QStringList& sharing = captionsByKey[key.toString()];
        if (std::all_of(sharing.begin(), sharing.end(), [&](const QString& c) { return beats(b->text(), c); }))
            names << b->objectName();
    }
    return names;
}

// What the learner can see and what the program counts, after an action.
QString outcome(const RecordingFeedback& feedback)
{
    QStringList out;
    for (FormId id : programWindows(false))
        if (Form* f = forms::find(id))
            out << f->objectName() + QStringLiteral(" \"") + f->windowTitle() + QLatin1Char('"');
    const QWidget* focus = QApplication::focusWidget();
    out << QStringLiteral("focus ") + (focus ? focus->window()->objectName() + '/' + focus->objectName() : "none");
    for (const RecordedMessage& m : feedback.messages)
        out << QStringLiteral("message ") + m.text;
    out << QStringLiteral("beeps %1").arg(feedback.beeps);
    for (FormId id : exercises::windows()) {
        Form* f = forms::find(id);
        if (!f)
            continue;
        for (AnswerBox* box : f->findChildren<AnswerBox*>())
            out << box->objectName() + (box->isEnabled() ? " open " : " closed ") + box->text();
        out << QStringLiteral("legend %1, start %2")
                   .arg(f->exerciseFrame()->legend->isVisible())
                   .arg(startButton(f)->text());
        if (auto* gaps = qobject_cast<GapFillWindow*>(f))
            out << QStringLiteral("solved %1, current %2")
                       .arg(gaps->session().SolvedCount())
                       .arg(gaps->session().CurrentGap());
    }
    return out.join(QLatin1Char('\n'));
}

enum class Way { Mouse, Key };

// The same draws in every window compared.
void sameDraws()
{
    auto random = std::make_shared<QRandomGenerator>(7);
    draws::setSource([random] { return random->generateDouble(); });
}

// The window of the exercise, shown and active, and Start clicked.
Form* startedRun(const ExerciseEntry& exercise)
{
    AboutSeen = 1;
    NewLine = QStringLiteral("\r\n");
    exercises::goTo(nullptr, exercise);
    Form* w = exercises::openWindow();
    if (!w || !activate(w))
        return nullptr;
    QTest::mouseClick(startButton(w), Qt::LeftButton);
    return w;
}

// The run of the exercise up to its last answer, typed and not yet checked.
Form* atTheLastAnswer(const ExerciseEntry& exercise, int answers)
{
    Form* w = startedRun(exercise);
    for (int i = 1; w && i < answers; ++i) {
        typeRightAnswer(w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    if (w)
        typeRightAnswer(w);
    return w;
}

// Presses the button in the window `prepare` brings up, the draws the same each time; what the
// learner then sees and the program counts.
QString pressInFreshWindow(const std::function<Form*()>& prepare, const QString& button, Way way)
{
    ProgramSession session;
    sameDraws();
    Form* w = prepare();
    if (!w)
        return QStringLiteral("the window did not open");
    session.feedback.clear();
    auto* b = w->findChild<QAbstractButton*>(button);
    if (way == Way::Mouse)
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    else
        pressAccessKey(w, accessKeyOf(b->text()));
    settle();
    return outcome(session.feedback);
}

QString pressInFreshWindow(Scene scene, Stage stage, Answer answer, const QString& button, Way way)
{
    return pressInFreshWindow([&] { return prepare(scene, stage, answer); }, button, way);
}

constexpr int BoxOpenMs = 50;

}

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(Answer)

class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }
    // The program in English again, as every test but the walk of the languages wants it.
    void cleanup()
    {
        language::install({});
        registerProgramForms();
    }

    // Every window in every state, in every language: where captions share an access key, one of
    // them is stated to win, so no later caption can bring back a key that acts by chance.
    void everySharedLetterHasAStatedWinner_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        for (const QString& l : language::translated())
            QTest::newRow(qPrintable(l)) << l;
    }
    void everySharedLetterHasAStatedWinner()
    {
        QFETCH(QString, language);
        language::install({language});
        registerProgramForms();
        std::vector<std::pair<Scene, Stage>> states = {
            {scenes::Menu, Stage::Fresh}, {scenes::Splash, Stage::Fresh}, {scenes::About, Stage::Fresh}};
        for (const auto& [scene, stages] : exerciseStages())
            for (Stage stage : stages)
                states.push_back({scene, stage});
        QStringList shared;
        for (const auto& [scene, stage] : states) {
            ProgramSession session;
            Form* w = prepare(scene, stage);
            QVERIFY2(w, sceneName(scene));
            std::map<QString, QStringList> captionsByKey;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                captionsByKey[accessKeyOf(b->text()).toString()];
            for (QAction* menu : w->menuBar()->actions())
                captionsByKey[accessKeyOf(menu->text()).toString()];
            for (auto& [key, captions] : captionsByKey) {
                if (key.isEmpty())
                    continue;
                for (const accessKeys::Target& t : accessKeys::targets(w, QKeySequence(key)))
                    captions << t.caption;
                if (captions.size() < 2)
                    continue;
                const auto winner = accessKeys::statedWinner(captions);
                QVERIFY2(winner,
                         qPrintable(QStringLiteral("%1: %2 is shared by %3 with no stated winner (%4)")
                                        .arg(QLatin1String(sceneName(scene)), key, captions.join(", "), language)));
                shared << captions.join(QLatin1Char('/')) + QStringLiteral(" -> ") + *winner;
            }
        }
        shared.removeDuplicates();
        shared.sort();
        if (language == QLatin1String("en"))
            QCOMPARE(shared, QStringList({"&Restart/Cha&r -> &Restart", "S&olution/&Options -> S&olution"}));
    }

    // Each button by its access key and by a mouse click, in fresh windows alike: the same focus
    // moves, checks, messages, windows and counts.
    void accessKeyDoesWhatAClickDoes_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<Answer>("answer");
        const char* answers[] = {"nothing typed", "a wrong answer", "the right answer"};
        const char* stages[] = {"just opened", "started", "completed", "extended", "example shown"};
        for (const auto& [scene, list] : exerciseStages()) {
            for (Stage stage : list) {
                const bool typing = stage == Stage::Started;
                for (Answer answer : {Answer::None, Answer::Wrong, Answer::Right}) {
                    if (!typing && answer != Answer::None)
                        continue;
                    QTest::addRow("%s, %s, %s", sceneName(scene), stages[int(stage)], answers[int(answer)])
                        << scene << stage << answer;
                }
            }
        }
    }
    void accessKeyDoesWhatAClickDoes()
    {
        QFETCH(Scene, scene);
        QFETCH(Stage, stage);
        QFETCH(Answer, answer);
        QStringList buttons;
        {
            ProgramSession session;
            Form* w = prepare(scene, stage, answer);
            QVERIFY(w);
            buttons = keyedButtons(w);
        }
        QVERIFY(buttons.size() >= 6);
        for (const QString& button : buttons) {
            const QString byMouse = pressInFreshWindow(scene, stage, answer, button, Way::Mouse);
            const QString byKey = pressInFreshWindow(scene, stage, answer, button, Way::Key);
            QCOMPARE(button + '\n' + byKey, button + '\n' + byMouse);
        }
    }

    // The last answer of a run typed: each button by its access key and by a click, where leaving
    // the box checks it and so completes the run (Start turns Restart) before the button acts.
    void keyThatCompletesTheRunDoesWhatAClickDoes_data()
    {
        QTest::addColumn<int>("exercise");
        for (int i = 0; i < int(exercises::all().size()); ++i)
            QTest::addRow("exercise%s", exercises::all()[std::size_t(i)].titleSuffix.chopped(1).toUtf8().constData()) << i;
    }
    void keyThatCompletesTheRunDoesWhatAClickDoes()
    {
        QFETCH(int, exercise);
        const ExerciseEntry entry = exercises::all()[exercise];
        int answers = 0;
        QStringList buttons;
        {
            ProgramSession session;
            sameDraws();
            Form* w = startedRun(entry);
            QVERIFY(w);
            answers = complete(w);
            QCOMPARE(startButton(w)->text(), ExerciseFrame::restartCaption());
        }
        {
            ProgramSession session;
            sameDraws();
            Form* w = atTheLastAnswer(entry, answers);
            QVERIFY(w);
            buttons = keyedButtons(w);
        }
        QVERIFY(buttons.size() >= 6);
        const auto prepare = [&] { return atTheLastAnswer(entry, answers); };
        for (const QString& button : buttons) {
            const QString byMouse = pressInFreshWindow(prepare, button, Way::Mouse);
            const QString byKey = pressInFreshWindow(prepare, button, Way::Key);
            QCOMPARE(button + '\n' + byKey, button + '\n' + byMouse);
        }
    }

    // Start by its access key and the first letters in one burst: every letter lands in the box.
    void lettersRightAfterStartLandInTheBox_data()
    {
        QTest::addColumn<Scene>("scene");
        for (const auto& [scene, stages] : exerciseStages())
            QTest::newRow(sceneName(scene)) << scene;
    }
    void lettersRightAfterStartLandInTheBox()
    {
        QFETCH(Scene, scene);
        ProgramSession session;
        Form* w = prepare(scene, Stage::Fresh);
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
        typeKeys(QStringLiteral("xyz"));
        auto* box = qobject_cast<AnswerBox*>(QApplication::focusWidget());
        QVERIFY(box);
        QVERIFY2(box->text().endsWith(QLatin1String("xyz")), qPrintable(box->text()));
    }

    // The winner of a shared letter acts on the first press; the menu opens when it has the key
    // alone, and from F10 too.
    void sharedLetterActsOnTheFirstPress_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exercise 2/a running: Alt+O is Solution")
            << scenes::Ex2a << Stage::Started << Qt::Key_O << "solution";
        QTest::newRow("exercise 3 running: Alt+O is Solution")
            << scenes::Ex3 << Stage::Started << Qt::Key_O << "solution";
        QTest::newRow("exercise 3 before Start: Alt+O opens Options")
            << scenes::Ex3 << Stage::Fresh << Qt::Key_O << "Options";
        QTest::newRow("exercise 2/b completed: Alt+O opens Options")
            << scenes::Ex2b << Stage::Completed << Qt::Key_O << "Options";
        QTest::newRow("exercise 3 running: F10 opens Options")
            << scenes::Ex3 << Stage::Started << Qt::Key_F10 << "Options";
        QTest::newRow("the menu: F10 opens Options") << scenes::Menu << Stage::Fresh << Qt::Key_F10 << "Options";
        QTest::newRow("exercise 2/a running: Alt alone, then Down opens Options")
            << scenes::Ex2a << Stage::Started << Qt::Key_Alt << "Options";
        for (Scene s : {scenes::Ex1, scenes::Ex2a, scenes::Ex3, scenes::Ex4})
            QTest::addRow("%s completed: Alt+R is Restart", sceneName(s))
                << s << Stage::Completed << Qt::Key_R << "restart";
    }
    void sharedLetterActsOnTheFirstPress()
    {
        QFETCH(Scene, scene);
        QFETCH(Stage, stage);
        QFETCH(Qt::Key, key);
        QFETCH(QString, expected);
        if (expected == QLatin1String("restart")) {
            // Alt+R, as a click on Restart: the legend's button Cha&r is not pressed.
            const QString byKey = pressInFreshWindow(scene, stage, Answer::None, startName(scene), Way::Key);
            QCOMPARE(byKey, pressInFreshWindow(scene, stage, Answer::None, startName(scene), Way::Mouse));
            QVERIFY(byKey.contains(QLatin1String("legend 0")));
            return;
        }
        ProgramSession session;
        Form* w = prepare(scene, stage);
        QVERIFY(w);
        session.feedback.clear();
        if (key == Qt::Key_Alt) {  // Alt alone, then Down
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyClick(w->menuWidget(), Qt::Key_Down);
        } else {
            QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_F10 ? Qt::NoModifier : Qt::AltModifier);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (expected == QLatin1String("Options")) {
            QVERIFY(menu);
            QCOMPARE(menu->title(), QStringLiteral("&Options"));
            QVERIFY(menu->activeAction());  // its first item, for the arrows and Enter
            QVERIFY(session.feedback.messages.isEmpty());
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        QVERIFY(!menu);
        QCOMPARE(session.feedback.messages.size(), 1);
        QVERIFY(session.feedback.messages[0].text.startsWith(QLatin1String("The correct")));
    }

    // A chord with Alt or Meta that no control takes types nothing and does nothing else.
    void chordThatNothingTakesDoesNothing_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("keys");  // letters pressed with Alt; '^' before one: with Meta
        QTest::newRow("exercise 1: Start running, Plus disabled, Example hidden, unused letters, mapped keys")
            << scenes::Ex1 << "speqw0'[;^x";
        QTest::newRow("exercise 2/a: Start running, unused letters, mapped keys") << scenes::Ex2a << "sqw0'[=^x";
        QTest::newRow("exercise 3: unused letters and mapped keys") << scenes::Ex3 << "qw0[;'-^x";
        QTest::newRow("exercise 4: unused letters and mapped keys") << scenes::Ex4 << "qw0[;'-^x";
    }
    void chordThatNothingTakesDoesNothing()
    {
        QFETCH(Scene, scene);
        QFETCH(QString, keys);
        ProgramSession session;
        Form* w = prepare(scene, Stage::Started, Answer::Wrong);
        QVERIFY(w);
        session.feedback.clear();
        const QString before = outcome(session.feedback);
        for (int i = 0; i < keys.size(); ++i) {
            const bool meta = keys[i] == QLatin1Char('^');
            if (meta)
                ++i;
            QTest::keyClick(QApplication::focusWidget(), keys[i].toLatin1(), meta ? Qt::MetaModifier : Qt::AltModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
        settle();
        QCOMPARE(outcome(session.feedback), before);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Next (or Solution) by its access key and Enter at once: two checks, one real box after the
    // other, and the window lives on.
    void oneMessageAtATime_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Qt::Key>("accessKey");
        QTest::addColumn<int>("boxes");
        QTest::newRow("exercise 1: Alt+N, Enter") << scenes::Ex1 << Qt::Key_N << 5;  // 3 for "x", 2 for "X."
        QTest::newRow("exercise 2/a: Alt+N, Enter") << scenes::Ex2a << Qt::Key_N << 2;
        QTest::newRow("exercise 3: Alt+N, Enter") << scenes::Ex3 << Qt::Key_N << 2;
        // Solution's key leaves the gap as a click does: the check, the solution, then Enter's check.
        QTest::newRow("exercise 4: Alt+L, Enter") << scenes::Ex4 << Qt::Key_L << 3;
    }
    void oneMessageAtATime()
    {
        QFETCH(Scene, scene);
        QFETCH(Qt::Key, accessKey);
        QFETCH(int, boxes);
        ProgramSession session;
        feedback::setSink(nullptr);
        MessageBoxCloser closer(BoxOpenMs);
        QPointer<Form> w = prepare(scene, Stage::Started, Answer::Wrong);
        QVERIFY(w);
        QTest::keyClick(QApplication::focusWidget(), accessKey, Qt::AltModifier);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(closer.texts.size(), boxes);
        QTest::qWait(2 * BoxOpenMs);
        QCOMPARE(closer.texts.size(), boxes);
        QCOMPARE(closer.mostOpenAtOnce, 1);
        QVERIFY(w);
    }

    // A go-to key that makes the learner leave a wrong gap: the check's box first, then the
    // window goes, destroyed only after its box has closed.
    void leavingByKeyChecksFirstThenGoesOnce()
    {
        ProgramSession session;
        feedback::setSink(nullptr);
        MessageBoxCloser boxes(BoxOpenMs);
        QPointer<Form> w = prepare(scenes::Ex3, Stage::Started, Answer::Wrong);
        QVERIFY(w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4, Qt::AltModifier);
        QVERIFY(forms::find(ExerciseWindow::h02d4));
        settle();
        QVERIFY(!w);
        QCOMPARE(boxes.texts, QStringList{WrongAnswerText});
        QCOMPARE(boxes.mostOpenAtOnce, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Start by its access key, then at once by a click on the disabled button: one start, and the
    // done list keeps the item solved.
    void startByKeyThenByClickStartsOnce()
    {
        ProgramSession session;
        session.scriptDraws({0.0, 0.5});  // item 0 ("áll" + "ok"), then item 12
        auto* w = static_cast<h02d2*>(prepare(scenes::Ex2a, Stage::Fresh));
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        typeText(w->Text2, QStringLiteral("ok"));
        QTest::keyClick(w->Text2, Qt::Key_Return);
        settle();
        QCOMPARE(w->Label3->text(), QStringLiteral("állok; "));
        QCOMPARE(w->session.SolvedCount(), 1);
    }

    // However a window is asked to go while its box is open, it goes once, after the box.
    void unloadInsideABoxWaitsForIt()
    {
        ProgramSession session;
        QPointer<Form> w = prepare(scenes::Ex3, Stage::Started);
        QVERIFY(w);
        int asked = 0;
        session.feedback.onMessage = [&](const RecordedMessage&) {
            forms::unload(w);
            w->close();
            settle();
            asked += w && forms::find(ExerciseWindow::h02d3) == w;
        };
        static_cast<h02d3*>(w.data())->Command4->click();  // Solution: a box, then the focus back in the gap
        QCOMPARE(asked, 1);
        QVERIFY(!forms::find(ExerciseWindow::h02d3));
        settle();
        QVERIFY(!w);
        forms::show(ExerciseWindow::h02d3);  // a fresh window, not one closed a second time
        settle();
        QVERIFY(forms::find(ExerciseWindow::h02d3));
    }
};

QTEST_MAIN(TestAccessKeys)
#include "test_access_keys.moc"
