#include "exercises/postpositions/h02d3.h"

#include "shell/design.h"
#include "shell/module.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

const FrameDesign Design{
    {"Command1", "&Start", {0, 0, 1095, 495}},
    {"Command3", "&Close", {2160, 0, 1095, 495}},
    {"Command4", "S&olution", {1080, 0, 1095, 495}},
    {"Label4", "Go to exercise:", {3960, 120, 1935, 375}},
    {{{"Command5", "&1", {6000, 0, 615, 495}},
      {"Command6", "2&a", {6600, 0, 735, 495}},
      {"Command7", "2&b", {7320, 0, 735, 495}},
      {"Command10", "&3", {8040, 0, 615, 495}},
      {"Command8", "&4", {8640, 0, 615, 495}}}},
    {"Command9", "Cha&r", {120, 4920, 735, 495}},
    {"Label3", "", {120, 5400, 8895, 375}},
    false,
    true,
    FrameDesign::GotoLabelLook::Grey,
    "mnuOptions",
    "On&Top",
    "mnuAbout",
    "&About",
    {false, false, false, true, false},
};

QString howToText() { return howto::startText3() + NewLine + NewLine + howto::keyboardText(); }

}

h02d3::h02d3()
    : Form(FormId::h02d3, ExerciseWindowFlags), frame(this, Design), Command1(frame.start), Command3(frame.close),
      Command4(frame.solution), Command5(frame.gotoButtons[0]), Command6(frame.gotoButtons[1]),
      Command7(frame.gotoButtons[2]), Command10(frame.gotoButtons[3]), Command8(frame.gotoButtons[4]),
      Command9(frame.charButton)
{
    setObjectName(QStringLiteral("h02d3"));
    setBackColor(client(), QColor(224, 224, 224));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, FontStyle::Bold));
    setClientSize(9210, 5880);
    move(TwipsRect{2490, 2325, 0, 0}.toPixels().topLeft());
    frame.setHowToText(howToText);
    Command4->setEnabled(false);
}

void h02d3::Form_Load()
{
    // This window centres itself by halves, top first.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(x(), screen.top() + screen.height() / 2 - frameGeometry().height() / 2);
    move(screen.left() + screen.width() / 2 - frameGeometry().width() / 2, y());
    frame.onTopSwitch();
    SetSharedTexts();
    TitleText += QStringLiteral(" 3.");
    setWindowTitle(TitleText);
    Command10->setEnabled(false);
}
