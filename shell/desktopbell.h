#pragma once
// The beep where the platform has none: the bell of the desktop's sound theme.

// True where the platform's own beep reaches no loudspeaker: Qt's Wayland platform has no beep,
// and the bell of an X client on XWayland is heard nowhere.
bool platformBeepIsSilent();
// Starts the sound and returns at once; without a sound device nothing is heard and nothing waits.
void ringDesktopBell();
