#pragma once
// State that outlives a single window, and the small services every window uses.
#include <QRect>
#include <QString>
#include <array>

class QWidget;

extern QString TitleText;
extern QString WrongAnswerText;
extern QString CapitalLettersText;
extern QString FullStopText;
extern QString AccomplishedText;
extern QString NewLine;
extern qint16 DrillVariant;  // 2 = variant 2/a, 3 = variant 2/b
extern int AboutSeen;        // 1 once the splash is over

// Exercise 1's pictures not yet shown in the current run; an emptied entry has been shown.
extern std::array<QString, 17> PicturePool;

void SetSharedTexts();
void FillPicturePool();
void CenterForm(QWidget& window);
// The screen a window is placed on when it is centred.
QRect screenArea(const QWidget& window);

// Back to the values the program starts with (tests run many sessions in one process).
void resetModuleState();
