"""One running copy on a real X desktop with its own session bus: a second start brings the
running copy's current window back from the taskbar and from under another program's window, with
and without a startup id, and ends; with only the background left it brings the menu back,
centred and with the keyboard; a flood of activations does not make a second start run a copy of
its own; a stopped copy does not swallow a start, which says so and runs on its own, and, resumed,
does not come in front of it; once the stopped copy ends, the copy that ran on its own is the one
later starts activate; a bus that never answers does not hold a start up; without a session bus
every start runs on its own, and without one named it starts none."""
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import uuid

from gi.repository import Gio, GLib

from xdesktop import BACKGROUND, BASE, Desktop, check

HIDDEN = "_NET_WM_STATE_HIDDEN"
NO_BUS = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/bus"}
NAME, PATH, INTERFACE = "org.example.tessora", "/org/example/tessora", "org.freedesktop.Application"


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

    def start_alone(self, env=None):
        """A start that runs on its own: its menu comes up beside the one there is, active;
        returns the process, its menu and what it said."""
        before = set(self.desk.windows(BASE))
        with tempfile.TemporaryFile() as err:
            proc = self.start(env=env, stderr=err)
            menu = self.desk.wait(lambda: (set(self.desk.windows(BASE)) - before or {None}).pop(), 30,
                                  "the menu of the start that ran on its own")
            self.desk.wait(lambda: self.desk.active() == menu, 20, "that menu to be active")
            err.seek(0)
            said = err.read().decode(errors="replace")
        return proc, menu, said

    def end_all(self):
        for proc in self.started:
            if proc.poll() is None:
                proc.send_signal(signal.SIGCONT)
                proc.kill()
                proc.wait()


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def flood(calls):
    """Activate calls as fast as a peer can send them, none waiting for its answer; returns once
    the bus has passed them all on."""
    connection = Gio.DBusConnection.new_for_address_sync(
        os.environ["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    for _ in range(calls):
        message = Gio.DBusMessage.new_method_call(NAME, PATH, INTERFACE, "Activate")
        message.set_body(GLib.Variant("(a{sv})", ({},)))
        message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED | Gio.DBusMessageFlags.NO_AUTO_START)
        connection.send_message(message, Gio.DBusSendMessageFlags.NONE)
    connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId", None,
                         None, Gio.DBusCallFlags.NONE, 30000, None)
    connection.close_sync(None)


def settled():
    """Returns once the name's owner has handled what it was sent before, and run what that set
    going from its event loop."""
    for _ in range(2):
        bus().call_sync(NAME, PATH, "org.freedesktop.DBus.Properties", "GetAll", GLib.Variant("(s)", (INTERFACE,)),
                        None, Gio.DBusCallFlags.NO_AUTO_START, 30000, None)


def stays(predicate, seconds, what):
    """Checks that something holds all the while the program could have changed it."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        check(predicate(), what)
        time.sleep(0.05)


def left_behind(marker):
    """The processes still running with this marker in their environment."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                if marker.encode() in f.read():
                    found.append(pid)
        except OSError:
            pass
    return found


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

    # A flood of activations: a real second start is still answered, and runs no copy of its own.
    flood(10000)
    s.second_start()
    s.in_front(menu, "the menu after the flood")
    check(desk.windows(BASE) == [menu], "one menu after the flood")

    # A stopped copy holds the name but cannot answer: the next start says so and runs on its own.
    app.send_signal(signal.SIGSTOP)
    alone, alone_menu, said = s.start_alone()
    check("tessora: the running copy did not answer within 1000 ms; starting a copy of its own.\n" in said,
          "the start says why it runs on its own: %r" % said)
    # Continued, the stopped copy does not come in front of it with the request it was too late for.
    app.send_signal(signal.SIGCONT)
    settled()
    stays(lambda: desk.active() == alone_menu, 1, "the copy in use stays in front of the continued one")
    # Once the old copy ends, the one that ran on its own answers the next start: no third copy.
    app.terminate()
    app.wait(timeout=10)
    desk.wait(lambda: desk.windows(BASE) == [alone_menu], 10, "the old copy's menu to go")
    s.minimise(alone_menu)
    s.second_start()
    s.in_front(alone_menu, "the menu of the copy that ran on its own")
    check(desk.windows(BASE) == [alone_menu], "still one menu")
    app = alone

    # A bus that takes a connection and never answers (a stopped bus, say) holds no start up, nor
    # anything Qt does with the bus later.
    with tempfile.TemporaryDirectory() as folder, socket.socket(socket.AF_UNIX) as silent:
        silent.bind(os.path.join(folder, "bus"))
        silent.listen(16)
        other, _, said = s.start_alone(env={"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(folder, "bus")})
        check("tessora: the session bus did not answer within 1000 ms; starting a copy of its own.\n" in said,
              "the start says why it runs on its own: %r" % said)
        desk.keys("alt+e")
        check(other.wait(timeout=10) == 0, "End ends the copy beside the silent bus")

    # Without a session bus a start runs on its own, and says nothing.
    other, _, said = s.start_alone(env=NO_BUS)
    check(said == "", "nothing said without a bus: %r" % said)
    desk.keys("alt+e")
    check(other.wait(timeout=10) == 0, "End ends the copy on its own")

    # With no bus named and none in the runtime folder, a start runs on its own and starts no bus
    # (the bus library would launch one through X11 that outlives the program).
    marker = uuid.uuid4().hex
    address = os.environ.pop("DBUS_SESSION_BUS_ADDRESS")
    try:
        with tempfile.TemporaryDirectory() as runtime:
            other, _, said = s.start_alone(env={"XDG_RUNTIME_DIR": runtime, "TESSORA_E2E_START": marker})
            desk.keys("alt+e")
            check(other.wait(timeout=10) == 0, "End ends the copy with no bus named")
    finally:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    check(said == "", "nothing said with no bus named: %r" % said)
    check(not left_behind("TESSORA_E2E_START=" + marker),
          "nothing of that start is left running: %s" % left_behind("TESSORA_E2E_START=" + marker))
    check(app.poll() is None, "the copy in use runs on")


if __name__ == "__main__":
    main(sys.argv[-1])
