#include "app/program.h"

#include "app/singleinstance.h"

#include "exercises/registry.h"
#include "pictures/builtin_pictures.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/hatter.h"
#include "shell/sobre.h"
#include "shell/stacking.h"

#include <QApplication>
#include <QWidget>

void registerProgramForms()
{
    forms::registerForm(FormId::sobre, [] { return new sobre; });
    forms::registerForm(FormId::alap, [] { return new alap; });
    forms::registerForm(FormId::hatter, [] { return new hatter; });
    registerExercises();
}

void startProgram()
{
    applyProgramLook();
    registerProgramForms();
    forms::show(FormId::sobre);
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

}

void bringProgramForward(const singleInstance::Activation& activation)
{
    restoreWindow(forms::find(FormId::hatter));
    QWidget* front = exercises::openWindow();
    if (!front)
        front = forms::find(FormId::alap);
    // The exercise was closed by its title bar and only the background is left: the learner
    // gets the menu back rather than an empty screen.
    if (!front && !forms::find(FormId::sobre))
        front = forms::show(FormId::alap);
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
