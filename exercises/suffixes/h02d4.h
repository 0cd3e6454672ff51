#pragma once
// Exercise 4: verbal and adverbial suffixes filled into the gaps of a short text.
#include "exercises/gapfill/gapfill.h"
#include "exercises/registry.h"
#include "exercises/suffixes/suffixes_content.h"

class QPushButton;

class h02d4 : public GapFillWindow {
    Q_OBJECT
public:
    static constexpr int GapCount = SuffixGapCount;

    h02d4();
    // The How-to message, built at the click from the texts of that moment.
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
    AnswerBox* Text2;        // the stem in front of gap 5, which the learner may have to change

protected:
    bool accepts(int gap, const QString& typed) const override;
    QString solutionText(int gap) const override;
    JudgedAnswer judged(int gap) const override;
    QString spokenAnswer(int gap) const override;
    QString spokenSolution(int gap) const override;
    bool checkedOnLeaving(int gap) const override;
    void startPressed() override;
};
