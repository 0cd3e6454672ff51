#pragma once
// Exercise 1: sentences about pictures.
#include "shell/frame.h"

class QPushButton;

class h02d1 : public Form {
    Q_OBJECT
public:
    h02d1();
    void Form_Load() override;

    ExerciseFrame frame;
    QPushButton* Comenzar;  // Start
    QPushButton* Cerrar;    // Close
    QPushButton* Solución;
    QPushButton* Command6;  // go to 1: this window
    QPushButton* Command1;  // go to 2/a
    QPushButton* Command2;  // go to 2/b
    QPushButton* Command3;  // go to 3
    QPushButton* Command4;  // go to 4
    QPushButton* Command5;  // Char
};
