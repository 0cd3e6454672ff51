#pragma once
// The frame the four exercise windows share: Start, Close and Solution in the top row, the
// go-to row, the Char button with its key legend, and the Options and Help menus.
#include "input/mistakes.h"
#include "shell/forms.h"

#include <QColor>
#include <QCoreApplication>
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
    const char* caption;  // English, marked QT_TRANSLATE_NOOP("ExerciseFrame", ...)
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
    // One a registered exercise, in their order. With more exercises than places, the row's span
    // is shared out among them, in further rows below where one does not hold them all.
    std::span<const GotoSlot> gotoButtons;
    ControlDesign charButton;
    ControlDesign legend;
    bool legendWraps = false;
    // Start, Close, Solution and the go-to buttons in the window-background colour.
    bool whiteButtons = false;
    enum class GotoLabelLook { Default, Transparent, Grey } gotoLabelLook = GotoLabelLook::Default;
    const char* optionsMenuName = "mnuOptions";
    //: An item of the Options menu, ticked or not: the window stays above other programs' windows.
    const char* onTopCaption = QT_TRANSLATE_NOOP("ExerciseFrame", "On&Top");
    const char* aboutName = "mnuAbout";
    //: An item of the Help menu: the about box.
    const char* aboutCaption = QT_TRANSLATE_NOOP("ExerciseFrame", "&About");
};

class ExerciseFrame {
    // The frame's texts, and the captions the windows' designs give it (marked in this context).
    Q_DECLARE_TR_FUNCTIONS(ExerciseFrame)

public:
    ExerciseFrame(Form* window, const FrameDesign& design);
    ~ExerciseFrame();

    QPushButton* start;
    QPushButton* close;
    QPushButton* solution;
    QLabel* gotoLabel;
    std::vector<QPushButton*> gotoButtons;  // one a registered exercise, in their order
    QPushButton* charButton;
    QLabel* legend;
    QAction* mnuOntop;
    ReadAloud* readAloud;  // the item below OnTop; speak() where an answer is accepted or shown
    QAction* mnuExplain;   // Explain mistakes, below Read aloud
    QAction* mnuHow;
    QAction* mnuAbout;

    // Start's caption once the exercise has been completed.
    static QString restartCaption();

    QPushButton* gotoButtonOf(const ExerciseEntry& exercise) const;
    // The go-to button of the table's entry `i`; nullptr where the table has fewer.
    QPushButton* gotoButton(std::size_t i) const { return i < gotoButtons.size() ? gotoButtons[i] : nullptr; }
    // Once the window's own controls are built: room for further rows of go-to buttons, and the
    // Tab order through buttons beyond the designed row.
    void finishLayout();
    // The window's own exercise has nowhere to go: its go-to buttons are disabled.
    void disableOwnButtons();
    // The answer box that takes the focus when the legend is shown, if it is visible.
    void setLegendFocusTarget(QWidget* target) { legendFocusTarget_ = target; }

    void onTopSwitch();
    void toggleLegend();
    void showHowTo();
    // The wrong-answer message: the designed text, and while Explain mistakes is ticked a second
    // paragraph that names the slip in `typed`, the text the check judged, against `accepted`.
    QString wrongAnswerText(const QString& typed, const QStringList& accepted, AnswerCheck check) const;

private:
    Form* window_;
    std::size_t designedGotoRow_;
    TwipsRect firstGotoPlace_;
    QWidget* legendFocusTarget_ = nullptr;
    // The answer box the learner was in when Char took the focus.
    QPointer<AnswerBox> boxBeforeChar_;
    // Ends with the frame, before the window's widgets go: deleting a focused one moves the focus.
    QMetaObject::Connection focusWatch_;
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

// A caption as it reads, without its access key's marker: "2&a" reads "2a".
QString shownCaption(const QString& caption);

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
