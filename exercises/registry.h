#pragma once
// The lesson's exercises as the shell knows them: the table of entries, each with its window, made
// from a lesson (the built-in one at start, or a lesson file opened later).
#include "exercises/lesson/lesson.h"
#include "shell/exercises.h"

#include <memory>

// The windows of the built-in lesson's exercises, numbered after the shell's own; a lesson's
// exercise n runs in exerciseFormId(n).
namespace ExerciseWindow {
inline constexpr FormId h02d1 = exerciseFormId(0);
inline constexpr FormId h02d2 = exerciseFormId(1);
inline constexpr FormId h02d3 = exerciseFormId(2);
inline constexpr FormId h02d4 = exerciseFormId(3);
}

// The lesson's exercises as the table's entries, one a menu button, each with its window.
std::vector<ExerciseEntry> exerciseEntries(std::shared_ptr<const lesson::Lesson> lesson);
// Registers the lesson's exercises and their windows, replacing those registered before; the
// built-in lesson with its English texts in the interface's language.
void registerLesson(std::shared_ptr<const lesson::Lesson> lesson);
// Registers the built-in lesson.
void registerExercises();
// The lesson registered last, as its windows show it.
std::shared_ptr<const lesson::Lesson> registeredLesson();
