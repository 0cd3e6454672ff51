"""Runs the benchmark on a private X desktop (Xvfb and openbox) and prints its table in Markdown.

    bench.py BUILD_DIR [STARTUPS [DRIVES]]

Every figure of the program is taken in the same run for the floor program, bare Qt windows with a
label and a button (one without a menu bar where the program shows its splash, one with a menu bar
where it shows its menu and its exercises, over a maximised empty background as the program's
menu), and given as a ratio to it. Each figure is the median
over repeated runs (STARTUPS start-ups, default 15; DRIVES in-process drives, default 5), with the
spread as the smallest and largest run."""
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from xdesktop import BASE as MENU, BACKGROUND, SPLASH, Desktop
FLOOR_SPLASH = "Floor splash"
FLOOR = "Floor"
FLOOR_BACKGROUND = "Floor background"
HOW_TO = MENU + "     How to ..."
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
            try:
                values[kind] = float(rest)
            except ValueError:  # the program's own output
                pass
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
    """A figure: which run kind and value the program's samples come from, and the floor's."""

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


def table(rows, runs):
    """One line a figure: on all cores, then on two, each with its floor and ratio."""
    lines = ["| figure | median (min–max) | floor | ratio | on 2 cores | floor | ratio | target | holds |",
             "| --- | --- | --- | --- | --- | --- | --- | --- | --- |"]
    for r in rows:
        unit = "MiB" if r.unit == "MiB*" else r.unit
        cells, holds = [], []
        for cores in runs:
            program = r.program(runs[cores])
            floor = r.floor(runs[cores]) if r.floor else []
            p = statistics.median(program) if program else None
            f = statistics.median(floor) if floor else None
            cells += [summary(program, r.unit), summary(floor, r.unit) if r.floor else "—",
                      "%.2f×" % (p / f) if p is not None and f else "—"]
            if r.target:
                holds.append("n/a" if p is None else "yes" if r.target[1](p, f) else "**no**")
        lines.append("| %s (%s) | %s | %s | %s |" % (r.label, unit, " | ".join(cells), r.target[0] if r.target else "—",
                                                       " / ".join(holds) if holds else "—"))
    return "\n".join(lines)


def values(kind, key):
    return lambda runs: [r[key] for r in runs[kind] if key in r]


def difference(kind, later, earlier):
    return lambda runs: [r[later] - r[earlier] for r in runs[kind] if later in r and earlier in r]


def less_splash(kind, key):
    return lambda runs: [r[key] - SPLASH_MS for r in runs[kind] if key in r]


def same(samples):
    return lambda runs: samples


class SoundServer:
    """A PulseAudio of the desktop's own, in its runtime folder, playing into a null sink whose
    monitor the benchmark records."""

    def __init__(self, desktop):
        self.desktop = desktop

    def __enter__(self):
        if not shutil.which("pulseaudio"):
            raise SystemExit("missing pulseaudio")
        env = dict(os.environ, HOME=self.desktop.runtime)
        self.server = self.desktop.processes.start(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "-L", "module-native-protocol-unix", "-L", "module-null-sink sink_name=rec"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self.desktop.runtime, "pulse", "native")
        Desktop.wait(lambda: os.path.exists(socket) or self.server.poll() is not None, 10, "the sound server")
        if self.server.poll() is not None:
            raise SystemExit("pulseaudio did not start (exit code %s)" % self.server.poll())
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait()


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=True, capture_output=True)


def second_starts(desktop, tessora, probe, floor, env, count):
    """A second start of the program, timed until that process has ended, in each state the running
    copy can be in; the floor is the program started for its version alone, which opens no display
    and asks no running copy."""
    running = desktop.processes.start([tessora], env=env)
    menu = desktop.window(MENU, timeout=20)
    background = desktop.window(BACKGROUND)
    cover = desktop.processes.start([floor], env=env)
    covering = [desktop.window(FLOOR_BACKGROUND), desktop.window(FLOOR)]
    for w in covering:
        xdotool("windowminimize", "--sync", w)

    def timed(prepare=lambda: None):
        samples = []
        for i in range(count):
            prepare()
            time.sleep(0.2)
            exit_ms = figures([probe, "--", tessora], env).get("exit")
            if exit_ms is not None:
                samples.append(exit_ms)
        return samples

    def minimise():
        for w in (menu, background):
            xdotool("windowminimize", "--sync", w)

    results = {"visible": timed(), "minimised": timed(minimise),
               "covered by another window": timed(lambda: [xdotool("windowactivate", "--sync", w) for w in covering])}
    xdotool("windowactivate", "--sync", menu)
    desktop.keys("alt+h", "h")
    desktop.window(HOW_TO)
    results["inside a message box"] = timed()
    for p in (cover, running):
        p.terminate()
        p.wait()
    results["floor"] = [v for v in (figures([probe, "--", tessora, "--version"], env).get("exit")
                                    for i in range(count)) if v is not None]
    return results


def run_all(build, startups, drives, starts):
    tessora = os.path.join(build, "app", "tessora")
    probe, floor, program = (os.path.join(build, "bench", n) for n in ("bench_probe", "bench_floor", "bench_program"))
    runs = {k: [] for k in ("outside", "outside_floor", "startup", "startup_floor", "drive", "drive_floor", "speech",
                            "speech_floor")}
    with Desktop() as desktop, SoundServer(desktop):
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
            runs["speech_floor"].append(figures([program, "floor-speech"], env))
        runs["second"] = second_starts(desktop, tessora, probe, floor, env, starts)
    return runs


def main():
    build = os.path.abspath(sys.argv[1])
    startups = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    drives = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    tessora = os.path.join(build, "app", "tessora")
    for tool in ("strip", "Xvfb", "openbox", "xdotool"):
        if not shutil.which(tool):
            raise SystemExit("missing " + tool)

    # Every figure on all the machine's cores, and again with the desktop, the sound server and the
    # programs on two of them, as on a small laptop.
    everything = os.sched_getaffinity(0)
    runs = {}
    for name, cores in (("all", everything), ("two", set(sorted(everything)[:2]))):
        os.sched_setaffinity(0, cores)
        try:
            runs[name] = run_all(build, startups, drives, startups)
        finally:
            os.sched_setaffinity(0, everything)

    frame = at_most(FRAME_MS, "%d ms (one frame)" % FRAME_MS)
    second = lambda state: lambda runs: runs["second"][state]
    rows = [
        Row("start → splash shown", "ms", values("outside", "map:" + SPLASH),
            values("outside_floor", "map:" + FLOOR_SPLASH), ratio_at_most(1.25)),
        Row("start → splash first painted frame", "ms", values("startup", "start.painted"),
            values("startup_floor", "start.painted")),
        # Part of the start: the floor has no lesson to read.
        Row("start: the built-in lesson read and checked", "ms", values("startup", "lesson.read")),
        Row("start → menu shown, less the 800 ms asked", "ms", less_splash("outside", "map:" + MENU),
            less_splash("outside_floor", "map:" + FLOOR), ratio_at_most(1.1)),
        Row("splash timer tick → menu painted", "ms", values("startup", "menu.after_timer"),
            values("startup_floor", "menu.after_timer")),
        Row("navigation: click → target shown, source gone", "ms", values("drive", "nav.shown"),
            values("drive_floor", "nav.shown")),
        Row("navigation: click → target painted", "ms", values("drive", "nav.painted"),
            values("drive_floor", "nav.painted"), ratio_at_most(1.15)),
        # Its floor shows a window built while the first was up, as the menu's exercises are.
        Row("menu → exercise: click → target painted", "ms", values("drive", "menu_nav.painted"),
            values("drive_floor", "menu_nav.painted"), ratio_at_most(1.15)),
        Row("answer check: Enter, wrong → message box painted", "ms", values("drive", "check.wrong"),
            values("drive_floor", "check.wrong"), frame),
        Row("answer check: Enter, right → gap solved, focus moved, painted", "ms",
            values("drive", "check.right.painted"), values("drive_floor", "check.right.painted"), frame),
        # Its floor column is the same check with Read aloud unticked, in the same runs.
        Row("answer check, Read aloud ticked (floor: unticked): Enter, right → painted", "ms",
            values("speech", "check.right.painted.read_aloud"), values("speech", "check.right.painted.silent"), frame),
        Row("Read aloud: Enter, right → the word's first sound written to the sound server", "ms",
            values("speech", "speech.start")),
        Row("Read aloud: Enter, right → the word's first sound played by the sound server (floor: a bare "
            "client's tone)", "ms", values("speech", "speech.heard"), values("speech_floor", "speech.heard"),
            ratio_at_most(1.3)),
        Row("answer check: Enter after a 1 MB paste → message box painted", "ms", values("drive", "check.paste_1mb"),
            values("drive_floor", "check.paste_1mb"), frame),
        Row("mapped key → letter painted in the box", "ms", values("drive", "key.painted"),
            values("drive_floor", "key.painted")),
        Row("resident memory (RSS) with the menu shown", "MiB", values("outside", "rss"),
            values("outside_floor", "rss"), ratio_at_most(1.1)),
        Row("proportional memory (PSS) with the menu shown", "MiB", values("outside", "pss"),
            values("outside_floor", "pss")),
        Row("RSS after visiting every window", "MiB", values("drive", "rss.visited"),
            values("drive_floor", "rss.visited"), ratio_at_most(1.15)),
        Row("PSS after visiting every window", "MiB", values("drive", "pss.visited"),
            values("drive_floor", "pss.visited")),
        Row("RSS growth over 200 navigations", "MiB", difference("drive", "rss.navigated", "rss.visited"),
            difference("drive_floor", "rss.navigated", "rss.visited"), at_most(1024, "1 MiB")),
        Row("heap in use growth over 200 navigations", "MiB", difference("drive", "heap.navigated", "heap.visited"),
            difference("drive_floor", "heap.navigated", "heap.visited")),
    ] + [Row("second start, the running copy %s → second process ended (floor: `--version`)" % state, "ms",
             second(state), second("floor"), at_most(50, "50 ms"))
         for state in ("visible", "minimised", "covered by another window", "inside a message box")] + [
        Row("stripped executable, pictures inside", "MiB*", same([stripped_size(tessora)]),
            same([stripped_size(os.path.join(build, "bench", "bench_floor"))])),
    ]
    print("Machine: " + machine())
    print("Runs: %d start-ups, %d in-process drives of each program and %d second starts in each state; "
          "on all %d cores and on 2 (taskset)\n" % (startups, drives, startups, len(everything)))
    print(table(rows, runs))


if __name__ == "__main__":
    main()
