#pragma once
namespace singleInstance {
struct Activation;
}

// Registers the seven windows and opens the first one.
void registerProgramForms();
void startProgram();
// Destroys the windows still open once the event loop has ended, while the application lives.
void closeProgram();
// A later start asks for the program: its windows come out of the taskbar, and the current one
// (an exercise, else the menu, with the about box or a message over it) comes to the front, by
// the startup id or activation token the start was given. With only the background left, the
// menu opens over it.
void bringProgramForward(const singleInstance::Activation& activation);
