#include "exercises/suffixes/suffixes_content.h"

#include "input/answers.h"

const char* const CompoundStem = "francia";

// UTF-8 text; "ő" is U+0151, "ö" is U+00F6.
const std::array<SuffixGap, SuffixGapCount> SuffixGaps{{
    {.answer = "vagyok", .word = "vagyok"},                       // gap 0
    {.answer = "ök", .word = "ülök"},                             // gap 1
    {.answer = "ok", .word = "állok"},                            // gap 2
    {.answer = "ek", .word = "beszélek"},                         // gap 3
    {.answer = "sz", .word = "beszélsz"},                         // gap 4
    {.answer = "ul", .word = "franciául", .stem = CompoundStem},  // gap 5
    {.answer = "ul", .word = "magyarul"},                         // gap 6
    {.answer = "ül", .word = "németül"},                          // gap 7
    {.answer = "ek", .word = "beszélek"},                         // gap 8
    {.answer = "", .word = "beszél"},                             // gap 9
    {.answer = "ul", .word = "angolul"},                          // gap 10
    {.answer = "", .word = "beszél"},                             // gap 11
    {.answer = "ul", .word = "angolul"},                          // gap 12
    {.answer = "ül", .word = "lengyelül"},                        // gap 13
    {.answer = "ul", .word = "spanyolul"},                        // gap 14
    {.answer = "ul", .word = "arabul"},                           // gap 15
    {.answer = "van", .word = "van"},                             // gap 16
    {.answer = "", .word = "vár"},                                // gap 17
    {.answer = "", .word = "sétál"},                              // gap 18
    {.answer = "ok", .word = "várok"},                            // gap 19
    {.answer = "ok", .word = "sétálok"},                          // gap 20
    {.answer = "ek", .word = "Sietek"},                           // gap 21
}};

bool acceptsSuffix(const SuffixGap& gap, const QString& typed, const QString& stemBox)
{
    return sameAnswer(judgedSuffix(gap, typed, stemBox), acceptedSuffix(gap));
}

// Any split of a compound gap's whole word between the stem box and the gap is right.
QString judgedSuffix(const SuffixGap& gap, const QString& typed, const QString& stemBox)
{
    return gap.stem ? trimSpaces(stemBox) + trimSpaces(typed) : trimSpaces(typed);
}

QString acceptedSuffix(const SuffixGap& gap) { return QString::fromUtf8(gap.stem ? gap.word : gap.answer); }

QString suffixSolution(const SuffixGap& gap)
{
    return QStringLiteral("The correct form is: ") + QString::fromUtf8(gap.answer);
}
