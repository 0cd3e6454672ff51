"""The installed program: installs the build into a scratch prefix (or unpacks the Debian
package), checks what the desktop needs is in place (entry, icons, metadata, manual page), how
the program is linked, and starts the installed program far enough to see the menu."""
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from xdesktop import BASE, Desktop, check

APP_ID = "org.example.tessora"


def install(source, root):
    if source.endswith(".deb"):
        subprocess.run(["dpkg-deb", "-x", source, root], check=True)
        return os.path.join(root, "usr")
    subprocess.run(["cmake", "--install", source, "--prefix", root], check=True, stdout=subprocess.DEVNULL)
    return root


def output(*command, env=None):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=env)


def check_program(binary, version):
    """Linked as a system package is: bound at start-up, no search path of its own, no compiler notes."""
    dynamic = output("readelf", "-d", binary).stdout
    check("BIND_NOW" in dynamic or re.search(r"FLAGS_1.*\bNOW\b", dynamic), "linked with -z now")
    check(not re.search(r"\((RPATH|RUNPATH)\)", dynamic), "no RPATH or RUNPATH: " + dynamic)
    check(".comment" not in output("readelf", "-S", "-W", binary).stdout, "no .comment section")
    check("GNU_RELRO" in output("readelf", "-l", "-W", binary).stdout, "read-only relocations")
    # --version needs no display.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    check(output(binary, "--version", env=env).stdout == "tessora %s\n" % version, "the program's version")


def check_manual_page(share, version):
    page = os.path.join(share, "man", "man1", "tessora.1.gz")
    with gzip.open(page, "rt", encoding="utf-8") as f:
        check('"tessora %s"' % version in f.read(), "the manual page carries the version")
    # As man finds it once installed, and without a word from groff.
    env = dict(os.environ, MANWIDTH="100", LC_ALL="C.UTF-8")
    shown = output("man", "--warnings", "-M", os.path.join(share, "man"), "tessora", env=env)
    check(not shown.stderr.strip(), "man warns: " + shown.stderr)
    text = shown.stdout
    for part in ["tessora - drill exercises of lesson 2 for learners of Hungarian", "--help", "--version",
                 "EXERCISES", "postpositions of place", "KEYS", "ű", "Ű", "reads the lesson files it is given", "LESSON FILES", "--check",
                 "--export-lesson",
                 "READ ALOUD", "F5", "DESKTOP", "XWayland", "org.freedesktop.Application", "-nograb",
                 "when Enter or Next is pressed"]:
        check(part in text, "the manual page says %r" % part)


def check_metadata(share, version):
    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    output("appstreamcli", "validate", "--no-net", "--pedantic", "--strict", metainfo)
    root = ET.parse(metainfo).getroot()
    releases = root.findall("releases/release")
    check(releases and releases[0].get("version") == version, "the newest release is this version")
    check(all(r.get("date") and r.find("description/p") is not None for r in releases), "every release dated, with notes")
    check(root.findtext("provides/binary") == "tessora", "the metadata names the binary")
    check(root.findtext("launchable[@type='desktop-id']") == APP_ID + ".desktop", "launchable desktop entry")
    with gzip.open(os.path.join(share, "doc", "tessora", "changelog.gz"), "rt") as f:
        check(f.readline().startswith("tessora (%s) " % version), "the changelog's newest entry is this version")


def check_bus_service(share, program):
    """The session bus can start the program by its desktop id, as the entry's DBusActivatable says;
    `program` is where the program is once installed."""
    with open(os.path.join(share, "applications", APP_ID + ".desktop")) as f:
        check("DBusActivatable=true\n" in f.read(), "the desktop entry is D-Bus activatable")
    with open(os.path.join(share, "dbus-1", "services", APP_ID + ".service")) as f:
        service = f.read()
    check(service == "[D-BUS Service]\nName=%s\nExec=%s\n" % (APP_ID, program),
          "the bus service names the installed program: " + service)


def activate_by_bus():
    """What a launcher that honours DBusActivatable does: Activate on the desktop id, which the bus
    starts from its service file."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync(APP_ID, "/org/example/tessora", "org.freedesktop.Application", "Activate",
                  GLib.Variant("(a{sv})", ({},)), None, Gio.DBusCallFlags.NONE, 20000, None)


def check_lesson_type(share, binary):
    """Lesson files are a type the desktop knows by their name, which the entry opens; the sample
    lessons are installed and clean."""
    with tempfile.TemporaryDirectory() as mime:
        shutil.copytree(os.path.join(share, "mime", "packages"), os.path.join(mime, "packages"))
        output("update-mime-database", mime)
        with open(os.path.join(mime, "globs2")) as globs:
            check(":application/x-tessora-lesson:*.tessora" in globs.read(), "*.tessora is a lesson file")
    with open(os.path.join(share, "applications", APP_ID + ".desktop")) as f:
        entry = f.read()
    check("MimeType=application/x-tessora-lesson;" in entry and "%f" in entry, "the desktop entry opens lesson files")
    lessons = os.path.join(share, "tessora", "lessons")
    samples = [os.path.join(lessons, name) for name in os.listdir(lessons) if name.endswith(".tessora")]
    check(samples, "the sample lessons are installed")
    checked = subprocess.run([binary, "--check"] + samples, capture_output=True, text=True)
    check(checked.returncode == 0 and not checked.stderr, "the sample lessons are clean: " + checked.stderr)


def main(source, version):
    with tempfile.TemporaryDirectory() as root:
        prefix = install(source, root)
        share = os.path.join(prefix, "share")
        for path in ["applications/%s.desktop" % APP_ID, "metainfo/%s.metainfo.xml" % APP_ID,
                     "icons/hicolor/scalable/apps/%s.svg" % APP_ID,
                     "icons/hicolor/48x48/apps/%s.png" % APP_ID,
                     "icons/hicolor/256x256/apps/%s.png" % APP_ID, "mime/packages/%s.xml" % APP_ID,
                     "doc/tessora/lessons.md",
                     "tessora/lessons/food-and-drink.tessora", "tessora/lessons/pictures/apple-in-basket.svg"]:
            if not os.path.isfile(os.path.join(share, path)):
                raise AssertionError("not installed: " + path)
        output("desktop-file-validate", os.path.join(share, "applications", APP_ID + ".desktop"))
        check_metadata(share, version)
        check_manual_page(share, version)
        check_lesson_type(share, os.path.join(prefix, "bin", "tessora"))
        check_program(os.path.join(prefix, "bin", "tessora"), version)
        # A package's files name where it installs them; an install into a folder, that folder.
        packaged = source.endswith(".deb")
        check_bus_service(share, "/usr/bin/tessora" if packaged else os.path.join(prefix, "bin", "tessora"))
        # Started as the desktop starts it: the entry's Exec line, with the installed programs on PATH.
        with open(os.path.join(share, "applications", APP_ID + ".desktop")) as entry:
            command = next(line.split("=", 1)[1].split() for line in entry if line.startswith("Exec="))
        command = [word for word in command if not word.startswith("%")]  # the launcher's field codes
        os.environ["PATH"] = os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"]
        # The private session bus finds the installed service file.
        os.environ["XDG_DATA_DIRS"] = share + os.pathsep + os.environ.get("XDG_DATA_DIRS", "/usr/share")
        with Desktop() as desk:
            app = desk.start(shutil.which(command[0]), args=command[1:])
            menu = desk.window(BASE)
            desk.wait(lambda: desk.active() == menu, 20, "the menu to be active")
            desk.keys("alt+e")
            if app.wait(timeout=5) != 0:
                raise AssertionError("End did not end the installed program cleanly")
            if not packaged:  # the unpacked package's program is not where its service says
                # Started by the bus, as GNOME's and Plasma's launchers start it.
                activate_by_bus()
                menu = desk.window(BASE, timeout=20)
                desk.wait(lambda: desk.active() == menu, 20, "the menu of the bus-started program to be active")
                desk.keys("alt+e")
                desk.gone(BASE)
    print("installed program: %d passed, 0 failed" % (1 if packaged else 2))


if __name__ == "__main__":
    main(sys.argv[-2], sys.argv[-1])
