"""One running copy on a real X desktop: a second start brings the running copy's current window
back from the taskbar and to the front, and ends; garbage on the channel changes nothing; a copy
killed without cleaning up does not stop the next start; without XDG_RUNTIME_DIR the program
still starts."""
import glob
import os
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time

from xdesktop import BACKGROUND, BASE, Desktop, check

HIDDEN = "_NET_WM_STATE_HIDDEN"


def runtime_dir(pid):
    with open("/proc/%d/environ" % pid, "rb") as f:
        env = dict(item.split(b"=", 1) for item in f.read().split(b"\0") if b"=" in item)
    return env[b"XDG_RUNTIME_DIR"].decode()


def channel_of(app):
    paths = [p for p in glob.glob(os.path.join(runtime_dir(app.pid), "org.example.tessora*"))
             if stat.S_ISSOCK(os.stat(p).st_mode)]
    check(len(paths) == 1, "one channel in the runtime directory: %r" % paths)
    check(stat.S_IMODE(os.stat(paths[0]).st_mode) & 0o077 == 0, "the channel is the user's only")
    return paths[0]


class Session:
    def __init__(self, desk, binary):
        self.desk, self.binary, self.started = desk, binary, []

    def start(self, env_removed=()):
        saved = {name: os.environ.pop(name) for name in env_removed if name in os.environ}
        try:
            proc = self.desk.start(self.binary)
        finally:
            os.environ.update(saved)
        self.started.append(proc)
        return proc

    def second_start(self):
        proc = self.start()
        code = proc.wait(timeout=20)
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
                proc.kill()
                proc.wait()


def main(binary):
    with tempfile.TemporaryDirectory() as private:
        os.chmod(private, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = private  # leftovers of the killed copies go with it
        with Desktop() as desk:
            s = Session(desk, binary)
            try:
                run(desk, s)
            finally:
                s.end_all()
    print("single instance: 1 passed, 0 failed")


def run(desk, s):
    app = s.start()
    menu = desk.window(BASE)
    background = desk.window(BACKGROUND)
    desk.wait(lambda: desk.active() == menu, 20, "the menu to be active")

    # The menu minimised: a second start restores it over the background, and opens nothing new.
    s.minimise(menu)
    s.second_start()
    s.in_front(menu, "the menu")
    check(len(desk.windows(BASE)) == 1 and len(desk.windows(BACKGROUND)) == 1, "one menu, one background")
    check({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= desk.state(background),
          "the background stays maximised")

    # An exercise is the current window: it comes forward, not the menu.
    desk.keys("alt+3")
    exercise = desk.window(BASE + " 3.")
    desk.gone(BASE)
    desk.wait(lambda: desk.active() == exercise, 20, "the exercise to be active")
    s.minimise(exercise)
    s.second_start()
    s.in_front(exercise, "exercise 3")
    check(not desk.windows(BASE), "the menu stays closed")

    # Garbage on the channel changes nothing; the channel still answers afterwards.
    s.minimise(exercise)
    path = channel_of(app)
    for garbage in [b"raise\n", b"\0" * 4096, os.urandom(1 << 20)]:
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.connect(path)
        client.settimeout(5)
        try:
            client.sendall(garbage)
        except (BrokenPipeError, ConnectionResetError, socket.timeout):
            pass  # the copy hangs up on what it refuses
        client.close()
    time.sleep(1)
    check(app.poll() is None, "the program survives garbage on its channel")
    check(HIDDEN in desk.state(exercise), "garbage brings nothing forward")
    s.second_start()
    s.in_front(exercise, "exercise 3 after the garbage")

    # A killed copy leaves its lock and channel behind; the next start runs all the same.
    app.send_signal(signal.SIGKILL)
    app.wait()
    desk.gone(BASE + " 3.")
    check(glob.glob(path) and glob.glob(path + ".lock"), "the killed copy left its channel and lock")
    app = s.start()
    menu = desk.window(BASE, timeout=20)
    desk.wait(lambda: desk.active() == menu, 20, "the menu of the new copy to be active")
    s.minimise(menu)
    s.second_start()
    s.in_front(menu, "the new copy's menu")

    # Without XDG_RUNTIME_DIR a start runs on its own: a second menu comes up, and End ends it.
    alone = s.start(env_removed=["XDG_RUNTIME_DIR"])
    desk.wait(lambda: len(desk.windows(BASE)) == 2, 20, "a second menu, from the copy on its own")
    desk.wait(lambda: desk.active() not in ("", menu), 20, "the new menu to be active")
    desk.keys("alt+e")
    check(alone.wait(timeout=10) == 0, "End ends the copy on its own")
    check(app.poll() is None, "the first copy runs on")


if __name__ == "__main__":
    main(sys.argv[-1])
