#include "shell/alap.h"

#include "pictures/builtin_pictures.h"
#include "shell/controls.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/frame.h"
#include "shell/module.h"
#include "shell/ontop.h"
#include "shell/picturebutton.h"
#include "shell/sobre.h"
#include "shell/stacking.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include <utility>

namespace {

using K = ControlSpec::Kind;
constexpr Face Times = Face::TimesNewRoman;
const QColor Grey(192, 192, 192);
const QColor ButtonGrey(224, 224, 224);
const QColor Black = SystemColor::WindowText;

// The menu's controls: the heading panel, the five exercise buttons each with its two labels, End.
// clang-format off
const ControlSpec Controls[] = {
    {.kind = K::Panel3D, .name = "Panel3D1", .caption = "Choose an exercise and click the icon",
     .rect = {240, 240, 5415, 750}, .face = Times, .points = 14.25, .back = Grey, .fore = QColor(0, 128, 128)},
    {.kind = K::PictureButton, .name = "Button1", .caption = "&1", .rect = {240, 1320, 1095, 630}, .face = Times,
     .points = 14.25, .back = ButtonGrey, .fore = Black, .picture = DesignPicture::SpeakingHead},
    {.kind = K::Label, .name = "Label1",
     .caption = "Make sentences according to the              pictures in  spoken and/or written form. ",
     .rect = {1440, 1200, 4455, 615}, .face = Times, .points = 12},
    {.kind = K::Label, .name = "Label5", .caption = "(Adverbs of place: the most important postpositions.)",
     .rect = {1440, 1800, 4335, 255}, .face = Times, .style = FontStyle::Italic},
    {.kind = K::PictureButton, .name = "Button2", .caption = "2&a", .rect = {240, 2280, 1095, 630}, .face = Times,
     .points = 14.25, .back = ButtonGrey, .fore = Black, .picture = DesignPicture::WritingHand},
    {.kind = K::Label, .name = "Label2", .caption = "Put in the correct suffixes.", .rect = {1440, 2280, 4095, 375},
     .face = Times, .points = 12},
    {.kind = K::Label, .name = "Label6", .caption = "(Verb conjugation: the singular of the present tense.)",
     .rect = {1440, 2640, 4455, 255}, .face = Times, .style = FontStyle::Italic},
    {.kind = K::PictureButton, .name = "AniPushButton1", .caption = "2&b", .rect = {240, 3120, 1095, 630},
     .face = Times, .points = 14.25, .back = ButtonGrey, .fore = Black, .picture = DesignPicture::WritingHand},
    {.kind = K::Label, .name = "Label10", .caption = "Put in the correct suffixes.", .rect = {1440, 3120, 4095, 375},
     .face = Times, .points = 12},
    {.kind = K::Label, .name = "Label9", .caption = "(Verb conjugation: the singular of the present tense.)",
     .rect = {1440, 3480, 4455, 255}, .face = Times, .style = FontStyle::Italic},
    {.kind = K::PictureButton, .name = "Button3", .caption = "&3", .rect = {240, 3960, 1095, 630}, .face = Times,
     .points = 14.25, .back = ButtonGrey, .fore = Black, .picture = DesignPicture::WritingHand},
    {.kind = K::Label, .name = "Label3", .caption = "Put in the missing adverbs and postpositions of place.",
     .rect = {1440, 3960, 4455, 615}, .face = Times, .points = 12},
    {.kind = K::Label, .name = "Label7", .rect = {1440, 4560, 4335, 255}, .face = Times, .style = FontStyle::Italic},
    {.kind = K::PictureButton, .name = "Button4", .caption = "&4", .rect = {240, 4920, 1095, 630}, .face = Times,
     .points = 14.25, .back = ButtonGrey, .fore = Black, .picture = DesignPicture::WritingHand},
    {.kind = K::Label, .name = "Label4", .caption = "Fill in the gaps.", .rect = {1440, 4920, 4095, 375},
     .face = Times, .points = 12},
    {.kind = K::Label, .name = "Label8", .caption = "(Verbal and adverbial suffixes.)", .rect = {1440, 5280, 2895, 255},
     .face = Times, .style = FontStyle::Italic},
    {.kind = K::Button, .name = "Command1", .caption = "&End", .rect = {2280, 6000, 1215, 495}, .points = 12,
     .back = SystemColor::WindowBackground},
};
// clang-format on

}

alap::alap() : Form(FormId::alap, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("alap"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    mnuOntop = addOnTopItem(options, QStringLiteral("&OnTop"), this);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuabout = help->addAction(QStringLiteral("&About..."));
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
    mnuHow = help->addAction(QStringLiteral("&How to ..."));
    mnuHow->setObjectName(QStringLiteral("mnuHow"));
    applyDesign({.rect = {990, 1740, 5985, 6915},
                 .back = QColor(192, 192, 192),
                 .fore = SystemColor::WindowText,
                 .fixedSize = true});

    buildControls(client(), Controls);
    Panel3D1 = controlNamed<QLabel>(client(), "Panel3D1");
    Button1 = controlNamed<PictureButton>(client(), "Button1");
    Button2 = controlNamed<PictureButton>(client(), "Button2");
    AniPushButton1 = controlNamed<PictureButton>(client(), "AniPushButton1");
    Button3 = controlNamed<PictureButton>(client(), "Button3");
    Button4 = controlNamed<PictureButton>(client(), "Button4");
    const std::pair<QLabel**, const char*> labels[] = {
        {&Label1, "Label1"}, {&Label2, "Label2"}, {&Label3, "Label3"}, {&Label4, "Label4"}, {&Label5, "Label5"},
        {&Label6, "Label6"}, {&Label7, "Label7"}, {&Label8, "Label8"}, {&Label9, "Label9"}, {&Label10, "Label10"}};
    for (const auto& [member, name] : labels)
        *member = controlNamed<QLabel>(client(), name);
    Command1 = controlNamed<QPushButton>(client(), "Command1");

    const QCursor pointer = pointingHandCursor();
    const struct {
        PictureButton* button;
        Exercise target;
        const char* description;
    } exercises[] = {{Button1, Exercise::Ex1, "Make sentences according to the pictures"},
                     {Button2, Exercise::Ex2a, "Verb conjugation, persons shown by pronoun"},
                     {AniPushButton1, Exercise::Ex2b, "Verb conjugation, persons shown by picture"},
                     {Button3, Exercise::Ex3, "Adverbs and postpositions of place"},
                     {Button4, Exercise::Ex4, "Verbal and adverbial suffixes"}};
    for (const auto& e : exercises) {
        e.button->setCursor(pointer);
        e.button->setAccessibleName(QStringLiteral("Exercise %1").arg(e.button->text().remove('&')));
        e.button->setAccessibleDescription(QString::fromUtf8(e.description));
        connect(e.button, &QPushButton::clicked, this, [this, target = e.target] { goToExercise(this, target); });
    }

    setTabOrder(Command1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, AniPushButton1);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &alap::Command1_Click);
    connect(mnuabout, &QAction::triggered, this, [] { openAboutBox(); });
    connect(mnuHow, &QAction::triggered, this, &alap::mnuHow_Click);
}

void alap::Form_Load()
{
    forms::show(FormId::hatter);
    CenterForm(*this);
    SetSharedTexts();
    setTopmost(this, true);
    NewLine = QStringLiteral("\r\n");
    setWindowTitle(TitleText);
}

void alap::showForm()
{
    // On the background this load has just shown, once the window manager has it on the screen.
    whenShownAndActive(forms::find(FormId::hatter), [menu = QPointer<alap>(this)] {
        if (menu && forms::find(FormId::alap) == menu)
            menu->Form::showForm();
    });
}

void alap::Command1_Click() { forms::endProgram(); }

void alap::mnuHow_Click()
{
    feedback::message(this,
                      QStringLiteral("Select the exercise you want to work with by clicking on its number. (All of "
                                     "them correspond to those in the part D of  \"Tessora-tank\u00f6nyv\".)"),
                      TitleText + QStringLiteral("     How to ..."), MessageIcon::Information);
}
