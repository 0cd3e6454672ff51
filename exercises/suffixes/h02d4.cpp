/*
 * Sets up the suffix exercise's window on top of the shared gap-fill window. The base class gets
 * the Design table, and the constructor then points its Command members at the buttons of the
 * resulting frame, builds the text and fixes the focus order. Form_Load does the remaining work on
 * the finished window: position, texts, title and first focus.
 */
#include "exercises/suffixes/h02d4.h"

#include "input/answerbox.h"
#include "shell/design.h"
#include "shell/exercises.h"
#include "shell/module.h"

#include <QPushButton>

namespace {

// The go-to row: exercises 1, 2/a, 2/b, 3 and 4.
const GotoSlot GotoRow[] = {{"Command5", {6000, 0, 615, 495}},
                            {"Command6", {6600, 0, 735, 495}},
                            {"Command7", {7320, 0, 735, 495}},
                            {"Command8", {8040, 0, 615, 495}},
                            {"Command9", {8640, 0, 615, 495}}};

// The order of GotoRow matters: the constructor takes its buttons by index, so slot 0 is Command5
// and slot 4 is Command9. QT_TRANSLATE_NOOP only marks a caption for translation and leaves the
// string itself unchanged.
const FrameDesign Design{
    .start = {"Command1", QT_TRANSLATE_NOOP("ExerciseFrame", "&Start"), {0, 0, 1095, 495}},
    .close = {"Command3", QT_TRANSLATE_NOOP("ExerciseFrame", "&Close"), {2160, 0, 1095, 495}},
    .solution = {"Command4", QT_TRANSLATE_NOOP("ExerciseFrame", "So&lution"), {1080, 0, 1095, 495}},
    .gotoLabel = {"Label4", QT_TRANSLATE_NOOP("ExerciseFrame", "Go to exercise:"), {4080, 120, 2055, 375}},
    .gotoButtons = GotoRow,
    .charButton = {"Command10", QT_TRANSLATE_NOOP("ExerciseFrame", "Cha&r"), {240, 4920, 735, 495}},
    .legend = {"Label3", "", {240, 5400, 8895, 375}},
    .whiteButtons = true,
    .gotoLabelLook = FrameDesign::GotoLabelLook::Grey,
};

}

QString h02d4::howToText() { return howto::startText3() + NewLine + NewLine + howto::keyboardText(); }

h02d4::h02d4(FormId id, std::shared_ptr<const lesson::Exercise> exercise)
    : GapFillWindow(id, std::move(exercise), Design, {3840, 4680, 1095, 495}), Command1(frame.start),
      Command3(frame.close), Command4(frame.solution), Command5(frame.gotoButton(0)), Command6(frame.gotoButton(1)),
      Command7(frame.gotoButton(2)), Command8(frame.gotoButton(3)), Command9(frame.gotoButton(4)),
      Command10(frame.charButton)
{
    setObjectName(QStringLiteral("h02d4"));
    applyDesign({.rect = {2100, 2010, ExerciseClientWidth, ExerciseClientHeight}, .back = QColor(224, 224, 224)});
    buildText();
    Command4->setEnabled(false);
    Text2 = nullptr;
    // Stops at the first gap that has a stem box; Text2 stays null when none has. This must come
    // before setFocusStops, which takes the pointer's current value.
    for (std::size_t gap = 0; gap < Text1.size() && !Text2; ++gap)
        Text2 = stemBoxOf(int(gap));
    setFocusStops(
        {Command1, Command4, Command5, Command6, Command7, Command8, Command3, Command2, Text2, Command10, Command9});
    frame.finishLayout();
}

void h02d4::Form_Load()
{
    CenterForm(*this);
    frame.onTopSwitch();
    SetSharedTexts();
    // The suffix has to be added before setWindowTitle, which takes the text as it stands.
    TitleText += exercises::entryOf(formId())->titleSuffix;
    setWindowTitle(TitleText);
    frame.disableOwnButtons();
    focusFirstGap();
}
