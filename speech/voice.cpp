#include "speech/voice.h"

#include "shell/loadedlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <espeak-ng/speak_lib.h>

#include <algorithm>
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

// The sound comes to the callback in pieces of this many milliseconds.
constexpr int PieceMs = 20;

QString noSynthesiser()
{
    //: The status tip of the disabled Read aloud item; the package's name stays as it is.
    return QCoreApplication::translate("Speech", "Reading aloud needs the speech synthesiser espeak-ng, which is "
                                                 "not installed (Debian package libespeak-ng1).");
}

QString noData()
{
    //: The status tip of the disabled Read aloud item; the package's name stays as it is.
    return QCoreApplication::translate("Speech", "Reading aloud needs the speech data of espeak-ng, which is not "
                                                 "installed (Debian package espeak-ng-data).");
}

//: The status tip of the disabled Read aloud item.
QString noVoice()
{
    return QCoreApplication::translate("Speech",
                                       "Reading aloud needs a Hungarian voice, and espeak-ng has none installed.");
}

// nullptr when the library is not installed.
Engine* engineFor(const QString& name)
{
    static std::map<QString, std::unique_ptr<Engine>> engines;
    QMutexLocker lock(&enginesMutex);
    if (auto found = engines.find(name); found != engines.end())
        return found->second->loaded ? found->second.get() : nullptr;
    auto engine = std::make_unique<Engine>();
    engine->library.setFileNameAndVersion(name, 1);
    QLibrary& library = engine->library;
    if (library.load() && resolveInto(library, engine->initialize, "espeak_Initialize")
        && resolveInto(library, engine->setVoiceByName, "espeak_SetVoiceByName")
        && resolveInto(library, engine->setSynthCallback, "espeak_SetSynthCallback")
        && resolveInto(library, engine->synth, "espeak_Synth")) {
        // Synchronous: the samples come to our callback, on the calling thread; never exit().
        const int rate = engine->initialize(AUDIO_OUTPUT_SYNCHRONOUS, PieceMs, nullptr, espeakINITIALIZE_DONT_EXIT);
        engine->sampleRate = rate > 0 ? rate : 0;
        engine->loaded = true;
    }
    Engine* result = engine->loaded ? engine.get() : nullptr;
    engines.emplace(name, std::move(engine));
    return result;
}

int collect(short* wave, int count, espeak_EVENT* events)
{
    const auto* take = static_cast<const std::function<bool(const short*, int)>*>(events->user_data);
    const bool goOn = !wave || count <= 0 || (*take)(wave, count);
    return goOn ? 0 : 1;  // 1 ends the synthesis
}

}

HungarianVoice::HungarianVoice(const QString& library, const QString& voice) : voice_(voice.toUtf8())
{
    engine_ = engineFor(library);
    if (!engine_) {
        reason_ = noSynthesiser();
        return;
    }
    QMutexLocker lock(&engine_->mutex);
    if (engine_->sampleRate == 0) {
        reason_ = noData();
        return;
    }
    if (engine_->setVoiceByName(voice_.constData()) != EE_OK) {
        reason_ = noVoice();
        engine_->currentVoice.clear();
        return;
    }
    engine_->currentVoice = voice_;
    sampleRate_ = engine_->sampleRate;
}

QString HungarianVoice::missingFiles(const QString& library, const QString& voice)
{
    // Where the dynamic loader finds the library: the folders of LD_LIBRARY_PATH, then the system's.
    QStringList folders = qEnvironmentVariable("LD_LIBRARY_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QStringLiteral(TESSORA_SYSTEM_LIBRARY_DIR);
    const QString file = QStringLiteral("lib%1.so.1").arg(library);
    if (std::none_of(folders.cbegin(), folders.cend(),
                     [&](const QString& folder) { return QFileInfo::exists(QDir(folder).filePath(file)); }))
        return noSynthesiser();
    // Where the synthesiser finds its data: the first of these folders that exists.
    QStringList dataFolders;
    if (qEnvironmentVariableIsSet("ESPEAK_DATA_PATH"))
        dataFolders << qEnvironmentVariable("ESPEAK_DATA_PATH");
    dataFolders << QDir::homePath() << QStringLiteral(TESSORA_SYSTEM_LIBRARY_DIR);
    const auto data = std::find_if(dataFolders.cbegin(), dataFolders.cend(), [](const QString& folder) {
        return QFileInfo(QDir(folder).filePath(QStringLiteral("espeak-ng-data"))).isDir();
    });
    const QDir dataDir(data == dataFolders.cend() ? QString() : QDir(*data).filePath(QStringLiteral("espeak-ng-data")));
    if (data == dataFolders.cend() || !dataDir.exists(QStringLiteral("phondata")))
        return noData();
    // Every language's voice comes with its dictionary.
    if (!dataDir.exists(voice + QStringLiteral("_dict")))
        return noVoice();
    return QString();
}

void HungarianVoice::synthesise(const QString& text, const std::function<bool(const short*, int)>& take) const
{
    if (!reason_.isEmpty())
        return;
    QMutexLocker lock(&engine_->mutex);
    if (engine_->currentVoice != voice_) {
        if (engine_->setVoiceByName(voice_.constData()) != EE_OK)
            return;
        engine_->currentVoice = voice_;
    }
    // Composed letters, as a Hungarian keyboard types them: "ő" is one character, not "o" and a mark.
    const QByteArray utf8 = text.normalized(QString::NormalizationForm_C).toUtf8();
    engine_->setSynthCallback(collect);
    engine_->synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                   const_cast<std::function<bool(const short*, int)>*>(&take));
}
