"""A learner's session on a real X desktop: splash, menu over the maximised background, an
exercise opened and worked with real key presses, back to the menu, End."""
import sys
import time

from xdesktop import (BACKGROUND, BASE, SPLASH, Desktop, accessible_app,
                      check, find_accessible, has_state, text_of)


def main(binary):
    with Desktop() as desk:
        started = time.monotonic()
        app = desk.start(binary, accessible=True)

        splash = desk.window(SPLASH)
        check("_NET_WM_STATE_ABOVE" in desk.state(splash), "the splash is topmost")
        menu = desk.window(BASE)
        check(time.monotonic() - started >= 0.7, "the splash stays about 0.8 s")
        background = desk.window(BACKGROUND)
        desk.gone(SPLASH)
        check({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= desk.state(background),
              "the background window is maximised")
        check("_NET_WM_STATE_ABOVE" in desk.state(menu), "the menu is topmost")
        check(desk.window_class(menu) == ("tessora", "tessora"), "the window class is tessora")
        x, y, w, h = desk.geometry(menu)
        # Centred before the window manager's frame is known: within the frame's size.
        check(abs((x + w / 2) - 640) <= 15 and abs((y + h / 2) - 512) <= 15,
              "the menu is centred (at %d, %d, %d x %d)" % (x, y, w, h))

        # Exercise 3 by its access key; the menu goes, the exercise is topmost.
        desk.wait(lambda: desk.active() == menu, 20, "the menu to be active")
        desk.keys("alt+3")
        exercise = desk.window(BASE + " 3.")
        desk.gone(BASE)
        check("_NET_WM_STATE_ABOVE" in desk.state(exercise), "the exercise window is topmost")
        desk.wait(lambda: desk.active() == exercise, 20, "the exercise window to be active")

        program = accessible_app()
        gap = lambda n: find_accessible(program, "Gap %d of 12" % n)

        # Start, then gap 1 right by Tab; the focus moves on to gap 2.
        desk.keys("alt+s")
        desk.wait(lambda: has_state(gap(1), "STATE_FOCUSED"), 20, "the focus in gap 1")
        desk.type("fent")
        desk.keys("Tab")
        desk.wait(lambda: not has_state(gap(1), "STATE_ENABLED"), 20, "gap 1 to close")
        # Gap 2 wrong, left by Tab: one wrong-answer message, the focus back in the gap.
        desk.type("x")
        desk.keys("Tab")
        message = desk.wait(lambda: [w for w in desk.windows(BASE + " 3.") if w != exercise], 5,
                            "the wrong-answer message")[0]
        desk.keys("Return")
        desk.wait(lambda: not [w for w in desk.windows(BASE + " 3.") if w != exercise], 5,
                  "the message to close")
        time.sleep(0.5)
        check(len(desk.windows(BASE + " 3.")) == 1, "no second message follows")
        check(has_state(gap(2), "STATE_FOCUSED"), "the focus is back in the wrong gap")
        desk.keys("ctrl+a")
        desk.type("bent")
        desk.keys("Return")
        desk.wait(lambda: not has_state(gap(2), "STATE_ENABLED"), 20, "gap 2 to close")
        desk.type("ott")
        desk.keys("Return")
        desk.wait(lambda: not has_state(gap(3), "STATE_ENABLED"), 20, "gap 3 to close")
        # The Hungarian keys: "el[tt" types "előtt".
        desk.type("el[tt")
        desk.wait(lambda: text_of(gap(4)) == "el\u0151tt", 20, "the mapped letter in gap 4")
        desk.keys("Return")
        desk.wait(lambda: not has_state(gap(4), "STATE_ENABLED"), 20, "gap 4 to close")

        # The go-to row leads to windows built while the learner worked here, their native windows
        # made ahead: each is the window made then, not one made anew at its show, and centred with
        # its frame, as one built when it is shown.
        left = menu
        for key, leaving, going in (("alt+4", " 3.", " 4."), ("alt+3", " 4.", " 3.")):
            # All built, the window left before this one gone: the background, this exercise, the
            # three others and the menu.
            made = desk.wait(lambda: (lambda m: m if len(m) >= 6 and left not in m else None)(desk.made()), 20,
                             "the windows exercise%s leads to to be built" % leaving)
            desk.keys(key)
            left, exercise = exercise, desk.window(BASE + going)
            desk.gone(BASE + leaving)
            check(exercise in made, "exercise%s is shown in the window made ahead" % going)
            check("_NET_WM_STATE_ABOVE" in desk.state(exercise), "exercise%s is topmost" % going)
            desk.wait(lambda: desk.active() == exercise, 20, "exercise%s to be active" % going)
            check(desk.centred(exercise), "exercise%s is centred with its frame: %s" % (going, desk.geometry(exercise)))

        # Close brings a fresh menu; End quits at once.
        made = desk.made()
        desk.keys("alt+c")
        menu = desk.window(BASE)
        desk.gone(BASE + " 3.")
        check(menu in made and "_NET_WM_STATE_ABOVE" in desk.state(menu),
              "the menu is shown topmost in the window made ahead")
        desk.wait(lambda: desk.active() == menu, 20, "the menu to be active again")
        check(desk.centred(menu), "the menu built ahead is centred with its frame: %s" % (desk.geometry(menu),))
        desk.keys("alt+e")
        check(app.wait(timeout=5) == 0, "End ends the program cleanly")
    print("e2e session: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
