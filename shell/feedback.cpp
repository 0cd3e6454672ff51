#include "shell/feedback.h"

#include "shell/desktopbell.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class RealFeedback final : public FeedbackSink {
public:
    void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override
    {
        const QMessageBox::Icon qtIcon = icon == MessageIcon::Stop          ? QMessageBox::Critical
                                         : icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                                            : QMessageBox::Information;
        // Line breaks are written CR LF; the box wants one character a break.
        QMessageBox box(qtIcon, title, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                        QMessageBox::Ok, parent);
        // The texts are the program's own and must show as written, spaces included.
        box.setTextFormat(Qt::PlainText);
        box.setObjectName(QStringLiteral("feedbackMessage"));
        box.exec();
    }
    void beep() override
    {
        if (platformBeepIsSilent())
            ringDesktopBell();
        else
            QApplication::beep();
    }
};

RealFeedback realFeedback;
FeedbackSink* current = &realFeedback;

}

namespace feedback {

void setSink(FeedbackSink* sink) { current = sink ? sink : &realFeedback; }

void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    current->message(parent, text, title, icon);
}

void beep() { current->beep(); }

}
