"""The program as a screen reader reads it, at normal and at double pixel density: every control
a learner uses has a name, gaps say where they are and what stands around them, a solved gap is
read-only, every label that shows text tells it (the key legend its letters), every control lies
inside its window, the about box comes back from being minimised, the Read aloud item says why
it is disabled, a wrong answer's box reads out the explanation of its slip, and at a scale
factor of 2 every window is twice the size and, shrunk back to half, looks like the window at
normal density (every control at twice its place).
With TESSORA_SCREENSHOTS=DIR the 2x screenshots are kept there."""
import os
import subprocess
import sys
import tempfile
import time

from xdesktop import (BASE, SPLASH, Desktop, accessible_app, check,
                      find_accessible, has_state, lesson_buttons, run_isolated)


# What must be there in each window once it is open and started (name, role).
EXPECTED = {
    "menu": [("Exercise 1", "push button"), ("Exercise 2a", "push button"), ("Exercise 2b", "push button"),
             ("Exercise 3", "push button"), ("Exercise 4", "push button"), ("End", "push button")],
    "1": [("Start", "push button"), ("Close", "push button"), ("Solution", "push button"), ("Next", "push button"),
          ("Your sentence", "text"), ("Go to exercise 3", "push button"), ("Char", "push button")],
    "2a": [("Verb stem", "text"), ("Ending", "text"), ("Verb forms done", None), ("Pronoun", None),
           ("Next", "push button"), ("Solution", "push button"), ("Go to exercise 2b", "push button")],
    "3": [("Gap 1 of 12", "text"), ("Gap 12 of 12", "text"), ("Next", "push button"), ("Start", "push button")],
    "4": [("Gap 1 of 22", "text"), ("Gap 22 of 22", "text"), ("Next", "push button"), ("Start", "push button")],
}
# Every window of the lesson's (its second variant's is the first's again), and what every
# exercise window has.
FRAME = [("Start", "push button"), ("Close", "push button"), ("Char", "push button")]
LEGEND_NAME = "Keys for the Hungarian letters"
LEGEND_LETTERS = ["\u00e1  ( ' )", "\u00e9 ( ; )", "\u00f6 ( 0 )", "\u0151 ( [ )", "\u0171 ( \\ )"]


def window_accessible(program, title):
    return Desktop.wait(lambda: next((w for w in program if w is not None and w.name == title), None), 10,
                        "the accessible window %r" % title)


def check_whole(window, scale, where):
    """Every control showing in the window lies inside it, and every label showing is read out:
    one with neither name nor description must show no text either (a single colour inside its
    edge on the screen)."""
    import pyatspi  # in the desktop's own process, once its bus is up
    desktop = pyatspi.DESKTOP_COORDS
    frame = window.queryComponent().getExtents(desktop)
    labels = 0
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        taken = False
        for acc in pyatspi.findAllDescendants(window, lambda a: has_state(a, "STATE_SHOWING")):
            e = acc.queryComponent().getExtents(desktop)
            if e.width <= 0 or e.height <= 0:
                continue
            # Positions are in device-independent pixels, each side rounded on its own.
            check(e.x >= frame.x - 1 and e.y >= frame.y - 1 and e.x + e.width <= frame.x + frame.width + 1
                  and e.y + e.height <= frame.y + frame.height + 1,
                  "%s: %s %r at %s lies outside its window at %s"
                  % (where, acc.getRoleName(), acc.name, (e.x, e.y, e.width, e.height),
                     (frame.x, frame.y, frame.width, frame.height)))
            if acc.getRoleName() != "label":
                continue
            labels += 1
            # A panel that holds other controls shows their text, and they are read one by one.
            if acc.name.strip() or acc.description.strip() or acc.childCount:
                continue
            if not taken:
                Desktop.screenshot(shot.name)
                taken = True
            inset = 3
            geometry = "%dx%d+%d+%d" % ((e.width - 2 * inset) * scale, (e.height - 2 * inset) * scale,
                                        (e.x + inset) * scale, (e.y + inset) * scale)
            colours = subprocess.run(["convert", shot.name, "-crop", geometry, "+repage", "-format", "%k", "info:"],
                                     capture_output=True, text=True, check=True).stdout.strip()
            check(colours == "1", "%s: a label at %s shows text (%s colours) but tells a screen reader nothing"
                  % (where, (e.x, e.y, e.width, e.height), colours))
    check(labels > 0, "%s: no label found" % where)


def check_legend(window, where):
    legend = find_accessible(window, LEGEND_NAME, "label")
    check(legend is not None, "%s: no key legend" % where)
    for letter in LEGEND_LETTERS:
        check(letter in legend.description, "%s: the key legend does not tell %r: %r"
              % (where, letter, legend.description))


def about_box_returns(desk, program, menu):
    """Opened from the menu, minimised from its title bar, About brings the same box back in front."""
    desk.keys("alt+h", "a")
    about = desk.window(SPLASH)
    desk.wait(lambda: desk.active() == about, 20, "the about box to be active")
    time.sleep(0.3)
    check_whole(window_accessible(program, SPLASH), desk.scale or 1, "about box")
    subprocess.run(["xdotool", "windowminimize", about], check=True)
    desk.wait(lambda: "_NET_WM_STATE_HIDDEN" in desk.state(about), 10, "the about box to be minimised")
    desk.wait(lambda: desk.active() == menu, 20, "the menu to be active under the minimised box")
    desk.keys("alt+h", "a")
    desk.wait(lambda: "_NET_WM_STATE_HIDDEN" not in desk.state(about) and desk.active() == about, 20,
              "About to bring the minimised box back in front")
    check(desk.windows(SPLASH) == [about], "About opened a second box")
    desk.keys("Return")  # OK holds the focus
    desk.gone(SPLASH)
    desk.wait(lambda: desk.active() == menu, 20, "the menu to be active again")


def explained_with_the_box(desk, program):
    """With Explain mistakes ticked, a wrong answer's box reads out the slip after its message."""
    import pyatspi
    desk.keys("F10", "e")  # Alt+O is Solution once a run is under way
    desk.type("f;nt")
    desk.keys("Return")
    alert = desk.wait(lambda: next((w for w in program if w is not None and w.getRoleName() == "alert"), None), 20,
                      "the wrong answer's box")
    said = [a.name for a in pyatspi.findAllDescendants(alert, lambda a: a.getRoleName() == "label")]
    check(any(t.startswith("Sorry, it's wrong.") and t.endswith("the 2nd letter should be a plain e.") for t in said),
          "the wrong answer's box reads the explanation with its message: %r" % said)
    desk.keys("Return")
    desk.keys("ctrl+a", "BackSpace")


def session(binary, scale, shots):
    """Visits every window, checking what a screen reader finds; saves a screenshot of each."""
    size = (1280 * scale, 1024 * scale)
    with Desktop(*size, scale=scale if scale != 1 else None) as desk:
        app = desk.start(binary, accessible=True)
        program = accessible_app()
        menu = desk.window(BASE)
        desk.wait(lambda: desk.active() == menu, 20, "the menu to be active")
        time.sleep(0.3)
        window = window_accessible(program, BASE)
        for name, role in EXPECTED["menu"]:
            acc = find_accessible(window, name, role)
            check(acc is not None, "menu: no %s %r" % (role, name))
        desk.screenshot(os.path.join(shots, "menu.png"), menu)
        check_whole(window, scale, "menu")
        about_box_returns(desk, program, menu)
        for access, suffix in lesson_buttons(binary):
            key = suffix.strip(" .").replace("/", "")
            if key == "2b":
                continue
            desk.keys(access)
            wid = desk.window(BASE + suffix)
            desk.wait(lambda: desk.active() == wid, 20, "exercise %s to be active" % key)
            time.sleep(0.3)
            # Before Start, so that no random picture or verb makes the two densities differ.
            desk.screenshot(os.path.join(shots, "exercise-%s.png" % key), wid)
            window = window_accessible(program, BASE + suffix)
            desk.keys("alt+r")  # the key legend
            time.sleep(0.3)
            check_legend(window, "exercise " + key)
            check_whole(window, scale, "exercise %s with the key legend" % key)
            desk.keys("alt+r")
            desk.keys("alt+s")
            time.sleep(0.5)
            window = window_accessible(program, BASE + suffix)
            check_whole(window, scale, "exercise %s started" % key)
            for name, role in EXPECTED.get(key, []) + FRAME:
                acc = find_accessible(window, name, role)
                check(acc is not None, "exercise %s: no %s %r" % (key, role or "control", name))
            # Read aloud tells why it is disabled (here usually no sound device), or what it does.
            read_aloud = find_accessible(window, "Read aloud", "menu item")
            check(read_aloud is not None and read_aloud.description, "exercise %s: Read aloud has a description" % key)
            if key == "3":
                gap = find_accessible(window, "Gap 1 of 12")
                check("Az asztal lent van, a l\u00e1mpa" in gap.description, "gap 1 tells what stands around it")
                explained_with_the_box(desk, program)
                desk.type("fent")
                desk.keys("Return")
                desk.wait(lambda: not has_state(gap, "STATE_ENABLED"), 20, "gap 1 to close")
                check(has_state(gap, "STATE_READ_ONLY") or not has_state(gap, "STATE_EDITABLE"),
                      "a solved gap is read-only: %s" % gap.getState().getStates())
            if key == "1":
                import pyatspi
                picture = next((a for a in pyatspi.findAllDescendants(window, lambda a: a.name.startswith("Picture "))),
                               None)
                check(picture is not None, "exercise 1: the picture has a description as its name")
            desk.keys("alt+c")
            menu = desk.window(BASE)
            desk.wait(lambda: desk.active() == menu, 20, "the menu to be active again")
        desk.keys("alt+e")
        check(app.wait(timeout=20) == 0, "End ends the program")


def image_size(path):
    return tuple(int(v) for v in subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                                                text=True, check=True).stdout.split())


def difference(a, b):
    """Root-mean-square difference of two same-sized images, 0 (equal) to 1."""
    out = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True, text=True).stderr
    return float(out.split("(")[1].rstrip(")"))


def main(binary):
    with tempfile.TemporaryDirectory() as tmp:
        single, double = os.path.join(tmp, "1x"), os.environ.get("TESSORA_SCREENSHOTS") or os.path.join(tmp, "2x")
        for d in (single, double):
            os.makedirs(d, exist_ok=True)
        # Each density on a desktop, and with a screen reader, of its own.
        run_isolated(__file__, "--session", binary, 1, single)
        run_isolated(__file__, "--session", binary, 2, double)
        for shot in sorted(os.listdir(single)):
            w, h = image_size(os.path.join(single, shot))
            w2, h2 = image_size(os.path.join(double, shot))
            check(abs(w2 - 2 * w) <= 2 and abs(h2 - 2 * h) <= 2, "%s: %dx%d at 2x, %dx%d at 1x" % (shot, w2, h2, w, h))
            half = os.path.join(tmp, "half-" + shot)
            subprocess.run(["convert", os.path.join(double, shot), "-resize", "%dx%d!" % (w, h), half], check=True)
            d = difference(os.path.join(single, shot), half)
            check(d < 0.14, "%s at 2x does not look like it does at 1x (difference %.3f)" % (shot, d))
            print("%s: 2x is twice the size, difference when halved %.3f" % (shot, d))
    print("accessibility and 2x layout: 1 passed, 0 failed")


if __name__ == "__main__":
    if sys.argv[1] == "--session":
        session(sys.argv[2], int(sys.argv[3]), sys.argv[4])
    else:
        main(sys.argv[1])
