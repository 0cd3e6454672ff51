/*
 * Declares the menu form, whose control pointers are filled while its constructor builds the
 * controls from a table.
 */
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
    PictureButton* Button1;
    PictureButton* Button2;
    PictureButton* AniPushButton1;
    PictureButton* Button3;
    PictureButton* Button4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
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
