#include "shell/feedback.h"

#include "shell/desktopbell.h"
#include "shell/forms.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// The box is made at least as wide as its title needs in the title bar: the title's width in the
// title-bar font (drawn bold by most window managers) beside the bar's icon and its three buttons,
// each about a line of that font wide. Qt's own allowance assumes the application's small font.
void fitTitle(QMessageBox& box)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width =
        metrics.horizontalAdvance(box.windowTitle()) + 4 * metrics.height() - margins.left() - margins.right();
    // The box sizes itself to its layout when shown, so the width goes in as a row of its own.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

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
        fitTitle(box);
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

FeedbackSink& realSink() { return realFeedback; }

void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon)
{
    const forms::NestedLoop loop(parent);
    current->message(parent, text, title, icon);
}

void beep() { current->beep(); }

}
