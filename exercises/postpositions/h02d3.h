#pragma once
// Exercise 3: adverbs and postpositions of place, filled into the gaps of two short texts.
#include "exercises/gapfill/gapfill.h"
#include "exercises/postpositions/postpositions_content.h"
#include "exercises/registry.h"

class QPushButton;

class h02d3 : public GapFillWindow {
    Q_OBJECT
public:
    static constexpr int GapCount = PostpositionGapCount;

    h02d3();
    // The How-to message, built at the click from the texts of that moment.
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

protected:
    bool accepts(int gap, const QString& typed) const override;
    QString solutionText(int gap) const override;
    JudgedAnswer judged(int gap) const override;
    QString spokenAnswer(int gap) const override;
    QString spokenSolution(int gap) const override;
};
