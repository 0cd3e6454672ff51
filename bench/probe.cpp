// Starts a program and watches it from outside, as the X server sees it: when each of its
// top-level windows is mapped, its memory once a given window has been up a while, and when it
// ended.
//
//   bench_probe [--until TITLE] [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]
//
// Prints "map <ms since start> <title>" per window mapped and, with --until, "rss <KiB>" and
// "pss <KiB>" once the window titled TITLE has been mapped for MS milliseconds; then ends the
// program. Without --until it waits for the program to end by itself and prints "exit <ms>". The program finds its start time in BENCH_T0_NS
// (CLOCK_MONOTONIC), so it can time its own steps against the same origin.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1024), nullptr);
    std::string value;
    if (r && r->type != XCB_ATOM_NONE)
        value.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    return value;
}

// A "Name: <KiB> kB" line of one of the process's files in /proc.
long procKiB(pid_t pid, const char* file, const std::string& name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0)
            return std::atol(line.c_str() + name.size());
    return -1;
}

void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}

int main(int argc, char* argv[])
{
    std::string until;
    int settleMs = 1000, timeoutMs = 30000, first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (first + 1 >= argc)
            break;
        if (!std::strcmp(argv[first], "--until"))
            until = argv[++first];
        else if (!std::strcmp(argv[first], "--settle"))
            settleMs = std::atoi(argv[++first]);
        else if (!std::strcmp(argv[first], "--timeout"))
            timeoutMs = std::atoi(argv[++first]);
    }
    if (first + 1 >= argc) {
        std::fprintf(stderr, "usage: bench_probe [--until TITLE] [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]\n");
        return 2;
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "bench_probe: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID"), nameAtom = atom(c, "_NET_WM_NAME"),
                     utf8 = atom(c, "UTF8_STRING");
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(c);

    std::fflush(stdout);
    const long long t0 = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("BENCH_T0_NS", std::to_string(t0).c_str(), 1);
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }

    std::set<xcb_window_t> seen;
    auto mapped = [&](xcb_window_t w, long long at) {
        const std::string pidValue = property(c, w, pidAtom, XCB_ATOM_CARDINAL);
        if (pidValue.size() != 4 || *reinterpret_cast<const uint32_t*>(pidValue.data()) != uint32_t(pid))
            return false;
        std::string title = property(c, w, nameAtom, utf8);
        if (title.empty())
            title = property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        std::printf("map %.3f %s\n", (at - t0) / 1e6, title.c_str());
        std::fflush(stdout);
        return !until.empty() && title == until;
    };
    // Each new top-level window is watched from its creation, so its mapping is not missed even
    // though the window manager reparents it first.
    auto watch = [&](xcb_window_t w) {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        const bool already = a && a->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(a);
        return already;
    };

    const long long deadline = t0 + timeoutMs * 1000000LL;
    long long settleAt = -1;
    int status = 0;
    bool ended = false;
    // The child's end wakes the loop as an X event does, so it is timed as closely.
    pollfd pfds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {int(syscall(SYS_pidfd_open, pid, 0)), POLLIN, 0}};
    while (!ended) {
        const long long now = nowNs();
        if (settleAt >= 0 && now >= settleAt) {
            // The resident set counts every shared library page in full; the proportional set
            // shares each page among the processes that map it.
            std::printf("rss %ld\npss %ld\n", procKiB(pid, "status", "VmRSS:"), procKiB(pid, "smaps_rollup", "Pss:"));
            endChild(pid);
            ended = true;
            break;
        }
        if (now >= deadline) {
            std::fprintf(stderr, "bench_probe: timed out\n");
            endChild(pid);
            return 1;
        }
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("exit %.3f\n", (nowNs() - t0) / 1e6);
            ended = true;
            break;
        }
        const long long next = settleAt >= 0 ? settleAt : deadline;
        poll(pfds, pfds[1].fd >= 0 ? 2 : 1, int(std::min<long long>((next - now) / 1000000 + 1, 20)));
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const long long at = nowNs();
            xcb_window_t w = XCB_WINDOW_NONE;
            bool isMap = false;
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                auto* ce = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (ce->parent == root) {
                    w = ce->window;
                    isMap = watch(w);
                }
                break;
            }
            case XCB_MAP_NOTIFY:
                w = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                isMap = true;
                break;
            }
            std::free(e);
            if (isMap && seen.insert(w).second && mapped(w, at) && settleAt < 0)
                settleAt = at + settleMs * 1000000LL;
        }
    }
    if (pfds[1].fd >= 0)
        close(pfds[1].fd);
    xcb_disconnect(c);
    if (until.empty() && WIFEXITED(status))
        return WEXITSTATUS(status);
    return 0;
}
