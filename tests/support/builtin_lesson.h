#pragma once
// The built-in lesson's content, as the tests read it.
#include "exercises/lesson/lessonfile.h"

#include <vector>

namespace builtin {
inline const lesson::Lesson& lesson() { return *lesson::builtIn(); }
inline const lesson::Exercise& exercise(int n) { return lesson().exercises.at(std::size_t(n)); }
// The lesson's exercise, shared as the windows share it.
inline std::shared_ptr<const lesson::Exercise> shared(int n)
{
    return {lesson::builtIn(), &exercise(n)};
}
inline const lesson::Sentences& sentences() { return std::get<lesson::Sentences>(exercise(0).content); }
inline const lesson::Conjugation& conjugation() { return std::get<lesson::Conjugation>(exercise(1).content); }
inline const lesson::GapFill& postpositions() { return std::get<lesson::GapFill>(exercise(2).content); }
inline const lesson::GapFill& suffixes() { return std::get<lesson::GapFill>(exercise(3).content); }
// A gap fill's gaps, in gap order.
inline std::vector<const lesson::TextPart*> gaps(const lesson::GapFill& text)
{
    std::vector<const lesson::TextPart*> found;
    for (const lesson::Paragraph& p : text.paragraphs)
        for (const lesson::TextPart& part : p.parts)
            if (part.kind == lesson::TextPart::Kind::Gap)
                found.push_back(&part);
    return found;
}
}
