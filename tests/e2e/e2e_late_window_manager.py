"""The program started before the desktop's window manager, as a session may start it: the menu
comes up unmanaged, and once the window manager is up the windows loaded from then on are kept on
top (the program asks the window manager again when it says what it supports)."""
import subprocess
import sys

from xdesktop import BASE, Desktop, check


class LateDesktop(Desktop):
    """A desktop whose window manager starts only when asked."""

    def _start_window_manager(self):
        pass

    def start_window_manager(self):
        Desktop._start_window_manager(self)


def main(binary):
    with LateDesktop() as desk:
        desk.start(binary)
        menu = desk.window(BASE, timeout=20)
        check("_NET_WM_STATE_ABOVE" not in desk.state(menu), "without a window manager nothing is topmost")
        desk.start_window_manager()
        subprocess.run(["xdotool", "windowactivate", "--sync", menu], check=True)  # as a click on it would
        desk.wait(lambda: desk.active() == menu, 20, "the menu to have the keyboard")
        desk.keys("alt+1")
        exercise = desk.window(BASE + " 1.")
        desk.wait(lambda: "_NET_WM_STATE_ABOVE" in desk.state(exercise), 10, "the exercise to be topmost")
    print("late window manager: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
