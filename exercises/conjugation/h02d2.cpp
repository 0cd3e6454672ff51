#include "exercises/conjugation/h02d2.h"

#include "input/answerbox.h"
#include "input/answers.h"
#include "pictures/builtin_pictures.h"
#include "shell/design.h"
#include "shell/draws.h"
#include "shell/feedback.h"
#include "shell/module.h"
#include "shell/readaloud.h"

#include <QLabel>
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

// The eight verbs, in the order of every block of eight items (én, te, ő).
const char* const VerbStems[8] = {"\u00e1ll", "tanul", "v\u00e1r", "besz\u00e9l", "siet", "\u00fcl", "\u00f6r\u00fcl",
                                  "van"};
const char* const VerbSuffixes[h02d2::ItemCount] = {
    "ok", "ok", "ok", "ek", "ek", "\u00f6k", "\u00f6k", "ok",  // én; item 7 is never asked for "van" + "ok"
    "sz", "sz", "sz", "sz", "sz", "sz", "sz", "",              // te
    "", "", "", "", "", "", "", "",                            // ő: the bare stem
};

struct Person {
    int picture;
    const char* pronoun;
    const char* name;
};
const Person Persons[3] = {
    {51, "\u00e9n", "First person singular"},
    {52, "te", "Second person singular"},
    {53, "\u0151", "Third person singular"},
};

// The irregular "van": its stem box can be edited, and items 7 and 15 are checked against fixed forms.
bool isVan(int item) { return item % 8 == 7; }

const QString EmptyPictureName = QStringLiteral("Person picture");

// Labels whose text changes keep their role as accessible name and carry the text as description.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

void clearPicture(QLabel* image)
{
    image->clear();
    image->setAccessibleName(EmptyPictureName);
}

QFont sans(double points) { return designFont(QStringLiteral("MS Sans Serif"), points, FontStyle::Bold); }
QFont serif12() { return designFont(QStringLiteral("MS Serif"), 12, FontStyle::Bold); }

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

    Label2 = makeLabel(client(), "Label2", QStringLiteral("2/a.  Put in the correct suffixes:"), {120, 600, 4215, 495},
                       designFont(QStringLiteral("Arial"), 12, FontStyle::Bold), Qt::AlignLeft, LabelLook::Transparent);

    Label3 = makeLabel(client(), "Label3", QString(), {360, 960, 8535, 2535}, serif12(), Qt::AlignHCenter,
                       LabelLook::Bordered);
    setBackColor(Label3, QColor(255, 255, 255));
    Label3->setAccessibleName(QStringLiteral("Verb forms done"));

    Image1 = new QLabel(client());
    placeControl(Image1, "Image1", {2160, 3600, 735, 735}, font());
    Image1->setFrameShape(QFrame::Box);
    Image1->setLineWidth(1);
    Image1->setScaledContents(true);
    clearPicture(Image1);
    Image1->hide();

    Label1 = makeLabel(client(), "Label1", QString(), {3000, 3840, 615, 495}, sans(12), Qt::AlignHCenter,
                       LabelLook::Bordered);
    setBackColor(Label1, QColor(128, 255, 128));
    setForeColor(Label1, QColor(0, 0, 0));
    Label1->setAccessibleName(QStringLiteral("Pronoun"));
    Label1->hide();

    // The stem box reaches 15 twips under the suffix box, so stem and red ending read as one word.
    Text1 = new AnswerBox(client(), AnswerBox::Keys::AsTyped);
    placeControl(Text1, "Text1", {3720, 3840, 1815, 495}, serif12());
    setBackColor(Text1, SystemColor::WindowBackground);
    setForeColor(Text1, SystemColor::WindowText);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("Verb stem"));

    Text2 = new AnswerBox(client());
    placeControl(Text2, "Text2", {5520, 3840, 735, 495}, serif12());
    setBackColor(Text2, QColor(255, 255, 255));
    setForeColor(Text2, QColor(255, 0, 0));
    Text2->setAccessibleName(QStringLiteral("Ending"));
    Text2->setAccessibleDescription(QStringLiteral("Type the personal ending of the verb"));

    Command2 = makeButton(client(), "Command2", QStringLiteral("&Next"), {3840, 4560, 1215, 495}, sans(9.75));
    Command2->setEnabled(false);
    setDefaultButton(Command2);

    Label5 = makeLabel(client(), "Label5",
                       QStringLiteral(" If you want to practise with an extended variant  of this exercise, click the "
                                      "\"Plus\" button:"),
                       {5160, 4320, 2895, 975}, sans(9.75), Qt::AlignHCenter, LabelLook::Bordered);
    setBackColor(Label5, QColor(192, 255, 192));
    Label5->hide();
    Command9 = makeButton(client(), "Command9", QStringLiteral("&Plus"), {8160, 4680, 855, 615}, sans(9.75));
    Command9->hide();

    frame.setLegendFocusTarget(Text2);

    setTabOrder(Command1, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Command7);
    setTabOrder(Command7, Command8);
    setTabOrder(Command8, Command10);
    setTabOrder(Command10, Command9);
    setTabOrder(Command9, Command11);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &h02d2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &h02d2::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &h02d2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &h02d2::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &h02d2::Command6_Click);
}

void h02d2::Form_Load()
{
    frame.onTopSwitch();
    CenterForm(*this);
    SetSharedTexts();
    if (DrillVariant == 2) {
        TitleText += QStringLiteral(" 2/a.");
        Label2->setText(QStringLiteral("2/a.  Put in the correct suffixes:"));
    } else if (DrillVariant == 3) {
        TitleText += QStringLiteral(" 2/b.");
        Label2->setText(QStringLiteral("2/b. Put in the correct suffixes:"));
    }
    setWindowTitle(TitleText);
    FillStems();
    FillSuffixes();
    SolvedCount = 0;
    CurrentItem = 0;
}

void h02d2::FillStems()
{
    for (int i = 0; i < ItemCount; ++i)
        Stems[i] = QString::fromUtf8(VerbStems[i % 8]);
}

void h02d2::FillSuffixes()
{
    for (int i = 0; i < ItemCount; ++i)
        Suffixes[i] = QString::fromUtf8(VerbSuffixes[i]);
}

QString h02d2::correctAnswer() const
{
    if (CurrentItem == 7)
        return QStringLiteral("vagyok");
    if (CurrentItem == 15)
        return QStringLiteral("vagy");
    return Stems[CurrentItem] + Suffixes[CurrentItem];
}

void h02d2::showItem()
{
    Text1->setText(Stems[CurrentItem]);
    Text2->setFocus(Qt::OtherFocusReason);
    nevmas();
    Text1->setReadOnly(!isVan(CurrentItem));
}

void h02d2::Command1_Click()
{
    // The variant in force is the one whose button is disabled.
    const bool pronoun = !Command5->isEnabled();
    Label1->setVisible(pronoun);
    Image1->setVisible(!pronoun);
    Command4->setEnabled(true);
    Command2->setEnabled(true);
    setCaption(Label3, QString());
    CurrentItem = draws::between(0, ItemCount - 1);
    showItem();
    Command1->setEnabled(false);
}

void h02d2::Command2_Click()
{
    const QString answer = trimSpaces(Text1->text()) + trimSpaces(Text2->text());
    if (sameAnswer(answer, correctAnswer()))
        AcceptAnswer();
    else
        ShowWrongAnswer();
}

void h02d2::ShowWrongAnswer()
{
    feedback::beep();
    feedback::message(this, WrongAnswerText, TitleText, MessageIcon::Exclamation);
}

void h02d2::AcceptAnswer()
{
    frame.readAloud->speak(correctAnswer());
    setCaption(Label3, Label3->text() + correctAnswer() + QStringLiteral("; "));
    Text1->clear();
    Text2->clear();
    Stems[CurrentItem].clear();
    ++SolvedCount;
    if (SolvedCount < ItemCount) {
        CurrentItem = draws::unusedEntry(0, ItemCount - 1, Stems);
        showItem();
        return;
    }
    feedback::message(this, AccomplishedText, TitleText, MessageIcon::Exclamation);
    Command2->setEnabled(false);
    FillStems();
    clearPicture(Image1);
    setCaption(Label1, QString());
    SolvedCount = 0;
    Command4->setEnabled(false);
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Restart"));
    Command1->setFocus(Qt::OtherFocusReason);
}

void h02d2::Command4_Click()
{
    frame.readAloud->speak(correctAnswer());
    feedback::message(this, QStringLiteral("The correct solution is: ") + correctAnswer(), TitleText,
                      MessageIcon::Exclamation);
    Text2->setFocus(Qt::OtherFocusReason);
}

void h02d2::nevmas()
{
    const Person& person = Persons[CurrentItem / 8];
    const std::optional<QPixmap> picture = LoadBuiltInPicture(PictureKind::Icon, person.picture);
    if (!picture)
        return;  // a missing picture ends the routine at this step
    Image1->setPixmap(*picture);
    Image1->setAccessibleName(QString::fromUtf8(person.name));
    setCaption(Label1, QString::fromUtf8(person.pronoun));
}

void h02d2::Change()
{
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Start"));
    Command4->setEnabled(false);
    Command2->setEnabled(false);
    Text1->clear();
    Text2->clear();
    setCaption(Label1, QString());
    setCaption(Label3, QString());
    CurrentItem = 0;
    SolvedCount = 0;
    clearPicture(Image1);
    FillStems();
}

void h02d2::Command5_Click()
{
    Command6->setEnabled(true);
    Change();
    SetSharedTexts();
    setWindowTitle(TitleText + QStringLiteral(" 2/a."));
    Label2->setText(QStringLiteral("2/a. Put in the correct suffixes:"));
    Command5->setEnabled(false);
}

void h02d2::Command6_Click()
{
    SetSharedTexts();
    setWindowTitle(TitleText + QStringLiteral(" 2/b."));
    Label2->setText(QStringLiteral("2/b. Put in the correct suffixes:"));
    Command5->setEnabled(true);
    Command4->setEnabled(false);
    Command2->setEnabled(false);
    Image1->show();
    Label1->hide();
    Change();
    Command6->setEnabled(false);
}
