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

const short* firstAudible(const short* samples, const short* end)
{
    return std::find_if(samples, end, [](short s) { return std::abs(s) > Inaudible; });
}

}

SystemSpeech::SystemSpeech(SoundOutputFactory output, QString library, QString voice,
                           std::function<QString()> outputMissing)
    : openOutput_(std::move(output)), library_(std::move(library)), voice_(std::move(voice)),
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
        // While the thread waits for work, a text made ahead starts from here: its first slice goes
        // to the output without waiting for the thread to wake, and the thread writes the rest.
        const bool idle = waiting_ && !pending_ && output_;
        pending_ = text;
        ++generation_;
        pendingWritten_ = idle && made_.text == text ? writeMadeStart() : 0;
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
    const HungarianVoice voice(library_, voice_);
    if (const QString reason = voice.unavailableReason(); !reason.isEmpty()) {
        refuse(reason);
        return;
    }
    bool yielding = false;
    std::unique_lock lock(mutex_);
    // Made ahead only while the output is wanted; an expectation withdrawn lets go of its sound.
    const auto remake = [&] { return expected_ != made_.text && (wantOutput_ || expected_.isEmpty()); };
    for (;;) {
        waiting_ = true;
        wake_.wait(lock, [&] { return quit_ || pending_ || wantOutput_ != bool(output_) || remake(); });
        waiting_ = false;
        if (quit_)
            return;
        const bool wanted = wantOutput_;
        std::optional<QString> text = std::exchange(pending_, std::nullopt);
        const size_t written = std::exchange(pendingWritten_, 0);
        const quint64 generation = generation_;
        const std::optional<QString> ahead = !text && remake() ? std::optional(expected_) : std::nullopt;
        if (!output_ && (wanted || text)) {
            lock.unlock();
            QString whyNot;
            std::unique_ptr<SoundOutput> opened = openOutput_(voice.sampleRate(), &whyNot);
            if (!opened) {
                refuse(whyNot);
                return;
            }
            lock.lock();
            output_ = std::move(opened);
        }
        lock.unlock();
        if (!yielding) {
            // The voice yields to the windows: woken by the event that gave it a text, this thread
            // would otherwise share the event's processor with it while the event's feedback is
            // still painting. Only once the first output is open, as the sound server's client
            // thread it starts would keep the lower priority for good and deliver every sound late.
            setpriority(PRIO_PROCESS, pid_t(gettid()), 10);
            // The first text reads the voice's rules and sounds from disk; this one is not heard.
            voice.synthesise(QStringLiteral("a"), [](const short*, int) { return true; });
            yielding = true;
        }
        if (ahead) {
            Made made = ahead->isEmpty() ? Made{} : makeAhead(voice, *ahead);
            lock.lock();
            made_ = std::move(made);
            continue;
        }
        const Spoken spoken = text ? speak(voice, *text, generation, written) : Spoken::CutOff;
        lock.lock();
        // A failed output is opened again for the next text. Once a text is over, the output stays
        // open only while it is wanted; a whole text is heard to its end first.
        if (spoken == Spoken::Failed || (output_ && !wantOutput_ && !pending_)) {
            std::unique_ptr<SoundOutput> closing = std::move(output_);
            lock.unlock();
            if (spoken == Spoken::Whole)
                closing->finish();
            closing.reset();
            lock.lock();
        }
    }
}

SystemSpeech::Made SystemSpeech::makeAhead(const HungarianVoice& voice, const QString& text)
{
    const quint64 generation = generation_, expectation = expectation_;
    const auto overtaken = [&] { return quitting_ || generation_ != generation || expectation_ != expectation; };
    Made made{text, voice.sampleRate(), {}};
    voice.synthesise(text, [&](const short* samples, int count) {
        made.samples.insert(made.samples.end(), samples, samples + count);
        return !overtaken();
    });
    // A text to say, or another expectation, came first: this one is made again when it stands.
    return overtaken() ? Made{} : made;
}

size_t SystemSpeech::writeMadeStart()
{
    const short* begin = made_.samples.data();
    const short* end = begin + made_.samples.size();
    const short* first = firstAudible(begin, end);
    const ptrdiff_t count = std::min<ptrdiff_t>(end - first, made_.sampleRate * SliceMs / 1000);
    if (count == 0 || !output_->writeAtOnce(first, int(count)))
        return 0;
    if (onSpeechStarted_)
        onSpeechStarted_();
    return size_t(first + count - begin);
}

SystemSpeech::Spoken SystemSpeech::speak(const HungarianVoice& voice, const QString& text, quint64 generation,
                                         size_t writtenFrom)
{
    const auto cutOff = [this, generation] { return quitting_ || generation_ != generation; };
    SoundOutput& output = *output_;
    const ptrdiff_t slice = voice.sampleRate() * SliceMs / 1000;
    bool started = writtenFrom > 0;
    bool failed = false;
    // Written a slice at a time from the first audible sample on, as the voice makes it, or all of
    // it at once when it was made ahead.
    const auto write = [&](const short* samples, const short* end) {
        if (!started)
            samples = firstAudible(samples, end);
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
    if (made_.text == text)
        write(made_.samples.data() + writtenFrom, made_.samples.data() + made_.samples.size());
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
