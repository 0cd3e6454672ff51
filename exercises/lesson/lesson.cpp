/*
 * Answers derived questions about a lesson's data, reading it afresh on each call and changing
 * nothing.
 */
#include "exercises/lesson/lesson.h"

#include <algorithm>
#include <numeric>

namespace lesson {

// The loader sees to it that a text has positions everywhere or nowhere.
bool GapFill::positioned() const { return headingAt.has_value(); }

int GapFill::gapCount() const
{
    // A compound gap counts once, its stem box not separately; no paragraphs give 0.
    return std::accumulate(paragraphs.begin(), paragraphs.end(), 0, [](int n, const Paragraph& paragraph) {
        return n + int(std::count_if(paragraph.parts.begin(), paragraph.parts.end(), [](const TextPart& part) {
                   return part.kind == TextPart::Kind::Gap;
               }));
    });
}

std::vector<MenuEntry> Exercise::entries() const
{
    // For a conjugation the exercise's own `entry` is ignored: two variants give two buttons, none
    // an empty list.
    if (const auto* conjugation = std::get_if<Conjugation>(&content)) {
        std::vector<MenuEntry> variants;
        for (const ConjugationVariant& variant : conjugation->variants)
            variants.push_back(variant.entry);
        return variants;
    }
    return {entry};
}

}
