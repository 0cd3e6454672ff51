#include "speech/systemspeech.h"

#include "speech/voice.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Below this a sample is silence no one hears (-66 dB): a text's leading silence is not written,
// so its first sound is heard at once.
constexpr int Inaudible = 16;

}

SystemSpeech::SystemSpeech(SoundOutputFactory output, QString library, QString voice,
                           std::function<QString()> outputMissing)
    : output_(std::move(output)), library_(std::move(library)), voice_(std::move(voice)),
      outputMissing_(std::move(outputMissing))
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
    if (!reason_) {
        reason_ = HungarianVoice::missingFiles(library_, voice_);
        if (reason_->isEmpty())
            reason_ = outputMissing_();
    }
    return *reason_;
}

void SystemSpeech::start()
{
    if (!thread_.joinable() && unavailableReason().isEmpty())
        thread_ = std::thread(&SystemSpeech::run, this);
}

void SystemSpeech::prepare()
{
    {
        const std::lock_guard lock(mutex_);
        wantOutput_ = true;
    }
    start();
    wake_.notify_one();
}

void SystemSpeech::say(const QString& text)
{
    {
        const std::lock_guard lock(mutex_);
        pending_ = text;
        ++generation_;
    }
    start();
    wake_.notify_one();
}

void SystemSpeech::stop()
{
    {
        const std::lock_guard lock(mutex_);
        pending_.reset();
        wantOutput_ = false;
        ++generation_;
    }
    wake_.notify_one();
}

void SystemSpeech::refuse(const QString& reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            reason_ = reason;
            emit speech::availability()->changed();
        },
        Qt::QueuedConnection);
}

void SystemSpeech::run()
{
    // The voice yields to the windows: woken by the event that gave it a text, this thread would
    // otherwise share the event's processor with it while the event's feedback is still painting.
    setpriority(PRIO_PROCESS, pid_t(gettid()), 10);
    const HungarianVoice voice(library_, voice_);
    if (const QString reason = voice.unavailableReason(); !reason.isEmpty()) {
        refuse(reason);
        return;
    }
    // The first text reads the voice's rules and sounds from disk; this one is not heard.
    voice.synthesise(QStringLiteral("a"), [](const short*, int) { return true; });

    std::unique_ptr<SoundOutput> output;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || pending_ || wantOutput_ != bool(output); });
        if (quit_)
            return;
        const bool wanted = wantOutput_;
        std::optional<QString> text = std::exchange(pending_, std::nullopt);
        const quint64 generation = generation_;
        lock.unlock();
        if (!output && (wanted || text)) {
            QString whyNot;
            output = output_(voice.sampleRate(), &whyNot);
            if (!output) {
                refuse(whyNot);
                return;
            }
        }
        const Spoken spoken = text ? speak(voice, *text, generation, *output) : Spoken::CutOff;
        if (spoken == Spoken::Failed)
            output.reset();  // opened again for the next text
        lock.lock();
        // Once a text is over, the output stays open only while it is wanted; a whole text is
        // heard to its end first.
        if (output && !wantOutput_ && !pending_) {
            lock.unlock();
            if (spoken == Spoken::Whole)
                output->finish();
            output.reset();
            lock.lock();
        }
    }
}

SystemSpeech::Spoken SystemSpeech::speak(const HungarianVoice& voice, const QString& text, quint64 generation,
                                         SoundOutput& output)
{
    const auto cutOff = [this, generation] { return quitting_ || generation_ != generation; };
    const ptrdiff_t slice = voice.sampleRate() * SliceMs / 1000;
    bool started = false;
    bool failed = false;
    // Written as the voice makes it, a slice at a time.
    voice.synthesise(text, [&](const short* samples, int count) {
        const short* const end = samples + count;
        if (!started)
            samples = std::find_if(samples, end, [](short s) { return std::abs(s) > Inaudible; });
        for (; samples < end; samples += std::min(slice, end - samples)) {
            if (cutOff())
                return false;
            if (!output.write(samples, int(std::min(slice, end - samples)))) {
                failed = true;
                return false;
            }
            if (!started && onSpeechStarted_)
                onSpeechStarted_();
            started = true;
        }
        return true;
    });
    if (failed)
        return Spoken::Failed;
    if (cutOff()) {
        output.discard();
        return Spoken::CutOff;
    }
    return Spoken::Whole;
}
