#pragma once
// Registers the seven windows and opens the first one.
void registerProgramForms();
void startProgram();
// A later start asks for the program: its windows come out of the taskbar, and the current one
// (an exercise, else the menu, with the about box or a message over it) comes to the front.
void bringProgramForward();
