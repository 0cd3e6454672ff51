#pragma once
#include <QString>
#include <memory>

namespace singleInstance {
struct Activation;
}
namespace lesson {
struct Lesson;
struct Loaded;
}
class QWidget;

// Registers the seven windows with the built-in lesson's exercises.
void registerProgramForms();
// Registers the windows with the lesson's exercises and opens the first window.
void startProgram(std::shared_ptr<const lesson::Lesson> lesson);
// Reads the lesson file for the program to open: the lesson, or, when it has problems, nothing
// after a message that lists them as --check does (over `parent`, if any).
std::shared_ptr<const lesson::Lesson> readLessonFile(const QString& path, QWidget* parent = nullptr);
// A lesson file handed to the running copy: its windows close and the new lesson's menu opens, at
// the time of the activation; a file with problems leaves the program as it was, but for a
// message that lists them.
void openLessonFile(const QString& path, const singleInstance::Activation& activation);
// Destroys the windows still open once the event loop has ended, while the application lives.
void closeProgram();
// A later start asks for the program: its windows come out of the taskbar, and the current one
// (an exercise, else the menu, with the about box or a message over it) comes to the front, by
// the startup id or activation token the start was given. With only the background left, the
// menu opens over it.
void bringProgramForward(const singleInstance::Activation& activation);
