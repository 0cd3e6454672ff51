#pragma once
// The keyboard's move from the window the learner leaves to the one a navigation opens. The
// window manager gives the new window the keyboard some milliseconds after it is shown; keys
// typed meanwhile reach the window being left, the background, or, once the window left is off
// the screen and before the new one has the keyboard, no window at all. So the window left stays
// on the screen under the new one until that has the keyboard, and the keys that reach any of the
// program's windows meanwhile are held; then they go to the new window's focus, in the order
// typed, as if typed there (the key mapping and access keys act as they do for the keys typed
// after them). At most a second, and a bounded number of keys, are held: past that the window
// left goes and the keys are dropped, as keys that no window takes always are.
class QWidget;

namespace handover {

inline constexpr int MaxWaitMs = 1000;
inline constexpr int MaxHeldEvents = 200;  // presses and releases: a hundred keys

// The learner leaves `from`, already unloaded, for `to`, just shown: `from` is closed once `to`
// has the keyboard, or after MaxWaitMs.
void begin(QWidget* from, QWidget* to);
// Whether a navigation's keyboard is still on its way.
bool underWay();
// Closes the windows left and drops the held keys at once (the program's end, tests).
void finish();

}
