#include "exercises/gapfill/gapfill.h"

#include "input/answerbox.h"
#include "shell/accesskeys.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/module.h"
#include "shell/readaloud.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {

const QString RestartCaption = QStringLiteral("&Restart");

void setTextColor(AnswerBox* box, const std::optional<QColor>& color)
{
    if (color)
        setForeColor(box, *color);
}

int gapCountOf(std::span<const TextPart> text)
{
    return int(
        std::count_if(text.begin(), text.end(), [](const TextPart& p) { return p.kind == TextPart::Kind::Gap; }));
}

}

GapFillWindow::GapFillWindow(FormId id, const FrameDesign& frameDesign, std::span<const TextPart> text,
                             const TwipsRect& next)
    : Form(id, ExerciseWindowFlags), frame(this, frameDesign), text_(text), next_(next),
      session_(gapCountOf(text), [this](int gap, const QString& typed) { return accepts(gap, typed); })
{
}

void GapFillWindow::buildText()
{
    using K = ControlSpec::Kind;
    std::vector<ControlSpec> rows;
    for (const TextPart& part : text_) {
        ControlSpec row{.kind = K::Label,
                        .name = part.name,
                        .index = part.index,
                        .caption = part.caption,
                        .rect = part.rect,
                        .face = Face::MsSerif,
                        .points = 12,
                        .alignment = part.alignment};
        switch (part.kind) {
        case TextPart::Kind::Heading:
            row.face = Face::Arial;
            break;
        case TextPart::Kind::Piece:
            row.look = LabelLook::Bordered;
            row.back = QColor(255, 255, 255);
            break;
        case TextPart::Kind::Gap:
            row.kind = K::AnswerBox;
            row.back = part.look->openBack;
            // A solved gap is disabled but keeps its text colour, readable rather than greyed.
            row.fore = SystemColor::WindowText;
            row.into = into<&GapFillWindow::Text1>;
            break;
        case TextPart::Kind::Box:
            row.kind = K::AnswerBox;
            row.back = SystemColor::WindowBackground;
            row.into = part.into;
            break;
        }
        rows.push_back(row);
    }
    rows.push_back({.kind = K::Button,
                    .name = "Command2",
                    .caption = "&Next",
                    .rect = next_,
                    .into = into<&GapFillWindow::Command2>});
    buildControls(this, client(), rows);
    nameGapsForScreenReaders(text_);
    Command2->setEnabled(false);
    setDefaultButton(Command2);
    connectHandlers();
}

// A screen reader names each gap and reads the text around it.
void GapFillWindow::nameGapsForScreenReaders(std::span<const TextPart> text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i].kind != TextPart::Kind::Gap)
            continue;
        const auto caption = [&](size_t at) {
            return at < text.size() && text[at].kind != TextPart::Kind::Heading
                       ? QString::fromUtf8(text[at].caption).trimmed()
                       : QString();
        };
        AnswerBox* gap = Text1[text[i].index];
        gap->setAccessibleName(QStringLiteral("Gap %1 of %2").arg(text[i].index + 1).arg(Text1.size()));
        gap->setAccessibleDescription(QStringLiteral("%1 \u2026 %2").arg(caption(i - 1), caption(i + 1)).trimmed());
    }
}

void GapFillWindow::connectHandlers()
{
    for (int i = 0; i < int(Text1.size()); ++i) {
        connect(Text1[i], &AnswerBox::gotFocus, this, [this, i] { Text1_GotFocus(i); });
        connect(Text1[i], &AnswerBox::lostFocus, this, [this, i] { Text1_LostFocus(i); });
        // A right answer typed is spoken the moment it is checked: its sound is made while the
        // learner reaches for Enter.
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i](const QString& typed) {
            if (accepts(i, typed))
                frame.readAloud->expect(spokenAnswer(i));
        });
    }
    connect(frame.start, &QPushButton::clicked, this, &GapFillWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GapFillWindow::Command2_Click);
    connect(frame.solution, &QPushButton::clicked, this, &GapFillWindow::Command4_Click);
}

const TextPart& GapFillWindow::partOf(int gap) const
{
    return *std::find_if(text_.begin(), text_.end(),
                         [gap](const TextPart& p) { return p.kind == TextPart::Kind::Gap && p.index == gap; });
}

void GapFillWindow::setFocusStops(std::initializer_list<QWidget*> afterGaps)
{
    std::vector<QWidget*> order(Text1.begin(), Text1.end());
    order.insert(order.end(), afterGaps.begin(), afterGaps.end());
    setFocusOrder(order);
}

void GapFillWindow::Text1_GotFocus(int gap)
{
    // Closing the focused gap makes Qt move the focus on by itself; the search must still start
    // from the gap just solved.
    if (checking_)
        return;
    session_.enterGap(gap);
}

void GapFillWindow::Text1_LostFocus(int gap)
{
    // Only the gap the learner is in, while it is open; a gap that a running check moved the
    // focus through, or that has just been closed, is not being left by the learner.
    if (checking_ || gap != session_.CurrentGap() || session_.isSolved(gap) || !checkedOnLeaving(gap)
        || Text1[gap]->text().isEmpty())
        return;
    // Qt has already recorded where the focus is going; a mouse press that moved it is read now,
    // as the learner may let go of the button while a message is open.
    QWidget* taker = focusWidget();
    const bool byMousePress = QGuiApplication::mouseButtons() != Qt::NoButton;
    auto* pressed = qobject_cast<QPushButton*>(taker);
    const QString caption = pressed ? pressed->text() : QString();
    Command2_Click();
    // Pressed by its access key, the button is clicked by the key once the check is over, with the
    // same rule as below; Next's press was the check.
    if (accessKeys::pressing(taker)) {
        if (taker == Command2)
            accessKeys::pressDone();
        return;
    }
    if (!byMousePress)
        return;
    dropPendingPress(taker);
    // The button still does its job, once the check and its message are over, as the learner saw
    // it when pressing: not when the check changed it (Start turned Restart) or disabled it. Next
    // is the exception, as its press was the check.
    if (pressed && pressed != Command2)
        QMetaObject::invokeMethod(
            pressed,
            [pressed, caption] {
                if (pressed->isVisible() && pressed->isEnabled() && pressed->text() == caption)
                    pressed->click();
            },
            Qt::QueuedConnection);
}

void GapFillWindow::Command2_Click()
{
    const QScopedValueRollback guard(checking_, true);
    if (session_.check(Text1[session_.CurrentGap()]->text()))
        Oke();
    else
        Hiba();
}

void GapFillWindow::Oke()
{
    const int current = session_.CurrentGap();
    frame.readAloud->speak(spokenAnswer(current));
    AnswerBox* gap = Text1[current];
    const GapLook* look = partOf(current).look;
    setBackColor(gap, look->solvedBack);
    setTextColor(gap, look->solvedText);
    gap->setEnabled(false);
    gap->setReadOnly(true);  // read as read-only by a screen reader, not only as unavailable
    session_.solveCurrent();
    if (session_.isCompleted()) {
        feedback::message(this,
                          QStringLiteral("You have completed the exercise. If you want to restart it, click the "
                                         "\"Restart\" button."),
                          TitleText, MessageIcon::Stop);
        frame.start->setText(RestartCaption);
        frame.solution->setEnabled(false);
        Command2->setEnabled(false);
        return;
    }
    dodo();
}

void GapFillWindow::dodo()
{
    // Around the ring from the gap just solved; the gap chosen is current before its focus arrives.
    if (session_.toNextOpenGap())
        Text1[session_.CurrentGap()]->setFocus(Qt::OtherFocusReason);
}

void GapFillWindow::Hiba()
{
    const JudgedAnswer answer = judged(session_.CurrentGap());
    feedback::beep();
    feedback::message(this, frame.wrongAnswerText(answer.typed, answer.accepted, AnswerCheck::Word), TitleText,
                      MessageIcon::Exclamation);
    Text1[session_.CurrentGap()]->setFocus(Qt::OtherFocusReason);
}

void GapFillWindow::Command1_Click()
{
    if (session_.start()) {
        for (size_t i = 0; i < Text1.size(); ++i) {
            Text1[i]->setEnabled(true);
            Text1[i]->setReadOnly(false);
            Text1[i]->clear();
            const GapLook* look = partOf(int(i)).look;
            setBackColor(Text1[i], look->openBack);
            setTextColor(Text1[i], look->reopenedText);
        }
    }
    frame.solution->setEnabled(true);
    Command2->setEnabled(true);
    startPressed();
    // The first open gap, so that what the learner types next lands in a gap even when gap 0 was
    // solved before Start was pressed again.
    if (const int open = session_.firstOpenGap(); open >= 0)
        Text1[open]->setFocus(Qt::OtherFocusReason);
}

void GapFillWindow::Command4_Click()
{
    const int current = session_.CurrentGap();
    frame.readAloud->speak(spokenSolution(current));
    feedback::message(this, solutionText(current), TitleText, MessageIcon::Exclamation);
    Text1[current]->setFocus(Qt::OtherFocusReason);
}

void GapFillWindow::dropPendingPress(QWidget* target)
{
    // A mouse press that took the focus from the gap was held up by the check: its release may have
    // gone to the message box, or the focus has moved on to another gap. The press itself goes no
    // further (the caller clicks the button once, if at all); it is delivered right after the
    // focus move; should it not come, the watch ends with this round of events.
    if (!target)
        return;
    pressTarget_ = target;
    target->installEventFilter(this);
    QTimer::singleShot(0, this, [this, watched = QPointer<QWidget>(target)] {
        if (watched)
            watched->removeEventFilter(this);
        if (pressTarget_ == watched)
            pressTarget_ = nullptr;
    });
}

bool GapFillWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pressTarget_ && pressTarget_
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        watched->removeEventFilter(this);
        pressTarget_ = nullptr;
        return true;
    }
    return Form::eventFilter(watched, event);
}
