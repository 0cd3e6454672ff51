#pragma once
// What the program settles with the windowing system before and while the application object is made.
#include <memory>

class QApplication;

void preparePlatform(int argc, char* argv[]);

// The exit status when no display can be opened (or Qt has no platform plugin of the name asked for).
constexpr int NoDisplayExitCode = 1;
// The application object, connected to the display. Where none can be opened, says so (or which
// platform plugin is missing) in one line on standard error and ends the program with
// NoDisplayExitCode, rather than abort as Qt does.
std::unique_ptr<QApplication> openDisplay(int& argc, char* argv[]);
