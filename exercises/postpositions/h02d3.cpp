#include "exercises/postpositions/h02d3.h"

#include "input/answerbox.h"
#include "input/answers.h"
#include "shell/design.h"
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
    .start = {"Command1", "&Start", {0, 0, 1095, 495}},
    .close = {"Command3", "&Close", {2160, 0, 1095, 495}},
    .solution = {"Command4", "S&olution", {1080, 0, 1095, 495}},
    .gotoLabel = {"Label4", "Go to exercise:", {3960, 120, 1935, 375}},
    .gotoButtons = GotoRow,
    .charButton = {"Command9", "Cha&r", {120, 4920, 735, 495}},
    .legend = {"Label3", "", {120, 5400, 8895, 375}},
    .whiteButtons = true,
    .gotoLabelLook = FrameDesign::GotoLabelLook::Grey,
};

const GapLook Gap{{255, 224, 192}, {255, 192, 128}, std::nullopt, std::nullopt};

using K = TextPart::Kind;
constexpr Qt::Alignment Left = Qt::AlignLeft, Centre = Qt::AlignHCenter, Right = Qt::AlignRight;

// The two texts in reading order; pieces and gaps overlap by 15 twips so a line reads as one strip.
const TextPart Text[] = {
    {K::Heading, "Label2", 0, "3. Put in the right adverbs or postpositions.", {120, 600, 6015, 375}, Left},
    {K::Heading, "Label2", 1, "a)", {360, 960, 375, 495}, Left},
    {K::Piece, "Label1", 0, "Az asztal lent van, a lámpa ", {720, 960, 3255, 375}, Right},
    {K::Gap, "Text1", 0, "", {3960, 960, 735, 405}, Centre, &Gap},
    {K::Piece, "Label1", 1, ".", {4680, 960, 255, 375}, Left},
    {K::Piece, "Label1", 2, "A portás", {5040, 960, 1095, 375}, Centre},
    {K::Gap, "Text1", 1, "", {6120, 960, 735, 405}, Centre, &Gap},
    {K::Piece, "Label1", 3, "van, a sofőr kint.", {6840, 960, 2175, 375}, Centre},
    {K::Piece, "Label1", 4, "A taxi itt van, a szálloda", {720, 1440, 3015, 375}, Centre},
    {K::Gap, "Text1", 2, "", {3720, 1440, 735, 405}, Centre, &Gap},
    {K::Piece, "Label1", 5, ".", {4440, 1440, 255, 375}, Left},
    {K::Heading, "Label2", 2, "b)", {360, 2040, 375, 375}, Left},
    {K::Piece, "Label1", 6, "A szék az asztal", {720, 2040, 2055, 375}, Centre},
    {K::Gap, "Text1", 3, "", {2760, 2040, 1095, 405}, Centre, &Gap},
    {K::Piece, "Label1", 7, ", a lámpa az asztal", {3840, 2040, 2415, 375}, Centre},
    {K::Gap, "Text1", 4, "", {6240, 2040, 1095, 405}, Centre, &Gap},
    {K::Piece, "Label1", 8, ", a táska ", {7320, 2040, 1215, 375}, Centre},
    {K::Piece, "Label1", 9, "az asztal", {720, 2520, 1215, 375}, Centre},
    {K::Gap, "Text1", 5, "", {1920, 2520, 975, 405}, Centre, &Gap},
    {K::Piece, "Label5", -1, "van.", {2880, 2520, 735, 375}, Centre},
    {K::Piece, "Label1", 10, "A taxi a szálloda", {720, 3000, 2055, 375}, Centre},
    {K::Gap, "Text1", 6, "", {2760, 3000, 735, 405}, Centre, &Gap},
    {K::Piece, "Label1", 11, ", a posta a szálloda", {3480, 3000, 2295, 375}, Centre},
    {K::Gap, "Text1", 7, "", {5760, 3000, 1095, 405}, Centre, &Gap},
    {K::Piece, "Label1", 12, ", a parkoló", {6840, 3000, 1455, 375}, Centre},
    {K::Piece, "Label6", -1, "a szálloda", {720, 3480, 1335, 375}, Centre},
    {K::Gap, "Text1", 8, "", {2040, 3480, 1095, 405}, Centre, &Gap},
    {K::Piece, "Label1", 13, "van.", {3120, 3480, 615, 375}, Centre},
    {K::Piece, "Label1", 14, "Az asztal az ablak", {720, 3960, 2295, 375}, Centre},
    {K::Gap, "Text1", 9, "", {3000, 3960, 1095, 405}, Centre, &Gap},
    {K::Piece, "Label1", 15, ", a kép az ablak", {4080, 3960, 1935, 375}, Centre},
    {K::Gap, "Text1", 10, "", {6000, 3960, 1095, 405}, Centre, &Gap},
    {K::Piece, "Label1", 16, ", a szekrény", {7080, 3960, 1575, 375}, Centre},
    {K::Piece, "Label1", 18, "az ablak és az ajtó", {720, 4440, 2295, 375}, Centre},
    {K::Gap, "Text1", 11, "", {3000, 4440, 975, 405}, Centre, &Gap},
    {K::Piece, "Label1", 17, "van.", {3960, 4440, 615, 375}, Centre},
};

}

QString h02d3::howToText() { return howto::startText3() + NewLine + NewLine + howto::keyboardText(); }

h02d3::h02d3()
    : GapFillWindow(ExerciseWindow::h02d3, Design, Text, {3720, 4920, 1215, 495}), Command1(frame.start),
      Command3(frame.close), Command4(frame.solution), Command5(frame.gotoButtons[0]), Command6(frame.gotoButtons[1]),
      Command7(frame.gotoButtons[2]), Command10(frame.gotoButtons[3]), Command8(frame.gotoButtons[4]),
      Command9(frame.charButton)
{
    buildText();
    setObjectName(QStringLiteral("h02d3"));
    applyDesign({.rect = {2490, 2325, ExerciseClientWidth, ExerciseClientHeight}, .back = QColor(224, 224, 224)});
    Command4->setEnabled(false);
    setFocusStops(
        {Command1, Command4, Command5, Command6, Command7, Command8, Command3, Command2, Command9, Command10});
}

void h02d3::Form_Load()
{
    // This window centres itself by halves, top first.
    const QRect screen = screenArea(*this);
    moveFrameTo(*this, {x(), screen.top() + screen.height() / 2 - outerSize(*this).height() / 2});
    moveFrameTo(*this, {screen.left() + screen.width() / 2 - outerSize(*this).width() / 2, y()});
    frame.onTopSwitch();
    SetSharedTexts();
    TitleText += QString::fromUtf8(exercises::entryOf(formId())->titleSuffix);
    setWindowTitle(TitleText);
    Command10->setEnabled(false);
}

bool h02d3::accepts(int gap, const QString& typed) const { return acceptsPostposition(PostpositionGaps[gap], typed); }

QString h02d3::solutionText(int gap) const { return postpositionSolution(PostpositionGaps[gap]); }

JudgedAnswer h02d3::judged(int gap) const { return {trimSpaces(Text1[gap]->text()), PostpositionGaps[gap].answers}; }

// The word that solved the gap, as typed.
QString h02d3::spokenAnswer(int gap) const { return trimSpaces(Text1[gap]->text()); }

QString h02d3::spokenSolution(int gap) const { return spokenPostpositions(PostpositionGaps[gap]); }
