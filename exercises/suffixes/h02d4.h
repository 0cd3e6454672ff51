#pragma once
// Exercise 4: verbal and adverbial suffixes filled into the gaps of a short text.
#include "shell/frame.h"

class QPushButton;

class h02d4 : public Form {
    Q_OBJECT
public:
    h02d4();
    void Form_Load() override;

    ExerciseFrame frame;
    QPushButton* Command1;   // Start
    QPushButton* Command3;   // Close
    QPushButton* Command4;   // Solution
    QPushButton* Command5;   // go to 1
    QPushButton* Command6;   // go to 2/a
    QPushButton* Command7;   // go to 2/b
    QPushButton* Command8;   // go to 3
    QPushButton* Command9;   // go to 4: this window
    QPushButton* Command10;  // Char
};
