#include "app/program.h"

#include "exercises/registry.h"
#include "pictures/builtin_pictures.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/hatter.h"
#include "shell/sobre.h"

#include <QApplication>
#include <QIcon>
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
    QApplication::setWindowIcon(applicationIcon());
    registerProgramForms();
    forms::show(FormId::sobre);
}

namespace {

// Un-minimised without losing the rest of its state (the background stays maximised), and raised.
void restoreWindow(QWidget* window)
{
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
}

}

void bringProgramForward()
{
    restoreWindow(forms::find(FormId::hatter));
    QWidget* front = exercises::openWindow();
    if (!front)
        front = forms::find(FormId::alap);
    restoreWindow(front);
    for (QWidget* over : {static_cast<QWidget*>(forms::find(FormId::sobre)), QApplication::activeModalWidget()}) {
        if (over) {
            restoreWindow(over);
            front = over;
        }
    }
    if (front)
        front->activateWindow();
}
