#include "exercises/gapfill/gapfill.h"

#include "exercises/gapfill/gaprules.h"
#include "shell/controls.h"
#include "input/answerbox.h"
#include "shell/accesskeys.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/module.h"
#include "shell/readaloud.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {

void setTextColor(AnswerBox* box, const std::optional<QColor>& color)
{
    if (color)
        setForeColor(box, *color);
}

// Room left between the text and the controls below it.
constexpr int SpaceBelowText = 120;

}

GapFillWindow::GapFillWindow(FormId id, std::shared_ptr<const lesson::Exercise> exercise,
                             const FrameDesign& frameDesign, const TwipsRect& next)
    : Form(id, ExerciseWindowFlags), frame(this, frameDesign), exercise_(std::move(exercise)), next_(next),
      session_(std::get<lesson::GapFill>(exercise_->content).gapCount(),
               [this](int gap, const QString& typed) { return accepts(gap, typed); })
{
}

const lesson::GapFill& GapFillWindow::content() const { return std::get<lesson::GapFill>(exercise_->content); }

void GapFillWindow::buildText()
{
    using K = ControlSpec::Kind;
    const QFontMetrics pieces(designFont(Face::MsSerif, 12, FontStyle::Bold));
    const QFontMetrics headings(designFont(Face::Arial, 12, FontStyle::Bold));
    const std::vector<PlacedPart> text =
        placeText(content(), {.piece = [&](const QString& t) { return toTwips(pieces.horizontalAdvance(t)); },
                              .heading = [&](const QString& t) { return toTwips(headings.horizontalAdvance(t)); }});
    const auto stems = std::count_if(text.begin(), text.end(),
                                     [](const PlacedPart& p) { return p.kind == PlacedPart::Kind::Stem; });
    std::vector<QByteArray> names;  // the rows name their controls by pointer, for the build
    names.reserve(text.size());
    std::vector<ControlSpec> rows;
    int labels2 = 0, unnamedPieces = 0, stemBoxes = 0;
    for (const PlacedPart& placed : text) {
        ControlSpec row{.kind = K::Label,
                        .name = "",
                        .caption = placed.text,
                        .rect = placed.rect,
                        .face = Face::MsSerif,
                        .points = 12,
                        .alignment = placed.alignment};
        switch (placed.kind) {
        case PlacedPart::Kind::Heading:
        case PlacedPart::Kind::Mark:
            row.name = "Label2";
            row.index = labels2++;
            row.face = Face::Arial;
            break;
        case PlacedPart::Kind::Piece:
            // A piece keeps a name of its own where the design gives it one.
            if (content().positioned() && !placed.part->name.isEmpty())
                row.name = names.emplace_back(placed.part->name.toUtf8()).constData();
            else {
                row.name = "Label1";
                row.index = unnamedPieces++;
            }
            row.look = LabelLook::Bordered;
            row.back = QColor(255, 255, 255);
            break;
        case PlacedPart::Kind::Gap:
            row.kind = K::AnswerBox;
            row.name = "Text1";
            row.index = placed.gap;
            gaps_.resize(std::max(gaps_.size(), std::size_t(placed.gap) + 1));
            gaps_[std::size_t(placed.gap)] = placed.part;
            row.back = lookOf(placed.gap).open;
            // A solved gap is disabled but keeps its text colour, readable rather than greyed.
            row.fore = SystemColor::WindowText;
            row.into = into<&GapFillWindow::Text1>;
            break;
        case PlacedPart::Kind::Stem:
            row.kind = K::AnswerBox;
            row.name = "Text2";
            row.index = stems > 1 ? stemBoxes++ : -1;
            row.back = SystemColor::WindowBackground;
            break;
        }
        rows.push_back(row);
    }
    const TwipsRect next = content().nextAt.value_or(next_);
    rows.push_back({.kind = K::Button,
                    .name = "Command2",
                    //: Checks the gap the learner is in; Enter presses it (a button about 10 letters wide).
                    .caption = tr("&Next"),
                    .rect = next,
                    .into = into<&GapFillWindow::Command2>});
    const std::vector<QWidget*> built = buildControls(this, client(), rows);
    stemBoxes_.assign(gaps_.size(), nullptr);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i].kind == PlacedPart::Kind::Stem)
            stemBoxes_[std::size_t(text[i].gap)] = controls::as<AnswerBox>(built[i]);
    nameGapsForScreenReaders(text);
    Command2->setEnabled(false);
    setDefaultButton(Command2);
    connectHandlers();

    // A text laid out by flow that reaches down to Next or Char pushes them, and the window's
    // bottom, down; a designed text has its room.
    int bottom = 0;
    for (const PlacedPart& placed : text)
        bottom = std::max(bottom, placed.rect.top + placed.rect.height);
    const int below = std::min(next.top, toTwips(frame.charButton->y())) - SpaceBelowText;
    if (!content().positioned() && bottom > below) {
        std::vector<QWidget*> textControls(built.begin(), built.end() - 1);
        insertSpace(below, bottom - below, textControls);
    }
}

// A screen reader names each gap and reads the text around it.
void GapFillWindow::nameGapsForScreenReaders(const std::vector<PlacedPart>& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i].kind != PlacedPart::Kind::Gap)
            continue;
        const auto caption = [&](size_t at) {
            return at < text.size() && text[at].kind != PlacedPart::Kind::Heading
                           && text[at].kind != PlacedPart::Kind::Mark
                       ? text[at].text.trimmed()
                       : QString();
        };
        AnswerBox* gap = Text1[std::size_t(text[i].gap)];
        //: For screen readers: an answer box in the text; %1 is its number, %2 how many there are.
        gap->setAccessibleName(tr("Gap %1 of %2").arg(text[i].gap + 1).arg(Text1.size()));
        gap->setAccessibleDescription(QStringLiteral("%1 \u2026 %2").arg(caption(i - 1), caption(i + 1)).trimmed());
        if (AnswerBox* stem = stemBoxOf(text[i].gap)) {
            //: For screen readers: the box with the start of a word that the gap (number %1) ends.
            stem->setAccessibleName(tr("Stem before gap %1").arg(text[i].gap + 1));
            stem->setAccessibleDescription(
                tr("Part of the word that gap %1 completes; it can be changed").arg(text[i].gap + 1));
        }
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
                frame.readAloud->expect(spokenAnswer(gapPart(i), typed));
        });
    }
    connect(frame.start, &QPushButton::clicked, this, &GapFillWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GapFillWindow::Command2_Click);
    connect(frame.solution, &QPushButton::clicked, this, &GapFillWindow::Command4_Click);
}

bool GapFillWindow::accepts(int gap, const QString& typed) const
{
    const AnswerBox* stem = stemBoxOf(gap);
    return acceptsGap(gapPart(gap), typed, stem ? stem->text() : QString());
}

const lesson::GapLook& GapFillWindow::lookOf(int gap) const
{
    return content().looks.at(std::size_t(gapPart(gap).look));
}

void GapFillWindow::setFocusStops(std::initializer_list<QWidget*> afterGaps)
{
    std::vector<QWidget*> order(Text1.begin(), Text1.end());
    order.insert(order.end(), afterGaps.begin(), afterGaps.end());
    // Stem boxes the window's design does not place come last.
    for (AnswerBox* stem : stemBoxes_)
        if (stem && std::find(afterGaps.begin(), afterGaps.end(), stem) == afterGaps.end())
            order.push_back(stem);
    setFocusOrder(order);
}

void GapFillWindow::focusFirstGap() { Text1.front()->setFocus(Qt::OtherFocusReason); }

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
    // A compound gap is only checked by Next: leaving it for its stem box must not judge it.
    if (checking_ || gap != session_.CurrentGap() || session_.isSolved(gap) || gapPart(gap).isCompound()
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
    AnswerBox* gap = Text1[current];
    frame.readAloud->speak(spokenAnswer(gapPart(current), gap->text()));
    const lesson::GapLook& look = lookOf(current);
    setBackColor(gap, look.solved);
    setTextColor(gap, look.solvedText);
    gap->setEnabled(false);
    gap->setReadOnly(true);  // read as read-only by a screen reader, not only as unavailable
    session_.solveCurrent();
    if (session_.isCompleted()) {
        //: The completion message of the exercises with gaps in a text; "Restart" is the caption of
        //: the button that starts the exercise again (without its access key).
        feedback::message(this,
                          tr("You have completed the exercise. If you want to restart it, click the "
                             "\"Restart\" button."),
                          TitleText, MessageIcon::Stop);
        frame.start->setText(ExerciseFrame::restartCaption());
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
    const int current = session_.CurrentGap();
    const AnswerBox* stem = stemBoxOf(current);
    const QString judged = judgedGap(gapPart(current), Text1[current]->text(), stem ? stem->text() : QString());
    feedback::beep();
    feedback::message(this, frame.wrongAnswerText(judged, acceptedByGap(gapPart(current)), AnswerCheck::Word),
                      TitleText, MessageIcon::Exclamation);
    Text1[session_.CurrentGap()]->setFocus(Qt::OtherFocusReason);
}

void GapFillWindow::Command1_Click()
{
    if (session_.start()) {
        for (size_t i = 0; i < Text1.size(); ++i) {
            Text1[i]->setEnabled(true);
            Text1[i]->setReadOnly(false);
            Text1[i]->clear();
            const lesson::GapLook& look = lookOf(int(i));
            setBackColor(Text1[i], look.open);
            setTextColor(Text1[i], look.reopenedText);
        }
    }
    frame.solution->setEnabled(true);
    Command2->setEnabled(true);
    // Every press puts the stems back as the text gives them, undoing the learner's changes.
    for (std::size_t gap = 0; gap < stemBoxes_.size(); ++gap)
        if (stemBoxes_[gap])
            stemBoxes_[gap]->setText(gaps_[gap]->stem);
    // The first open gap, so that what the learner types next lands in a gap even when gap 0 was
    // solved before Start was pressed again.
    if (const int open = session_.firstOpenGap(); open >= 0)
        Text1[open]->setFocus(Qt::OtherFocusReason);
}

void GapFillWindow::Command4_Click()
{
    const int current = session_.CurrentGap();
    frame.readAloud->speak(spokenSolution(gapPart(current)));
    feedback::message(this, gapSolution(content().solutionPrefix, gapPart(current)), TitleText,
                      MessageIcon::Exclamation);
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
