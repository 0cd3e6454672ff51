#pragma once
// The window of exercise 3, adverbs and postpositions of place filled into the gaps of two short
// texts; a lesson's gap fills are shown in it too unless they ask for exercise 4's.
#include "exercises/gapfill/gapfill.h"

class QPushButton;

class h02d3 : public GapFillWindow {
    Q_OBJECT
public:
    h02d3(FormId id, std::shared_ptr<const lesson::Exercise> exercise);
    // The standard How-to message, built at the click from the texts of that moment.
    static QString howToText();
    void Form_Load() override;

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
