/*
 * Describes the exercises in one constant table and hands it to the shell and to other callers.
 * The table has five rows for four windows, because h02d2 appears twice and its rows differ in
 * variant. A compile-time check keeps the window ids in step with the order of the rows.
 */
#include "exercises/registry.h"

#include "exercises/conjugation/h02d2.h"
#include "exercises/postpositions/h02d3.h"
#include "exercises/sentences/h02d1.h"
#include "exercises/suffixes/h02d4.h"
#include "shell/module.h"

#include <algorithm>

namespace {

// Gives each window class a plain function for the table's make field. The window comes from new,
// so the caller has to see to its lifetime.
template <class Window> Form* make() { return new Window; }

// clang-format off
constexpr ExerciseEntry Exercises[] = {
    {.window = ExerciseWindow::h02d1, .make = make<h02d1>, .caption = "&1",
     .picture = DesignPicture::SpeakingHead,
     .menuText = "Make sentences according to the              pictures in  spoken and/or written form. ",
     .menuNote = "(Adverbs of place: the most important postpositions.)",
     .description = "Make sentences according to the pictures", .titleSuffix = " 1.", .howTo = h02d1::howToText},
    {.window = ExerciseWindow::h02d2, .make = make<h02d2>, .caption = "2&a", .picture = DesignPicture::WritingHand,
     .menuText = "Put in the correct suffixes.", .menuNote = "(Verb conjugation: the singular of the present tense.)",
     .description = "Verb conjugation, persons shown by pronoun", .titleSuffix = " 2/a.", .variant = Variant2a,
     .howTo = h02d2::howToText},
    {.window = ExerciseWindow::h02d2, .make = make<h02d2>, .caption = "2&b", .picture = DesignPicture::WritingHand,
     .menuText = "Put in the correct suffixes.", .menuNote = "(Verb conjugation: the singular of the present tense.)",
     .description = "Verb conjugation, persons shown by picture", .titleSuffix = " 2/b.", .variant = Variant2b,
     .howTo = h02d2::howToText},
    {.window = ExerciseWindow::h02d3, .make = make<h02d3>, .caption = "&3", .picture = DesignPicture::WritingHand,
     .menuText = "Put in the missing adverbs and postpositions of place.", .menuNote = "",
     .description = "Adverbs and postpositions of place", .titleSuffix = " 3.", .howTo = h02d3::howToText},
    {.window = ExerciseWindow::h02d4, .make = make<h02d4>, .caption = "&4", .picture = DesignPicture::WritingHand,
     .menuText = "Fill in the gaps.", .menuNote = "(Verbal and adverbial suffixes.)",
     .description = "Verbal and adverbial suffixes", .titleSuffix = " 4.", .howTo = h02d4::howToText},
};
// clang-format on

// Every window of the table has an id of its own, and every id a window.
constexpr bool windowsNumberedInTurn()
{
    // The number of different windows met so far, and so the id the next new one must have. The
    // rows carry 0, 1, 1, 2, 3: next goes to 1, then 2, stays at 2 for the second h02d2 row, and
    // ends at 4.
    int next = 0;
    for (const ExerciseEntry& e : Exercises) {
        const int n = int(e.window) - int(exerciseFormId(0));
        // A new window must take exactly the next id. An id from 0 to next - 1 is a repeat and
        // passes; a negative or skipped one fails.
        if (n == next)
            ++next;
        else if (n < 0 || n > next - 1)
            return false;
    }
    // Catches an id that is counted in ExerciseWindow but has no row.
    return next == ExerciseWindow::Count;
}
static_assert(windowsNumberedInTurn(), "the exercise windows are numbered 0, 1, ... in the order they first appear");

}

void registerExercises() { exercises::registerAll(Exercises); }

// The span views a static table, so it stays valid for the whole run of the program.
std::span<const ExerciseEntry> exerciseTable() { return Exercises; }
