#pragma once
// The gap-fill window of exercises 3 and 4: texts laid out as strips of fixed pieces with answer
// gaps between them, each gap checked on its own when it is left or Next is pressed. The window
// keeps the widgets, the focus handling and the messages; its session keeps the run.
#include "exercises/gapfill/gapfillsession.h"
#include "shell/controls.h"
#include "shell/frame.h"

#include <QColor>
#include <QPointer>
#include <optional>
#include <span>
#include <vector>

class AnswerBox;
class QPushButton;

// What the exercise's rule held a gap's answer against: the text it judged and what it accepts.
struct JudgedAnswer {
    QString typed;
    QStringList accepted;
};

// Colours of one kind of gap; an unset text colour is left as it is.
struct GapLook {
    QColor openBack;
    QColor solvedBack;
    std::optional<QColor> solvedText;
    std::optional<QColor> reopenedText;  // at Restart
};

// One control of the exercise text, in reading order.
struct TextPart {
    enum class Kind { Heading, Piece, Gap, Box } kind;
    const char* name;
    int index;  // member of a control array, or -1
    const char* caption;
    TwipsRect rect;
    Qt::Alignment alignment;
    const GapLook* look = nullptr;     // gaps only
    ControlSpec::Bind into = nullptr;  // a box's member of its window; the gaps go into Text1
};

class GapFillWindow : public Form {
    Q_OBJECT
public:
    ExerciseFrame frame;
    ExerciseFrame* exerciseFrame() override { return &frame; }
    std::vector<AnswerBox*> Text1;  // the gaps; the index is the gap number
    QPushButton* Command2;          // Next
    // The current gap, what is solved and the count.
    const GapFillSession& session() const { return session_; }

    void Text1_GotFocus(int gap);
    void Text1_LostFocus(int gap);
    void Command1_Click();  // Start, Restart
    void Command2_Click();  // Next: the check of the current gap
    void Command4_Click();  // Solution
    void Oke();             // the current gap is right: close it, count it, complete or move on
    void dodo();            // the move to the next open gap, around the ring
    void Hiba();            // the current gap is wrong: beep, say so, back into the gap

protected:
    GapFillWindow(FormId id, const FrameDesign& frameDesign, std::span<const TextPart> text, const TwipsRect& next);
    // Builds the exercise text and Next and connects them. The exercise's constructor calls it
    // first, so that a row's control can go into a member of the exercise's own.
    void buildText();

    // The gaps first, in gap order, then the other focus stops in the order given.
    void setFocusStops(std::initializer_list<QWidget*> afterGaps);

    // The exercise's rule, which the session checks the current gap by.
    virtual bool accepts(int gap, const QString& typed) const = 0;
    virtual QString solutionText(int gap) const = 0;
    // The gap's text as its rule judges it, for the wrong answer's explanation.
    virtual JudgedAnswer judged(int gap) const = 0;
    // What Read aloud says when the gap is solved, and when Solution shows its answer.
    virtual QString spokenAnswer(int gap) const = 0;
    virtual QString spokenSolution(int gap) const = 0;
    virtual bool checkedOnLeaving(int) const { return true; }
    // Runs on every press of Start, just before the first open gap is given the focus.
    virtual void startPressed() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildText(std::span<const TextPart> text);
    void nameGapsForScreenReaders(std::span<const TextPart> text);
    void connectHandlers();
    // The exercise text's row of a gap: its place, alignment and look.
    const TextPart& partOf(int gap) const;
    void dropPendingPress(QWidget* target);

    std::span<const TextPart> text_;  // the window's design table, which outlives it
    TwipsRect next_;
    GapFillSession session_;
    // Set while a check runs: the focus moves it makes itself are not the learner's.
    bool checking_ = false;
    QPointer<QWidget> pressTarget_;
};
