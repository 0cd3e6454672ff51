#include "exercises/gapfill/gaprules.h"

#include "input/answers.h"

#include <algorithm>

bool acceptsGap(const lesson::TextPart& gap, const QString& typed, const QString& stemBox)
{
    const QString answer = judgedGap(gap, typed, stemBox);
    const QStringList accepted = acceptedByGap(gap);
    return std::any_of(accepted.begin(), accepted.end(),
                       [&answer](const QString& right) { return sameAnswer(answer, right); });
}

// Any split of a compound gap's whole word between the stem box and the gap is right.
QString judgedGap(const lesson::TextPart& gap, const QString& typed, const QString& stemBox)
{
    return gap.isCompound() ? trimSpaces(stemBox) + trimSpaces(typed) : trimSpaces(typed);
}

QStringList acceptedByGap(const lesson::TextPart& gap) { return gap.isCompound() ? QStringList{gap.word} : gap.answers; }

QString gapSolution(const QString& prefix, const lesson::TextPart& gap)
{
    return prefix + gap.answers.join(QStringLiteral(" / "));
}

// An ending alone is no word to hear, so a gap says its whole word where it has one.
QString spokenAnswer(const lesson::TextPart& gap, const QString& typed)
{
    if (!gap.spoken.isEmpty())
        return gap.spoken;
    return gap.isCompound() ? gap.word : trimSpaces(typed);
}

// A voice reads a slash aloud; commas leave a pause between the alternatives.
QString spokenSolution(const lesson::TextPart& gap)
{
    if (!gap.spoken.isEmpty())
        return gap.spoken;
    return gap.isCompound() ? gap.word : gap.answers.join(QStringLiteral(", "));
}
