#pragma once
// The start-up splash, and later the about box: the same window in two modes.
#include "shell/forms.h"

class ClickablePicture;
class QLabel;
class QPushButton;
class QTimer;

class sobre : public Form {
    Q_OBJECT
public:
    sobre();

    void Form_Load() override;
    void Form_Unload() override;

    QLabel* SSPanel1;  // the bevelled frame that holds the contents
    QLabel* SSPanel2;  // the spaced name plate
    QLabel* Image1;    // the animated logo
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label6;
    ClickablePicture* Image2;  // opens the information text
    QPushButton* Command1;     // OK
    // Hidden holders of the three logo frames.
    QLabel* Image3;
    QLabel* Image4;
    QLabel* Image5;
    QTimer* Timer1;  // ends the splash
    QTimer* Timer2;  // the logo animation

    void Command1_Click();
    void Image2_Click();
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    bool closableByUser() const override { return false; }

private:
    // What the start-up does that nothing shows yet: the windows' icon, and the menu and the
    // background built, so that the tick only loads and shows them.
    // Runs once the splash's first frame is on screen, at the latest at the tick.
    void startUpBehind();
    bool startedUpBehind_ = false;
};

// Opens the about box, or brings up the one already open.
void openAboutBox();
