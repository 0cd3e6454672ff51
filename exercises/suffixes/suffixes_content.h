#pragma once
// The answers of exercise 4 and the rules that judge and show them. Each gap has one accepted
// answer; an empty one is matched by a gap left empty (or holding only spaces). Gap 5 is compound:
// the stem "francia" stands in an editable box in front of it, and the two together must read
// "franciául".
#include <QString>
#include <array>

constexpr int SuffixGapCount = 22;
constexpr int CompoundGap = 5;

extern const std::array<const char*, SuffixGapCount> SuffixAnswers;
// What the stem box in front of the compound gap holds at the start of every run, and the word the
// two must make together.
extern const char* const CompoundStem;
extern const char* const CompoundWord;

// `typed` is the gap's text, `expected` its answer, `stem` the stem box's text.
bool acceptsSuffix(int gap, const QString& typed, const QString& expected, const QString& stem);
QString suffixSolution(const QString& expected);
