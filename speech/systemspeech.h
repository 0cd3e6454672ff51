#pragma once
// Speaks through the Hungarian voice of espeak-ng and the desktop's sound server, on a thread of
// its own: every call returns at once, and nothing the learner does waits for the voice.
#include "shell/speech.h"
#include "speech/soundoutput.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class HungarianVoice;

class SystemSpeech final : public QObject, public SpeechSink {
public:
    // The synthesiser library and voice are named for tests, which ask for ones that are not there.
    explicit SystemSpeech(SoundOutputFactory output = openSoundServer, QString library = QStringLiteral("espeak-ng"),
                          QString voice = QStringLiteral("hu"));
    // Cuts off what is being spoken and waits for the speaking thread to end.
    ~SystemSpeech() override;

    // The first call starts the speaking thread, which first looks for the voice and a sound
    // device; until it has found them the reason says that it is looking.
    QString unavailableReason() override;
    void say(const QString& text) override;
    void stop() override;

    // Runs on the speaking thread when the first sound of a text has gone to the output.
    void setOnSpeechStarted(std::function<void()> started) { onSpeechStarted_ = std::move(started); }

private:
    void run();
    void speak(const HungarianVoice& voice, const QString& text, quint64 generation);

    SoundOutputFactory output_;
    QString library_, voice_;
    std::function<void()> onSpeechStarted_;
    QString reason_;  // GUI thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<QString> pending_;
    bool quit_ = false;
    // Raised by every new text and every stop: what the thread is saying for an older one ends.
    std::atomic<quint64> generation_{0};
    std::atomic<bool> quitting_{false};
    std::thread thread_;
};
