#include "shell/sobre.h"

#include "shell/design.h"
#include "shell/module.h"
#include "shell/stacking.h"

#include <QPushButton>
#include <QTimer>

sobre::sobre()
    : Form(FormId::sobre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("sobre"));
    setWindowTitle(QStringLiteral("  About Tessora!"));
    setBackColor(client(), QColor(192, 192, 192));
    setForeColor(client(), SystemColor::WindowText);
    setFont(designFont(QStringLiteral("MS Sans Serif"), 12, FontStyle::Bold));
    setClientSize(5445, 3405);
    setFixedSize(size());
    setCursor(Qt::WaitCursor);

    Command1 = makeButton(client(), "Command1", QStringLiteral("&OK"), {360, 2760, 855, 375},
                          designFont(QStringLiteral("MS Sans Serif"), 9.75, FontStyle::Bold));
    setBackColor(Command1, QColor(192, 192, 192));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &sobre::Command1_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(800);
    connect(Timer1, &QTimer::timeout, this, &sobre::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(700);
    connect(Timer2, &QTimer::timeout, this, &sobre::Timer2_Timer);
}

void sobre::Form_Load()
{
    CenterForm(*this);
    setTopmost(this, true);
    show();
    if (AboutSeen == 0) {
        setCursor(Qt::WaitCursor);
        Command1->hide();
    } else {
        unsetCursor();
        Command1->show();
        Timer1->stop();
    }
    // Timers count from the moment the window exists, as they do in the design.
    if (AboutSeen == 0)
        Timer1->start();
    Timer2->start();
}

void sobre::Form_Unload() { AboutSeen = 1; }

void sobre::Command1_Click() { forms::unload(this); }

void sobre::Timer1_Timer()
{
    Timer1->stop();
    forms::show(FormId::alap);
    forms::unload(this);
}

void sobre::Timer2_Timer() {}

void openAboutBox()
{
    auto* box = static_cast<sobre*>(forms::show(FormId::sobre));
    if (!box)
        return;
    box->Timer1->stop();
    box->unsetCursor();
    box->Command1->setEnabled(true);
    box->Command1->show();
}
