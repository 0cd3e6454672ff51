#pragma once
// The answers of exercise 3 and the rules that judge and show them. A gap is right when its text,
// trimmed of spaces, equals its entry in any of the three tables: gap 3 accepts three words, gap 9
// two, every other gap one.
#include <QString>
#include <QStringList>
#include <array>

constexpr int PostpositionGapCount = 12;

using PostpositionTable = std::array<const char*, PostpositionGapCount>;
extern const PostpositionTable PostpositionAnswers1;
extern const PostpositionTable PostpositionAnswers2;
extern const PostpositionTable PostpositionAnswers3;

bool acceptsPostposition(const QString& typed, const QString& first, const QString& second, const QString& third);
// The answers Solution names for a gap, given its entries in the three tables: all three for gap 3,
// the first two for gap 9 (the third table repeats the first), the first alone elsewhere.
QStringList postpositionAlternatives(int gap, const QString& first, const QString& second, const QString& third);
// What Solution shows for a gap.
QString postpositionSolution(int gap, const QString& first, const QString& second, const QString& third);
