#include "exercises/lesson/lesson.h"

#include <algorithm>

namespace lesson {

bool GapFill::positioned() const { return headingAt.has_value(); }

int GapFill::gapCount() const
{
    int count = 0;
    for (const Paragraph& p : paragraphs)
        count += int(std::count_if(p.parts.begin(), p.parts.end(),
                                   [](const TextPart& part) { return part.kind == TextPart::Kind::Gap; }));
    return count;
}

std::vector<MenuEntry> Exercise::entries() const
{
    if (const auto* drill = std::get_if<Conjugation>(&content)) {
        std::vector<MenuEntry> all;
        for (const ConjugationVariant& v : drill->variants)
            all.push_back(v.entry);
        return all;
    }
    return {entry};
}

}
