// Any bytes as a lesson file: the reader neither crashes nor hangs, it gives a lesson exactly when
// it finds no problem, every problem names a place inside the text, and a lesson it gives is safe
// for the windows (every index in range, every count within the limits).
#include "exercises/lesson/lessonfile.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Aborts in every build, where assert() would vanish under NDEBUG. The abort is what tells the
// fuzzer that the input broke a rule.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Walks the whole lesson and aborts at the first broken rule. The limits are the reader's own
// constants, so a changed limit is followed here without an edit.
void checkSafe(const lesson::Lesson& lesson)
{
    using namespace lesson;
    require(!lesson.title.trimmed().isEmpty() && !lesson.exercises.empty());
    std::size_t buttons = 0;
    for (const Exercise& exercise : lesson.exercises) {
        // Summed over all exercises, since the limit tested at the end is for the menu as a whole.
        buttons += exercise.entries().size();
        for (const MenuEntry& entry : exercise.entries())
            require(!entry.caption.isEmpty());
        if (const auto* sentences = std::get_if<Sentences>(&exercise.content)) {
            const int items = int(sentences->items.size());
            require(items >= 1 && items <= MaxItems);
            // standardCount is a count and may equal the number of items, while exampleItem is an
            // index and must stay below it: with 5 items, 5 and 4 are the highest values.
            require(sentences->standardCount >= 1 && sentences->standardCount <= items);
            require(sentences->exampleItem >= 0 && sentences->exampleItem < items);
            for (const SentenceItem& item : sentences->items)
                require(!item.answers.isEmpty() && item.answers.size() <= MaxAnswers);
        } else if (const auto* conjugation = std::get_if<Conjugation>(&exercise.content)) {
            require(!conjugation->variants.empty() && conjugation->variants.size() <= std::size_t(MaxVariants));
            require(!conjugation->items.empty() && conjugation->items.size() <= std::size_t(MaxItems));
            for (const ConjugationItem& item : conjugation->items)
                require(item.person >= 0 && std::size_t(item.person) < conjugation->persons.size());
        } else {
            // std::get throws if the content is none of the three kinds handled here, so a new
            // kind cannot slip through unchecked.
            const auto& text = std::get<GapFill>(exercise.content);
            require(!text.looks.empty() && text.looks.size() <= std::size_t(MaxLooks));
            require(text.gapCount() >= 1 && text.gapCount() <= MaxGaps);
            for (const Paragraph& paragraph : text.paragraphs) {
                require(!paragraph.parts.empty() && paragraph.parts.size() <= std::size_t(MaxParts));
                for (const TextPart& part : paragraph.parts) {
                    require(part.look >= 0 && std::size_t(part.look) < text.looks.size());
                    // A piece is plain text and may go without answers; any other part needs at
                    // least one.
                    require(part.kind == TextPart::Kind::Piece || !part.answers.isEmpty());
                    // In a positioned text a single part without its rectangle would have no
                    // place, so each part must have one.
                    require(!text.positioned() || part.at);
                }
            }
        }
    }
    require(buttons <= std::size_t(MaxMenuButtons));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A view over the fuzzer's bytes, neither copied nor ended by a zero; the length alone marks
    // the end.
    const QByteArrayView text(data, qsizetype(size));
    const lesson::Loaded loaded = lesson::parse(text, QStringLiteral("fuzz.tessora"), QString());
    // Fails both ways: for a lesson given despite problems, and for no lesson without a reason.
    require(bool(loaded.lesson) == loaded.problems.empty());
    const int lines = int(text.count('\n')) + 1;
    for (const lesson::Problem& problem : loaded.problems)
        require(problem.line >= 0 && problem.line <= lines && !problem.message.isEmpty());
    if (loaded.lesson)
        checkSafe(*loaded.lesson);
    return 0;
}
