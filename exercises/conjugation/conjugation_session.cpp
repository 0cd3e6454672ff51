/*
 * Keeps one run through the conjugation items: a flag per item, and the index of the item on show.
 * start() clears the flags and draws, accepts() judges without changing anything, and accept()
 * then marks the item and draws again.
 */
#include "exercises/conjugation/conjugation_session.h"

#include "input/answers.h"
#include "shell/draws.h"

#include <QCoreApplication>

#include <algorithm>

// Only a reference to the content is kept, so its owner must outlive the session.
ConjugationSession::ConjugationSession(const lesson::Conjugation& content)
    : content_(content), done_(content.items.size(), false)
{
}

int ConjugationSession::SolvedCount() const { return int(std::count(done_.begin(), done_.end(), true)); }

// A done item drawn again is drawn again.
void ConjugationSession::draw()
{
    currentItem_ = draws::unusedItem(0, itemCount() - 1, [this](int item) { return done(item); });
}

void ConjugationSession::start()
{
    // Cleared before the draw, so that it can pick among all items.
    std::fill(done_.begin(), done_.end(), false);
    draw();
}

bool ConjugationSession::accepts(const QString& stem, const QString& ending) const
{
    return sameAnswer(formOf(stem, ending), current().accepted());
}

QString ConjugationSession::formOf(const QString& stem, const QString& ending)
{
    // Only the joined word counts, not where it is split: "vagy" + "ok " and "va" + "gyok" both
    // give "vagyok".
    return trimSpaces(stem) + trimSpaces(ending);
}

bool ConjugationSession::accept()
{
    done_[std::size_t(currentItem_)] = true;
    // Draws only while an item is still open; with 24 items, the 24th right answer skips the draw.
    if (SolvedCount() < itemCount()) {
        draw();
        return true;
    }
    std::fill(done_.begin(), done_.end(), false);
    return false;
}

QString ConjugationSession::solution() const
{
    //: Solution's message in exercise 2; the verb form follows.
    return QCoreApplication::translate("ConjugationSession", "The correct solution is: ") + current().accepted();
}

void ConjugationSession::reset()
{
    currentItem_ = 0;
    std::fill(done_.begin(), done_.end(), false);
}
