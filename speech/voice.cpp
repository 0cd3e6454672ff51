#include "speech/voice.h"

#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <espeak-ng/speak_lib.h>

#include <map>
#include <memory>

// One loaded synthesiser. espeak-ng keeps its state in globals, cannot be initialised twice
// (its data is freed while still in use) and hangs in espeak_Terminate in this version, so it
// is initialised once and lives as long as the process.
struct Engine {
    QLibrary library;
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    bool loaded = false;
    int sampleRate = 0;  // 0: the data could not be loaded
    QByteArray currentVoice;
    QMutex mutex;
};

namespace {

QMutex enginesMutex;

// nullptr when the library is not installed.
Engine* engineFor(const QString& name)
{
    static std::map<QString, std::unique_ptr<Engine>> engines;
    QMutexLocker lock(&enginesMutex);
    if (auto found = engines.find(name); found != engines.end())
        return found->second->loaded ? found->second.get() : nullptr;
    auto engine = std::make_unique<Engine>();
    engine->library.setFileNameAndVersion(name, 1);
    const auto resolve = [&](auto& entry, const char* symbol) {
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(engine->library.resolve(symbol));
        return entry != nullptr;
    };
    if (engine->library.load() && resolve(engine->initialize, "espeak_Initialize")
        && resolve(engine->setVoiceByName, "espeak_SetVoiceByName")
        && resolve(engine->setSynthCallback, "espeak_SetSynthCallback") && resolve(engine->synth, "espeak_Synth")) {
        // Synchronous: the samples come to our callback, on the calling thread; never exit().
        const int rate = engine->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        engine->sampleRate = rate > 0 ? rate : 0;
        engine->loaded = true;
    }
    Engine* result = engine->loaded ? engine.get() : nullptr;
    engines.emplace(name, std::move(engine));
    return result;
}

struct Collector {
    std::vector<short>* samples;
    const std::function<bool()>* stop;
};

int collect(short* wave, int count, espeak_EVENT* events)
{
    const auto* c = static_cast<Collector*>(events->user_data);
    if (wave && count > 0)
        c->samples->insert(c->samples->end(), wave, wave + count);
    return *c->stop && (*c->stop)() ? 1 : 0;  // 1 ends the synthesis
}

}

HungarianVoice::HungarianVoice(const QString& library, const QString& voice) : voice_(voice.toUtf8())
{
    engine_ = engineFor(library);
    if (!engine_) {
        reason_ = QStringLiteral("Reading aloud needs the speech synthesiser espeak-ng, which is not installed "
                                 "(Debian package libespeak-ng1).");
        return;
    }
    QMutexLocker lock(&engine_->mutex);
    if (engine_->sampleRate == 0) {
        reason_ = QStringLiteral("Reading aloud needs the speech data of espeak-ng, which is not installed "
                                 "(Debian package espeak-ng-data).");
        return;
    }
    if (engine_->setVoiceByName(voice_.constData()) != EE_OK) {
        reason_ = QStringLiteral("Reading aloud needs a Hungarian voice, and espeak-ng has none installed.");
        engine_->currentVoice.clear();
        return;
    }
    engine_->currentVoice = voice_;
    sampleRate_ = engine_->sampleRate;
}

std::vector<short> HungarianVoice::synthesise(const QString& text, const std::function<bool()>& stop) const
{
    std::vector<short> samples;
    if (!reason_.isEmpty())
        return samples;
    QMutexLocker lock(&engine_->mutex);
    if (engine_->currentVoice != voice_) {
        if (engine_->setVoiceByName(voice_.constData()) != EE_OK)
            return samples;
        engine_->currentVoice = voice_;
    }
    // Composed letters, as a Hungarian keyboard types them: "ő" is one character, not "o" and a mark.
    const QByteArray utf8 = text.normalized(QString::NormalizationForm_C).toUtf8();
    Collector collector{&samples, &stop};
    engine_->setSynthCallback(collect);
    engine_->synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                   &collector);
    return samples;
}
