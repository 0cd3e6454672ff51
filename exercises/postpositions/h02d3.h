#pragma once
// Exercise 3: adverbs and postpositions of place, filled into the gaps of two short texts.
#include "shell/frame.h"

class QPushButton;

class h02d3 : public Form {
    Q_OBJECT
public:
    h02d3();
    void Form_Load() override;

    ExerciseFrame frame;
    QPushButton* Command1;   // Start
    QPushButton* Command3;   // Close
    QPushButton* Command4;   // Solution
    QPushButton* Command5;   // go to 1
    QPushButton* Command6;   // go to 2/a
    QPushButton* Command7;   // go to 2/b
    QPushButton* Command10;  // go to 3: this window
    QPushButton* Command8;   // go to 4
    QPushButton* Command9;   // Char
};
