"""A private X desktop for end-to-end tests: Xvfb, the openbox window manager, the
accessibility bus, and helpers that act as the learner (real key presses through XTEST) and as a
screen reader (AT-SPI)."""
import os
import re
import subprocess
import tempfile
import time


def _run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout.strip("\n")


class Desktop:
    def __init__(self, width=1280, height=1024, scale=None):
        self.size = (width, height)
        self.scale = scale
        self.procs = []
        self.app = None

    def __enter__(self):
        r, w = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0",
                                 "%dx%dx24" % self.size, "-nolisten", "tcp"],
                                pass_fds=[w], stderr=subprocess.DEVNULL)
        os.close(w)
        # Xvfb writes the number and the newline separately, and stops if the pipe is closed in
        # between: read up to the newline.
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(r, 16)
            if not chunk:
                break
            display += chunk
        display = display.decode().strip()
        os.close(r)
        self.procs.append(xvfb)
        if not display:
            raise AssertionError("Xvfb did not start (exit code %s)" % xvfb.wait())
        os.environ["DISPLAY"] = ":" + display
        self._start_window_manager()
        return self

    def _start_window_manager(self):
        log = tempfile.TemporaryFile()
        wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=log)
        self.procs.append(wm)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and wm.poll() is None:
            if "_NET_SUPPORTING_WM_CHECK" in _run("xprop", "-root"):
                return
            time.sleep(0.05)
        log.seek(0)
        raise AssertionError("the window manager did not come up on %s (exit code %s): %s"
                             % (os.environ["DISPLAY"], wm.poll(), log.read().decode(errors="replace")))

    def __exit__(self, *exc):
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        for p in reversed(self.procs):
            p.terminate()
            p.wait()

    def start(self, binary, accessible=False, args=()):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        if accessible:
            import pyatspi  # the registry must be up before the program asks for it
            pyatspi.Registry.getDesktop(0).childCount
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if self.scale:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        self.app = subprocess.Popen([binary] + list(args), env=env)
        return self.app

    @staticmethod
    def wait(predicate, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = predicate()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)

    # Windows, by their exact title.
    def windows(self, title):
        # Titles hold regex characters and runs of spaces: match them exactly here.
        ids = _run("xdotool", "search", "--onlyvisible", "--name", ".").split()
        return [i for i in ids if _run("xdotool", "getwindowname", i) == title]

    def window(self, title, timeout=10):
        return self.wait(lambda: (self.windows(title) or [None])[0], timeout, "window %r" % title)

    def gone(self, title, timeout=10):
        self.wait(lambda: not self.windows(title), timeout, "window %r to close" % title)

    @staticmethod
    def state(wid):
        return set(re.findall(r"_NET_WM_STATE_\w+", _run("xprop", "-id", wid, "_NET_WM_STATE")))

    @staticmethod
    def active():
        return _run("xdotool", "getactivewindow")

    @staticmethod
    def geometry(wid):
        """The window's outer rectangle on the screen, the window manager's frame included."""
        info = _run("xwininfo", "-id", wid)
        value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        extents = re.findall(r"\d+", _run("xprop", "-id", wid, "_NET_FRAME_EXTENTS").split("=")[-1])
        left, right, top, bottom = (int(e) for e in extents) if len(extents) == 4 else (0, 0, 0, 0)
        return (value("Absolute upper-left X") - left, value("Absolute upper-left Y") - top,
                value("Width") + left + right, value("Height") + top + bottom)

    # The learner's keyboard.
    @staticmethod
    def keys(*names):
        subprocess.run(["xdotool", "key", "--delay", "40"] + list(names), check=True)

    @staticmethod
    def type(text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)

    @staticmethod
    def screenshot(path, wid="root"):
        subprocess.run(["import", "-window", wid, path], check=True)


# The screen reader's view.
def accessible_app(name="tessora", timeout=30):
    import pyatspi

    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return Desktop.wait(find, timeout, "the program on the accessibility bus")


def find_accessible(root, name, role=None):
    """The first descendant with this accessible name (and role name, if given)."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
    return None


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def has_state(acc, state_name):
    import pyatspi
    return acc.getState().contains(getattr(pyatspi, state_name))
