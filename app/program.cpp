#include "app/program.h"

#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/hatter.h"
#include "shell/sobre.h"

#include <QApplication>
#include <QWidget>

void registerProgramForms()
{
    forms::registerForm(FormId::sobre, [] { return new sobre; });
    forms::registerForm(FormId::alap, [] { return new alap; });
    forms::registerForm(FormId::hatter, [] { return new hatter; });
    forms::registerForm(FormId::h02d1, [] { return new h02d1; });
    forms::registerForm(FormId::h02d2, [] { return new h02d2; });
    forms::registerForm(FormId::h02d3, [] { return new h02d3; });
    forms::registerForm(FormId::h02d4, [] { return new h02d4; });
}

void startProgram()
{
    applyProgramLook();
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
    QWidget* front = nullptr;
    for (FormId id : {FormId::h02d1, FormId::h02d2, FormId::h02d3, FormId::h02d4, FormId::alap}) {
        if ((front = forms::find(id)))
            break;
    }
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
