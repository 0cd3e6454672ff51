#pragma once
// Speaking Hungarian text aloud, behind one seam so tests can record it and the program can run
// without a voice. Every call returns at once; the speaking happens elsewhere.
#include <QObject>
#include <QString>

class SpeechSink {
public:
    virtual ~SpeechSink() = default;
    // Empty while texts can be spoken; otherwise why not, in words for the learner.
    virtual QString unavailableReason() = 0;
    // Gets ready to speak the next text at once (Read aloud was ticked).
    virtual void prepare() = 0;
    // The text most likely to be said next (the answer of the item or gap the learner is at), made
    // ahead while the learner types, so that it is heard at once; between prepare() and stop().
    virtual void expect(const QString&) {}
    // Starts speaking the text, cutting off whatever is being spoken.
    virtual void say(const QString& text) = 0;
    // Cuts off what is being spoken and lets go of what prepare() got ready.
    virtual void stop() = 0;
};

namespace speech {

// nullptr: no speech service, so nothing can be spoken.
void setSink(SpeechSink* sink);
QString unavailableReason();
// `owner` is the window speaking: stop() from another window leaves its speech alone.
void prepare(const QObject* owner);
void expect(const QObject* owner, const QString& text);
void say(const QObject* owner, const QString& text);
void stop(const QObject* owner);

// Tells every window that the sink's availability may have changed (a sink's check has ended,
// or another sink was installed). On the GUI thread only.
class Availability : public QObject {
    Q_OBJECT
signals:
    void changed();
};
Availability* availability();

}
