#include "app/program.h"

#include "app/singleinstance.h"

#include "exercises/lesson/lessonfile.h"
#include "exercises/registry.h"
#include "pictures/builtin_pictures.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/hatter.h"
#include "shell/sobre.h"
#include "shell/feedback.h"
#include "shell/module.h"
#include "shell/stacking.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

void registerProgramForms()
{
    forms::registerForm(FormId::sobre, [] { return new sobre; });
    forms::registerForm(FormId::alap, [] { return new alap; });
    forms::registerForm(FormId::hatter, [] { return new hatter; });
    registerExercises();
}

void startProgram(std::shared_ptr<const lesson::Lesson> lesson)
{
    applyProgramLook();
    registerProgramForms();
    registerLesson(std::move(lesson));
    forms::show(FormId::sobre);
}

std::shared_ptr<const lesson::Lesson> readLessonFile(const QString& path, QWidget* parent)
{
    lesson::Loaded loaded = lesson::loadFile(path);
    if (loaded.lesson)
        return loaded.lesson;
    // As many lines as a box can show; --check gives them all.
    constexpr std::size_t Shown = 20;
    QStringList lines;
    for (std::size_t i = 0; i < loaded.problems.size() && i < Shown; ++i)
        lines << loaded.problems[i].text();
    if (loaded.problems.size() > Shown)
        //: The last line of the list of a lesson file's problems; %1 is how many more it has.
        lines << QCoreApplication::translate("Program", "... and %1 more.").arg(loaded.problems.size() - Shown);
    //: Above the list of the problems found in a lesson file (one a line).
    feedback::message(parent,
                      QCoreApplication::translate("Program", "The lesson file cannot be opened:")
                          + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')),
                      QStringLiteral("Tessora!"), MessageIcon::Stop);
    return nullptr;
}

void closeProgram()
{
    forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Un-minimised without losing the rest of its state (the background stays maximised). Raising
// is left to the activation of the front window: GNOME takes a raise from a program that does not
// have the keyboard for a request for attention.
void restoreWindow(QWidget* window)
{
    if (window)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

// The window in front of the learner; where only the background is left, the menu opens.
QWidget* frontWindow()
{
    QWidget* front = exercises::openWindow();
    if (!front)
        front = forms::find(FormId::alap);
    // The exercise was closed by its title bar and only the background is left: the learner
    // gets the menu back rather than an empty screen.
    if (!front && !forms::find(FormId::sobre))
        front = forms::show(FormId::alap);
    return front;
}

}

void bringProgramForward(const singleInstance::Activation& activation)
{
    restoreWindow(forms::find(FormId::hatter));
    QWidget* front = frontWindow();
    restoreWindow(front);
    for (QWidget* over : {static_cast<QWidget*>(forms::find(FormId::sobre)), QApplication::activeModalWidget()}) {
        if (over) {
            restoreWindow(over);
            front = over;
        }
    }
    if (front)
        bringToFront(front, activation.startupId, activation.activationToken);
}

namespace {

// The old lesson's windows close and the new one's menu opens. A message still up is closed
// first: the window it belongs to goes once its handler has finished with it.
void replaceLesson(std::shared_ptr<const lesson::Lesson> opened, const singleInstance::Activation& activation,
                   int tries = 0)
{
    if (QWidget* box = QApplication::activeModalWidget(); box && tries < 50) {
        box->close();
        QTimer::singleShot(0, qApp, [opened, activation, tries] { replaceLesson(opened, activation, tries + 1); });
        return;
    }
    // The splash, still up at start, goes on to the new lesson's menu by itself.
    const bool starting = forms::find(FormId::sobre) && AboutSeen == SplashPending;
    for (FormId id : exercises::windows())
        forms::unload(id);
    if (!starting) {
        forms::unload(FormId::sobre);
        forms::unload(FormId::alap);
    }
    registerLesson(std::move(opened));
    if (!starting)
        bringProgramForward(activation);
}

}

void openLessonFile(const QString& path, const singleInstance::Activation& activation)
{
    bringProgramForward(activation);
    QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : frontWindow();
    if (std::shared_ptr<const lesson::Lesson> opened = readLessonFile(path, parent))
        replaceLesson(std::move(opened), activation);
}
