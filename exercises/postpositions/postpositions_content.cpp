/*
 * Keeps the accepted words of the twelve gaps and derives from them the verdict on a typed word,
 * the solution text and the spoken solution. All three work from the same answers list, so a word
 * added there is accepted, shown and spoken alike.
 */
#include "exercises/postpositions/postpositions_content.h"

#include "input/answers.h"

#include <algorithm>

// UTF-8 text; "ő" is U+0151, "ö" is U+00F6.
const std::array<PostpositionGap, PostpositionGapCount> PostpositionGaps{{
    {.answers = {QStringLiteral("fent")}},
    {.answers = {QStringLiteral("bent")}},
    {.answers = {QStringLiteral("ott")}},
    {.answers = {QStringLiteral("mellett"), QStringLiteral("előtt"), QStringLiteral("mögött")}},
    {.answers = {QStringLiteral("fölött")}},
    {.answers = {QStringLiteral("alatt")}},
    {.answers = {QStringLiteral("előtt")}},
    {.answers = {QStringLiteral("mellett")}},
    {.answers = {QStringLiteral("mögött")}},
    {.answers = {QStringLiteral("előtt"), QStringLiteral("alatt")}},
    {.answers = {QStringLiteral("mellett")}},
    {.answers = {QStringLiteral("között")}},
}};

bool acceptsPostposition(const PostpositionGap& gap, const QString& typed)
{
    // Only the typed text is trimmed, so table words must be stored without outer spaces.
    const QString answer = trimSpaces(typed);
    return std::any_of(gap.answers.begin(), gap.answers.end(),
                       [&answer](const QString& accepted) { return sameAnswer(answer, accepted); });
}

QString postpositionSolution(const PostpositionGap& gap)
{
    // Gap 9 gives "The correct postposition is: előtt / alatt"; a single answer gets no slash.
    return QStringLiteral("The correct postposition is: ") + gap.answers.join(QStringLiteral(" / "));
}

// A voice reads a slash aloud; commas leave a pause between the alternatives.
QString spokenPostpositions(const PostpositionGap& gap) { return gap.answers.join(QStringLiteral(", ")); }
