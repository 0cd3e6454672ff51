"""Keys typed at full speed (xdotool --delay 1) through every kind of window change, read as a
screen reader reads the program: from the menu into an exercise, from an exercise into another by
its go-to key, back to the menu by Close and on into an exercise in the same burst. What is typed
right after the key that changes the window lands in the new window's answer box, in order and
with the Hungarian keys mapped, and an access key typed after it acts in the new window. In every
exercise Char, by its key and by the mouse, gives the keyboard back to the answer box."""
import subprocess
import sys

from e2e_access_keys import Learner, fast
from xdesktop import Desktop, check, find_accessible, has_state, text_of

# (keys in one burst, the window they end in, the gap or box to read, what it holds then)
BURSTS = [
    (["alt+3", "f", "e", "n", "t"], " 3.", "Gap 1 of 12", "fent"),
    # Start in the new window, a right answer, and the next gap typed with a mapped key.
    (["alt+4", "alt+s", "v", "a", "g", "y", "o", "k", "Return", "0", "k"], " 4.", "Gap 2 of 22", "\u00f6k"),
    # Close, and on from the menu.
    (["alt+c", "alt+3", "f", "e", "n", "t"], " 3.", "Gap 1 of 12", "fent"),
    (["alt+1", "alt+s", "x", "apostrophe"], " 1.", "Your sentence", "x\u00e1"),
    (["alt+a", "alt+s", "x", "y"], " 2/a.", "Ending", "xy"),
    (["alt+4", "v", "a", "g", "y", "o", "k"], " 4.", "Gap 1 of 22", "vagyok"),
    (["alt+b", "alt+s", "x", "y"], " 2/b.", "Ending", "xy"),
    (["alt+c", "alt+4", "alt+s", "v", "a", "g", "y"], " 4.", "Gap 1 of 22", "vagy"),
]


def click(accessible):
    import pyatspi
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2), "click", "1"],
                   check=True)


def char_gives_the_keyboard_back(learner, window, box):
    """Char by its key and then by the mouse, each time from the emptied box (a gap left with text
    in it is checked, and then holds the focus or passes it on by its own rules): the legend shows,
    then hides, and each time the letter typed next lands in the box."""
    legend = lambda: has_state(find_accessible(window, "Keys for the Hungarian letters", "label"), "STATE_SHOWING")
    fast("ctrl+a", "BackSpace", "alt+r", "q")
    learner.settled()
    check(legend() and text_of(box) == "q", "Alt+R then q: legend %s, %r in %r" % (legend(), text_of(box), box.name))
    fast("BackSpace")
    click(find_accessible(window, "Char", "push button"))
    fast("w")
    learner.settled()
    check(not legend() and text_of(box) == "w", "a click on Char then w: legend %s, %r in %r"
          % (legend(), text_of(box), box.name))
    fast("BackSpace")


def session(binary):
    with Desktop() as desk:
        desk.start(binary, accessible=True)
        learner = Learner(desk)
        learner.window("")
        for keys, suffix, name, held in BURSTS:
            fast(*keys)
            _, window = learner.window(suffix)
            learner.settled()
            box = find_accessible(window, name, "text")
            check(box is not None and text_of(box) == held, "%s: %r holds %r, not %r"
                  % (" ".join(keys), name, text_of(box) if box else None, held))
            check(has_state(box, "STATE_FOCUSED"), "%s: the focus is in %r" % (" ".join(keys), name))
            char_gives_the_keyboard_back(learner, window, box)
            print("%s: %r in %r; Char by key and mouse gave the keyboard back" % (" ".join(keys), held, name))
        # End, typed right after Close, acts in the menu.
        fast("alt+c", "alt+e")
        check(desk.app.wait(timeout=10) == 0, "Close then End at once ends the program cleanly")
    print("e2e window change: %d bursts passed, 0 failed" % len(BURSTS))


if __name__ == "__main__":
    session(sys.argv[1])
