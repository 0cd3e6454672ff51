"""A private X desktop for end-to-end tests: Xvfb, the openbox window manager, a session bus and
accessibility bus of its own, and helpers that act as the learner (real key presses through XTEST)
and as a screen reader (AT-SPI).

Each desktop has its own runtime folder, so its buses are its own even when several tests run at
once. Everything it starts shares one process group and is sent SIGTERM when the test process dies,
however it dies (a crash, the CTest timeout's SIGKILL); a desktop that is taken down ends every
process below what it started, also those that left its group or lost their parent. A test that
runs out of its time (TESSORA_E2E_SECONDS) fails where it stands, with its traceback, and takes
its desktop down, before CTest's timeout would kill it without a word. pyatspi connects once per
process, to the accessibility bus of the desktop that is up when it is first used: one desktop
per process when the screen reader is wanted (see run_isolated)."""
import atexit
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The program's window titles: the menu's, the start of every exercise window's and of their message
# boxes', the splash's and about box's, the background's.
BASE = "  Tessora!  ---  2. lecke:"
SPLASH = "  About Tessora!"
BACKGROUND = "   T E S S O R A  !"


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def lesson_buttons(binary, lesson_file=None):
    """The exercises the program offers, as its menu does: (access key chord, title suffix) of
    every button, in order, read from the lesson it prints (or from a lesson file)."""
    import tomllib
    if lesson_file:
        with open(lesson_file, "rb") as f:
            lesson = tomllib.load(f)
    else:
        lesson = tomllib.loads(subprocess.run([binary, "--export-lesson"], capture_output=True, check=True,
                                              text=True).stdout)
    buttons = []
    for exercise in lesson["exercise"]:
        for entry in exercise.get("variant", [exercise]):
            caption = entry["caption"]
            key = caption[caption.index("&") + 1].lower()
            buttons.append(("alt+" + key, entry.get("title", " %s." % caption.replace("&", ""))))
    return buttons

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


def _run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout.strip("\n")


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def _terminated(signum, frame):
    raise SystemExit(128 + signum)


# Told to stop (by the parent's death, or the CTest timeout): unwind, so the desktop is taken down.
signal.signal(signal.SIGTERM, _terminated)


def _out_of_time(signum, frame):
    raise AssertionError("the test ran out of its %s s here" % os.environ["TESSORA_E2E_SECONDS"])


# One deadline for the test and the processes it runs scripts in (see run_isolated): the monotonic
# clock is the same in all of them.
if os.environ.get("TESSORA_E2E_SECONDS"):
    os.environ.setdefault("TESSORA_E2E_DEADLINE", str(time.monotonic() + float(os.environ["TESSORA_E2E_SECONDS"])))
    signal.signal(signal.SIGALRM, _out_of_time)
    signal.setitimer(signal.ITIMER_REAL, max(0.1, float(os.environ["TESSORA_E2E_DEADLINE"]) - time.monotonic()))

# A process whose parent ends (a compositor's session child, a daemon's) becomes this process's
# child rather than init's, so that it is still found and ended.
_libc.prctl(_PR_SET_CHILD_SUBREAPER, 1)


def _processes():
    """Every process: its parent and its start time (which tells a process from a later one
    under the same id), by id."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        found[int(entry)] = (int(fields[1]), fields[19])
    return found


def _descendants(pids):
    """The processes below these, with their start times."""
    processes = _processes()
    found, parents = {}, set(pids)
    while parents:
        children = {pid: start for pid, (parent, start) in processes.items() if parent in parents and pid not in found}
        found.update(children)
        parents = set(children)
    return found


def _running(pid, start):
    """Whether this process (the one that started then) is still there; one of this process's
    children that has ended is reaped."""
    try:
        os.waitpid(pid, os.WNOHANG)
    except ChildProcessError:
        pass
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return False
    return fields[19] == start and fields[0] != "Z"


def _end(processes):
    """Ends these processes ({id: start time}): SIGTERM, then SIGKILL for those still there."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        left = {pid: start for pid, start in processes.items() if _running(pid, start)}
        for pid in left:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while left and time.monotonic() < deadline:
            time.sleep(0.05)
            left = {pid: start for pid, start in left.items() if _running(pid, start)}
        if not left:
            return


def _terminate(proc, timeout):
    """Asks a child to stop, and kills it if it has not within `timeout` seconds."""
    if proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


# Whatever is still below the test when it ends was left behind by what it started.
atexit.register(lambda: _end(_descendants([os.getpid()])))


class Processes:
    """Children that end with the test: one process group (their own children included), each
    told by the kernel to stop when the test process goes."""

    def __init__(self):
        self.group = None
        self.procs = []

    def start(self, args, **kwargs):
        if self.group is None:
            kwargs["process_group"] = 0
        else:
            kwargs["process_group"] = self.group
        proc = subprocess.Popen(args, preexec_fn=_die_with_parent, **kwargs)
        if self.group is None:
            self.group = proc.pid
        self.procs.append(proc)
        return proc

    def stop(self):
        # Found before anything ends: a process whose parent has gone is this process's child.
        below = _descendants(p.pid for p in self.procs)
        for p in reversed(self.procs):
            _terminate(p, 10)
        # What they started themselves (the accessibility bus and its registry).
        if self.group is not None:
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(self.group, sig)
                except ProcessLookupError:
                    break
                time.sleep(0.2)
        # What left the group (a compositor starts its session child in a session of its own).
        _end(below)
        self.procs.clear()
        self.group = None


def _read_line(fd):
    """A line a child writes to a pipe, read up to its newline (Xvfb stops if the pipe is
    closed after the number and before the newline)."""
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            break
        data += chunk
    os.close(fd)
    return data.decode().strip()


def private_session(processes):
    """A runtime folder (mode 0700) and a session bus of its own, put into os.environ so that
    whatever starts afterwards uses them; returns the folder."""
    runtime = tempfile.mkdtemp(prefix="tessora-e2e-")
    os.environ["XDG_RUNTIME_DIR"] = runtime
    for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"):
        os.environ.pop(name, None)
    r, w = os.pipe()
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                           "--address=unix:path=" + os.path.join(runtime, "bus"), "--print-address=%d" % w],
                          pass_fds=[w], stdout=subprocess.DEVNULL)
    os.close(w)
    address = _read_line(r)
    if not address:
        raise AssertionError("the session bus did not start (exit code %s)" % bus.wait())
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    return runtime


def run_isolated(script, *args):
    """Runs the script with these arguments in a Python process of its own (so with a pyatspi of
    its own), which ends when this one does; raises if it failed. Should this one stop meanwhile
    (a failure, its time out), the script is told to stop, so that it takes its desktop down."""
    env = dict(os.environ)
    if "TESSORA_E2E_DEADLINE" in env:  # the script runs out of time first, and says where
        env["TESSORA_E2E_DEADLINE"] = str(float(env["TESSORA_E2E_DEADLINE"]) - 5)
    child = subprocess.Popen([sys.executable, script] + [str(a) for a in args], preexec_fn=_die_with_parent, env=env)
    try:
        code = child.wait()
    except BaseException:
        _terminate(child, 30)
        raise
    if code != 0:
        raise AssertionError("%s %s failed (exit code %d)" % (os.path.basename(script), " ".join(map(str, args)), code))


class Desktop:
    def __init__(self, width=1280, height=1024, scale=None):
        self.size = (width, height)
        self.scale = scale
        self.processes = Processes()
        self.display = None
        self.runtime = None
        self.app = None
        # Why the window manager stopped as it started, when the display it was given turned out to
        # be another server's (one started at the same moment under the same number).
        self.manager_lost = None

    def __enter__(self):
        # Xvfb and Weston's XWayland pick free display numbers each their own way, and when two
        # tests start at once they can pick the same one: Xvfb then stops soon after it started.
        # The window manager may then also find another server under its display's number and stop
        # at once. Start the desktop afresh then.
        for attempt in range(3):
            self.manager_lost = None
            try:
                self._start_display()
                self.runtime = private_session(self.processes)
                self._start_window_manager()
                return self
            except BaseException:
                lost = self.display is not None and (self.display_stopped() or self.manager_lost)
                self.__exit__()
                if not lost or attempt == 2:
                    raise
                print("starting the desktop again: " + lost, file=sys.stderr)

    def _start_display(self):
        r, w = os.pipe()
        self.display_log = tempfile.TemporaryFile()
        self.display = self.processes.start(["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % self.size,
                                             "-nolisten", "tcp"], pass_fds=[w], stderr=self.display_log)
        os.close(w)
        display = _read_line(r)
        if not display:
            raise AssertionError("Xvfb did not start (exit code %s)" % self.display.wait())
        os.environ["DISPLAY"] = ":" + display

    def display_stopped(self):
        """Why Xvfb stopped, or None while it runs."""
        if self.display.poll() is None:
            return None
        self.display_log.seek(0)
        return "Xvfb stopped (exit code %s): %s" % (self.display.poll(),
                                                    self.display_log.read().decode(errors="replace"))

    def _start_window_manager(self):
        log = tempfile.TemporaryFile()
        wm = self.processes.start(["openbox"], stdout=subprocess.DEVNULL, stderr=log)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and wm.poll() is None:
            if "_NET_SUPPORTING_WM_CHECK" in _run("xprop", "-root"):
                return
            time.sleep(0.05)
        log.seek(0)
        if wm.poll() is not None:
            self.manager_lost = "openbox stopped at once on %s (exit code %s)" % (os.environ["DISPLAY"], wm.poll())
        raise AssertionError("the window manager did not come up on %s (exit code %s): %s %s"
                             % (os.environ["DISPLAY"], wm.poll(), log.read().decode(errors="replace"),
                                self.display_stopped() or ""))

    def __exit__(self, *exc):
        self.processes.stop()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)
            self.runtime = None

    def start(self, binary, accessible=False, args=(), env=None, stderr=None):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", **(env or {}))
        if accessible:
            import pyatspi  # the registry must be up before the program asks for it
            pyatspi.Registry.getDesktop(0).childCount
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if self.scale:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        self.app = self.processes.start([binary] + list(args), env=env, stderr=stderr)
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

    def made(self):
        """The program's X windows, shown or not."""
        return set(_run("xdotool", "search", "--pid", str(self.app.pid)).split())

    def window(self, title, timeout=10):
        return self.wait(lambda: (self.windows(title) or [None])[0], timeout, "window %r" % title)

    def gone(self, title, timeout=10):
        self.wait(lambda: not self.windows(title), timeout, "window %r to close" % title)

    @staticmethod
    def state(wid):
        return set(re.findall(r"_NET_WM_STATE_\w+", _run("xprop", "-id", wid, "_NET_WM_STATE")))

    @staticmethod
    def window_class(wid):
        return tuple(re.findall(r'"([^"]*)"', _run("xprop", "-id", wid, "WM_CLASS")))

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

    def centred(self, wid):
        """Whether the window, its frame included, is in the middle of the screen (to 3 pixels)."""
        x, y, w, h = self.geometry(wid)
        return abs(x + w / 2 - self.size[0] / 2) <= 3 and abs(y + h / 2 - self.size[1] / 2) <= 3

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


class WaylandDesktop(Desktop):
    """A Wayland session: the Weston compositor with XWayland, shown in a window on a private
    Xvfb, so that xdotool's key presses and clicks on the Xvfb reach the compositor's clients.
    The Xvfb screen is a little larger than the compositor's output, so that the pointer can
    leave the output and come back, which the compositor needs to see the pointer at all."""

    MARGIN = 20

    def __init__(self, width=1280, height=1024):
        super().__init__(width + self.MARGIN, height + self.MARGIN)
        self.output = (width, height)
        self.xwayland = None

    def _start_window_manager(self):
        log = os.path.join(self.runtime, "weston.log")
        # No animations: while a closed window fades out, the keyboard goes nowhere, and the keys
        # typed meanwhile are lost.
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as f:
            f.write("[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n"
                    "focus-animation=none\n")
        weston = self.processes.start(["weston", "--config=" + config, "--backend=x11-backend.so", "--use-pixman",
                                       "--width=%d" % self.output[0], "--height=%d" % self.output[1],
                                       "--socket=wayland-0", "--xwayland", "--idle-time=0", "--log=" + log],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)

        def ready():
            if weston.poll() is not None:
                raise AssertionError("weston exited (code %s): %s %s"
                                     % (weston.poll(), self.log(), self.display_stopped() or ""))
            found = re.search(r"xserver listening on display (:\d+)", self.log())
            return found and os.path.exists(os.path.join(self.runtime, "wayland-0")) and found.group(1)
        self.xwayland = self.wait(ready, 30, "weston with XWayland")
        os.environ["WAYLAND_DISPLAY"] = "wayland-0"
        os.environ["XDG_SESSION_TYPE"] = "wayland"
        # The pointer enters the compositor's window once, from outside.
        subprocess.run(["xdotool", "mousemove", str(self.size[0] - 1), str(self.size[1] - 1)], check=True)
        time.sleep(0.2)
        subprocess.run(["xdotool", "mousemove", str(self.output[0] // 2), str(self.output[1] // 2)], check=True)

    def log(self):
        try:
            with open(os.path.join(self.runtime, "weston.log"), errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def start(self, binary, native=True, accessible=True, args=(), env=None, stderr=None):
        """The program as a Wayland session starts it: natively, or (native=False) with no
        platform chosen, so the program takes the way it prefers."""
        environment = dict(os.environ, **(env or {}))
        if self.xwayland:
            environment["DISPLAY"] = self.xwayland
        else:
            environment.pop("DISPLAY", None)
        if native:
            environment["QT_QPA_PLATFORM"] = "wayland"
        if accessible:
            import pyatspi  # the registry must be up before the program asks for it
            pyatspi.Registry.getDesktop(0).childCount
            environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.app = self.processes.start([binary] + list(args), env=environment, stderr=stderr)
        return self.app

    def click(self, x, y):
        """A click at a point of the compositor's output."""
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def screenshot(self, path, wid="root"):
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+0+0" % self.output, "+repage", path],
                       check=True)


class NestedDesktop(WaylandDesktop):
    """A desktop's own compositor, nested in a window on the private Xvfb: GNOME's mutter or KDE
    Plasma's KWin, with XWayland (as their sessions run) or without. The compositor starts a
    child that writes its environment down, which names the XWayland display."""

    NAME = None

    def __init__(self, xwayland=True, width=1280, height=1024):
        super().__init__(width, height)
        self.with_xwayland = xwayland

    def _start_window_manager(self):
        log = os.path.join(self.runtime, "compositor.log")
        environ = os.path.join(self.runtime, "child.env")
        child = os.path.join(self.runtime, "child.sh")
        with open(child, "w") as f:
            f.write("#!/bin/sh\nenv > %s.part && mv %s.part %s\nexec sleep 100000\n" % (environ, environ, environ))
        os.chmod(child, 0o755)
        compositor = self.processes.start(self.command(child), env=dict(os.environ, **self.environment()),
                                          stdout=open(log, "w"), stderr=subprocess.STDOUT)

        def ready():
            if compositor.poll() is not None:
                raise AssertionError("%s exited (code %s): %s %s" % (self.NAME, compositor.poll(), self.log(),
                                                                     self.display_stopped() or ""))
            return os.path.exists(environ) and os.path.exists(os.path.join(self.runtime, "wl-test"))
        self.wait(ready, 60, self.NAME)
        with open(environ) as f:
            child_env = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        self.xwayland = child_env.get("DISPLAY") if self.with_xwayland else None
        if child_env.get("XAUTHORITY"):
            os.environ["XAUTHORITY"] = child_env["XAUTHORITY"]
        os.environ["WAYLAND_DISPLAY"] = "wl-test"
        os.environ["XDG_SESSION_TYPE"] = "wayland"
        os.environ["XDG_CURRENT_DESKTOP"] = self.DESKTOP
        # The pointer enters the compositor's window once, from outside.
        subprocess.run(["xdotool", "mousemove", str(self.size[0] - 1), str(self.size[1] - 1)], check=True)
        time.sleep(0.2)
        subprocess.run(["xdotool", "mousemove", str(self.output[0] // 2), str(self.output[1] // 2)], check=True)

    def environment(self):
        return {}

    def log(self):
        try:
            with open(os.path.join(self.runtime, "compositor.log"), errors="replace") as f:
                return f.read()[-4000:]
        except FileNotFoundError:
            return ""

    def __exit__(self, *exc):
        os.environ.pop("XAUTHORITY", None)
        os.environ.pop("XDG_CURRENT_DESKTOP", None)
        return super().__exit__(*exc)



class MutterDesktop(NestedDesktop):
    """GNOME's compositor (mutter 43), nested."""
    NAME = "mutter"
    DESKTOP = "GNOME"

    def command(self, child):
        return ["mutter", "--nested", "--wayland", "--wayland-display=wl-test"] + \
            ([] if self.with_xwayland else ["--no-x11"]) + ["--", child]

    def environment(self):
        return {"MUTTER_DEBUG_DUMMY_MODE_SPECS": "%dx%d" % self.output}


class KWinDesktop(NestedDesktop):
    """KDE Plasma's compositor (KWin 5.27), with an X11 output on the Xvfb. Debian installs
    kwin_wayland with a file capability that refuses a nested start; a plain copy has none."""
    NAME = "kwin"
    DESKTOP = "KDE"

    def command(self, child):
        copy = os.path.join(self.runtime, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), copy)
        return [copy, "--socket", "wl-test", "--width", str(self.output[0]), "--height", str(self.output[1]),
                "--x11-display", os.environ["DISPLAY"]] + (["--xwayland"] if self.with_xwayland else []) + [child]
