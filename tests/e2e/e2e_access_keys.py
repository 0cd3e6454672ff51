"""Access keys with real key presses at full speed (xdotool --delay 1), read as a screen reader
reads the program: a key is a click at the moment it is pressed. Letters typed right after Alt+S
land in the answer box in every exercise; a shared letter's winner acts on the first press (Alt+O
is Solution while it can be used, else the Options menu; Alt+R is Restart after a completion); a
key and a mouse click on the same button give the same result, whatever the gap being left holds;
and a chord that nothing takes types nothing."""
import subprocess
import sys
import time

from xdesktop import BASE, Desktop, accessible_app, check, find_accessible, has_state, lesson_buttons, text_of

RIGHT_GAP_1 = "fent"  # exercise 3's first gap
# Chords that nothing takes: letters no control has, the keys that type accented letters, Enter; in
# exercise 1 also Start while it runs, Plus disabled and Example hidden.
NOTHING = ["alt+q", "alt+w", "alt+0", "alt+apostrophe", "alt+bracketleft", "alt+Return"]
CHORDS = {" 1.": ["alt+s", "alt+p", "alt+e"] + NOTHING, " 3.": NOTHING}


def fast(*names):
    subprocess.run(["xdotool", "key", "--delay", "1"] + list(names), check=True)


class Learner:
    def __init__(self, desk):
        self.desk = desk
        self.program = accessible_app()

    def alive(self):
        check(self.desk.app.poll() is None, "the program died (exit code %s)" % self.desk.app.poll())

    def window(self, suffix):
        """The window titled BASE + suffix, once it is active; its X id and its accessible."""
        title = BASE + suffix
        wid = self.desk.window(title)
        self.desk.wait(lambda: self.desk.active() == wid, 20, "%r to be active" % title)
        # The active one: a window of the same title closed a moment ago may still be listed.
        acc = self.desk.wait(lambda: next((w for w in self.program if w is not None and w.name == title
                                           and w.getRoleName() == "frame" and has_state(w, "STATE_ACTIVE")), None),
                             20, "the accessible %r" % title)
        return wid, acc

    def focused(self, window):
        import pyatspi
        return self.desk.wait(lambda: pyatspi.findDescendant(window, lambda a: has_state(a, "STATE_FOCUSED")), 20,
                              "a focused control in %r" % window.name)

    def settled(self):
        time.sleep(0.4)

    def boxes(self, exercise_wid, title):
        """The texts of the message boxes that come up now, one after the other, each closed with
        Enter; ends when none has come for a while."""
        import pyatspi
        texts = []
        while True:
            box = None
            deadline = time.monotonic() + 0.7
            while time.monotonic() < deadline and box is None:
                box = next((w for w in self.desk.windows(title) if w != exercise_wid), None)
                time.sleep(0.05)
            if box is None:
                return texts
            self.desk.wait(lambda: self.desk.active() == box, 10, "the message box to be active")
            dialog = self.desk.wait(lambda: next((w for w in self.program if w is not None and w.name == title
                                                  and w.getRoleName() != "frame"), None), 10, "the box's text")
            labels = pyatspi.findAllDescendants(dialog, lambda a: a.getRoleName() == "label" and a.name)
            texts.append(" ".join(a.name for a in labels))
            self.desk.keys("Return")
            self.desk.wait(lambda: box not in self.desk.windows(title), 10, "the message box to close")
            self.alive()

    def open_from_menu(self, key, suffix):
        self.window("")
        self.desk.keys(key)
        return self.window(suffix)

    def back_to_menu(self, window):
        """Close by its access key, with nothing in the gap being left that would be checked."""
        focus = self.focused(window)
        if focus.getRoleName() == "text" and has_state(focus, "STATE_EDITABLE"):
            self.desk.keys("ctrl+a", "BackSpace")
        self.desk.keys("alt+c")
        self.window("")


def letters_right_after_start(learner, exercises):
    for key, suffix in exercises:
        wid, window = learner.open_from_menu(key, suffix)
        fast("alt+s", "x", "y", "z")
        learner.settled()
        box = learner.focused(window)
        check(box.getRoleName() == "text" and text_of(box).endswith("xyz"),
              "%s: after Alt+S and x y z at once the focused %s %r holds %r"
              % (suffix, box.getRoleName(), box.name, text_of(box) if box.getRoleName() == "text" else ""))
        if suffix in CHORDS:
            fast(*CHORDS[suffix])
            learner.settled()
            check(text_of(learner.focused(window)).endswith("xyz") and not learner.boxes(wid, BASE + suffix),
                  "%s: a chord that nothing takes typed %r" % (suffix, text_of(learner.focused(window))))
        learner.back_to_menu(window)
    print("letters right after Alt+S land in the box; chords that nothing takes type nothing")


def shared_letters(learner):
    desk = learner.desk
    wid, window = learner.open_from_menu("alt+3", " 3.")
    # Before Start, Solution is disabled: Alt+O opens Options, whose first item (OnTop) Enter takes.
    check("_NET_WM_STATE_ABOVE" in desk.state(wid), "exercise 3 opens topmost")
    fast("alt+o", "Return")
    desk.wait(lambda: "_NET_WM_STATE_ABOVE" not in desk.state(wid), 10, "Alt+O, Enter to untick OnTop")
    # Alt alone and Down, or F10, open the first menu too.
    desk.keys("alt", "Down", "Return")
    desk.wait(lambda: "_NET_WM_STATE_ABOVE" in desk.state(wid), 10, "Alt, Down, Enter to tick OnTop")
    desk.keys("F10", "Return")
    desk.wait(lambda: "_NET_WM_STATE_ABOVE" not in desk.state(wid), 10, "F10, Enter to untick OnTop")
    desk.keys("F10", "Return")
    desk.wait(lambda: "_NET_WM_STATE_ABOVE" in desk.state(wid), 10, "F10, Enter to tick OnTop")
    # Running, Alt+O is Solution at the first press.
    fast("alt+s")
    learner.settled()
    said = learner.boxes(wid, BASE + " 3.")
    check(len(said) == 0, "Start said %r" % said)
    fast("alt+o")
    said = learner.boxes(wid, BASE + " 3.")
    check(len(said) == 1 and said[0].startswith("The correct"), "Alt+O while running showed %r" % said)
    # Completed, Alt+R is Restart, not Char.
    for answer in ["fent", "bent", "ott", "mellett", "f0l0tt", "alatt", "el[tt", "mellett", "m0g0tt", "el[tt",
                   "mellett", "k0z0tt"]:
        desk.type(answer)
        desk.keys("Return")
    said = learner.boxes(wid, BASE + " 3.")
    check(len(said) == 1 and said[0].startswith("You have completed"), "the completion said %r" % said)
    fast("alt+r")
    learner.settled()
    legend = find_accessible(window, "Keys for the Hungarian letters", "label")
    gap = find_accessible(window, "Gap 1 of 12", "text")
    check(not has_state(legend, "STATE_SHOWING"), "Alt+R after the completion showed the legend")
    check(has_state(gap, "STATE_FOCUSED") and has_state(gap, "STATE_EDITABLE") and text_of(gap) == "",
          "Alt+R after the completion did not restart with the focus in gap 1")
    learner.back_to_menu(window)
    print("Alt+O is Solution while it can be used, else Options (also Alt, then Down, and F10); Alt+R is Restart after a completion")


def key_and_click_alike(learner):
    """Close, Solution and Char in exercise 3, by key and by mouse, with gap 1 wrong, right or
    empty: the same messages, the same window, legend and focus afterwards."""
    desk = learner.desk
    buttons = [("Close", "alt+c"), ("Solution", "alt+o"), ("Char", "alt+r")]
    gaps = [("wrong", "x"), ("right", RIGHT_GAP_1), ("empty", "")]
    import pyatspi
    for name, key in buttons:
        for gap_state, typed in gaps:
            seen = {}
            for way in ("key", "mouse"):
                wid, window = learner.open_from_menu("alt+3", " 3.")
                fast("alt+s")
                learner.settled()
                if typed:
                    desk.type(typed)
                if way == "key":
                    fast(key)
                else:
                    button = find_accessible(window, name, "push button")
                    e = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2),
                                    "click", "1"], check=True)
                said = learner.boxes(wid, BASE + " 3.")
                learner.settled()
                if desk.windows(BASE + " 3."):
                    wid, window = learner.window(" 3.")
                    legend = find_accessible(window, "Keys for the Hungarian letters", "label")
                    focus = learner.focused(window)
                    after = ("exercise 3", has_state(legend, "STATE_SHOWING"), focus.name)
                    learner.back_to_menu(window)
                else:
                    learner.window("")
                    after = ("menu",)
                seen[way] = (said, after)
            check(seen["key"] == seen["mouse"], "%s with gap 1 %s: by key %r, by mouse %r"
                  % (name, gap_state, seen["key"], seen["mouse"]))
            print("%s with gap 1 %s: key and click alike %r" % (name, gap_state, seen["key"]))


def session(binary):
    with Desktop() as desk:
        desk.start(binary, accessible=True)
        learner = Learner(desk)
        letters_right_after_start(learner, lesson_buttons(binary))
        shared_letters(learner)
        key_and_click_alike(learner)
        desk.keys("alt+e")
        check(desk.app.wait(timeout=10) == 0, "End ends the program cleanly")
    print("e2e access keys: 3 passed, 0 failed")


if __name__ == "__main__":
    session(sys.argv[1])
