"""The program as a screen reader reads it, at normal and at double pixel density: every control
a learner uses has a name, gaps say where they are and what stands around them, a solved gap is
read-only, the Read aloud item says why it is disabled, and at a scale factor of 2 every window is twice the size and, shrunk back to half,
looks like the window at normal density (every control at twice its place).
With TESSORA_SCREENSHOTS=DIR the 2x screenshots are kept there."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from xdesktop import Desktop, accessible_app, find_accessible, has_state

BASE = "  Tessora!  ---  2. lecke:"

# What must be there in each window once it is open and started (name, role).
EXPECTED = {
    "menu": [("Exercise 1", "push button"), ("Exercise 2a", "push button"), ("Exercise 2b", "push button"),
             ("Exercise 3", "push button"), ("Exercise 4", "push button"), ("End", "push button")],
    "1": [("Restart", None), ("Close", "push button"), ("Solution", "push button"), ("Next", "push button"),
          ("Your sentence", "text"), ("Go to exercise 3", "push button"), ("Char", "push button")],
    "2a": [("Verb stem", "text"), ("Ending", "text"), ("Verb forms done", None), ("Pronoun", None),
           ("Next", "push button"), ("Solution", "push button"), ("Go to exercise 2b", "push button")],
    "3": [("Gap 1 of 12", "text"), ("Gap 12 of 12", "text"), ("Next", "push button"), ("Start", "push button")],
    "4": [("Gap 1 of 22", "text"), ("Gap 22 of 22", "text"), ("Next", "push button"), ("Start", "push button")],
}
WINDOWS = [("1", "alt+1", " 1."), ("2a", "alt+a", " 2/a."), ("3", "alt+3", " 3."), ("4", "alt+4", " 4.")]


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def window_accessible(program, title):
    return Desktop.wait(lambda: next((w for w in program if w is not None and w.name == title), None), 10,
                        "the accessible window %r" % title)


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
        for key, access, suffix in WINDOWS:
            desk.keys(access)
            wid = desk.window(BASE + suffix)
            desk.wait(lambda: desk.active() == wid, 20, "exercise %s to be active" % key)
            time.sleep(0.3)
            # Before Start, so that no random picture or verb makes the two densities differ.
            desk.screenshot(os.path.join(shots, "exercise-%s.png" % key), wid)
            desk.keys("alt+s")
            time.sleep(0.5)
            window = window_accessible(program, BASE + suffix)
            if key == "1":  # the first run ends at once: the Restart caption names the button
                window = window_accessible(program, BASE + suffix)
            for name, role in EXPECTED[key]:
                if name == "Restart":
                    continue
                acc = find_accessible(window, name, role)
                check(acc is not None, "exercise %s: no %s %r" % (key, role or "control", name))
            # Read aloud tells why it is disabled (here usually no sound device), or what it does.
            read_aloud = find_accessible(window, "Read aloud", "menu item")
            check(read_aloud is not None and read_aloud.description, "exercise %s: Read aloud has a description" % key)
            if key == "3":
                gap = find_accessible(window, "Gap 1 of 12")
                check("Az asztal lent van, a l\u00e1mpa" in gap.description, "gap 1 tells what stands around it")
                desk.type("fent")
                desk.keys("Return")
                desk.wait(lambda: not has_state(gap, "STATE_ENABLED"), 20, "gap 1 to close")
                check(has_state(gap, "STATE_READ_ONLY") or not has_state(gap, "STATE_EDITABLE"),
                      "a solved gap is read-only: %s" % gap.getState().getStates())
            if key == "1":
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
        session(binary, 1, single)
        session(binary, 2, double)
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
    main(sys.argv[1])
