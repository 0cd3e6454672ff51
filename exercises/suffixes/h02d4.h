#pragma once
// The window of exercise 4, verbal and adverbial suffixes filled into the gaps of a short text;
// a lesson's gap fill may ask to be shown in it.
#include "exercises/gapfill/gapfill.h"

class QPushButton;

class h02d4 : public GapFillWindow {
    Q_OBJECT
public:
    h02d4(FormId id, std::shared_ptr<const lesson::Exercise> exercise);
    // The standard How-to message, built at the click from the texts of that moment.
    static QString howToText();
    void Form_Load() override;

    QPushButton* Command1;   // Start
    QPushButton* Command3;   // Close
    QPushButton* Command4;   // Solution
    QPushButton* Command5;   // go to 1
    QPushButton* Command6;   // go to 2/a
    QPushButton* Command7;   // go to 2/b
    QPushButton* Command8;   // go to 3
    QPushButton* Command9;   // go to 4: this window
    QPushButton* Command10;  // Char
    AnswerBox* Text2;        // the stem box of the first compound gap, which the learner may have to change
};
