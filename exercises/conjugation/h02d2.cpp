#include "exercises/conjugation/h02d2.h"

#include "shell/design.h"
#include "shell/module.h"

#include <QPushButton>

namespace {

const FrameDesign Design{
    {"Command1", "&Start", {0, 0, 1095, 495}},
    {"Command3", "&Close", {1080, 0, 1095, 495}},
    {"Command4", "S&olution", {2160, 0, 1095, 495}},
    {"Label4", "Go to exercise:", {4320, 120, 1935, 375}},
    {{{"Command10", "&1", {6240, 0, 615, 495}},
      {"Command5", "2&a", {6840, 0, 615, 495}},
      {"Command6", "2&b", {7440, 0, 615, 495}},
      {"Command7", "&3", {8040, 0, 615, 495}},
      {"Command8", "&4", {8640, 0, 615, 495}}}},
    {"Command11", "Cha&r", {240, 4800, 855, 495}},
    {"Label6", "", {240, 5400, 8895, 375}},
    true,
    true,
    FrameDesign::GotoLabelLook::Transparent,
    "mnuOptions",
    "On&Top",
    "mnuAbout",
    "&About",
    {false, true, true, false, false},
};

QString howToText() { return howto::startText2() + NewLine + NewLine + howto::keyboardText(); }

}

h02d2::h02d2()
    : Form(FormId::h02d2, ExerciseWindowFlags), frame(this, Design), Command1(frame.start), Command3(frame.close),
      Command4(frame.solution), Command10(frame.gotoButtons[0]), Command5(frame.gotoButtons[1]),
      Command6(frame.gotoButtons[2]), Command7(frame.gotoButtons[3]), Command8(frame.gotoButtons[4]),
      Command11(frame.charButton)
{
    setObjectName(QStringLiteral("h02d2"));
    setBackColor(client(), QColor(206, 221, 221));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, FontStyle::Bold));
    setClientSize(9210, 5880);
    move(TwipsRect{1410, 2205, 0, 0}.toPixels().topLeft());
    frame.setHowToText(howToText);
    Command4->setEnabled(false);
}

void h02d2::Form_Load()
{
    frame.onTopSwitch();
    CenterForm(*this);
    SetSharedTexts();
    if (DrillVariant == 2)
        TitleText += QStringLiteral(" 2/a.");
    else if (DrillVariant == 3)
        TitleText += QStringLiteral(" 2/b.");
    setWindowTitle(TitleText);
}
