/*
 * Keeps the current lesson's exercise table and the window factories in step with it. Registering
 * replaces the whole table, so spans and entry pointers handed out earlier must not be used
 * afterwards. Going to an exercise sets its variant, then leaves loading, showing and unloading to
 * the forms.
 */
#include "shell/exercises.h"

#include "shell/frame.h"
#include "shell/module.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

std::vector<ExerciseEntry> registered;
std::vector<FormId> registeredWindows;
LessonTexts registeredLesson;

}

namespace exercises {

void registerAll(std::vector<ExerciseEntry> entries, LessonTexts lesson)
{
    // The menu and the exercises built ahead show the table they were built with.
    forms::dropPrepared();
    // The old factories go first, so a window missing from the new table can no longer be built.
    for (FormId id : registeredWindows)
        forms::registerForm(id, nullptr);
    registered = std::move(entries);
    registeredLesson = std::move(lesson);
    registeredWindows.clear();
    for (const ExerciseEntry& e : registered) {
        // Entries for windows A, B, B, C register A, B, C, with B built by its first entry's
        // factory.
        if (std::find(registeredWindows.begin(), registeredWindows.end(), e.window) != registeredWindows.end())
            continue;
        registeredWindows.push_back(e.window);
        forms::registerForm(e.window, e.make);
    }
}

std::span<const ExerciseEntry> all() { return registered; }

const LessonTexts& lesson() { return registeredLesson; }

const ExerciseEntry* entryOf(FormId window, std::optional<qint16> variant)
{
    const auto found = std::find_if(registered.begin(), registered.end(), [&](const ExerciseEntry& e) {
        return e.window == window && (!variant || e.variant == *variant);
    });
    return found == registered.end() ? nullptr : &*found;
}

std::vector<FormId> windows() { return registeredWindows; }

Form* openWindow()
{
    for (FormId id : windows())
        if (Form* form = forms::find(id))
            return form;
    return nullptr;
}

void goTo(Form* from, const ExerciseEntry& target)
{
    // Set before navigating, since that loads the window; 0 leaves DrillVariant as it was.
    if (target.variant)
        DrillVariant = target.variant;
    // The callback runs before navigate returns, so target can be captured by reference.
    forms::navigate(from, target.window, [&target](Form* shown) {
        // A window with variants tells the one in force by the disabled button of the chosen one.
        if (target.variant && shown->exerciseFrame())
            shown->exerciseFrame()->gotoButtonOf(target)->setEnabled(false);
    });
}

}
