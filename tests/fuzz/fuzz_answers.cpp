// Free text through the key mapping, the tidying, the comparison of answers and the explanation
// of a wrong one: nothing may crash, trimming removes only spaces, a text always equals itself,
// and a right answer has nothing to explain.
#include "input/answers.h"
#include "input/hungarian_keys.h"
#include "input/mistakes.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString trimmed = trimSpaces(text);
    if (!text.contains(trimmed) || trimmed.startsWith(QLatin1Char(' ')) || trimmed.endsWith(QLatin1Char(' ')))
        std::abort();
    if (!sameAnswer(text, text) || !sameAnswer(text.normalized(QString::NormalizationForm_D), text))
        std::abort();
    // Up to the first line break what was typed, after it what is accepted (without one, the text
    // against itself).
    const qsizetype cut = text.indexOf(QLatin1Char('\n'));
    const QString attempt = text.left(cut), answer = text.mid(cut + 1);
    for (AnswerCheck check : {AnswerCheck::Word, AnswerCheck::Sentence})
        if (!explainMistake(attempt, {answer, trimmed}, check).isEmpty() && sameAnswer(attempt, answer))
            std::abort();
    for (qsizetype i = 0; i + 1 < qsizetype(size); i += 2) {
        qint16 code = qint16(data[i] | (data[i + 1] << 8));
        const qint16 typed = code;
        MapHungarianKey(code);
        if (code != typed && (typed < 32 || typed > 126 || letterOfCode(code).unicode() < 128))
            std::abort();
    }
    return 0;
}
