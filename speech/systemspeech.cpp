#include "speech/systemspeech.h"

#include "speech/voice.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

SystemSpeech::SystemSpeech(SoundOutputFactory output, QString library, QString voice)
    : output_(std::move(output)), library_(std::move(library)), voice_(std::move(voice))
{
}

SystemSpeech::~SystemSpeech()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        quitting_ = true;
        ++generation_;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

QString SystemSpeech::unavailableReason()
{
    if (!thread_.joinable() && reason_.isEmpty()) {
        reason_ = QStringLiteral("Looking for a Hungarian voice\u2026");
        thread_ = std::thread(&SystemSpeech::run, this);
    }
    return reason_;
}

void SystemSpeech::say(const QString& text)
{
    {
        const std::lock_guard lock(mutex_);
        pending_ = text;
        ++generation_;
    }
    wake_.notify_one();
}

void SystemSpeech::stop()
{
    const std::lock_guard lock(mutex_);
    pending_.reset();
    ++generation_;
}

void SystemSpeech::run()
{
    // The voice yields to the windows: woken by the event that gave it a text, this thread would
    // otherwise share the event's processor with it while the event's feedback is still painting.
    setpriority(PRIO_PROCESS, pid_t(gettid()), 10);
    const HungarianVoice voice(library_, voice_);
    QString reason = voice.unavailableReason();
    if (reason.isEmpty())
        output_(voice.sampleRate(), &reason);  // opened and closed again: is there a device at all?
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            reason_ = reason;
            emit speech::availability()->changed();
        },
        Qt::QueuedConnection);
    if (!reason.isEmpty())
        return;

    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || pending_; });
        if (quit_)
            return;
        const QString text = *std::exchange(pending_, std::nullopt);
        const quint64 generation = generation_;
        lock.unlock();
        speak(voice, text, generation);
        lock.lock();
    }
}

void SystemSpeech::speak(const HungarianVoice& voice, const QString& text, quint64 generation)
{
    const auto cutOff = [this, generation] { return quitting_ || generation_ != generation; };
    const std::vector<short> samples = voice.synthesise(text, cutOff);
    if (samples.empty() || cutOff())
        return;
    QString whyNot;
    const std::unique_ptr<SoundOutput> output = output_(voice.sampleRate(), &whyNot);
    if (!output)
        return;
    // Written in slices of 20 ms, so that a new text or a closed window cuts this one off at once.
    const size_t slice = size_t(voice.sampleRate() / 50);
    for (size_t at = 0; at < samples.size(); at += slice) {
        if (cutOff()) {
            output->discard();
            return;
        }
        if (!output->write(samples.data() + at, int(std::min(slice, samples.size() - at))))
            return;
        if (at == 0 && onSpeechStarted_)
            onSpeechStarted_();
    }
    output->finish();
}
