#include "exercises/postpositions/postpositions_content.h"

#include "input/answers.h"

// UTF-8 text; "ő" is U+0151, "ö" is U+00F6.
const PostpositionTable PostpositionAnswers1{"fent",  "bent",    "ott",    "mellett", "fölött",  "alatt",
                                             "előtt", "mellett", "mögött", "előtt",   "mellett", "között"};
const PostpositionTable PostpositionAnswers2{"fent",  "bent",    "ott",    "előtt", "fölött",  "alatt",
                                             "előtt", "mellett", "mögött", "alatt", "mellett", "között"};
const PostpositionTable PostpositionAnswers3{"fent",  "bent",    "ott",    "mögött", "fölött",  "alatt",
                                             "előtt", "mellett", "mögött", "előtt",  "mellett", "között"};

bool acceptsPostposition(const QString& typed, const QString& first, const QString& second, const QString& third)
{
    const QString answer = trimSpaces(typed);
    return sameAnswer(answer, first) || sameAnswer(answer, second) || sameAnswer(answer, third);
}

QStringList postpositionAlternatives(int gap, const QString& first, const QString& second, const QString& third)
{
    if (gap == 3)
        return {first, second, third};
    if (gap == 9)
        return {first, second};
    return {first};
}

QString postpositionSolution(int gap, const QString& first, const QString& second, const QString& third)
{
    return QStringLiteral("The correct postposition is: ")
           + postpositionAlternatives(gap, first, second, third).join(QStringLiteral(" / "));
}
