#pragma once
// Stands in for the voice: notes what would be spoken and when speaking is stopped.
#include "shell/speech.h"

#include <QStringList>

class RecordingSpeech : public SpeechSink {
public:
    // Installs itself for its lifetime; then there is no speech service again.
    RecordingSpeech() { speech::setSink(this); }
    ~RecordingSpeech() override { speech::setSink(nullptr); }
    RecordingSpeech(const RecordingSpeech&) = delete;
    RecordingSpeech& operator=(const RecordingSpeech&) = delete;

    QString unavailableReason() override { return reason; }
    void prepare() override { events << QStringLiteral("prepare"); }
    void expect(const QString& text) override { expected << text; }
    void say(const QString& text) override
    {
        said << text;
        events << QStringLiteral("say ") + text;
    }
    void stop() override { events << QStringLiteral("stop"); }

    // An empty reason makes the voice available again; the windows are told either way.
    void setUnavailable(const QString& why)
    {
        reason = why;
        emit speech::availability()->changed();
    }

    QString reason;
    QStringList said;
    QStringList expected;  // the texts to be made ahead, in the order they came
    QStringList events;    // "prepare", "say <text>" and "stop", in the order they came
};
