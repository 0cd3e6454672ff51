/*
 * Sets up and opens a gap-fill window on top of GapFillWindow. The constructor hands the base its
 * design, points this class's members at the frame's buttons and sets the focus order; Form_Load()
 * later centres and titles the window.
 */
#include "exercises/postpositions/h02d3.h"

#include "shell/design.h"
#include "shell/exercises.h"
#include "shell/module.h"

#include <QPushButton>

namespace {

// The go-to row: exercises 1, 2/a, 2/b, 3 and 4.
const GotoSlot GotoRow[] = {{"Command5", {6000, 0, 615, 495}},
                            {"Command6", {6600, 0, 735, 495}},
                            {"Command7", {7320, 0, 735, 495}},
                            {"Command10", {8040, 0, 615, 495}},
                            {"Command8", {8640, 0, 615, 495}}};

const FrameDesign Design{
    .start = {"Command1", QT_TRANSLATE_NOOP("ExerciseFrame", "&Start"), {0, 0, 1095, 495}},
    .close = {"Command3", QT_TRANSLATE_NOOP("ExerciseFrame", "&Close"), {2160, 0, 1095, 495}},
    .solution = {"Command4", QT_TRANSLATE_NOOP("ExerciseFrame", "S&olution"), {1080, 0, 1095, 495}},
    .gotoLabel = {"Label4", QT_TRANSLATE_NOOP("ExerciseFrame", "Go to exercise:"), {3960, 120, 1935, 375}},
    .gotoButtons = GotoRow,
    .charButton = {"Command9", QT_TRANSLATE_NOOP("ExerciseFrame", "Cha&r"), {120, 4920, 735, 495}},
    .legend = {"Label3", "", {120, 5400, 8895, 375}},
    .whiteButtons = true,
    .gotoLabelLook = FrameDesign::GotoLabelLook::Grey,
};

}

QString h02d3::howToText() { return howto::startText3() + NewLine + NewLine + howto::keyboardText(); }

// The base class is constructed before the members, so frame already has its buttons here.
// gotoButton() counts along GotoRow, not by name: index 3 is Command10 and index 4 is Command8.
h02d3::h02d3(FormId id, std::shared_ptr<const lesson::Exercise> exercise)
    : GapFillWindow(id, std::move(exercise), Design, {3720, 4920, 1215, 495}), Command1(frame.start),
      Command3(frame.close), Command4(frame.solution), Command5(frame.gotoButton(0)), Command6(frame.gotoButton(1)),
      Command7(frame.gotoButton(2)), Command10(frame.gotoButton(3)), Command8(frame.gotoButton(4)),
      Command9(frame.charButton)
{
    setObjectName(QStringLiteral("h02d3"));
    applyDesign({.rect = {2490, 2325, ExerciseClientWidth, ExerciseClientHeight}, .back = QColor(224, 224, 224)});
    buildText();
    Command4->setEnabled(false);
    setFocusStops(
        {Command1, Command4, Command5, Command6, Command7, Command8, Command3, Command2, Command9, Command10});
    frame.finishLayout();
}

void h02d3::Form_Load()
{
    // This window centres itself by halves, top first.
    const QRect screen = screenArea(*this);
    // Screen and window are halved separately, each rounded down: a screen 1080 high and a window
    // 481 high give 540 - 240 = 300, where halving the difference would give 299.
    moveFrameTo(*this, {x(), screen.top() + screen.height() / 2 - outerSize(*this).height() / 2});
    moveFrameTo(*this, {screen.left() + screen.width() / 2 - outerSize(*this).width() / 2, y()});
    frame.onTopSwitch();
    SetSharedTexts();
    // The entry is used without a null check, so the exercise must be registered before its window
    // loads.
    TitleText += exercises::entryOf(formId())->titleSuffix;
    setWindowTitle(TitleText);
    frame.disableOwnButtons();
    focusFirstGap();
}
