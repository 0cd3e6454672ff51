#pragma once
// The gaps of exercise 4 and the rules that judge and show them. Each gap has one accepted
// answer; an empty one is matched by a gap left empty (or holding only spaces). A compound gap
// follows an editable stem box, and the two together must read its whole word.
#include <QString>
#include <array>

constexpr int SuffixGapCount = 22;

struct SuffixGap {
    const char* answer;  // the ending Solution names; empty where the gap must stay empty
    const char* word;    // the whole word the gap completes, as Read aloud says it
    // Set on a compound gap: what the stem box in front of it holds at every Start.
    const char* stem = nullptr;
};

extern const char* const CompoundStem;  // "francia", which is not the start of "franciául"
extern const std::array<SuffixGap, SuffixGapCount> SuffixGaps;

// `typed` is the gap's text, `stemBox` the stem box's, which only a compound gap reads.
bool acceptsSuffix(const SuffixGap& gap, const QString& typed, const QString& stemBox);
// What the rule judges, the gap's text trimmed (a compound gap's joined to the trimmed stem box's),
// and what it holds that against, the ending (a compound gap's whole word).
QString judgedSuffix(const SuffixGap& gap, const QString& typed, const QString& stemBox);
QString acceptedSuffix(const SuffixGap& gap);
QString suffixSolution(const SuffixGap& gap);
