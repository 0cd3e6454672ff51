#include "exercises/conjugation/conjugation_session.h"

#include "input/answers.h"
#include "shell/draws.h"

// A done item drawn again is drawn again.
void ConjugationSession::draw()
{
    currentItem_ = draws::unusedItem(0, ConjugationItemCount - 1, [this](int item) { return done(item); });
}

void ConjugationSession::start()
{
    done_.reset();
    draw();
}

bool ConjugationSession::accepts(const QString& stem, const QString& ending) const
{
    return sameAnswer(formOf(stem, ending), current().accepted());
}

QString ConjugationSession::formOf(const QString& stem, const QString& ending)
{
    return trimSpaces(stem) + trimSpaces(ending);
}

bool ConjugationSession::accept()
{
    done_.set(std::size_t(currentItem_));
    if (SolvedCount() < ConjugationItemCount) {
        draw();
        return true;
    }
    done_.reset();
    return false;
}

QString ConjugationSession::solution() const
{
    return QStringLiteral("The correct solution is: ") + current().accepted();
}

void ConjugationSession::reset()
{
    currentItem_ = 0;
    done_.reset();
}
