#pragma once
// The benchmark's own sound server, heard from the monitor of its null sink: when the first sound
// after a given moment arrived there, as a loudspeaker would have played it.
#include "harness.h"

#include <QtGlobal>

#include <atomic>
#include <thread>

struct pa_simple;

class SoundMonitor {
public:
    // Records on a thread of its own from the server's default monitor, once it delivers promptly.
    SoundMonitor();
    ~SoundMonitor();
    SoundMonitor(const SoundMonitor&) = delete;
    SoundMonitor& operator=(const SoundMonitor&) = delete;

    bool recording() const { return stream_ != nullptr; }
    // Forgets what was heard; heardAt() then waits for the next sound.
    void listen() { heardAt_ = -1; }
    // When the first sound since listen() reached the server's output (nowNs()), or -1.
    qint64 heardAt() const { return heardAt_; }
    // Whether nothing has been heard for this long.
    bool quietFor(int msecs) const { return nowNs() - lastHeardAt_ > msecs * 1000000LL; }

private:
    void run();

    pa_simple* stream_ = nullptr;
    std::atomic<qint64> heardAt_{-1};
    std::atomic<qint64> lastHeardAt_{-1};
    std::atomic<bool> quit_{false};
    std::thread thread_;
};
