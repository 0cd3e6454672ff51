#pragma once
// Exercise 2: the singular of the present tense, in variants 2/a (pronoun) and 2/b (picture).
#include "shell/frame.h"

class QPushButton;

class h02d2 : public Form {
    Q_OBJECT
public:
    h02d2();
    void Form_Load() override;

    ExerciseFrame frame;
    QPushButton* Command1;   // Start
    QPushButton* Command3;   // Close
    QPushButton* Command4;   // Solution
    QPushButton* Command10;  // go to 1
    QPushButton* Command5;   // switch to 2/a
    QPushButton* Command6;   // switch to 2/b
    QPushButton* Command7;   // go to 3
    QPushButton* Command8;   // go to 4
    QPushButton* Command11;  // Char
};
