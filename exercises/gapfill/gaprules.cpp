#include "exercises/gapfill/gaprules.h"

#include "input/answers.h"

#include <algorithm>

bool acceptsGap(const lesson::TextPart& gap, const QString& typed, const QString& stemBox)
{
    // Any split of the whole word between the stem box and the gap is right.
    if (gap.isCompound())
        return sameAnswer(trimSpaces(stemBox) + trimSpaces(typed), gap.word);
    const QString answer = trimSpaces(typed);
    return std::any_of(gap.answers.begin(), gap.answers.end(),
                       [&answer](const QString& accepted) { return sameAnswer(answer, accepted); });
}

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
