/*
 * Keeps the solved gaps and the current one; check only asks the rule, and solveCurrent records
 * the result as a separate step.
 */
#include "exercises/gapfill/gapfillsession.h"

#include <algorithm>
#include <utility>

GapFillSession::GapFillSession(int gapCount, Rule rule) : rule_(std::move(rule)), solved_(gapCount, false) {}

int GapFillSession::SolvedCount() const { return int(std::count(solved_.begin(), solved_.end(), true)); }

void GapFillSession::enterGap(int gap) { current_ = gap; }

bool GapFillSession::check(const QString& typed) const { return rule_(current_, typed); }

void GapFillSession::solveCurrent()
{
    solved_.at(current_) = true;
    if (isCompleted())
        restarts_ = true;
}

bool GapFillSession::toNextOpenGap()
{
    for (int tries = 0; tries < gapCount(); ++tries) {
        // With 5 gaps and gap 3 current, the order is 4, 0, 1, 2, 3, so the current gap is tried
        // last.
        const int next = (current_ + 1 + tries) % gapCount();
        if (!solved_[next]) {
            current_ = next;
            return true;
        }
    }
    return false;
}

bool GapFillSession::start()
{
    // Until a run has been completed, Start keeps the solved gaps.
    if (!restarts_)
        return false;
    std::fill(solved_.begin(), solved_.end(), false);
    return true;
}

int GapFillSession::firstOpenGap() const
{
    const auto open = std::find(solved_.begin(), solved_.end(), false);
    return open == solved_.end() ? -1 : int(open - solved_.begin());
}
