#pragma once
// The gap-fill window of exercises 3 and 4: a text laid out as strips of fixed pieces with answer
// gaps between them, each gap checked on its own when it is left or Next is pressed. The window
// keeps the widgets, the focus handling and the messages; its session keeps the run; the lesson
// gives the text, the answers and where it all stands.
#include "exercises/gapfill/gapfillsession.h"
#include "exercises/gapfill/textlayout.h"
#include "shell/frame.h"

#include <QPointer>
#include <memory>
#include <vector>

class AnswerBox;
class QPushButton;

class GapFillWindow : public Form {
    Q_OBJECT
public:
    ExerciseFrame frame;
    ExerciseFrame* exerciseFrame() override { return &frame; }
    std::vector<AnswerBox*> Text1;  // the gaps; the index is the gap number
    QPushButton* Command2;          // Next
    // The current gap, what is solved and the count.
    const GapFillSession& session() const { return session_; }
    // The stem box in front of a compound gap, else nullptr.
    AnswerBox* stemBoxOf(int gap) const { return stemBoxes_.at(std::size_t(gap)); }
    // The lesson's record of a gap.
    const lesson::TextPart& gapPart(int gap) const { return *gaps_.at(std::size_t(gap)); }

    void Text1_GotFocus(int gap);
    void Text1_LostFocus(int gap);
    void Command1_Click();  // Start, Restart
    void Command2_Click();  // Next: the check of the current gap
    void Command4_Click();  // Solution
    void Oke();             // the current gap is right: close it, count it, complete or move on
    void dodo();            // the move to the next open gap, around the ring
    void Hiba();            // the current gap is wrong: beep, say so, back into the gap

protected:
    // `next` is Next's place where the text does not give one.
    GapFillWindow(FormId id, std::shared_ptr<const lesson::Exercise> exercise, const FrameDesign& frameDesign,
                  const TwipsRect& next);
    // Builds the exercise text and Next and connects them. The exercise's constructor calls it
    // once its window has its design, so the text can make room for itself.
    void buildText();

    // The gaps first, in gap order, then the other focus stops in the order given.
    void setFocusStops(std::initializer_list<QWidget*> afterGaps);
    // The window opens with the keyboard in gap 0, its first focus stop.
    void focusFirstGap();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const lesson::GapFill& content() const;
    void nameGapsForScreenReaders(const std::vector<PlacedPart>& text);
    void connectHandlers();
    bool accepts(int gap, const QString& typed) const;
    const lesson::GapLook& lookOf(int gap) const;
    void dropPendingPress(QWidget* target);

    std::shared_ptr<const lesson::Exercise> exercise_;  // what the window shows; outlives it
    TwipsRect next_;
    std::vector<const lesson::TextPart*> gaps_;  // by gap number
    std::vector<AnswerBox*> stemBoxes_;          // by gap number; nullptr but for compound gaps
    GapFillSession session_;
    // Set while a check runs: the focus moves it makes itself are not the learner's.
    bool checking_ = false;
    QPointer<QWidget> pressTarget_;
};
