#pragma once
// The frame the four exercise windows share: Start, Close and Solution in the top row, the
// go-to row, the Char button with its key legend, and the Options and Help menus.
#include "shell/forms.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <span>
#include <vector>

class AnswerBox;
class QAction;
class QLabel;
class QPushButton;
class QWidget;
class ReadAloud;
struct ExerciseEntry;

struct ControlDesign {
    const char* name;
    const char* caption;
    TwipsRect rect;
};

// Where a go-to button stands; its caption is its exercise's.
struct GotoSlot {
    const char* name;
    TwipsRect rect;
};

struct FrameDesign {
    ControlDesign start, close, solution;
    ControlDesign gotoLabel;
    // One a registered exercise, in their order; an exercise beyond the designed row is placed
    // after its last button, the same size.
    std::span<const GotoSlot> gotoButtons;
    ControlDesign charButton;
    ControlDesign legend;
    bool legendWraps = false;
    // Start, Close, Solution and the go-to buttons in the window-background colour.
    bool whiteButtons = false;
    enum class GotoLabelLook { Default, Transparent, Grey } gotoLabelLook = GotoLabelLook::Default;
    const char* optionsMenuName = "mnuOptions";
    const char* onTopCaption = "On&Top";
    const char* aboutName = "mnuAbout";
    const char* aboutCaption = "&About";
};

class ExerciseFrame {
public:
    ExerciseFrame(Form* window, const FrameDesign& design);

    QPushButton* start;
    QPushButton* close;
    QPushButton* solution;
    QLabel* gotoLabel;
    std::vector<QPushButton*> gotoButtons;  // one a registered exercise, in their order
    QPushButton* charButton;
    QLabel* legend;
    QAction* mnuOntop;
    ReadAloud* readAloud;  // the item below OnTop; speak() where an answer is accepted or shown
    QAction* mnuHow;
    QAction* mnuAbout;

    QPushButton* gotoButtonOf(const ExerciseEntry& exercise) const;
    // The answer box that takes the focus when the legend is shown, if it is visible.
    void setLegendFocusTarget(QWidget* target) { legendFocusTarget_ = target; }

    void onTopSwitch();
    void toggleLegend();
    void showHowTo();

private:
    Form* window_;
    QWidget* legendFocusTarget_ = nullptr;
    // The answer box the learner was in when Char took the focus.
    QPointer<AnswerBox> boxBeforeChar_;
};

// The client area of every exercise window, in twips. The design's 9210 twips leave the last go-to
// button (8640 + 615) three pixels short of room, so the client is that much wider.
constexpr int ExerciseClientWidth = 9255;
constexpr int ExerciseClientHeight = 5880;

// Title bar of an exercise window: system menu and close button, no minimise or maximise.
constexpr Qt::WindowFlags ExerciseWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The legend of the keys that type the Hungarian accented letters.
extern const QString CharLegendText;

// Back to the menu: shows it afresh, then unloads the window.
void goToMenu(Form* from);

// The pieces of the exercises' How-to texts.
namespace howto {
QString startText1();
QString startText2();
QString startText3();
QString pictureText();
QString keyboardText();
}
