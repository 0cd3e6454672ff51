#pragma once
// The Hungarian voice of espeak-ng. The synthesiser is loaded when first needed, not linked: it
// is an optional package, and only a learner who has text read aloud pays for its memory.
#include <QString>
#include <functional>
#include <vector>

class HungarianVoice {
public:
    // The library and the voice are named for tests, which ask for ones that are not there.
    explicit HungarianVoice(const QString& library = QStringLiteral("espeak-ng"),
                            const QString& voice = QStringLiteral("hu"));

    // Empty when the voice is ready; otherwise why it is not, in words for the learner.
    QString unavailableReason() const { return reason_; }
    int sampleRate() const { return sampleRate_; }

    // The text spoken as 16-bit mono samples. Stops early, with what it has, once `stop` holds.
    // Any thread; one text at a time in the whole process, as the synthesiser has one state.
    std::vector<short> synthesise(const QString& text, const std::function<bool()>& stop = {}) const;

private:
    struct Engine* engine_ = nullptr;
    QByteArray voice_;
    QString reason_;
    int sampleRate_ = 0;
};
