"""The interface in the learner's language, as the desktop session chooses it: for Hungarian and
German the splash, the menu and an exercise come up with their texts in the language (their titles
Hungarian, as always), a wrong answer's message and its explanation are read out over AT-SPI in
the language, and answers are checked as before. The command line's help follows LANG where
LANGUAGE is not set, and a language the program has no translation for leaves it English."""
import os
import subprocess
import sys

from xdesktop import BASE, Desktop, accessible_app, check, find_accessible, has_state, run_isolated

# What each language shows and reads, and the keys the learner presses for it.
LANGUAGES = {
    "hu": {
        "splash": "  A Tessora! névjegye",
        "menu": [("Válassz feladatot, és kattints az ikonjára", "label"), ("Kilépés", "push button"),
                 ("3. feladat", "push button")],
        "exercise": [("Kezdés", "push button"), ("Bezárás", "push button"), ("Betűk", "push button"),
                     ("3. Írd be a megfelelő határozószót vagy névutót.", "label")],
        "start": "alt+k", "close": "alt+z", "end": "alt+k",
        "explain": "h",  # Explain mistakes in the Options menu
        "gap": "1. üres hely, összesen 12",
        "wrong": "Sajnos nem jó. Próbáld újra! Figyelj a helyesírásra is!",
        "explained": "Hosszú vagy rövid magánhangzó: a szó 2. betűje legyen ékezet nélküli e.",
    },
    "de": {
        "splash": "  Über Tessora!",
        "menu": [("Wähle eine Übung, klicke ihr Symbol an", "label"), ("Ende", "push button"),
                 ("Übung 3", "push button")],
        "exercise": [("Start", "push button"), ("Schließen", "push button"), ("Tasten", "push button"),
                     ("3. Ergänze Adverbien oder Postpositionen.", "label")],
        "start": "alt+s", "close": "alt+c", "end": "alt+e",
        "explain": "f",
        "gap": "Lücke 1 von 12",
        "wrong": "Leider falsch. Versuch es noch einmal. Achte auch auf die Rechtschreibung.",
        "explained": "Langer oder kurzer Vokal – der Buchstabe an 2. Stelle sollte ein e ohne Akzent sein.",
    },
}


def window_accessible(program, title):
    return Desktop.wait(lambda: next((w for w in program if w is not None and w.name == title), None), 10,
                        "the accessible window %r" % title)


def each_there(window, expected, where):
    for name, role in expected:
        check(find_accessible(window, name, role) is not None, "%s: no %s %r" % (where, role, name))


def session(binary, language):
    import pyatspi
    said = LANGUAGES[language]
    with Desktop() as desk:
        app = desk.start(binary, accessible=True, env={"LANGUAGE": language})
        desk.window(said["splash"])
        menu = desk.window(BASE, timeout=20)
        desk.wait(lambda: desk.active() == menu, 20, "the menu to be active")
        program = accessible_app()
        each_there(window_accessible(program, BASE), said["menu"], "menu")

        desk.keys("alt+3")
        exercise = desk.window(BASE + " 3.")
        desk.wait(lambda: desk.active() == exercise, 20, "exercise 3 to be active")
        window = window_accessible(program, BASE + " 3.")
        each_there(window, said["exercise"], "exercise 3")
        desk.keys(said["start"])
        gap = Desktop.wait(lambda: find_accessible(window, said["gap"]), 10, "gap 1 named %r" % said["gap"])
        desk.wait(lambda: has_state(gap, "STATE_FOCUSED"), 20, "the focus in gap 1")

        # A near miss with Explain mistakes ticked: the message and its explanation, in the language.
        desk.keys("F10", said["explain"])
        desk.type("f;nt")
        desk.keys("Return")
        alert = desk.wait(lambda: next((w for w in program if w is not None and w.getRoleName() == "alert"), None),
                          20, "the wrong answer's box")
        texts = [a.name for a in pyatspi.findAllDescendants(alert, lambda a: a.getRoleName() == "label")]
        check(any(t.startswith(said["wrong"]) and t.endswith(said["explained"]) for t in texts),
              "the wrong answer's box reads %r" % texts)
        desk.keys("Return")
        desk.wait(lambda: has_state(gap, "STATE_FOCUSED"), 20, "the focus back in gap 1")

        desk.keys("ctrl+a")
        desk.type("fent")
        desk.keys("Return")
        desk.wait(lambda: not has_state(gap, "STATE_ENABLED"), 20, "gap 1 to close on the right answer")
        desk.keys(said["close"])
        menu = desk.window(BASE)
        desk.wait(lambda: desk.active() == menu, 20, "the menu to be active again")
        desk.keys(said["end"])
        check(app.wait(timeout=20) == 0, "End ends the program")


def help_text(binary, **env):
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    environment.update(env)
    return subprocess.run([binary, "--help"], capture_output=True, text=True, env=environment, check=True).stdout


def main(binary):
    for language in LANGUAGES:
        run_isolated(__file__, "--session", binary, language)
    check(help_text(binary, LANG="de_DE.UTF-8").startswith("Aufruf: "), "LANG=de_DE.UTF-8 gives German help")
    check(help_text(binary, LC_MESSAGES="hu_HU.UTF-8", LANG="de_DE.UTF-8").startswith("Használat: "),
          "LC_MESSAGES comes before LANG")
    check(help_text(binary, LANGUAGE="fr:de", LANG="hu_HU.UTF-8").startswith("Aufruf: "),
          "LANGUAGE comes first, and its first language the program has wins")
    check(help_text(binary, LANGUAGE="fr").startswith("Usage: "), "without a translation the help is English")
    print("languages: %d passed, 0 failed" % (len(LANGUAGES) + 1))


if __name__ == "__main__":
    if sys.argv[1] == "--session":
        session(sys.argv[2], sys.argv[3])
    else:
        main(sys.argv[1])
