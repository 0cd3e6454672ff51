#pragma once
// Exercise 2: the singular of the present tense, in variants 2/a (pronoun) and 2/b (picture).
#include "exercises/conjugation/conjugation_session.h"
#include "exercises/registry.h"
#include "shell/frame.h"

#include <memory>

class AnswerBox;
class QLabel;
class QPushButton;

class h02d2 : public Form {
    Q_OBJECT
public:
    h02d2(FormId id, std::shared_ptr<const lesson::Exercise> exercise);
    // The standard How-to message, built at the click from the texts of that moment.
    static QString howToText();
    void Form_Load() override;
    ExerciseFrame* exerciseFrame() override { return &frame; }

    void Command1_Click();  // Start, Restart
    void Command2_Click();  // Next
    void Command4_Click();  // Solution
    void Command5_Click();  // switch to 2/a
    void Command6_Click();  // switch to 2/b

    void Change();
    void nevmas();
    void AcceptAnswer();
    void ShowWrongAnswer();

    ExerciseFrame frame;
    QPushButton* Command1;   // Start
    QPushButton* Command3;   // Close
    QPushButton* Command4;   // Solution
    QPushButton* Command10;  // go to 1
    QPushButton* Command5;   // switch to 2/a: the variant that shows the pronoun (nullptr if none)
    QPushButton* Command6;   // switch to 2/b: the variant that shows the picture (nullptr if none)
    QPushButton* Command7;   // go to 3
    QPushButton* Command8;   // go to 4
    QPushButton* Command11;  // Char

    QLabel* Label2;         // instruction with the variant heading
    QLabel* Label3;         // done list
    QLabel* Image1;         // person picture (2/b)
    QLabel* Label1;         // pronoun (2/a)
    AnswerBox* Text1;       // stem box
    AnswerBox* Text2;       // suffix box
    QPushButton* Command2;  // Next
    QLabel* Label5;         // invitation to an extended variant the program does not have
    QPushButton* Command9;  // Plus

private:
    std::shared_ptr<const lesson::Exercise> exercise_;  // what the window shows; outlives it

public:
    ConjugationSession session;

private:
    const lesson::Conjugation& content() const { return std::get<lesson::Conjugation>(exercise_->content); }
    // The variant of this drill variant number (Variant2a, Variant2b), or nullptr.
    const lesson::ConjugationVariant* variant(qint16 number) const;
    // Puts the item on show into the boxes, with its person and the stem box's lock.
    void showItem();
    // The last step of a variant switch: its own button is disabled.
    void disableSwitch(QPushButton* own);
};
