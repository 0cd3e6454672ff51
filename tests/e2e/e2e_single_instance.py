"""One running copy on a real X desktop with its own session bus: a second start brings the
running copy's current window back from the taskbar and from under another program's window, with
and without a startup id, and ends; with only the background left it brings the menu back,
centred and with the keyboard; a stopped copy does not swallow a start, which says so and runs
on its own; without a session bus every start runs on its own."""
import os
import signal
import subprocess
import sys
import tempfile
import time

from xdesktop import BACKGROUND, BASE, Desktop, check

HIDDEN = "_NET_WM_STATE_HIDDEN"
NO_BUS = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/bus"}


class Session:
    def __init__(self, desk, binary):
        self.desk, self.binary, self.started = desk, binary, []
        self.took = []

    def start(self, env=None, stderr=None):
        proc = self.desk.start(self.binary, env=env, stderr=stderr)
        self.started.append(proc)
        return proc

    def second_start(self, env=None):
        began = time.monotonic()
        proc = self.start(env=env)
        code = proc.wait(timeout=20)
        self.took.append(time.monotonic() - began)
        check(code == 0, "a second start ends with 0 (got %s)" % code)

    def minimise(self, wid):
        subprocess.run(["xdotool", "windowminimize", wid], check=True)  # as the taskbar does
        self.desk.wait(lambda: HIDDEN in self.desk.state(wid), 10, "window %s to be minimised" % wid)

    def in_front(self, wid, what):
        self.desk.wait(lambda: HIDDEN not in self.desk.state(wid), 10, what + " to be restored")
        self.desk.wait(lambda: self.desk.active() == wid, 10, what + " to be active")

    def end_all(self):
        for proc in self.started:
            if proc.poll() is None:
                proc.send_signal(signal.SIGCONT)
                proc.kill()
                proc.wait()


def main(binary):
    with Desktop() as desk:
        s = Session(desk, binary)
        try:
            run(desk, s)
        finally:
            s.end_all()
    print("second starts took %s s" % ", ".join("%.3f" % t for t in s.took))
    print("single instance: 1 passed, 0 failed")


def run(desk, s):
    app = s.start()
    menu = desk.window(BASE)
    background = desk.window(BACKGROUND)
    desk.wait(lambda: desk.active() == menu, 20, "the menu to be active")
    check(desk.centred(menu), "the menu is centred, its frame counted: %s" % (desk.geometry(menu),))

    # The menu minimised: a second start restores it over the background, and opens nothing new.
    s.minimise(menu)
    s.second_start()
    s.in_front(menu, "the menu")
    check(len(desk.windows(BASE)) == 1 and len(desk.windows(BACKGROUND)) == 1, "one menu, one background")
    check({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= desk.state(background),
          "the background stays maximised")

    # An exercise is the current window: it comes forward from under another program's window,
    # also when the launcher gave a startup id.
    desk.keys("alt+3")
    exercise = desk.window(BASE + " 3.")
    desk.gone(BASE)
    desk.wait(lambda: desk.active() == exercise, 20, "the exercise to be active")
    check(desk.centred(exercise), "exercise 3 is centred: %s" % (desk.geometry(exercise),))
    other = desk.processes.start(["xmessage", "-geometry", "1200x950+20+20", "another program"])
    cover = desk.window("xmessage")
    subprocess.run(["xdotool", "windowactivate", "--sync", cover], check=True)
    s.second_start()
    s.in_front(exercise, "exercise 3")
    subprocess.run(["xdotool", "windowactivate", "--sync", cover], check=True)
    s.second_start(env={"DESKTOP_STARTUP_ID": "e2e-launcher-1_TIME%d" % int(time.time() * 1000 % 2**31)})
    s.in_front(exercise, "exercise 3, started with a startup id")
    other.kill()
    check(not desk.windows(BASE), "the menu stays closed")

    # The exercise closed by its title bar leaves only the background: a second start shows the menu.
    desk.keys("alt+F4")
    desk.gone(BASE + " 3.")
    check(desk.windows(BACKGROUND), "the background is left")
    s.second_start()
    menu = desk.window(BASE)
    s.in_front(menu, "the menu over the background")
    check(desk.centred(menu), "the menu comes back centred: %s" % (desk.geometry(menu),))

    # A stopped copy holds the name but cannot answer: the next start says so and runs on its own.
    app.send_signal(signal.SIGSTOP)
    with tempfile.TemporaryFile() as err:
        alone = s.start(stderr=err)
        desk.wait(lambda: len(desk.windows(BASE)) == 2, 30, "a menu of the start that ran on its own")
        desk.wait(lambda: desk.active() not in ("", menu), 20, "the new menu to be active")
        desk.keys("alt+e")
        check(alone.wait(timeout=10) == 0, "End ends the copy that ran on its own")
        err.seek(0)
        said = err.read().decode(errors="replace")
    check("tessora: the running copy did not answer" in said, "the start says why it runs on its own: %r" % said)
    app.send_signal(signal.SIGCONT)
    check(app.poll() is None, "the first copy runs on")

    # Without a session bus a start runs on its own: a second menu comes up, and End ends it.
    alone = s.start(env=NO_BUS)
    desk.wait(lambda: len(desk.windows(BASE)) == 2, 20, "a second menu, from the copy without a bus")
    desk.wait(lambda: desk.active() not in ("", menu), 20, "the new menu to be active")
    desk.keys("alt+e")
    check(alone.wait(timeout=10) == 0, "End ends the copy on its own")
    check(app.poll() is None, "the first copy runs on")


if __name__ == "__main__":
    main(sys.argv[-1])
