#pragma once
// Where spoken audio goes: 16-bit mono samples. Used by the speaking thread only, so its calls
// may block.
#include <QString>
#include <functional>
#include <memory>

// Sound is written in slices of this length, so that a new text or a closed window cuts the old
// one off within one; the sound server starts playing as soon as one slice is there.
constexpr int SliceMs = 20;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Returns once the samples are buffered, waiting while the buffer is full; false on failure.
    virtual bool write(const short* samples, int count) = 0;
    // Buffers the samples only where that needs no wait (there is room for all of them in the
    // stream's buffer); never blocks. False when not written, also on failure.
    virtual bool writeAtOnce(const short*, int) { return false; }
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

// Why openSoundServer() would find no server, told without loading its client library: no server
// listens where the desktop's would. Empty when one may be there.
QString soundServerMissing();
