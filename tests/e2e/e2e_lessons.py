"""Lesson files in the real program, as a teacher and a learner use them: the sample lesson opened
from the command line and its gap fill answered; a broken file shows where its problems are and
opens nothing; and with a copy running, a second start hands a file to it, which shows the new
lesson's menu, or, for a broken file, says so and keeps what it had."""
import glob
import os
import subprocess
import sys
import tempfile
import time
import tomllib

from xdesktop import BASE, Desktop, accessible_app, check, has_state

PREFIX = "  Tessora!  ---  "
COMPLETED = "You have completed the exercise."
BROKEN = 'title = "Hibás lecke"\n\n[[exercise]]\nkind = "gap fill"\ncaption = "&5"\n'
# A teacher's own small lesson: one gap fill, laid out by its window.
SMALL = '''title = "5. lecke:"

[[exercise]]
kind = "gapfill"
caption = "&1"
heading = "1. Put in the right word."
[[exercise.paragraph]]
parts = ["A macska az asztal", { gap = "alatt" }, "van."]
'''


def accessible_window(program, title, role="frame"):
    return Desktop.wait(lambda: next((w for w in program if w is not None and w.name == title
                                      and (role is None or w.getRoleName() == role)), None), 20,
                        "the accessible %r" % title)


def box_text(desk, program, title, others=()):
    """The text of the message box titled so that is up now (not one of the windows `others`),
    read as a screen reader reads it; the box is then closed with Enter."""
    import pyatspi
    box = desk.wait(lambda: next((w for w in desk.windows(title) if w not in others), None), 20,
                    "a message box %r" % title)
    desk.wait(lambda: desk.active() == box, 20, "the message box to be active")
    dialog = desk.wait(lambda: next((w for w in program if w is not None and w.name == title
                                     and w.getRoleName() != "frame"), None), 20, "the box's text")
    text = " ".join(a.name for a in pyatspi.findAllDescendants(
        dialog, lambda a: a.getRoleName() == "label" and a.name))
    desk.keys("Return")
    desk.wait(lambda: box not in desk.windows(title), 20, "the message box to close")
    return text


def second_start(binary, path):
    start = subprocess.run([binary, path], capture_output=True, text=True, timeout=30)
    check(start.returncode == 0, "a second start with %s ended with %d: %s" % (path, start.returncode, start.stderr))


def broken_file_opens_nothing(desk, binary, folder):
    broken = os.path.join(folder, "broken.tessora")
    with open(broken, "w") as f:
        f.write(BROKEN)
    app = desk.start(binary, accessible=True, args=[broken])
    text = box_text(desk, accessible_app(), "Tessora!")
    check(broken + ":4:8: error:" in text, "the box names the file, line and column: %r" % text)
    check(app.wait(timeout=20) == 1, "a broken lesson ends the start with 1")
    check(not desk.windows(PREFIX + "H\u00edb\u00e1s lecke") and not desk.windows(BASE), "no menu came up")
    print("a broken file: its problems named, nothing opened, status 1")


def answer_gap_fill(desk, program, title, exercise):
    """Opens the gap fill from the menu and types every gap's first answer with Enter."""
    import pyatspi
    caption = exercise["caption"]
    desk.keys("alt+" + caption[caption.index("&") + 1].lower())
    suffix = exercise.get("title", " %s." % caption.replace("&", ""))
    wid = desk.window(title + suffix)
    desk.wait(lambda: desk.active() == wid, 20, "the exercise to be active")
    window = accessible_window(program, title + suffix)
    desk.keys("alt+s")
    gaps = [part["gap"] for paragraph in exercise["paragraph"] for part in paragraph["parts"]
            if isinstance(part, dict) and "gap" in part]
    for n, answer in enumerate(gaps):
        time.sleep(0.3)
        desk.type(answer if isinstance(answer, str) else answer[0])
        desk.keys("Return")
        if n < len(gaps) - 1:
            name = "Gap %d of %d" % (n + 1, len(gaps))
            gap = Desktop.wait(lambda: pyatspi.findDescendant(window, lambda a: a.name == name), 20, name)
            desk.wait(lambda: not has_state(gap, "STATE_ENABLED"), 20, "gap %d to be solved" % (n + 1))
    text = box_text(desk, program, title + suffix, [wid])
    check(COMPLETED in text, "the completion message: %r" % text)
    desk.keys("alt+c")


def sample_lesson_and_open(desk, binary, sample, folder):
    with open(sample, "rb") as f:
        lesson = tomllib.load(f)
    title = PREFIX + lesson["title"]
    app = desk.start(binary, accessible=True, args=[sample])
    program = accessible_app()
    menu = desk.window(title, timeout=20)
    desk.wait(lambda: desk.active() == menu, 20, "the sample lesson's menu to be active")
    gap_fills = [e for e in lesson["exercise"] if e["kind"] == "gapfill"]
    check(gap_fills, "the sample lesson has a gap fill")
    answer_gap_fill(desk, program, title, gap_fills[0])
    menu = desk.window(title)
    print("the sample lesson opened and its gap fill answered")

    # A broken file handed to the running copy: it says so and keeps its lesson.
    broken = os.path.join(folder, "broken.tessora")
    second_start(binary, broken)
    text = box_text(desk, program, "Tessora!")
    check(broken + ":4:8: error:" in text, "the running copy names the problem: %r" % text)
    desk.wait(lambda: desk.active() == menu, 20, "the sample lesson's menu back")
    check(desk.windows(title) == [menu], "the running copy kept its lesson")

    # Another lesson, handed over with an exercise open: the new lesson's menu alone.
    desk.keys("alt+" + gap_fills[0]["caption"][gap_fills[0]["caption"].index("&") + 1].lower())
    time.sleep(1)
    small = os.path.join(folder, "small.tessora")
    with open(small, "w") as f:
        f.write(SMALL)
    second_start(binary, small)
    new_menu = desk.window(PREFIX + "5. lecke:", timeout=20)
    desk.wait(lambda: desk.active() == new_menu, 20, "the new lesson's menu to be active")
    desk.gone(title, timeout=20)
    answer_gap_fill(desk, program, PREFIX + "5. lecke:", tomllib.loads(SMALL)["exercise"][0])
    desk.wait(lambda: desk.active() == desk.window(PREFIX + "5. lecke:"), 20, "the menu again")
    desk.keys("alt+e")
    check(app.wait(timeout=20) == 0, "End ends the program")
    print("a running copy: a broken file told and its lesson kept; another lesson shown in its place")


def session(binary, lessons):
    samples = sorted(glob.glob(os.path.join(lessons, "*.tessora")))
    check(samples, "a sample lesson in " + lessons)
    with tempfile.TemporaryDirectory() as folder, Desktop() as desk:
        broken_file_opens_nothing(desk, binary, folder)
        sample_lesson_and_open(desk, binary, samples[0], folder)
    print("e2e lessons: 2 passed, 0 failed")


if __name__ == "__main__":
    session(sys.argv[1], sys.argv[2])
