#pragma once
// The program's exercises: the one table that names their windows, with all that the menu, the
// go-to rows and a second start know of them.
#include "shell/exercises.h"

// The exercise windows, numbered after the shell's own.
namespace ExerciseWindow {
inline constexpr FormId h02d1 = exerciseFormId(0);
inline constexpr FormId h02d2 = exerciseFormId(1);
inline constexpr FormId h02d3 = exerciseFormId(2);
inline constexpr FormId h02d4 = exerciseFormId(3);
inline constexpr int Count = 4;
}

// Registers every exercise and its window.
void registerExercises();
// The table itself, in the order of the menu and the go-to rows.
std::span<const ExerciseEntry> exerciseTable();
