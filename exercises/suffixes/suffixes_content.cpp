#include "exercises/suffixes/suffixes_content.h"

#include "input/answers.h"

// UTF-8 text; "ő" is U+0151, "ö" is U+00F6. Gap 5 is judged by the compound rule; its entry
// names the ending for Solution.
const std::array<const char*, SuffixGapCount> SuffixAnswers{"vagyok", "ök", "ok", "ek", "sz", "ul", "ul", "ül",
                                                            "ek",     "",   "ul", "",   "ul", "ül", "ul", "ul",
                                                            "van",    "",   "",   "ok", "ok", "ek"};

const char* const CompoundStem = "francia";
const char* const CompoundWord = "franciául";

bool acceptsSuffix(int gap, const QString& typed, const QString& expected, const QString& stem)
{
    // Any split of the whole word between the stem box and the gap is right.
    if (gap == CompoundGap)
        return sameAnswer(trimSpaces(stem) + trimSpaces(typed), QString::fromUtf8(CompoundWord));
    return sameAnswer(trimSpaces(typed), expected);
}

QString suffixSolution(const QString& expected) { return QStringLiteral("The correct form is: ") + expected; }
