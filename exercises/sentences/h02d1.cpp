#include "exercises/sentences/h02d1.h"

#include "shell/module.h"

#include <QPushButton>

namespace {

const FrameDesign Design{
    {"Comenzar", "&Start", {0, 0, 1095, 495}},
    {"Cerrar", "&Close", {1080, 0, 1095, 495}},
    {"Soluci\u00f3n", "So&lution", {2160, 0, 1095, 495}},
    {"Label3", "Go to exercise:", {3840, 120, 1815, 375}},
    {{{"Command6", "&1", {5640, 0, 735, 495}},
      {"Command1", "2&a", {6360, 0, 735, 495}},
      {"Command2", "2&b", {7080, 0, 735, 495}},
      {"Command3", "&3", {7800, 0, 735, 495}},
      {"Command4", "&4", {8520, 0, 735, 495}}}},
    {"Command5", "Cha&r", {240, 4920, 735, 495}},
    {"Label6", "", {240, 5400, 8895, 375}},
    false,
    false,
    FrameDesign::GotoLabelLook::Default,
    "mnuOpciones",
    "&OnTop",
    "mnuabout",
    "&About",
    {true, false, false, false, false},
};

QString howToText()
{
    return howto::startText1() + NewLine + howto::pictureText() + NewLine + NewLine + howto::keyboardText();
}

}

h02d1::h02d1()
    : Form(FormId::h02d1, ExerciseWindowFlags), frame(this, Design), Comenzar(frame.start), Cerrar(frame.close),
      Solución(frame.solution), Command6(frame.gotoButtons[0]), Command1(frame.gotoButtons[1]),
      Command2(frame.gotoButtons[2]), Command3(frame.gotoButtons[3]), Command4(frame.gotoButtons[4]),
      Command5(frame.charButton)
{
    setObjectName(QStringLiteral("h02d1"));
    setClientSize(9210, 5880);
    move(TwipsRect{390, 2415, 0, 0}.toPixels().topLeft());
    frame.setHowToText(howToText);
    Solución->hide();
}

void h02d1::Form_Load()
{
    CenterForm(*this);
    frame.onTopSwitch();
    Command6->setEnabled(false);
    show();
    Comenzar->setFocus();
    SetSharedTexts();
    TitleText += QStringLiteral(" 1.");
    setWindowTitle(TitleText);
}
