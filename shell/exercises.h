#pragma once
// The exercises the program offers, one entry each, in the order of the menu and of every go-to
// row. The shell knows the exercises only from here: the program registers them at start.
#include "pictures/builtin_pictures.h"
#include "shell/forms.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

struct ExerciseEntry {
    FormId window;              // the window it runs in; two entries may share one (exercise 2's variants)
    Form* (*make)() = nullptr;  // builds that window
    const char* caption = "";   // its button in the menu and in the go-to rows: "&1", "2&a", ...
    DesignPicture picture = DesignPicture::WritingHand;  // on its menu button
    const char* menuText = "";                           // the menu's two lines beside the button
    const char* menuNote = "";
    const char* description = "";  // what a screen reader says of the menu button
    const char* titleSuffix = "";  // after the base title in the window's caption: " 1.", " 2/a.", ...
    qint16 variant = 0;            // the DrillVariant its window opens in; 0: the window has none
    QString (*howTo)() = nullptr;  // the How-to message of its window
};

namespace exercises {
// Registers the entries and their windows (each window once); later calls replace them (tests).
void registerAll(std::span<const ExerciseEntry> entries);
std::span<const ExerciseEntry> all();
// The first entry of `window`, or with `variant` the entry of that variant; nullptr if none.
const ExerciseEntry* entryOf(FormId window, std::optional<qint16> variant = std::nullopt);
// The exercise windows, each once, in the order of their first entries.
std::vector<FormId> windows();
// The loaded exercise window, or nullptr (there is at most one).
Form* openWindow();
// Opens the exercise: sets its variant, shows its window (which loads it), marks the variant by
// disabling its own go-to button there, then unloads the window the learner came from.
void goTo(Form* from, const ExerciseEntry& target);
}
