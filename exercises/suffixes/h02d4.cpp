#include "exercises/suffixes/h02d4.h"

#include "input/answerbox.h"
#include "shell/design.h"
#include "shell/module.h"

#include <QPushButton>

namespace {

// The go-to row: exercises 1, 2/a, 2/b, 3 and 4.
const GotoSlot GotoRow[] = {{"Command5", {6000, 0, 615, 495}},
                            {"Command6", {6600, 0, 735, 495}},
                            {"Command7", {7320, 0, 735, 495}},
                            {"Command8", {8040, 0, 615, 495}},
                            {"Command9", {8640, 0, 615, 495}}};

const FrameDesign Design{
    .start = {"Command1", "&Start", {0, 0, 1095, 495}},
    .close = {"Command3", "&Close", {2160, 0, 1095, 495}},
    .solution = {"Command4", "So&lution", {1080, 0, 1095, 495}},
    .gotoLabel = {"Label4", "Go to exercise:", {4080, 120, 2055, 375}},
    .gotoButtons = GotoRow,
    .charButton = {"Command10", "Cha&r", {240, 4920, 735, 495}},
    .legend = {"Label3", "", {240, 5400, 8895, 375}},
    .whiteButtons = true,
    .gotoLabelLook = FrameDesign::GotoLabelLook::Grey,
};

// The endings "ul" and "ül" keep their colour when solved; the verb endings turn red.
const GapLook Adverbial{{255, 224, 192}, {255, 224, 192}, std::nullopt, std::nullopt};
const GapLook Verbal{{255, 192, 192}, {255, 192, 204}, QColor(255, 0, 0), QColor(0, 0, 0)};

using K = TextPart::Kind;
constexpr Qt::Alignment Left = Qt::AlignLeft, Centre = Qt::AlignHCenter, Right = Qt::AlignRight;

// Reading order. A piece ending in a stem is right-aligned so the stem meets its ending's gap.
const TextPart Text[] = {
    {K::Heading, "Label2", 0, "4. Put in the right suffixes.", {120, 600, 3735, 495}, Left},
    {K::Piece, "Label1", 0, "Én Nagy János", {600, 1080, 1935, 375}, Centre},
    {K::Gap, "Text1", 0, "", {2520, 1080, 975, 405}, Centre, &Verbal},
    {K::Piece, "Label1", 1, ".  Nem ül", {3480, 1080, 1335, 375}, Right},
    {K::Gap, "Text1", 1, "", {4800, 1080, 495, 405}, Left, &Verbal},
    {K::Piece, "Label1", 2, ".  Az asztal mellett áll", {5280, 1080, 2535, 375}, Right},
    {K::Gap, "Text1", 2, "", {7800, 1080, 495, 405}, Left, &Verbal},
    {K::Piece, "Label1", 3, ",  és", {8280, 1080, 615, 375}, Centre},
    {K::Piece, "Label1", 4, "beszél", {600, 1680, 975, 375}, Right},
    {K::Gap, "Text1", 3, "", {1560, 1680, 495, 405}, Left, &Verbal},
    {K::Piece, "Label1", 5, ".  Te beszél", {2040, 1680, 1455, 375}, Right},
    {K::Gap, "Text1", 4, "", {3480, 1680, 495, 405}, Left, &Verbal},
    {K::Box, "Text2", -1, CompoundStem, {3960, 1680, 975, 405}, Right, nullptr, into<&h02d4::Text2>},
    {K::Gap, "Text1", 5, "", {4920, 1680, 495, 405}, Left, &Adverbial},
    {K::Piece, "Label1", 6, "?  Én csak magyar", {5400, 1680, 2175, 375}, Right},
    {K::Gap, "Text1", 6, "", {7560, 1680, 495, 405}, Left, &Adverbial},
    {K::Piece, "Label1", 7, "és", {8040, 1680, 615, 375}, Centre},
    {K::Piece, "Label1", 8, "német", {600, 2280, 855, 375}, Right},
    {K::Gap, "Text1", 7, "", {1440, 2280, 495, 405}, Left, &Adverbial},
    {K::Piece, "Label1", 9, "beszél", {1920, 2280, 855, 375}, Right},
    {K::Gap, "Text1", 8, "", {2760, 2280, 495, 405}, Left, &Verbal},
    {K::Piece, "Label1", 10, ".  Ki beszél", {3240, 2280, 1335, 375}, Right},
    {K::Gap, "Text1", 9, "", {4560, 2280, 495, 405}, Centre, &Verbal},
    {K::Piece, "Label1", 11, "itt angol", {5040, 2280, 1095, 375}, Right},
    {K::Gap, "Text1", 10, "", {6120, 2280, 495, 405}, Left, &Adverbial},
    {K::Piece, "Label1", 12, "?  Az újságíró.", {6600, 2280, 1815, 375}, Left},
    {K::Piece, "Label1", 13, "Ő beszél", {600, 2880, 1215, 375}, Right},
    {K::Gap, "Text1", 11, "", {1800, 2880, 495, 405}, Centre, &Verbal},
    {K::Piece, "Label1", 14, "angol", {2280, 2880, 855, 375}, Right},
    {K::Gap, "Text1", 12, "", {3120, 2880, 495, 405}, Left, &Adverbial},
    {K::Piece, "Label1", 15, ", lengyel", {3600, 2880, 1095, 375}, Right},
    {K::Gap, "Text1", 13, "", {4680, 2880, 495, 405}, Left, &Adverbial},
    {K::Piece, "Label1", 16, ", spanyol", {5160, 2880, 1215, 375}, Right},
    {K::Gap, "Text1", 14, "", {6360, 2880, 495, 405}, Left, &Adverbial},
    {K::Piece, "Label1", 17, "és arab", {6840, 2880, 975, 375}, Right},
    {K::Gap, "Text1", 15, "", {7800, 2880, 495, 405}, Left, &Adverbial},
    {K::Piece, "Label1", 18, ". ", {8280, 2880, 255, 375}, Left},
    {K::Piece, "Label1", 19, "Hol", {600, 3480, 615, 375}, Centre},
    {K::Gap, "Text1", 16, "", {1200, 3480, 855, 405}, Centre, &Verbal},
    {K::Piece, "Label1", 20, "Péter?  Ő az épület előtt vár", {2040, 3480, 3375, 375}, Right},
    {K::Gap, "Text1", 17, "", {5400, 3480, 495, 405}, Left, &Verbal},
    {K::Piece, "Label1", 21, ". Éva nem vár.  A folyó", {5880, 3480, 2655, 375}, Left},
    {K::Piece, "Label1", 22, "mellett sétál", {600, 4200, 1455, 375}, Right},
    {K::Gap, "Text1", 18, "", {2040, 4200, 495, 405}, Centre, &Verbal},
    {K::Piece, "Label1", 23, ". Én nem vár", {2520, 4200, 1575, 375}, Right},
    {K::Gap, "Text1", 19, "", {4080, 4200, 495, 405}, Left, &Verbal},
    {K::Piece, "Label1", 24, "és nem sétál", {4560, 4200, 1575, 375}, Right},
    {K::Gap, "Text1", 20, "", {6120, 4200, 495, 405}, Left, &Verbal},
    {K::Piece, "Label1", 25, ". Siet", {6600, 4200, 735, 375}, Right},
    {K::Gap, "Text1", 21, "", {7320, 4200, 495, 405}, Left, &Verbal},
    {K::Piece, "Label1", 26, ".", {7800, 4200, 375, 375}, Left},
};

}

QString h02d4::howToText() { return howto::startText3() + NewLine + NewLine + howto::keyboardText(); }

h02d4::h02d4()
    : GapFillWindow(ExerciseWindow::h02d4, Design, Text, {3840, 4680, 1095, 495}), Command1(frame.start),
      Command3(frame.close), Command4(frame.solution), Command5(frame.gotoButtons[0]), Command6(frame.gotoButtons[1]),
      Command7(frame.gotoButtons[2]), Command8(frame.gotoButtons[3]), Command9(frame.gotoButtons[4]),
      Command10(frame.charButton)
{
    buildText();
    setObjectName(QStringLiteral("h02d4"));
    applyDesign({.rect = {2100, 2010, ExerciseClientWidth, ExerciseClientHeight}, .back = QColor(224, 224, 224)});
    Command4->setEnabled(false);
    Text2->setAccessibleName(QStringLiteral("Stem before gap 6"));
    Text2->setAccessibleDescription(QStringLiteral("Part of the word that gap 6 completes; it can be changed"));
    setFocusStops(
        {Command1, Command4, Command5, Command6, Command7, Command8, Command3, Command2, Text2, Command10, Command9});
}

void h02d4::Form_Load()
{
    CenterForm(*this);
    frame.onTopSwitch();
    SetSharedTexts();
    TitleText += QString::fromUtf8(exercises::entryOf(formId())->titleSuffix);
    setWindowTitle(TitleText);
    Command9->setEnabled(false);
}

bool h02d4::accepts(int gap, const QString& typed) const
{
    return acceptsSuffix(SuffixGaps[gap], typed, Text2->text());
}

QString h02d4::solutionText(int gap) const { return suffixSolution(SuffixGaps[gap]); }

JudgedAnswer h02d4::judged(int gap) const
{
    return {judgedSuffix(SuffixGaps[gap], Text1[gap]->text(), Text2->text()), {acceptedSuffix(SuffixGaps[gap])}};
}

// An ending alone is no word to hear ("sz", or nothing at all), so the whole word is spoken.
QString h02d4::spokenSolution(int gap) const { return QString::fromUtf8(SuffixGaps[gap].word); }

// A gap has one right answer, so what was accepted is what Solution names.
QString h02d4::spokenAnswer(int gap) const { return spokenSolution(gap); }

// A compound gap is only checked by Next: leaving it for the stem box in front must not judge it.
bool h02d4::checkedOnLeaving(int gap) const { return !SuffixGaps[gap].stem; }

void h02d4::startPressed() { Text2->setText(QString::fromUtf8(CompoundStem)); }
