#include "exercises/conjugation/h02d2.h"

#include "input/answerbox.h"
#include "pictures/builtin_pictures.h"
#include "shell/controls.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/module.h"
#include "shell/readaloud.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The go-to row: exercises 1, 2/a, 2/b, 3 and 4.
const GotoSlot GotoRow[] = {{"Command10", {6240, 0, 615, 495}},
                            {"Command5", {6840, 0, 615, 495}},
                            {"Command6", {7440, 0, 615, 495}},
                            {"Command7", {8040, 0, 615, 495}},
                            {"Command8", {8640, 0, 615, 495}}};

const FrameDesign Design{
    .start = {"Command1", QT_TRANSLATE_NOOP("ExerciseFrame", "&Start"), {0, 0, 1095, 495}},
    .close = {"Command3", QT_TRANSLATE_NOOP("ExerciseFrame", "&Close"), {1080, 0, 1095, 495}},
    //: Shows the answer of the item or gap on show (a button about 10 letters wide).
    .solution = {"Command4", QT_TRANSLATE_NOOP("ExerciseFrame", "S&olution"), {2160, 0, 1095, 495}},
    .gotoLabel = {"Label4", QT_TRANSLATE_NOOP("ExerciseFrame", "Go to exercise:"), {4320, 120, 1935, 375}},
    .gotoButtons = GotoRow,
    .charButton = {"Command11", QT_TRANSLATE_NOOP("ExerciseFrame", "Cha&r"), {240, 4800, 855, 495}},
    .legend = {"Label6", "", {240, 5400, 8895, 375}},
    .legendWraps = true,
    .whiteButtons = true,
    .gotoLabelLook = FrameDesign::GotoLabelLook::Transparent,
};

using K = ControlSpec::Kind;

// The drill's controls. The stem box reaches 15 twips under the ending's box, so the stem and
// the red ending read as one word.
// clang-format off
const ControlSpec Controls[] = {
    {.kind = K::Label, .name = "Label2", .caption = "2/a.  Put in the correct suffixes:", .rect = {120, 600, 4215, 495},
     .face = Face::Arial, .points = 12, .look = LabelLook::Transparent, .into = into<&h02d2::Label2>},
    {.kind = K::Label, .name = "Label3", .rect = {360, 960, 8535, 2535}, .face = Face::MsSerif, .points = 12,
     .alignment = Qt::AlignHCenter, .look = LabelLook::Bordered, .back = QColor(255, 255, 255), .into = into<&h02d2::Label3>},
    {.kind = K::Picture, .name = "Image1", .rect = {2160, 3600, 735, 735}, .look = LabelLook::Bordered, .into = into<&h02d2::Image1>},
    {.kind = K::Label, .name = "Label1", .rect = {3000, 3840, 615, 495}, .points = 12, .alignment = Qt::AlignHCenter,
     .look = LabelLook::Bordered, .back = QColor(128, 255, 128), .fore = QColor(0, 0, 0), .into = into<&h02d2::Label1>},
    {.kind = K::AnswerBox, .name = "Text1", .rect = {3720, 3840, 1815, 495}, .face = Face::MsSerif, .points = 12,
     .alignment = Qt::AlignRight, .back = SystemColor::WindowBackground, .fore = SystemColor::WindowText,
     .mapsKeys = false, .into = into<&h02d2::Text1>},
    {.kind = K::AnswerBox, .name = "Text2", .rect = {5520, 3840, 735, 495}, .face = Face::MsSerif, .points = 12,
     .back = QColor(255, 255, 255), .fore = QColor(255, 0, 0), .into = into<&h02d2::Text2>},
    //: Checks the verb form typed; Enter presses it (a button about 10 letters wide).
    {.kind = K::Button, .name = "Command2", .caption = QT_TRANSLATE_NOOP("h02d2", "&Next"), .rect = {3840, 4560, 1215, 495}, .into = into<&h02d2::Command2>},
    //: Beside the Plus button (not shown in this exercise); "Plus" is that button's caption.
    {.kind = K::Label, .name = "Label5",
     .caption = QT_TRANSLATE_NOOP("h02d2", " If you want to practise with an extended variant  of this exercise, "
                                           "click the \"Plus\" button:"),
     .rect = {5160, 4320, 2895, 975}, .alignment = Qt::AlignHCenter, .look = LabelLook::Bordered,
     .back = QColor(192, 255, 192), .into = into<&h02d2::Label5>},
    //: Offers an extended variant (not shown in this exercise; a button about 7 letters wide).
    {.kind = K::Button, .name = "Command9", .caption = QT_TRANSLATE_NOOP("h02d2", "&Plus"), .rect = {8160, 4680, 855, 615}, .into = into<&h02d2::Command9>},
};
// clang-format on

// Labels whose text changes keep their role as accessible name and carry the text as description.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

void clearPicture(QLabel* image)
{
    image->clear();
    //: For screen readers: the frame of the picture that shows the person, empty.
    image->setAccessibleName(h02d2::tr("Person picture"));
}

// The drill variant number that stands for a way of showing the person.
qint16 variantNumber(lesson::ConjugationVariant::Shows shows)
{
    return shows == lesson::ConjugationVariant::Shows::Pronoun ? Variant2a : Variant2b;
}

// A variant's own go-to button, which switches the window to it; nullptr where there is none.
QPushButton* switchButton(const ExerciseFrame& frame, FormId window, qint16 variant)
{
    const ExerciseEntry* entry = exercises::entryOf(window, variant);
    return entry ? frame.gotoButtonOf(*entry) : nullptr;
}

}

QString h02d2::howToText() { return howto::startText2() + NewLine + NewLine + howto::keyboardText(); }

h02d2::h02d2(FormId id, std::shared_ptr<const lesson::Exercise> exercise)
    : Form(id, ExerciseWindowFlags), frame(this, Design), Command1(frame.start), Command3(frame.close),
      Command4(frame.solution), Command10(frame.gotoButton(0)), Command5(switchButton(frame, id, Variant2a)),
      Command6(switchButton(frame, id, Variant2b)), Command7(frame.gotoButton(3)), Command8(frame.gotoButton(4)),
      Command11(frame.charButton), exercise_(std::move(exercise)), session(content())
{
    setObjectName(QStringLiteral("h02d2"));
    applyDesign({.rect = {1410, 2205, ExerciseClientWidth, ExerciseClientHeight}, .back = QColor(206, 221, 221)});
    Command4->setEnabled(false);

    // The instruction starts as the first variant's.
    std::vector<ControlSpec> controls = translatedCaptions(Controls, "h02d2");
    for (ControlSpec& c : controls)
        if (c.into == into<&h02d2::Label2>)
            c.caption = content().variants.front().heading;
    buildControls(this, client(), controls);
    //: For screen readers: the list of the verb forms answered right so far.
    Label3->setAccessibleName(tr("Verb forms done"));
    clearPicture(Image1);
    Image1->hide();
    //: For screen readers: the label that shows the person as a pronoun ("én", "te", "ő").
    Label1->setAccessibleName(tr("Pronoun"));
    Label1->hide();
    Text1->setReadOnly(true);
    //: For screen readers: the box that shows the verb's stem.
    Text1->setAccessibleName(tr("Verb stem"));
    //: For screen readers: the box the learner types the ending into.
    Text2->setAccessibleName(tr("Ending"));
    Text2->setAccessibleDescription(tr("Type the personal ending of the verb"));
    Command2->setEnabled(false);
    setDefaultButton(Command2);
    Label5->hide();
    Command9->hide();

    frame.setLegendFocusTarget(Text2);

    setFocusOrder({Command1, Text1, Text2, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
                   Command10, Command9, Command11});
    frame.finishLayout();
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &h02d2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &h02d2::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &h02d2::Command4_Click);
    // With both variants, each one's button switches the window to it.
    if (Command5 && Command6) {
        connect(Command5, &QPushButton::clicked, this, &h02d2::Command5_Click);
        connect(Command6, &QPushButton::clicked, this, &h02d2::Command6_Click);
    }
}

const lesson::ConjugationVariant* h02d2::variant(qint16 number) const
{
    for (const lesson::ConjugationVariant& v : content().variants)
        if (variantNumber(v.shows) == number)
            return &v;
    return nullptr;
}

void h02d2::Form_Load()
{
    frame.onTopSwitch();
    CenterForm(*this);
    SetSharedTexts();
    if (const ExerciseEntry* entry = exercises::entryOf(formId(), DrillVariant))
        TitleText += entry->titleSuffix;
    if (const lesson::ConjugationVariant* shown = variant(DrillVariant))
        Label2->setText(shown->heading);
    setWindowTitle(TitleText);
    // The opener disables the button of this variant once the load is done.
    session.setVariant(DrillVariant == Variant2a ? ConjugationSession::Variant::Pronoun
                                                 : ConjugationSession::Variant::Picture);
}

void h02d2::showItem()
{
    Text1->setText(session.current().stem);
    frame.readAloud->expect(session.current().accepted());
    Text2->setFocus(Qt::OtherFocusReason);
    nevmas();
    Text1->setReadOnly(!session.current().stemEditable);
}

void h02d2::Command1_Click()
{
    // The variant only decides which person field is visible; nevmas fills both.
    const bool pronoun = session.variant() == ConjugationSession::Variant::Pronoun;
    Label1->setVisible(pronoun);
    Image1->setVisible(!pronoun);
    Command4->setEnabled(true);
    Command2->setEnabled(true);
    // The list of an accomplished run stays readable until this press, as AcceptAnswer does not
    // empty it.
    setCaption(Label3, QString());
    // Must come before showItem, which reads the item drawn here.
    session.start();
    showItem();
    // Disabled only after showItem has moved the focus to the ending box; otherwise Qt would pass
    // the focus on from the disabled button by itself.
    Command1->setEnabled(false);
}

void h02d2::Command2_Click()
{
    // The session compares the joined text, so where the stem can be edited the split does not
    // matter: for a form "vagyok", "vagy" with "ok" and "va" with "gyok" are judged alike.
    if (session.accepts(Text1->text(), Text2->text()))
        AcceptAnswer();
    else
        ShowWrongAnswer();
}

void h02d2::ShowWrongAnswer()
{
    feedback::beep();
    feedback::message(this,
                      frame.wrongAnswerText(ConjugationSession::formOf(Text1->text(), Text2->text()),
                                            {session.current().accepted()}, AnswerCheck::Word),
                      TitleText, MessageIcon::Exclamation);
}

void h02d2::AcceptAnswer()
{
    const QString form = session.current().accepted();
    frame.readAloud->speak(form);
    setCaption(Label3, Label3->text() + form + QStringLiteral("; "));
    Text1->clear();
    Text2->clear();
    if (session.accept()) {
        showItem();
        return;
    }
    feedback::message(this, AccomplishedText, TitleText, MessageIcon::Exclamation);
    Command2->setEnabled(false);
    clearPicture(Image1);
    setCaption(Label1, QString());
    Command4->setEnabled(false);
    Command1->setEnabled(true);
    Command1->setText(ExerciseFrame::restartCaption());
    Command1->setFocus(Qt::OtherFocusReason);
}

// The item is not marked done, so its form must still be typed to move on, and Solution can be
// pressed again for the same item.
void h02d2::Command4_Click()
{
    frame.readAloud->speak(session.current().accepted());
    feedback::message(this, session.solution(), TitleText, MessageIcon::Exclamation);
    Text2->setFocus(Qt::OtherFocusReason);
}

void h02d2::nevmas()
{
    const lesson::Person& person = session.person();
    const std::optional<QPixmap> picture = lessonPicture(person.picture.builtIn, person.picture.file);
    if (!picture)
        return;  // a missing picture ends the routine at this step
    Image1->setPixmap(*picture);
    Image1->setAccessibleName(person.description);
    setCaption(Label1, person.pronoun);
}

void h02d2::Change()
{
    Command1->setEnabled(true);
    Command1->setText(ExerciseFrame::tr("&Start"));
    Command4->setEnabled(false);
    Command2->setEnabled(false);
    Text1->clear();
    Text2->clear();
    setCaption(Label1, QString());
    setCaption(Label3, QString());
    session.reset();
    clearPicture(Image1);
}

void h02d2::Command5_Click()
{
    Command6->setEnabled(true);
    Change();
    SetSharedTexts();
    setWindowTitle(TitleText + exercises::entryOf(formId(), Variant2a)->titleSuffix);
    Label2->setText(variant(Variant2a)->headingAfterSwitch);
    session.setVariant(ConjugationSession::Variant::Pronoun);
    disableSwitch(Command5);
}

void h02d2::Command6_Click()
{
    SetSharedTexts();
    setWindowTitle(TitleText + exercises::entryOf(formId(), Variant2b)->titleSuffix);
    Label2->setText(variant(Variant2b)->headingAfterSwitch);
    Command5->setEnabled(true);
    Command4->setEnabled(false);
    Command2->setEnabled(false);
    Image1->show();
    Label1->hide();
    Change();
    session.setVariant(ConjugationSession::Variant::Picture);
    disableSwitch(Command6);
}

void h02d2::disableSwitch(QPushButton* own)
{
    // A switch pressed with the mouse or Space holds the focus, which Qt would hand on to the next
    // button of the row (Enter there would leave the exercise); Start, the next step, takes it.
    const bool focused = own->hasFocus();
    // The focus is read before this line because disabling the button takes it away.
    own->setEnabled(false);
    if (focused)
        Command1->setFocus(Qt::OtherFocusReason);
}
