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

QString postpositionSolution(int gap, const QString& first, const QString& second, const QString& third)
{
    QString answer = first;
    if (gap == 3)
        answer += QStringLiteral(" / ") + second + QStringLiteral(" / ") + third;
    else if (gap == 9)  // the third table repeats the first
        answer += QStringLiteral(" / ") + second;
    return QStringLiteral("The correct postposition is: ") + answer;
}
