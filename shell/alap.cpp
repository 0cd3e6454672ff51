#include "shell/alap.h"

#include "pictures/builtin_pictures.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/frame.h"
#include "shell/module.h"
#include "shell/ontop.h"
#include "shell/panel3d.h"
#include "shell/picturebutton.h"
#include "shell/sobre.h"
#include "shell/stacking.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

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

    Panel3D1 = makePanel3D(client(), "Panel3D1", QStringLiteral("Choose an exercise and click the icon"),
                           {240, 240, 5415, 750}, designFont(Face::TimesNewRoman, 14.25, FontStyle::Bold));
    setForeColor(Panel3D1, QColor(0, 128, 128));
    setBackColor(Panel3D1, QColor(192, 192, 192));

    const QFont buttonFont = designFont(Face::TimesNewRoman, 14.25, FontStyle::Bold);
    const QCursor pointer = pointingHandCursor();
    auto exerciseButton = [&](const char* name, const char* caption, TwipsRect r, DesignPicture picture,
                              Exercise target, const char* description) {
        auto* b = new PictureButton(QString::fromUtf8(caption), designPicture(picture), client());
        placeControl(b, name, r, buttonFont);
        setBackColor(b, QColor(224, 224, 224));
        setForeColor(b, SystemColor::WindowText);
        b->setCursor(pointer);
        b->setAccessibleName(QStringLiteral("Exercise %1").arg(QString::fromUtf8(caption).remove('&')));
        b->setAccessibleDescription(QString::fromUtf8(description));
        connect(b, &QPushButton::clicked, this, [this, target] { goToExercise(this, target); });
        return b;
    };
    auto label = [&](const char* name, const char* caption, TwipsRect r, double points, FontStyle style) {
        return makeLabel(client(), name, QString::fromUtf8(caption), r, designFont(Face::TimesNewRoman, points, style));
    };

    Button1 = exerciseButton("Button1", "&1", {240, 1320, 1095, 630}, DesignPicture::SpeakingHead, Exercise::Ex1,
                             "Make sentences according to the pictures");
    Label1 = label("Label1", "Make sentences according to the              pictures in  spoken and/or written form. ",
                   {1440, 1200, 4455, 615}, 12, FontStyle::Bold);
    Label5 = label("Label5", "(Adverbs of place: the most important postpositions.)", {1440, 1800, 4335, 255}, 9.75,
                   FontStyle::Italic);
    Button2 = exerciseButton("Button2", "2&a", {240, 2280, 1095, 630}, DesignPicture::WritingHand, Exercise::Ex2a,
                             "Verb conjugation, persons shown by pronoun");
    Label2 = label("Label2", "Put in the correct suffixes.", {1440, 2280, 4095, 375}, 12, FontStyle::Bold);
    Label6 = label("Label6", "(Verb conjugation: the singular of the present tense.)", {1440, 2640, 4455, 255}, 9.75,
                   FontStyle::Italic);
    AniPushButton1 = exerciseButton("AniPushButton1", "2&b", {240, 3120, 1095, 630}, DesignPicture::WritingHand,
                                    Exercise::Ex2b, "Verb conjugation, persons shown by picture");
    Label10 = label("Label10", "Put in the correct suffixes.", {1440, 3120, 4095, 375}, 12, FontStyle::Bold);
    Label9 = label("Label9", "(Verb conjugation: the singular of the present tense.)", {1440, 3480, 4455, 255}, 9.75,
                   FontStyle::Italic);
    Button3 = exerciseButton("Button3", "&3", {240, 3960, 1095, 630}, DesignPicture::WritingHand, Exercise::Ex3,
                             "Adverbs and postpositions of place");
    Label3 = label("Label3", "Put in the missing adverbs and postpositions of place.", {1440, 3960, 4455, 615}, 12,
                   FontStyle::Bold);
    Label7 = label("Label7", "", {1440, 4560, 4335, 255}, 9.75, FontStyle::Italic);
    Button4 = exerciseButton("Button4", "&4", {240, 4920, 1095, 630}, DesignPicture::WritingHand, Exercise::Ex4,
                             "Verbal and adverbial suffixes");
    Label4 = label("Label4", "Fill in the gaps.", {1440, 4920, 4095, 375}, 12, FontStyle::Bold);
    Label8 = label("Label8", "(Verbal and adverbial suffixes.)", {1440, 5280, 2895, 255}, 9.75, FontStyle::Italic);

    Command1 = makeButton(client(), "Command1", QStringLiteral("&End"), {2280, 6000, 1215, 495},
                          designFont(Face::MsSansSerif, 12, FontStyle::Bold));
    setBackColor(Command1, SystemColor::WindowBackground);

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

void alap::Command1_Click() { forms::endProgram(); }

void alap::mnuHow_Click()
{
    feedback::message(this,
                      QStringLiteral("Select the exercise you want to work with by clicking on its number. (All of "
                                     "them correspond to those in the part D of  \"Tessora-tank\u00f6nyv\".)"),
                      TitleText + QStringLiteral("     How to ..."), MessageIcon::Information);
}
