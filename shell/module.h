#pragma once
// State that outlives a single window, and the small services every window uses.
#include <QRect>
#include <QString>

class QWidget;

// The values that drill variant 2 and the splash's end take.
constexpr qint16 Variant2a = 2;   // persons shown by pronoun
constexpr qint16 Variant2b = 3;   // persons shown by picture
constexpr int SplashPending = 0;  // the about box opens as the splash
constexpr int SplashOver = 1;

// One copy for the program; texts start empty and numbers at 0.
struct ModuleState {
    // The base title that SetSharedTexts sets, and also the current window's caption once its load
    // has appended its suffix, until the next SetSharedTexts.
    QString TitleText;
    QString WrongAnswerText;
    QString CapitalLettersText;
    QString FullStopText;
    QString AccomplishedText;
    QString NewLine;
    qint16 DrillVariant = 0;  // Variant2a or Variant2b, set by whoever opens exercise 2
    int AboutSeen = 0;        // SplashOver once the splash has closed
    // The Options items the learner ticks once for the run: every exercise window shows them so.
    bool ReadAloudOn = false;
    bool ExplainMistakesOn = false;
};
extern ModuleState Module;

// The program's names for the module's variables.
inline QString& TitleText = Module.TitleText;
inline QString& WrongAnswerText = Module.WrongAnswerText;
inline QString& CapitalLettersText = Module.CapitalLettersText;
inline QString& FullStopText = Module.FullStopText;
inline QString& AccomplishedText = Module.AccomplishedText;
inline QString& NewLine = Module.NewLine;
inline qint16& DrillVariant = Module.DrillVariant;
inline int& AboutSeen = Module.AboutSeen;

void SetSharedTexts();
void CenterForm(QWidget& window);
// Moves a window so that the window manager's frame round it starts at the point, as QWidget::move
// does, also for a window whose native window was made ahead and is not on the screen yet.
void moveFrameTo(QWidget& window, QPoint position);
// The window's size with the window manager's frame; before the window's first map, framed as the
// program's other windows on the screen are.
QSize outerSize(const QWidget& window);
// The screen a window is placed on when it is centred.
QRect screenArea(const QWidget& window);

// Back to the values the program starts with (tests run many sessions in one process).
void resetModuleState();
