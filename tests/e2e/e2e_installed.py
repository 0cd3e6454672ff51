"""The installed program: installs the build into a scratch prefix (or unpacks the Debian
package), checks what the desktop needs is in place, and starts the installed program far
enough to see the menu."""
import os
import shutil
import subprocess
import sys
import tempfile

from xdesktop import Desktop

MENU = "  Tessora!  ---  2. lecke:"
APP_ID = "org.example.tessora"


def install(source, root):
    if source.endswith(".deb"):
        subprocess.run(["dpkg-deb", "-x", source, root], check=True)
        return os.path.join(root, "usr")
    subprocess.run(["cmake", "--install", source, "--prefix", root], check=True, stdout=subprocess.DEVNULL)
    return root


def main(source):
    with tempfile.TemporaryDirectory() as root:
        prefix = install(source, root)
        share = os.path.join(prefix, "share")
        for path in ["applications/%s.desktop" % APP_ID, "metainfo/%s.metainfo.xml" % APP_ID,
                     "icons/hicolor/scalable/apps/%s.svg" % APP_ID,
                     "icons/hicolor/48x48/apps/%s.png" % APP_ID,
                     "icons/hicolor/256x256/apps/%s.png" % APP_ID]:
            if not os.path.isfile(os.path.join(share, path)):
                raise AssertionError("not installed: " + path)
        for validator in (["desktop-file-validate", os.path.join(share, "applications", APP_ID + ".desktop")],
                          ["appstreamcli", "validate", "--no-net",
                           os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")]):
            subprocess.run(validator, check=True, stdout=subprocess.DEVNULL)
        # Started as the desktop starts it: the entry's Exec line, with the installed programs on PATH.
        with open(os.path.join(share, "applications", APP_ID + ".desktop")) as entry:
            command = next(line.split("=", 1)[1].split() for line in entry if line.startswith("Exec="))
        os.environ["PATH"] = os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"]
        with Desktop() as desk:
            app = desk.start(shutil.which(command[0]), args=command[1:])
            menu = desk.window(MENU)
            desk.wait(lambda: desk.active() == menu, 20, "the menu to be active")
            desk.keys("alt+e")
            if app.wait(timeout=5) != 0:
                raise AssertionError("End did not end the installed program cleanly")
    print("installed program: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[-1])
