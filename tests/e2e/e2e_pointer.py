"""The pointing hand over the menu's exercise buttons points with its fingertip at scale factors 1,
1.5 and 2: the X server is asked for the pointer it shows there (XFixes), and its hot spot is the
middle of the fingertip, the picture's topmost opaque pixels."""
import ctypes
import subprocess
import sys
import time

from xdesktop import BASE, Desktop, accessible_app, check, find_accessible, run_isolated

SCALES = (1, 1.5, 2)


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong))]


class Pointer:
    """The pointer the X server shows, read through the XFixes extension."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xfixes = ctypes.CDLL("libXfixes.so.3")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.xfixes.XFixesQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                     ctypes.POINTER(ctypes.c_int)]
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
        self.display = self.x11.XOpenDisplay(None)
        check(self.display, "cannot open the display")
        base, error = ctypes.c_int(), ctypes.c_int()
        check(self.xfixes.XFixesQueryExtension(self.display, ctypes.byref(base), ctypes.byref(error)),
              "the X server has no XFixes")

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def image(self):
        """(serial, width, height, hot spot, alpha of each pixel by rows)."""
        found = self.xfixes.XFixesGetCursorImage(self.display)
        check(found, "the X server gave no pointer image")
        c = found.contents
        alpha = [[(c.pixels[y * c.width + x] >> 24) & 0xff for x in range(c.width)] for y in range(c.height)]
        shown = (c.cursor_serial, c.width, c.height, (c.xhot, c.yhot), alpha)
        self.x11.XFree(found)
        return shown


def session(binary, scale):
    size = (int(1280 * scale), int(1024 * scale))
    with Desktop(*size, scale=scale if scale != 1 else None) as desk:
        desk.start(binary, accessible=True)
        program = accessible_app()
        menu = desk.window(BASE)
        desk.wait(lambda: desk.active() == menu, 20, "the menu to be active")
        window = desk.wait(lambda: next((w for w in program if w is not None and w.name == BASE), None), 10,
                           "the accessible menu")
        button = find_accessible(window, "Exercise 1", "push button")
        check(button is not None, "the menu has no button Exercise 1")
        import pyatspi
        e = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)  # device-independent pixels
        pointer = Pointer()
        try:
            # Over the background first, which shows the arrow, then over the button.
            subprocess.run(["xdotool", "mousemove", str(size[0] - 5), str(size[1] - 5)], check=True)
            arrow = desk.wait(lambda: pointer.image()[0], 10, "the pointer over the background")
            subprocess.run(["xdotool", "mousemove", str(int((e.x + e.width / 2) * scale)),
                            str(int((e.y + e.height / 2) * scale))], check=True)
            desk.wait(lambda: pointer.image()[0] != arrow, 10, "the pointer to change over the button")
            time.sleep(0.5)  # the program sets the button's pointer as the pointer enters the window
            _, width, height, (hot_x, hot_y), alpha = pointer.image()
        finally:
            pointer.close()
    # The 2x render above a ratio of 1, at its own size.
    ratio = 1 if scale == 1 else 2
    check((width, height) == (32 * ratio, 32 * ratio), "at %g the pointer is %dx%d" % (scale, width, height))
    top = next(y for y, row in enumerate(alpha) if any(a >= 128 for a in row))
    tip = [x for x, a in enumerate(alpha[top]) if a >= 128]
    middle = (tip[0] + tip[-1]) / 2
    check(hot_y == top and abs(hot_x - middle) <= 1,
          "at %g the hot spot %s is not on the fingertip (pixels %d to %d of row %d)"
          % (scale, (hot_x, hot_y), tip[0], tip[-1], top))
    print("at %g the hot spot %s is on the fingertip (pixels %d to %d of row %d)"
          % (scale, (hot_x, hot_y), tip[0], tip[-1], top))


def main(binary):
    # Each scale on a desktop, and with a screen reader, of its own.
    failed = []
    for scale in SCALES:
        try:
            run_isolated(__file__, "--session", binary, scale)
        except AssertionError as e:
            print(e, file=sys.stderr)
            failed.append(scale)
    print("pointer hot spot: %d passed, %d failed" % (len(SCALES) - len(failed), len(failed)))
    check(not failed, "the hot spot is off the fingertip at %s" % ", ".join("%g" % s for s in failed))


if __name__ == "__main__":
    if sys.argv[1] == "--session":
        session(sys.argv[2], float(sys.argv[3]))
    else:
        main(sys.argv[1])
