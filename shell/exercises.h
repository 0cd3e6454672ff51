#pragma once
// The exercises the program offers, one entry each, in the order of the menu and of every go-to
// row, and the texts of the lesson they belong to. The shell knows the exercises only from here:
// the program registers a lesson's at start, and a lesson opened later replaces them.
#include "pictures/builtin_pictures.h"
#include "shell/forms.h"

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

struct ExerciseEntry {
    FormId window;              // the window it runs in; two entries may share one (exercise 2's variants)
    std::function<Form*()> make{};  // builds that window
    QString caption{};          // its button in the menu and in the go-to rows: "&1", "2&a", ...
    DesignPicture picture = DesignPicture::WritingHand;  // on its menu button
    QString menuText{};                                  // the menu's two lines beside the button
    QString menuNote{};
    QString description{};  // what a screen reader says of the menu button
    QString titleSuffix{};  // after the base title in the window's caption: " 1.", " 2/a.", ...
    qint16 variant = 0;   // the DrillVariant its window opens in; 0: the window has none
    std::function<QString()> howTo{};  // the How-to message of its window, built at the click
};

// What the shell shows of the lesson itself.
struct LessonTexts {
    QString title{};  // after "  Tessora!  ---  " in every title: "2. lecke:"
    QString howTo{};  // the menu's How-to message; lines joined by NewLine
};

namespace exercises {
// Registers the entries and their windows (each window once), replacing those registered before.
void registerAll(std::vector<ExerciseEntry> entries, LessonTexts lesson = {});
std::span<const ExerciseEntry> all();
const LessonTexts& lesson();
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
