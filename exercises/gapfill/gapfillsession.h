#pragma once
// One run of a gap fill, without widgets: which gaps are solved, the current gap, the count,
// completion and restart, and the ring the next open gap is searched around. The window shows
// it and forwards the learner's actions.
#include <QString>

#include <functional>
#include <vector>

class GapFillSession {
public:
    // The exercise's rule: whether `typed`, the gap's text as it stands, is right for `gap`.
    using Rule = std::function<bool(int gap, const QString& typed)>;

    GapFillSession(int gapCount, Rule rule);

    int gapCount() const { return int(solved_.size()); }
    // The gap that last received the focus, or that the search for the next open gap chose.
    int CurrentGap() const { return current_; }
    // The gaps solved since the window opened or since the last restart; a gap counts once.
    int SolvedCount() const;
    bool isSolved(int gap) const { return solved_.at(gap); }
    bool isCompleted() const { return SolvedCount() == gapCount(); }

    // The learner entered a gap.
    void enterGap(int gap);
    // The current gap's text against the rule.
    bool check(const QString& typed) const;
    // Closes the current gap and counts it; the last one completes the run.
    void solveCurrent();
    // Moves the current gap on to the next open one around the ring, the last gap followed by the
    // first; false, and the current gap unchanged, when none is open.
    bool toNextOpenGap();
    // Start: once a run has been completed every press is a restart, which reopens every gap and
    // counts from 0 again (true); before that it changes nothing (false).
    bool start();
    // The first open gap in gap order, or -1.
    int firstOpenGap() const;

private:
    Rule rule_;
    std::vector<bool> solved_;
    int current_ = 0;
    bool restarts_ = false;
};
