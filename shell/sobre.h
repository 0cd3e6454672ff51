#pragma once
// The start-up splash, and later the about box: the same window in two modes.
#include "shell/forms.h"

class QPushButton;
class QTimer;

class sobre : public Form {
    Q_OBJECT
public:
    sobre();

    void Form_Load() override;
    void Form_Unload() override;

    QPushButton* Command1;  // OK
    QTimer* Timer1;         // ends the splash
    QTimer* Timer2;         // the logo animation

    void Command1_Click();
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    bool closableByUser() const override { return false; }
};

// Opens the about box, or brings up the one already open.
void openAboutBox();
