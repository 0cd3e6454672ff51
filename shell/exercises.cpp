#include "shell/exercises.h"

#include "shell/frame.h"
#include "shell/module.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

std::vector<ExerciseEntry> registered;

}

namespace exercises {

void registerAll(std::span<const ExerciseEntry> entries)
{
    registered.assign(entries.begin(), entries.end());
    for (const ExerciseEntry& e : registered)
        forms::registerForm(e.window, e.make);
}

std::span<const ExerciseEntry> all() { return registered; }

const ExerciseEntry* entryOf(FormId window, std::optional<qint16> variant)
{
    const auto found = std::find_if(registered.begin(), registered.end(), [&](const ExerciseEntry& e) {
        return e.window == window && (!variant || e.variant == *variant);
    });
    return found == registered.end() ? nullptr : &*found;
}

std::vector<FormId> windows()
{
    std::vector<FormId> ids;
    for (const ExerciseEntry& e : registered)
        if (std::find(ids.begin(), ids.end(), e.window) == ids.end())
            ids.push_back(e.window);
    return ids;
}

Form* openWindow()
{
    for (FormId id : windows())
        if (Form* form = forms::find(id))
            return form;
    return nullptr;
}

void goTo(Form* from, const ExerciseEntry& target)
{
    if (target.variant)
        DrillVariant = target.variant;
    forms::navigate(from, target.window, [&target](Form* shown) {
        // A window with variants tells the one in force by the disabled button of the chosen one.
        if (target.variant && shown->exerciseFrame())
            shown->exerciseFrame()->gotoButtonOf(target)->setEnabled(false);
    });
}

}
