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
#include <vector>

class HungarianVoice;

class SystemSpeech final : public QObject, public SpeechSink {
public:
    // The synthesiser library and voice, and the check for a sound server, are named for tests,
    // which ask for ones that are not there.
    explicit SystemSpeech(SoundOutputFactory output = openSoundServer, QString library = QStringLiteral("espeak-ng"),
                          QString voice = QStringLiteral("hu"),
                          std::function<QString()> outputMissing = soundServerMissing);
    // Cuts off what is being spoken and waits for the speaking thread to end.
    ~SystemSpeech() override;

    // Told from the installed files and the sound server's socket, without loading anything, and
    // then from what loading the voice and opening the output found.
    QString unavailableReason() override;
    // Starts the speaking thread, which loads the voice, warms it with a first text and opens the
    // output, kept open until stop().
    void prepare() override;
    void expect(const QString& text) override;
    void say(const QString& text) override;
    void stop() override;

    // Runs when the first sound of a text has gone to the output: on the speaking thread, or in
    // say() when that wrote it.
    void setOnSpeechStarted(std::function<void()> started) { onSpeechStarted_ = std::move(started); }

private:
    void start();
    void run();
    void refuse(const QString& reason);
    // A text's sound, made before it is asked for.
    struct Made {
        QString text;
        int sampleRate = 0;
        std::vector<short> samples;
    };
    Made makeAhead(const HungarianVoice& voice, const QString& text);
    // Writes the first slice of made_ from its first audible sample, where the output has room for
    // it now; returns how far into made_ it wrote (0: nothing).
    size_t writeMadeStart();
    enum class Spoken { Whole, CutOff, Failed };
    Spoken speak(const HungarianVoice& voice, const QString& text, quint64 generation, size_t writtenFrom);

    SoundOutputFactory openOutput_;
    QString library_, voice_;
    std::function<QString()> outputMissing_;
    std::function<void()> onSpeechStarted_;
    std::optional<QString> reason_;  // GUI thread only; unset until first asked

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<QString> pending_;
    // How much of the pending text's sound, made ahead, say() has written itself.
    size_t pendingWritten_ = 0;
    // The thread is waiting for work: say() may then use the output.
    bool waiting_ = false;
    // Opened and closed by the speaking thread; each pointer change under the mutex.
    std::unique_ptr<SoundOutput> output_;
    // The sound of expected_, once made; changed by the speaking thread under the mutex.
    Made made_;
    bool wantOutput_ = false;  // between prepare() and stop()
    QString expected_;
    // Raised by every new expectation: making the old one ahead ends.
    std::atomic<quint64> expectation_{0};
    bool quit_ = false;
    // Raised by every new text and every stop: what the thread is saying for an older one ends.
    std::atomic<quint64> generation_{0};
    std::atomic<bool> quitting_{false};
    std::thread thread_;
};
