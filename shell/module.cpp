#include "shell/module.h"

#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

ModuleState Module;

void SetSharedTexts()
{
    WrongAnswerText = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    TitleText = QStringLiteral("  Tessora!  ---  2. lecke:");
    CapitalLettersText = QStringLiteral("Attention to capital letters!");
    AccomplishedText = QStringLiteral(
        "This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");
    FullStopText = QStringLiteral("Do not forget to use a full stop at the end of the sentence.");
}

QRect screenArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen->geometry();
}

void CenterForm(QWidget& window)
{
    const QRect screen = screenArea(window);
    const QSize screenSize = screen.size();
    const QSize windowSize = window.frameGeometry().size();
    // Computed in twips and single precision; a window larger than the screen goes partly off it.
    const float left = (float(toTwips(screenSize.width())) - float(toTwips(windowSize.width()))) / 2.0f;
    const float top = (float(toTwips(screenSize.height())) - float(toTwips(windowSize.height()))) / 2.0f;
    window.move(screen.topLeft() + QPoint(fromTwips(left), fromTwips(top)));
}

void resetModuleState() { Module = ModuleState{}; }
