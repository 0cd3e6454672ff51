#pragma once
// The exercise menu: the hub from which the four exercises are opened.
#include "shell/forms.h"

class PictureButton;
class QAction;
class QLabel;
class QPushButton;

class alap : public Form {
    Q_OBJECT
public:
    alap();
    void Form_Load() override;
    void showForm() override;

    QLabel* Panel3D1;
    // The designed rows' controls; nullptr where the lesson has fewer exercises.
    PictureButton* Button1 = nullptr;
    PictureButton* Button2 = nullptr;
    PictureButton* AniPushButton1 = nullptr;
    PictureButton* Button3 = nullptr;
    PictureButton* Button4 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QPushButton* Command1;  // End
    QAction* mnuOntop;
    QAction* mnuabout;
    QAction* mnuHow;

    void Command1_Click();
    void mnuHow_Click();

protected:
    // The window flags ask for no close button either; End, through Command1_Click, ends the
    // program.
    bool closableByUser() const override { return false; }
};
