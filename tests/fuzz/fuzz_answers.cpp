// Free text through the key mapping, the tidying and the comparison of answers: nothing may
// crash, trimming removes only spaces, and a text always equals itself.
#include "input/answers.h"
#include "input/hungarian_keys.h"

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
    for (qsizetype i = 0; i + 1 < qsizetype(size); i += 2) {
        qint16 code = qint16(data[i] | (data[i + 1] << 8));
        const qint16 typed = code;
        MapHungarianKey(code);
        if (code != typed && (typed < 32 || typed > 126 || letterOfCode(code).unicode() < 128))
            std::abort();
    }
    return 0;
}
