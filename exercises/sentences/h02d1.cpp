#include "exercises/sentences/h02d1.h"

#include "input/answerbox.h"
#include "input/answers.h"
#include "pictures/builtin_pictures.h"
#include "shell/clickablepicture.h"
#include "shell/controls.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/module.h"
#include "shell/readaloud.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The go-to row: exercises 1, 2/a, 2/b, 3 and 4.
const GotoSlot GotoRow[] = {{"Command6", {5640, 0, 735, 495}},
                            {"Command1", {6360, 0, 735, 495}},
                            {"Command2", {7080, 0, 735, 495}},
                            {"Command3", {7800, 0, 735, 495}},
                            {"Command4", {8520, 0, 735, 495}}};

// The frame's captions, as every exercise window has them: the access keys differ in places.
const FrameDesign Design{
    //: Starts the exercise (a button about 10 letters wide).
    .start = {"Comenzar", QT_TRANSLATE_NOOP("ExerciseFrame", "&Start"), {0, 0, 1095, 495}},
    //: Closes the exercise and goes back to the menu (a button about 10 letters wide).
    .close = {"Cerrar", QT_TRANSLATE_NOOP("ExerciseFrame", "&Close"), {1080, 0, 1095, 495}},
    //: Shows the answer of the item or gap on show (a button about 10 letters wide).
    .solution = {"Soluci\u00f3n", QT_TRANSLATE_NOOP("ExerciseFrame", "So&lution"), {2160, 0, 1095, 495}},
    //: Before the row of buttons that open the other exercises ("1", "2a", ...); about 15 letters.
    .gotoLabel = {"Label3", QT_TRANSLATE_NOOP("ExerciseFrame", "Go to exercise:"), {3840, 120, 1815, 375}},
    .gotoButtons = GotoRow,
    //: Shows and hides the legend of the keys that type the Hungarian letters (a button about 5
    //: letters wide).
    .charButton = {"Command5", QT_TRANSLATE_NOOP("ExerciseFrame", "Cha&r"), {240, 4920, 735, 495}},
    .legend = {"Label6", "", {240, 5400, 8895, 375}},
    .optionsMenuName = "mnuOpciones",
    //: An item of the Options menu, ticked or not: the window stays above other programs' windows.
    .onTopCaption = QT_TRANSLATE_NOOP("ExerciseFrame", "&OnTop"),
    .aboutName = "mnuabout",
};

using K = ControlSpec::Kind;

// The exercise's controls, in the order they lie over each other. The picture box frames the
// scene; the scene itself is what the learner clicks, or reaches by Tab and presses Space on
// (Enter there still presses the default button).
// clang-format off
const ControlSpec Controls[] = {
    //: Checks the sentence typed; Enter presses it (a button about 12 letters wide).
    {.kind = K::Button, .name = "Siguiente", .caption = QT_TRANSLATE_NOOP("h02d1", "&Next"), .rect = {7320, 2400, 1335, 495},
     .into = into<&h02d1::Siguiente>},
    //: Shows an example: a picture and its sentence (a button about 12 letters wide).
    {.kind = K::Button, .name = "Modelo", .caption = QT_TRANSLATE_NOOP("h02d1", "&Example"), .rect = {7320, 1800, 1335, 495},
     .into = into<&h02d1::Modelo>},
    //: Offers the extended variant, with every picture (a button about 7 letters wide).
    {.kind = K::Button, .name = "Plusd1", .caption = QT_TRANSLATE_NOOP("h02d1", "&Plus"), .rect = {7800, 4680, 855, 615},
     .into = into<&h02d1::Plusd1>},
    {.kind = K::Label, .name = "Label1", .rect = {600, 4200, 8055, 375}, .points = 12, .look = LabelLook::Bordered,
     .back = QColor(255, 255, 255), .into = into<&h02d1::Label1>},
    //: Beside the Plus button; "Plus" is that button's caption.
    {.kind = K::Label, .name = "Label2",
     .caption = QT_TRANSLATE_NOOP("h02d1", " If you want to practise with an extended variant  of this exercise, "
                                           "click the \"Plus\" button:"),
     .rect = {2760, 4680, 4935, 615}, .look = LabelLook::Bordered, .back = QColor(192, 255, 192),
     .into = into<&h02d1::Label2>},
    {.kind = K::Label, .name = "Label4", .caption = "1. Make sentences:", .rect = {120, 720, 2535, 375},
     .face = Face::TimesNewRoman, .points = 14.25, .into = into<&h02d1::Label4>},
    {.kind = K::Label, .name = "Label5", .rect = {480, 1080, 1935, 375}, .face = Face::HTimesNewRoman,
     .into = into<&h02d1::Label5>},
    {.kind = K::PictureBox, .name = "Picture1", .rect = {2760, 600, 4095, 2895}, .back = QColor(192, 255, 255),
     .into = into<&h02d1::Picture1>},
    {.kind = K::ClickablePicture, .name = "Image1", .rect = {75, 60, 3930, 2745}, .in = "Picture1",
     .into = into<&h02d1::Image1>},
    {.kind = K::AnswerBox, .name = "Text1", .rect = {600, 3600, 8055, 495}, .face = Face::MsSerif, .points = 12,
     .into = into<&h02d1::Text1>},
};
// clang-format on

const QString TwoSpaces = QStringLiteral("  ");

}

// The picture text follows the start text after one NewLine; the keyboard text is set off by two.
QString h02d1::howToText()
{
    return howto::startText1() + NewLine + howto::pictureText() + NewLine + NewLine + howto::keyboardText();
}

h02d1::h02d1(FormId id, std::shared_ptr<const lesson::Exercise> exercise)
    : Form(id, ExerciseWindowFlags), frame(this, Design), Comenzar(frame.start), Cerrar(frame.close),
      Solución(frame.solution), Command6(frame.gotoButton(0)), Command1(frame.gotoButton(1)),
      Command2(frame.gotoButton(2)), Command3(frame.gotoButton(3)), Command4(frame.gotoButton(4)),
      Command5(frame.charButton), exercise_(std::move(exercise)),
      session(std::get<lesson::Sentences>(exercise_->content))
{
    setObjectName(QStringLiteral("h02d1"));
    applyDesign({.rect = {390, 2415, ExerciseClientWidth, ExerciseClientHeight}});  // the system's colours
    Solución->hide();

    std::vector<ControlSpec> controls = translatedCaptions(Controls, "h02d1");
    for (ControlSpec& c : controls)
        if (c.into == into<&h02d1::Label4>)
            c.caption = std::get<lesson::Sentences>(exercise_->content).heading;
    buildControls(this, client(), controls);
    // A lesson's heading longer than the designed one wraps onto more lines, the variant note below it.
    if (const int needed = Label4->heightForWidth(Label4->width()); needed > Label4->height()) {
        Label4->resize(Label4->width(), needed);
        Label5->move(Label5->x(), std::max(Label5->y(), Label4->geometry().bottom() + 1));
    }
    Siguiente->hide();
    //: What Plus does, for screen readers; %1 is the number of pictures (more than 6).
    Plusd1->setAccessibleDescription(
        tr("Practise with all %1 pictures").arg(std::get<lesson::Sentences>(exercise_->content).items.size()));
    // Without more pictures than a standard run shows, there is nothing for Plus to offer.
    if (!session.hasExtendedVariant()) {
        Plusd1->hide();
        Label2->hide();
    }
    // The name stays the sentence it shows.
    //: For screen readers: the label that shows the model sentence.
    Label1->setAccessibleDescription(tr("Solution"));
    Label1->hide();
    //: For screen readers: the exercise's picture.
    Image1->setAccessibleDescription(
        tr("During the exercise, click the picture or press Space to see the nouns to use"));
    clearPicture();
    //: For screen readers: the box the learner types the Hungarian sentence into.
    Text1->setAccessibleName(tr("Your sentence"));
    Text1->hide();
    frame.setLegendFocusTarget(Text1);

    // The exercise's focus stops first, then the frame's.
    setFocusOrder({Comenzar, Siguiente, Solución, Modelo, Image1, Plusd1, Text1, Cerrar, Command6, Command1, Command2,
                   Command3, Command4, Command5});
    frame.finishLayout();

    connect(Comenzar, &QPushButton::clicked, this, &h02d1::Comenzar_Click);
    connect(Siguiente, &QPushButton::clicked, this, &h02d1::Siguiente_Click);
    connect(Solución, &QPushButton::clicked, this, &h02d1::Solución_Click);
    connect(Modelo, &QPushButton::clicked, this, &h02d1::Modelo_Click);
    connect(Plusd1, &QPushButton::clicked, this, &h02d1::Plusd1_Click);
    connect(Image1, &ClickablePicture::clicked, this, &h02d1::Image1_Click);
    connect(Text1, &QLineEdit::textChanged, this, &h02d1::Text1_Change);
}

void h02d1::Form_Load()
{
    CenterForm(*this);
    frame.onTopSwitch();
    frame.disableOwnButtons();
    show();
    Comenzar->setFocus();
    SetSharedTexts();
    TitleText += exercises::entryOf(formId())->titleSuffix;
    setWindowTitle(TitleText);
}

bool h02d1::loadPicture(const lesson::SentenceItem& item)
{
    const std::optional<QPixmap> picture = lessonPicture(item.picture.builtIn, item.picture.file);
    if (!picture)
        return false;
    Image1->setPixmap(*picture);  // stretched to the image's size
    // A scene of the program's own is known by its number; a lesson's own by its place.
    const auto& items = std::get<lesson::Sentences>(exercise_->content).items;
    const QString scene = item.picture.builtIn.startsWith(QLatin1String("scene-"))
                              ? item.picture.builtIn.mid(6)
                              : QString::number(&item - items.data() + 1);
    //: For screen readers: %1 is the picture's number, %2 what it shows ("a taxi under a large tree").
    Image1->setAccessibleName(tr("Picture %1: %2").arg(scene, item.description));
    return true;
}

void h02d1::clearPicture()
{
    Image1->setPixmap(QPixmap());
    //: For screen readers: the exercise's picture frame, empty before the exercise starts.
    Image1->setAccessibleName(tr("No picture"));
}

void h02d1::Comenzar_Click()
{
    Text1->show();
    Text1->setFocus();
    DrawFirstItem();
    Siguiente->show();
    // From here Enter in the answer box presses Next.
    setDefaultButton(Siguiente);
    Solución->show();
    // After Example the label is still visible and by now holds the drawn item's solution, so it
    // must be hidden again.
    Label1->hide();
    Modelo->hide();
    // Start and Plus stay disabled until Change(), so a run can't be restarted or switched to the
    // extended variant halfway.
    Comenzar->setEnabled(false);
    Plusd1->setEnabled(false);
}

void h02d1::showDrawnItem()
{
    if (!loadPicture(session.current()))
        return;
    Label1->setText(session.current().answers.first());
    frame.readAloud->expect(Label1->text());
}

void h02d1::DrawFirstItem()
{
    session.start();
    showDrawnItem();
}

void h02d1::DrawNextItem()
{
    if (session.drawNext()) {
        showDrawnItem();
        return;
    }
    feedback::beep();
    feedback::message(this, AccomplishedText, TitleText, MessageIcon::Exclamation);
    Comenzar->setText(ExerciseFrame::restartCaption());
    Change();
}

void h02d1::Change()
{
    session.reset();
    clearPicture();
    Comenzar->setEnabled(true);
    Comenzar->setFocus();
    Plusd1->setEnabled(true);
    Label5->setText(QString());
    Modelo->show();
    if (session.hasExtendedVariant()) {
        Plusd1->show();
        Label2->show();
    }
    Siguiente->hide();
    Solución->hide();
}

void h02d1::Siguiente_Click()
{
    Label1->hide();
    CollapseSpaces(TwoSpaces);
    Upper();
    pontok();
    if (session.accepts(Text1->text())) {
        frame.readAloud->speak(trimSpaces(Text1->text()));
        DrawNextItem();
        Text1->clear();
    } else {
        feedback::beep();
        feedback::message(this,
                          frame.wrongAnswerText(trimSpaces(Text1->text()),
                                                session.current().answers, AnswerCheck::Sentence),
                          TitleText, MessageIcon::Exclamation);
    }
    Text1->setFocus();
}

// Replacing the occurrences in the box one by one takes minutes for a pasted run of thousands of
// spaces; the text is collapsed first and put into the box through one selection instead.
void h02d1::CollapseSpaces(const QString& pattern)
{
    const QString text = SentenceSession::collapsedSpaces(Text1->text(), pattern);
    // With nothing to collapse, the cursor and selection stay where they were.
    if (text == Text1->text())
        return;
    Text1->setSelection(0, int(Text1->text().size()));
    Text1->insert(text);
}

// The box shows the corrected letter while the warning is up.
void h02d1::Upper()
{
    const SentenceSession::Capitalised sentence = SentenceSession::capitalised(Text1->text());
    Text1->setText(sentence.text);
    // The letter is always written back, but the warning comes only if it had to be corrected.
    if (sentence.corrected) {
        feedback::beep();
        feedback::message(this, CapitalLettersText, TitleText, MessageIcon::Exclamation);
    }
}

void h02d1::pontok()
{
    // Comes up at each press of Next, before the box is changed; Upper() corrects first and warns
    // afterwards.
    feedback::message(this, FullStopText, TitleText, MessageIcon::Exclamation);
    Text1->setText(SentenceSession::withFullStop(Text1->text()));
}

void h02d1::Solución_Click()
{
    Label1->show();
    frame.readAloud->speak(Label1->text());
    // Back to the box, where the first change to the text hides the solution again.
    Text1->setFocus();
}

void h02d1::Text1_Change() { Label1->hide(); }

void h02d1::Image1_Click()
{
    if (!Siguiente->isHidden())
        feedback::message(this, session.current().nouns, TitleText, MessageIcon::Information);
}

void h02d1::Plusd1_Click()
{
    session.chooseExtended();
    Comenzar->setFocus();
    //: Under the heading, once Plus has chosen the extended variant (every picture).
    Label5->setText(tr("(Extended)"));
    Label2->hide();
    Plusd1->hide();
}

void h02d1::Modelo_Click()
{
    const lesson::SentenceItem& example = session.example();
    Comenzar->show();
    Siguiente->hide();
    Solución->hide();
    Label1->setText(example.answers.first());
    Label1->show();
    frame.readAloud->speak(Label1->text());
    Comenzar->setFocus();
    loadPicture(example);
}
