#pragma once
// Where spoken audio goes: 16-bit mono samples. Used by the speaking thread only, so its calls
// may block.
#include <QString>
#include <functional>
#include <memory>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Returns once the samples are buffered, waiting while the buffer is full; false on failure.
    virtual bool write(const short* samples, int count) = 0;
    // Drops what is buffered and not yet heard.
    virtual void discard() = 0;
    // Returns once everything written has been heard.
    virtual void finish() = 0;
};

// Opens an output; on failure returns nullptr and says why in `whyNot`, in words for the learner.
using SoundOutputFactory = std::function<std::unique_ptr<SoundOutput>(int sampleRate, QString* whyNot)>;

// A playback stream on the desktop's sound server (PulseAudio, or PipeWire through its PulseAudio
// service). Its client library is loaded when first needed, as it is not needed otherwise.
std::unique_ptr<SoundOutput> openSoundServer(int sampleRate, QString* whyNot);
