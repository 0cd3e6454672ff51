"""Runs the benchmark on a private X desktop (Xvfb and openbox) and prints its table in Markdown.

    bench.py BUILD_DIR [STARTUPS [DRIVES]]

Every figure of the program is taken in the same run for the floor program, bare Qt windows with a
label and a button (one without a menu bar where the program shows its splash, one with a menu bar
where it shows its menu and its exercises), and given as a ratio to it. Each figure is the median
over repeated runs (STARTUPS start-ups, default 15; DRIVES in-process drives, default 5), with the
spread as the smallest and largest run."""
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile

from xdesktop import BASE as MENU, SPLASH, Desktop
FLOOR_SPLASH = "Floor splash"
FLOOR = "Floor"
SPLASH_MS = 800
FRAME_MS = 16


def figures(cmd, env):
    """Runs one program and returns its "<figure> <value>" lines as a dict."""
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=600)
    if out.returncode != 0:
        sys.stderr.write(out.stderr)
        raise SystemExit("%s failed (%d)" % (" ".join(cmd), out.returncode))
    values = {}
    for line in out.stdout.splitlines():
        kind, _, rest = line.partition(" ")
        if kind == "map":
            ms, _, title = rest.partition(" ")
            values.setdefault("map:" + title, float(ms))
        elif rest:
            values[kind] = float(rest)
    for line in out.stderr.splitlines():
        if not line.startswith("QStandardPaths"):
            sys.stderr.write(line + "\n")
    return values


def stripped_size(path):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "stripped")
        subprocess.run(["strip", "--strip-all", "-o", out, path], check=True)
        return os.path.getsize(out)


def machine():
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo") if line.startswith("model name")),
               platform.processor())
    mem = next(int(line.split()[1]) for line in open("/proc/meminfo") if line.startswith("MemTotal"))
    distro = next((line.split("=", 1)[1].strip().strip('"') for line in open("/etc/os-release")
                   if line.startswith("PRETTY_NAME")), "")
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "qt6-base-dev"], capture_output=True,
                        text=True).stdout
    cxx = subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout.splitlines()[0]
    return "%s, %d CPUs, %.0f GiB RAM; %s, kernel %s; Qt %s; %s; Xvfb + openbox" % (
        cpu, os.cpu_count(), mem / 1048576, distro, platform.release(), qt, cxx)


class Row:
    def __init__(self, label, unit, program, floor=None, target=None):
        self.label, self.unit, self.program, self.floor, self.target = label, unit, program, floor, target


# A target: its text, and whether the program's median (against the floor's) meets it.
def ratio_at_most(limit):
    return "≤ %g× floor" % limit, lambda p, f: f and p / f <= limit


def at_most(limit, text):
    return "≤ " + text, lambda p, f: p <= limit


def summary(values, unit):
    if not values:
        return "n/a"
    scale, digits = {"ms": (1, 2), "MiB": (1 / 1024, 1), "MiB*": (1 / 1048576, 2)}[unit]
    fmt = "%%.%df" % digits
    m = statistics.median(values) * scale
    return "%s (%s–%s)" % (fmt % m, fmt % (min(values) * scale), fmt % (max(values) * scale))


def table(rows):
    lines = ["| figure | median (min–max) | floor | ratio | target | holds |",
             "| --- | --- | --- | --- | --- | --- |"]
    for r in rows:
        unit = "MiB" if r.unit == "MiB*" else r.unit
        p = statistics.median(r.program) if r.program else None
        f = statistics.median(r.floor) if r.floor else None
        ratio = "%.2f×" % (p / f) if p is not None and f else "—"
        target, holds = "—", "—"
        if r.target and p is not None:
            target = r.target[0]
            holds = "yes" if r.target[1](p, f) else "**no**"
        lines.append("| %s %s | %s | %s | %s | %s | %s |" % (
            r.label, "(%s)" % unit, summary(r.program, r.unit), summary(r.floor, r.unit) if r.floor else "—",
            ratio, target, holds))
    return "\n".join(lines)


def main():
    build = os.path.abspath(sys.argv[1])
    startups = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    drives = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    tessora = os.path.join(build, "app", "tessora")
    probe, floor, program = (os.path.join(build, "bench", n) for n in ("bench_probe", "bench_floor", "bench_program"))
    for tool in ("strip", "Xvfb", "openbox"):
        if not shutil.which(tool):
            raise SystemExit("missing " + tool)

    runs = {k: [] for k in ("outside", "outside_floor", "startup", "startup_floor", "drive", "drive_floor", "speech")}
    with Desktop():
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        # Program and floor take turns, so a slow spell of the machine hits both.
        for i in range(startups):
            runs["outside"].append(figures([probe, "--until", MENU, "--", tessora], env))
            runs["outside_floor"].append(figures([probe, "--until", FLOOR, "--", floor], env))
            runs["startup"].append(figures([probe, "--", program, "startup"], env))
            runs["startup_floor"].append(figures([probe, "--", program, "floor-startup"], env))
        for i in range(drives):
            runs["drive"].append(figures([program, "drive"], env))
            runs["drive_floor"].append(figures([program, "floor-drive"], env))
            runs["speech"].append(figures([program, "speech"], env))

    def values(kind, key):
        return [r[key] for r in runs[kind] if key in r]

    def difference(kind, later, earlier, offset=0):
        return [r[later] - r[earlier] - offset for r in runs[kind] if later in r and earlier in r]

    frame = at_most(FRAME_MS, "%d ms (one frame)" % FRAME_MS)
    rows = [
        Row("start → splash shown", "ms", values("outside", "map:" + SPLASH),
            values("outside_floor", "map:" + FLOOR_SPLASH), ratio_at_most(1.25)),
        Row("start → splash first painted frame", "ms", values("startup", "start.painted"),
            values("startup_floor", "start.painted")),
        Row("splash shown → menu shown, minus the 800 ms asked", "ms",
            difference("outside", "map:" + MENU, "map:" + SPLASH, SPLASH_MS),
            difference("outside_floor", "map:" + FLOOR, "map:" + FLOOR_SPLASH, SPLASH_MS)),
        Row("splash timer tick → menu painted", "ms", values("startup", "menu.after_timer"),
            values("startup_floor", "menu.after_timer")),
        Row("navigation: click → target shown, source gone", "ms", values("drive", "nav.shown"),
            values("drive_floor", "nav.shown"), frame),
        Row("navigation: click → target painted", "ms", values("drive", "nav.painted"),
            values("drive_floor", "nav.painted"), frame),
        Row("answer check: Enter, wrong → message box painted", "ms", values("drive", "check.wrong"),
            values("drive_floor", "check.wrong"), frame),
        Row("answer check: Enter, right → gap solved, focus moved, painted", "ms",
            values("drive", "check.right.painted"), values("drive_floor", "check.right.painted"), frame),
        # Its floor column is the same check with Read aloud unticked, in the same runs.
        Row("answer check, Read aloud ticked (floor: unticked): Enter, right → gap solved, focus moved, painted", "ms",
            values("speech", "check.right.painted.read_aloud"), values("speech", "check.right.painted.silent"), frame),
        Row("read aloud: Enter, right → the word's first sound handed to the sound output", "ms",
            values("speech", "speech.start")),
        Row("answer check: Enter after a 1 MB paste → message box painted", "ms", values("drive", "check.paste_1mb"),
            values("drive_floor", "check.paste_1mb"), frame),
        Row("mapped key → letter painted in the box", "ms", values("drive", "key.painted"),
            values("drive_floor", "key.painted")),
        Row("resident memory after the menu is shown", "MiB", values("outside", "rss"),
            values("outside_floor", "rss"), ratio_at_most(1.3)),
        Row("resident memory after visiting every window", "MiB", values("drive", "rss.visited"),
            values("drive_floor", "rss.visited")),
        Row("resident memory growth over 200 navigations", "MiB", difference("drive", "rss.navigated", "rss.visited"),
            difference("drive_floor", "rss.navigated", "rss.visited"), at_most(1024, "1 MiB")),
        Row("heap in use growth over 200 navigations", "MiB", difference("drive", "heap.navigated", "heap.visited"),
            difference("drive_floor", "heap.navigated", "heap.visited")),
        Row("stripped executable, pictures inside", "MiB*", [stripped_size(tessora)], [stripped_size(floor)]),
    ]
    print("Machine: " + machine())
    print("Runs: %d start-ups and %d in-process drives of each program\n" % (startups, drives))
    print(table(rows))


if __name__ == "__main__":
    main()
