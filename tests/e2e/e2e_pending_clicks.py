"""Access keys whose click is still pending when a message box of the same window opens, pressed
as fast as X delivers them (xdotool --delay 1): the click waits for the box and then acts once,
the program stays alive, with one window to work in and no message box left behind."""
import subprocess
import sys
import time

from xdesktop import BASE, SPLASH, Desktop, check

INFORMATION = "About Tessora!"
ROUNDS = 3


def fast(*names):
    subprocess.run(["xdotool", "key", "--delay", "1"] + list(names), check=True)


class Session:
    def __init__(self, desk, app):
        self.desk, self.app = desk, app
        self.current = None  # the window worked in

    def alive(self):
        check(self.app.poll() is None, "the program died (exit code %s)" % self.app.poll())

    def open_in(self, suffix):
        """The one window to work in, active; no message box with its title left."""
        title = BASE + suffix
        wid = self.desk.window(title)
        self.desk.wait(lambda: self.desk.active() == wid, 20, "%r to be active" % title)
        self.current = wid
        return wid

    def close_boxes(self, title, count, under=None):
        """Closes, one after the other, `count` message boxes titled `title` (`under`: a window with
        the same title that is not a box) with Enter."""
        for n in range(count):
            box = self.desk.wait(lambda: next((w for w in self.desk.windows(title) if w != under), None), 10,
                                 "message box %d of %d (%r)" % (n + 1, count, title))
            self.desk.wait(lambda: self.desk.active() == box, 10, "the message box to be active")
            self.alive()
            self.desk.keys("Return")
            self.desk.wait(lambda: box not in self.desk.windows(title), 10, "the message box to close")

    def boxes_over(self, suffix, count):
        """Closes `count` message boxes that carry the window's own title."""
        self.close_boxes(BASE + suffix, count, under=self.current)

    def one_window_set(self, suffix):
        self.alive()
        open_titles = [BASE + s for s in ("", " 1.", " 2/a.", " 2/b.", " 3.", " 4.")]
        shown = {t: len(self.desk.windows(t)) for t in open_titles}
        check(shown[BASE + suffix] == 1 and sum(shown.values()) == 1,
              "one window to work in, %r, and no message box: %s" % (BASE + suffix, shown))

    def go_to_while_wrong(self, here, key, there, boxes):
        """In the exercise `here`: Start, a wrong answer, then the go-to key and Enter together; the
        check's `boxes` message boxes come and go, and only then the click opens `there`."""
        self.open_in(here)
        self.desk.keys("alt+s")
        time.sleep(0.3)
        self.desk.type("x")
        fast(key, "Return")
        self.boxes_over(here, boxes)
        self.open_in(there)
        time.sleep(0.3)
        self.one_window_set(there)

    def round(self):
        # The menu: the click on "3" is pending when the How-to box opens.
        self.open_in("")
        fast("alt+3", "alt+h", "h")
        self.close_boxes(BASE + "     How to ...", 1)
        self.open_in(" 3.")
        time.sleep(0.3)
        self.one_window_set(" 3.")

        self.go_to_while_wrong(" 3.", "alt+4", " 4.", 1)
        self.go_to_while_wrong(" 4.", "alt+3", " 3.", 1)
        self.desk.keys("alt+1")
        self.go_to_while_wrong(" 1.", "alt+3", " 3.", 3)  # capital letter, full stop, wrong
        self.desk.keys("alt+a")
        self.go_to_while_wrong(" 2/a.", "alt+3", " 3.", 1)

        # The about box: OK's access key, then Space on the notepad picture.
        self.desk.keys("alt+h", "a")
        about = self.desk.window(SPLASH)
        self.desk.wait(lambda: self.desk.active() == about, 20, "the about box to be active")
        self.desk.keys("Tab")  # from OK to the notepad
        time.sleep(0.2)
        fast("alt+o", "space")
        self.close_boxes(INFORMATION, 1)
        self.desk.gone(SPLASH)
        self.alive()

        self.desk.keys("alt+c")  # back to the menu for the next round
        self.open_in("")
        self.one_window_set("")


def main(binary):
    with Desktop() as desk:
        app = desk.start(binary)
        session = Session(desk, app)
        for _ in range(ROUNDS):
            session.round()
        desk.keys("alt+e")
        check(app.wait(timeout=10) == 0, "End ends the program cleanly")
    print("e2e pending clicks: %d passed, 0 failed" % ROUNDS)


if __name__ == "__main__":
    main(sys.argv[1])
