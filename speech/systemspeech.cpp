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

void SystemSpeech::expect(const QString& text)
{
    {
        const std::lock_guard lock(mutex_);
        if (expected_ == text)
            return;
        expected_ = text;
        ++expectation_;
    }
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
        expected_.clear();
        ++expectation_;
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
    Made made;
    std::unique_lock lock(mutex_);
    // Made ahead only while the output is wanted; an expectation withdrawn lets go of its sound.
    const auto remake = [&] { return expected_ != made.text && (wantOutput_ || expected_.isEmpty()); };
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || pending_ || wantOutput_ != bool(output) || remake(); });
        if (quit_)
            return;
        const bool wanted = wantOutput_;
        std::optional<QString> text = std::exchange(pending_, std::nullopt);
        const quint64 generation = generation_;
        const std::optional<QString> ahead = !text && remake() ? std::optional(expected_) : std::nullopt;
        lock.unlock();
        if (!output && (wanted || text)) {
            QString whyNot;
            output = output_(voice.sampleRate(), &whyNot);
            if (!output) {
                refuse(whyNot);
                return;
            }
        }
        if (ahead) {
            made = ahead->isEmpty() ? Made{} : makeAhead(voice, *ahead);
            lock.lock();
            continue;
        }
        const Spoken spoken = text ? speak(voice, *text, generation, *output, made) : Spoken::CutOff;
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

SystemSpeech::Made SystemSpeech::makeAhead(const HungarianVoice& voice, const QString& text)
{
    const quint64 generation = generation_, expectation = expectation_;
    const auto overtaken = [&] { return quitting_ || generation_ != generation || expectation_ != expectation; };
    Made made{text, {}};
    voice.synthesise(text, [&](const short* samples, int count) {
        made.samples.insert(made.samples.end(), samples, samples + count);
        return !overtaken();
    });
    // A text to say, or another expectation, came first: this one is made again when it stands.
    return overtaken() ? Made{} : made;
}

SystemSpeech::Spoken SystemSpeech::speak(const HungarianVoice& voice, const QString& text, quint64 generation,
                                         SoundOutput& output, const Made& made)
{
    const auto cutOff = [this, generation] { return quitting_ || generation_ != generation; };
    const ptrdiff_t slice = voice.sampleRate() * SliceMs / 1000;
    bool started = false;
    bool failed = false;
    // Written a slice at a time from the first audible sample on, as the voice makes it, or all of
    // it at once when it was made ahead.
    const auto write = [&](const short* samples, const short* end) {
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
    };
    if (made.text == text)
        write(made.samples.data(), made.samples.data() + made.samples.size());
    else
        voice.synthesise(text, [&](const short* samples, int count) { return write(samples, samples + count); });
    if (failed)
        return Spoken::Failed;
    if (cutOff()) {
        output.discard();
        return Spoken::CutOff;
    }
    return Spoken::Whole;
}
