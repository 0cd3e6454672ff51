#pragma once
// The Hungarian voice of espeak-ng. The synthesiser is loaded when first needed, not linked: it
// is an optional package, and only a learner who has text read aloud pays for its memory.
#include <QString>
#include <functional>

class HungarianVoice {
public:
    // The library and the voice are named for tests, which ask for ones that are not there.
    explicit HungarianVoice(const QString& library = QStringLiteral("espeak-ng"),
                            const QString& voice = QStringLiteral("hu"));

    // Why the voice could not be loaded, found from the installed files alone, without loading
    // anything; empty when it looks installed. The same words as unavailableReason().
    static QString missingFiles(const QString& library = QStringLiteral("espeak-ng"),
                                const QString& voice = QStringLiteral("hu"));

    // Empty when the voice is ready; otherwise why it is not, in words for the learner.
    QString unavailableReason() const { return reason_; }
    int sampleRate() const { return sampleRate_; }

    // The text spoken as 16-bit mono samples, handed to `take` as the synthesiser makes them, a
    // few milliseconds of sound at a time, so the first can be heard before the last is made;
    // ends early once `take` returns false. Any thread; one text at a time in the whole process,
    // as the synthesiser has one state.
    void synthesise(const QString& text, const std::function<bool(const short* samples, int count)>& take) const;

private:
    struct Engine* engine_ = nullptr;
    QByteArray voice_;
    QString reason_;
    int sampleRate_ = 0;
};
