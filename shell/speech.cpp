/*
 * Passes the windows' speech calls to the one installed sink, remembering who called last so that
 * another window's stop() is ignored.
 */
#include "shell/speech.h"

#include <QCoreApplication>

namespace {

class NoSpeech final : public SpeechSink {
public:
    //: The status tip of the disabled Read aloud item.
    QString unavailableReason() override
    {
        return QCoreApplication::translate("Speech", "No speech service is available.");
    }
    void prepare() override {}
    void say(const QString&) override {}
    void stop() override {}
};

// Stands in when no sink is installed, so current is never null and the calls below need no check.
NoSpeech noSpeech;
SpeechSink* current = &noSpeech;
const QObject* speaker = nullptr;  // compared only, never used: it may be gone

}

namespace speech {

void setSink(SpeechSink* sink)
{
    current = sink ? sink : &noSpeech;
    // The old sink's speaker is forgotten: its later stop() must not reach the new sink.
    speaker = nullptr;
    emit availability()->changed();
}

QString unavailableReason() { return current->unavailableReason(); }

void prepare(const QObject* owner)
{
    speaker = owner;
    current->prepare();
}

void expect(const QObject* owner, const QString& text)
{
    speaker = owner;
    current->expect(text);
}

void say(const QObject* owner, const QString& text)
{
    speaker = owner;
    current->say(text);
}

void stop(const QObject* owner)
{
    // After say(A), then say(B), stop(A) returns here and B's text goes on.
    if (owner != speaker)
        return;
    speaker = nullptr;
    current->stop();
}

Availability* availability()
{
    static Availability instance;
    return &instance;
}

}
