"""A scripted session under valgrind's memcheck: every window is visited and worked a little; no
memory error may come from the program's own code, and it may leak no memory of its own."""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from xdesktop import BASE, Desktop, lesson_buttons

# What is typed in the built-in lesson's windows; any other exercise gets a wrong answer.
WORK = {" 1.": ["alt+s", "A taxi a fa alatt van", "Return", "Return"],
        " 2/a.": ["alt+s", "ok", "Return", "Return"],
        " 2/b.": ["alt+s", "ok", "Return", "Return"],
        " 3.": ["fent", "Tab", "x", "Tab", "Return"],
        " 4.": ["alt+s", "vagyok", "Return"]}


def own_frames(error, source_dir):
    stack = error.find("stack")
    return [f for f in (stack if stack is not None else [])
            if (f.findtext("dir") or "").startswith(source_dir)]


def main(binary, source_dir):
    with tempfile.TemporaryDirectory() as tmp:
        report = os.path.join(tmp, "memcheck.xml")
        wrapper = os.path.join(tmp, "tessora-under-valgrind")
        with open(wrapper, "w") as f:
            f.write("#!/bin/sh\nexec valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite "
                    "--xml=yes --xml-file=%s %s\n" % (report, binary))
        os.chmod(wrapper, 0o755)
        with Desktop() as desk:
            app = desk.start(wrapper)
            menu = desk.window(BASE, timeout=120)
            for key, title in lesson_buttons(binary):
                work = WORK.get(title, ["alt+s", "x", "Return"])
                desk.wait(lambda: desk.active() == menu, 60, "the menu to be active")
                desk.keys(key)
                exercise = desk.window(BASE + title, timeout=60)
                desk.wait(lambda: desk.active() == exercise, 60, "the exercise to be active")
                for step in work:
                    if step.startswith("alt+") or step in ("Return", "Tab"):
                        desk.keys(step)
                    else:
                        desk.type(step)
                    subprocess.run(["sleep", "1.5"])
                # Dismiss any message still open, then back to the menu.
                for _ in range(3):
                    if desk.active() != exercise:
                        desk.keys("Return")
                        subprocess.run(["sleep", "1.5"])
                desk.wait(lambda: desk.active() == exercise, 60, "the exercise to be active again")
                # Close leaves the box with the focus, as a click would: empty, it is not checked.
                desk.keys("ctrl+a", "BackSpace", "alt+c")
                menu = desk.window(BASE, timeout=60)
            desk.wait(lambda: desk.active() == menu, 60, "the menu to be active")
            desk.keys("alt+e")
            if app.wait(timeout=120) != 0:
                raise AssertionError("End did not end the program cleanly")
        errors = ET.parse(report).getroot().findall("error")
        ours = [e for e in errors if own_frames(e, source_dir)]
        for e in ours:
            print(e.findtext("kind"), (e.find("what") if e.find("what") is not None else e.find("xwhat/text")).text
                  if e.find("what") is not None else e.findtext("xwhat/text"))
            for f in own_frames(e, source_dir):
                print("   ", f.findtext("fn"), f.findtext("file"), f.findtext("line"))
        if ours:
            raise AssertionError("%d memory errors or leaks in the program's own code" % len(ours))
    print("memcheck session: 1 passed, 0 failed (%d reports from libraries)" % (len(errors)))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
