#pragma once
// What the program settles with the windowing system before the application object exists.
void preparePlatform(int argc, char* argv[]);
