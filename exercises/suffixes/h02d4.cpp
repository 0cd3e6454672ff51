#include "exercises/suffixes/h02d4.h"

#include "shell/design.h"
#include "shell/module.h"

#include <QPushButton>

namespace {

const FrameDesign Design{
    {"Command1", "&Start", {0, 0, 1095, 495}},
    {"Command3", "&Close", {2160, 0, 1095, 495}},
    {"Command4", "So&lution", {1080, 0, 1095, 495}},
    {"Label4", "Go to exercise:", {4080, 120, 2055, 375}},
    {{{"Command5", "&1", {6000, 0, 615, 495}},
      {"Command6", "2&a", {6600, 0, 735, 495}},
      {"Command7", "2&b", {7320, 0, 735, 495}},
      {"Command8", "&3", {8040, 0, 615, 495}},
      {"Command9", "&4", {8640, 0, 615, 495}}}},
    {"Command10", "Cha&r", {240, 4920, 735, 495}},
    {"Label3", "", {240, 5400, 8895, 375}},
    false,
    true,
    FrameDesign::GotoLabelLook::Grey,
    "mnuOptions",
    "On&Top",
    "mnuAbout",
    "&About",
    {false, false, false, false, true},
};

QString howToText() { return howto::startText3() + NewLine + NewLine + howto::keyboardText(); }

}

h02d4::h02d4()
    : Form(FormId::h02d4, ExerciseWindowFlags), frame(this, Design), Command1(frame.start), Command3(frame.close),
      Command4(frame.solution), Command5(frame.gotoButtons[0]), Command6(frame.gotoButtons[1]),
      Command7(frame.gotoButtons[2]), Command8(frame.gotoButtons[3]), Command9(frame.gotoButtons[4]),
      Command10(frame.charButton)
{
    setObjectName(QStringLiteral("h02d4"));
    setBackColor(client(), QColor(224, 224, 224));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, FontStyle::Bold));
    setClientSize(9210, 5880);
    move(TwipsRect{2100, 2010, 0, 0}.toPixels().topLeft());
    frame.setHowToText(howToText);
    Command4->setEnabled(false);
}

void h02d4::Form_Load()
{
    CenterForm(*this);
    frame.onTopSwitch();
    SetSharedTexts();
    TitleText += QStringLiteral(" 4.");
    setWindowTitle(TitleText);
    Command9->setEnabled(false);
}
