#pragma once
// Registers the seven windows and opens the first one.
void registerProgramForms();
void startProgram();
