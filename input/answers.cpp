/*
 * Stateless helpers that strip and compare answers.
 */
#include "input/answers.h"

QString trimSpaces(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    // Stopping at begin makes text of spaces alone come out empty, never with a negative length.
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool sameAnswer(const QString& typed, const QString& expected)
{
    return typed.normalized(QString::NormalizationForm_C) == expected.normalized(QString::NormalizationForm_C);
}
