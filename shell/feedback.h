#pragma once
// Modal message boxes and the beep, behind one seam so tests can record them.
#include <QString>

class QWidget;

enum class MessageIcon { Stop, Exclamation, Information };

class FeedbackSink {
public:
    virtual ~FeedbackSink() = default;
    virtual void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) = 0;
    virtual void beep() = 0;
};

namespace feedback {
// nullptr restores the real message boxes and beep.
void setSink(FeedbackSink* sink);
// The real message boxes and beep, for a sink that passes some on.
FeedbackSink& realSink();
// Modal: returns once the learner has dismissed the box with its single OK button.
void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon);
void beep();
}
