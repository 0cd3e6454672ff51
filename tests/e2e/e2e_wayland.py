"""The program on Wayland desktops.

Weston (with XWayland), twice: with the program on Qt's native Wayland platform, and started as a
Wayland session starts it, with no platform chosen, when it goes through XWayland. Each time:
splash then menu, the menu still in sight after a click on the background, OnTop saying honestly
that it cannot work there, an exercise worked with the mapped keys, a wrong answer heard through
the sound theme, back to the menu, End.

GNOME's compositor (mutter) and KDE Plasma's (KWin), each with XWayland, started as their sessions
start it (through XWayland) and forced native, and without XWayland: the menu has the keyboard
when it appears (its keys work without a click), nothing asks for attention, on XWayland the
menu and the exercise are centred with their frames, the exercise stays above the background
after a click on it with OnTop unticked, and a second start brings the exercise forward from
under another program's window (natively: hands the running copy its activation token, which the
copy gives the compositor); keys typed at 1 ms right after the menu's key, a go-to key and Close
land in the new window's first gap.

Which windows are up is read over AT-SPI; whether a window can be seen, from screenshots (the
teal (0, 128, 128) of the menu's heading and the peach (255, 224, 192) of exercise 3's gaps are
no other window's); the sound, from an ALSA device that writes what it plays to a file."""
import os
import re
import subprocess
import sys
import tempfile
import time

from xdesktop import (BACKGROUND, BASE, SPLASH, KWinDesktop, MutterDesktop, WaylandDesktop, accessible_app,
                      check, find_accessible, has_state, run_isolated, text_of)

HEADING_TEAL = "rgb(0,128,128)"
GAP_PEACH = "rgb(255,224,192)"
UNAVAILABLE = "OnTop is not available"
APP_ID = "org.example.tessora"


def showing_windows(program):
    return [w.name for w in program if w is not None and has_state(w, "STATE_SHOWING")]


def window_named(program, title, timeout=20):
    return WaylandDesktop.wait(lambda: next((w for w in program if w is not None and w.name == title
                                             and has_state(w, "STATE_SHOWING")), None),
                               timeout, "the window %r" % title)


def heading_area(desk, shots, name, colour=HEADING_TEAL):
    """The bounding box (x, y, w, h) and pixel count of the menu heading's teal (or another colour)
    on the screen."""
    shot = os.path.join(shots, name + ".png")
    desk.screenshot(shot)
    # White elsewhere on the screen first turns black, so that only the colour ends up white.
    out = subprocess.run(["convert", shot, "-fill", "black", "-opaque", "white", "-fill", "white", "-opaque", colour,
                          "-fill", "black",
                          "+opaque", "white", "-format", "%[fx:int(mean*w*h+0.5)] %@", "info:"],
                         capture_output=True, text=True, check=True).stdout.split()
    count = int(float(out[0]))
    if count == 0:
        return None, 0
    size, x, y = out[1].split("+")
    w, h = size.split("x")
    return (int(x), int(y), int(w), int(h)), count


def settled_heading(desk, shots):
    """The menu heading's place once the menu has come to rest: Weston's window manager for
    XWayland places a window anew when it learns that the window is transient."""
    last = [None]

    def settled():
        box, count = heading_area(desk, shots, "menu")
        found = count > 200 and box == last[0]
        last[0] = box
        time.sleep(0.3)
        return found and (box, count)
    return desk.wait(settled, 20, "the menu to come to rest on the screen")


def check_onTop_is_honest(window):
    item = find_accessible(window, "OnTop", "menu item")
    check(item is not None, "no OnTop item in %r" % window.name)
    check(not has_state(item, "STATE_ENABLED") and not has_state(item, "STATE_CHECKED"),
          "%r: OnTop is disabled and unticked where nothing stays on top (%s)"
          % (window.name, item.getState().getStates()))
    options = item.parent  # the Options menu
    check(UNAVAILABLE in options.description,
          "%r: the Options menu says why OnTop is off (%r)" % (window.name, options.description))


def on_xwayland(desk, *args):
    return subprocess.run(args, env=dict(os.environ, DISPLAY=desk.xwayland), capture_output=True,
                          text=True).stdout.strip("\n")


def keyboard_back(desk, native, title, nudge=None):
    """Weston's window manager for XWayland gives the keyboard back to the window below a closed
    one only after a while (about a second); keys typed before then are lost. `nudge`, a click that
    gives the window the keyboard, is tried again while the keyboard does not come (on a busy
    machine the window manager may miss the first)."""
    if native:
        return
    focused = lambda: on_xwayland(desk, "xdotool", "getwindowname", on_xwayland(desk, "xdotool", "getwindowfocus"))
    for attempt in range(3):
        try:
            desk.wait(lambda: focused() == title, 5 if nudge else 10, "the keyboard back in %r" % title)
            return
        except AssertionError:
            if not nudge or attempt == 2:
                raise
            nudge()


def played_bytes(path):
    return os.path.getsize(path) if os.path.exists(path) else 0


def session(binary, lane, shots):
    native = lane == "native"
    with tempfile.TemporaryDirectory() as home, WaylandDesktop() as desk:
        sound = os.path.join(home, "played.raw")
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' % sound)
        try:
            learner(desk, binary, native, lane, shots, home, sound)
        except BaseException:
            desk.screenshot(os.path.join(shots, "failure.png"))
            print("%s lane failed; with TESSORA_SCREENSHOTS=DIR the screen is kept in DIR/wayland-%s/failure.png"
                  % (lane, lane))
            raise
    print("%s lane: passed" % lane)


def learner(desk, binary, native, lane, shots, home, sound):
    started = time.monotonic()
    # The protocol log shows the app id the program gives its windows.
    protocol = os.path.join(home, "protocol.log")
    app = desk.start(binary, native=native, env={"HOME": home, "WAYLAND_DEBUG": "client"} if native
                     else {"HOME": home}, stderr=open(protocol, "w"))
    program = accessible_app()

    window_named(program, SPLASH)
    menu = window_named(program, BASE)
    check(time.monotonic() - started >= 0.7, "the splash stays about 0.8 s")
    window_named(program, BACKGROUND)
    desk.wait(lambda: SPLASH not in showing_windows(program), 10, "the splash to close")

    # The way the program took: its windows are on XWayland's X server or not.
    on_x = on_xwayland(desk, "xdotool", "search", "--onlyvisible", "--name", "2. lecke")
    check(bool(on_x) != native, "%s lane: the menu is %son XWayland" % (lane, "" if on_x else "not "))
    if native:
        with open(protocol, errors="replace") as f:
            app_ids = set(re.findall(r'set_app_id\("([^"]*)"\)', f.read()))
        check(app_ids == {APP_ID}, "the windows' app id is %s (%s)" % (APP_ID, app_ids))
    else:
        check(on_xwayland(desk, "xprop", "-id", on_x.split()[0], "WM_CLASS").endswith('"tessora", "tessora"'),
              "the X11 window class stays tessora")

    box, before = settled_heading(desk, shots)
    x, y, w, h = box
    # A click on the background, in a corner the menu (about 60 px beyond its heading's sides,
    # 80 above it, 500 below) does not reach.
    reach = (x - 60, y - 80, x + w + 60, y + 500)
    width, height = desk.output
    corner = next(((cx, cy) for cx, cy in [(60, 90), (width - 60, 90), (60, height - 40), (width - 60, height - 40)]
                   if not (reach[0] <= cx < reach[2] and reach[1] <= cy < reach[3])), None)
    check(corner is not None, "a corner of the background is clear of the menu")
    desk.click(*corner)
    time.sleep(1)
    _, after = heading_area(desk, shots, "menu-after-click")
    check(after >= before * 0.95, "%s lane: the menu stays in sight after a click on the background "
                                  "(%d teal pixels before, %d after)" % (lane, before, after))
    check(BASE in showing_windows(program), "the menu is still open")
    check_onTop_is_honest(menu)

    # The menu takes the keyboard again by a click on its heading, then exercise 3 by its key.
    heading = lambda: desk.click(x + w // 2, y + h // 2)
    heading()
    time.sleep(0.5)
    keyboard_back(desk, native, BASE, nudge=heading)
    desk.keys("alt+3")
    exercise = window_named(program, BASE + " 3.")
    desk.wait(lambda: BASE not in showing_windows(program), 10, "the menu to close")
    check_onTop_is_honest(exercise)
    gap = lambda n: find_accessible(exercise, "Gap %d of 12" % n)

    desk.keys("alt+s")
    desk.wait(lambda: has_state(gap(1), "STATE_FOCUSED"), 20, "the focus in gap 1")
    desk.type("fent")
    desk.keys("Tab")
    desk.wait(lambda: not has_state(gap(1), "STATE_ENABLED"), 20, "gap 1 to close")
    # A wrong answer, twice: the message, and the bell heard each time (the device writes each
    # sound it plays to the file anew).
    desk.type("x")
    for ring in (1, 2):
        if os.path.exists(sound):
            os.remove(sound)
        desk.keys("Return")
        desk.wait(lambda: showing_windows(program).count(BASE + " 3.") == 2, 10, "the wrong-answer message")
        desk.wait(lambda: played_bytes(sound) > 0, 10, "the bell to be played (wrong answer %d)" % ring)
        desk.keys("Return")
        desk.wait(lambda: showing_windows(program).count(BASE + " 3.") == 1, 10, "the message to close")
        keyboard_back(desk, native, BASE + " 3.")
    desk.keys("ctrl+a")
    desk.type("bent")
    desk.keys("Return")
    desk.wait(lambda: not has_state(gap(2), "STATE_ENABLED"), 20, "gap 2 to close")
    desk.type("ott")
    desk.keys("Return")
    desk.wait(lambda: not has_state(gap(3), "STATE_ENABLED"), 20, "gap 3 to close")
    desk.type("el[tt")  # the mapped key: "előtt"
    desk.wait(lambda: text_of(gap(4)) == "el\u0151tt", 20, "the mapped letter in gap 4")
    desk.keys("Return")
    desk.wait(lambda: not has_state(gap(4), "STATE_ENABLED"), 20, "gap 4 to close")

    desk.keys("alt+c")
    window_named(program, BASE)
    desk.wait(lambda: BASE + " 3." not in showing_windows(program), 10, "the exercise to close")
    keyboard_back(desk, native, BASE)
    desk.keys("alt+e")
    check(app.wait(timeout=20) == 0, "End ends the program cleanly")


DESKTOPS = {"gnome": MutterDesktop, "plasma": KWinDesktop}
TOKEN = "e2e-activation-token"


def on_screen(desk, wid):
    """A window's outer rectangle on XWayland's screen, its frame included."""
    env = dict(os.environ, DISPLAY=desk.xwayland)
    info = subprocess.run(["xwininfo", "-id", wid], env=env, capture_output=True, text=True).stdout
    value = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    extents = re.findall(r"\d+", on_xwayland(desk, "xprop", "-id", wid, "_NET_FRAME_EXTENTS").split("=")[-1])
    left, right, top, bottom = (int(e) for e in extents) if len(extents) == 4 else (0, 0, 0, 0)
    return (value("Absolute upper-left X") - left, value("Absolute upper-left Y") - top,
            value("Width") + left + right, value("Height") + top + bottom)


def x_window(desk, title):
    return desk.wait(lambda: next((w for w in on_xwayland(desk, "xdotool", "search", "--onlyvisible", "--name",
                                                          "Tessora|T E S S").split()
                                   if on_xwayland(desk, "xdotool", "getwindowname", w) == title), None),
                     10, "the X window %r" % title)


def check_centred(desk, title):
    x, y, w, h = on_screen(desk, x_window(desk, title))
    width, height = desk.output
    check(abs(x + w / 2 - width / 2) <= 3 and abs(y + h / 2 - height / 2) <= 3,
          "%r is centred with its frame (%d, %d, %d x %d on %d x %d)" % (title, x, y, w, h, width, height))


def check_no_attention(desk):
    for wid in on_xwayland(desk, "xdotool", "search", "--onlyvisible", "--name", "Tessora|T E S S").split():
        state = on_xwayland(desk, "xprop", "-id", wid, "_NET_WM_STATE")
        check("DEMANDS_ATTENTION" not in state, "%r asks for attention: %s"
              % (on_xwayland(desk, "xdotool", "getwindowname", wid), state))


def keyboard_trail(protocol):
    """What a native client's protocol log says of its keyboard: the last focus changes and the
    number of key events, to tell a key the compositor never sent from one the program dropped."""
    if protocol is None:
        return ""
    with open(protocol, errors="replace") as f:
        lines = [line.strip() for line in f if "wl_keyboard@" in line and "->" not in line]
    focus = [line for line in lines if ".enter(" in line or ".leave(" in line]
    keys = sum(".key(" in line for line in lines)
    return "; the client saw %d key events, its last keyboard focus changes: %s" % (keys, " | ".join(focus[-3:]))


def burst(desk, program, keys, suffix, gap, held, protocol=None):
    """Keys at full speed, the first of them opening the exercise with this title suffix: once it
    has the keyboard, its gap holds what was typed after that key."""
    subprocess.run(["xdotool", "key", "--delay", "1"] + keys, check=True)
    try:
        window = window_named(program, BASE + suffix)
    except AssertionError as error:
        raise AssertionError("%s after %s; showing: %s%s" % (error, " ".join(keys), showing_windows(program),
                                                             keyboard_trail(protocol)))
    desk.wait(lambda: has_state(window, "STATE_ACTIVE"), 10, "%r to have the keyboard" % (BASE + suffix))
    box = find_accessible(window, gap)
    try:
        desk.wait(lambda: text_of(box) == held, 5, "%r to hold %r" % (gap, held))
    except AssertionError:
        raise AssertionError("%s: %r holds %r, not %r" % (" ".join(keys), gap, text_of(box), held))
    return window


def desktop_session(binary, name, lane, shots):
    native = lane != "default"
    with tempfile.TemporaryDirectory() as home, DESKTOPS[name](xwayland=lane != "no-xwayland") as desk:
        try:
            desktop_lane(desk, binary, native, lane, shots, home)
        except BaseException:
            desk.screenshot(os.path.join(shots, "failure.png"))
            print("%s %s lane failed; the compositor said: %s" % (name, lane, desk.log()))
            print("with TESSORA_SCREENSHOTS=DIR the screen is kept in DIR/%s-%s/failure.png" % (name, lane))
            raise
    print("%s %s lane: passed" % (name, lane))


def desktop_lane(desk, binary, native, lane, shots, home):
    protocol = os.path.join(home, "protocol.log")
    env = {"HOME": home}
    if native:
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
    app = desk.start(binary, native=False, env=env, stderr=open(protocol, "w"))
    program = accessible_app()
    menu = window_named(program, BASE)
    window_named(program, BACKGROUND)
    # The keyboard is in the menu as soon as it is there: its keys work without a click.
    desk.wait(lambda: has_state(menu, "STATE_ACTIVE"), 10, "the menu to have the keyboard")
    if not native:
        time.sleep(0.5)
        check_no_attention(desk)
        check_centred(desk, BASE)
    exercise = burst(desk, program, ["alt+3", "f", "e", "n", "t"], " 3.", "Gap 1 of 12", "fent",
                     protocol if native else None)
    if not native:
        check_no_attention(desk)
        check_centred(desk, BASE + " 3.")
        desk.keys("alt+o", "t")  # OnTop unticked: the exercise is an ordinary window now
        desk.wait(lambda: "ABOVE" not in on_xwayland(desk, "xprop", "-id", x_window(desk, BASE + " 3."),
                                                     "_NET_WM_STATE"), 10, "OnTop to be unticked")

    # A click on the background leaves the exercise in sight.
    time.sleep(0.5)
    gaps, before = heading_area(desk, shots, "exercise", GAP_PEACH)
    check(before > 1000, "the exercise's gaps are on the screen (%d pixels)" % before)
    width, height = desk.output
    desk.click(30, height - 30)
    time.sleep(1)
    _, after = heading_area(desk, shots, "exercise-after-click", GAP_PEACH)
    check(after >= before * 0.95, "%s: the exercise stays above the background after a click on it "
                                  "(%d gap pixels before, %d after)" % (lane, before, after))

    if native:
        # The running copy gets the token of the second start and hands it to the compositor.
        second = desk.start(binary, native=False, env={"HOME": home, "QT_QPA_PLATFORM": "wayland",
                                                       "XDG_ACTIVATION_TOKEN": TOKEN})
        check(second.wait(timeout=20) == 0, "a second start ends with 0")
        desk.wait(lambda: 'xdg_activation_v1@' in open(protocol, errors="replace").read()
                  and '.activate("%s"' % TOKEN in open(protocol, errors="replace").read(), 10,
                  "the running copy to activate its window by the second start's token")
        # A token no launcher made is refused, so the learner clicks the exercise.
        desk.click(gaps[0] + gaps[2] // 2, gaps[1] + gaps[3] // 2)
        desk.wait(lambda: has_state(exercise, "STATE_ACTIVE"), 10, "the exercise to have the keyboard again")
    else:
        # Another program's window over it, with the keyboard; a second start brings the exercise back.
        cover = desk.processes.start(["xmessage", "-geometry", "%dx%d+0+0" % (width, height), "another program"],
                                     env=dict(os.environ, DISPLAY=desk.xwayland))
        x_window_of = lambda: on_xwayland(desk, "xdotool", "search", "--onlyvisible", "--class", "xmessage")
        other = desk.wait(x_window_of, 10, "the other program's window").split()[0]
        # As the task switcher would bring it up: the window manager keeps a new window of another
        # program below the one with the keyboard.
        on_xwayland(desk, "xdotool", "windowactivate", other)
        desk.wait(lambda: not has_state(exercise, "STATE_ACTIVE"), 10, "the other program to have the keyboard")
        time.sleep(1)
        _, covered = heading_area(desk, shots, "exercise-covered", GAP_PEACH)
        check(covered < before * 0.5, "the other program covers the exercise (%d gap pixels)" % covered)
        second = desk.start(binary, native=False, env={"HOME": home})
        check(second.wait(timeout=20) == 0, "a second start ends with 0")
        desk.wait(lambda: has_state(exercise, "STATE_ACTIVE"), 10, "the exercise to come forward with the keyboard")
        time.sleep(0.5)
        _, back = heading_area(desk, shots, "exercise-forward", GAP_PEACH)
        check(back >= before * 0.95, "the exercise is in front again (%d gap pixels)" % back)
        check_no_attention(desk)
        cover.kill()

    burst(desk, program, ["alt+4", "v", "a", "g", "y", "o", "k"], " 4.", "Gap 1 of 22", "vagyok",
          protocol if native else None)
    if not native:
        # Windows built while the learner is in an exercise, their native windows made then, are
        # centred with their frames too: the go-to row's target and the menu that Close brings.
        check_centred(desk, BASE + " 4.")
    burst(desk, program, ["alt+c", "alt+3", "f", "e", "n", "t"], " 3.", "Gap 1 of 12", "fent",
          protocol if native else None)
    desk.keys("alt+c")
    menu = window_named(program, BASE)
    desk.wait(lambda: has_state(menu, "STATE_ACTIVE"), 10, "the menu to have the keyboard again")
    if not native:
        check_centred(desk, BASE)
    desk.keys("alt+e")
    code = app.wait(timeout=20)
    if code != 0:
        with open(protocol, errors="replace") as f:
            print("the program said at last:\n" + "".join(f.readlines()[-15:]))
    check(code == 0, "End ends the program cleanly (exit code %s)" % code)


def main(binary, desktop="weston"):
    shots = os.environ.get("TESSORA_SCREENSHOTS")
    lanes = ("native", "default") if desktop == "weston" else ("default", "native", "no-xwayland")
    with tempfile.TemporaryDirectory() as tmp:
        # Each lane with a desktop and a screen reader of its own.
        for lane in lanes:
            folder = os.path.join(shots or tmp, ("wayland-" if desktop == "weston" else desktop + "-") + lane)
            os.makedirs(folder, exist_ok=True)
            run_isolated(__file__, "--session", binary, desktop, lane, folder)
    print("e2e wayland %s: %d passed, 0 failed" % (desktop, len(lanes)))


if __name__ == "__main__":
    if sys.argv[1] == "--session":
        if sys.argv[3] == "weston":
            session(sys.argv[2], sys.argv[4], sys.argv[5])
        else:
            desktop_session(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5])
    else:
        main(*sys.argv[1:])
