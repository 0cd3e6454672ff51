#include "shell/sobre.h"

#include "pictures/builtin_pictures.h"
#include "shell/clickablepicture.h"
#include "shell/controls.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/maker.h"
#include "shell/module.h"
#include "shell/stacking.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

using K = ControlSpec::Kind;
constexpr Face Times = Face::TimesNewRoman;
const QColor Grey(192, 192, 192);
const QColor Black(0, 0, 0);

// The about box's controls: the hidden holders of the three logo frames, the bevelled panel and
// what it holds, and OK, which lies over the panel.
// clang-format off
const ControlSpec Controls[] = {
    {.kind = K::Picture, .name = "Image3", .rect = {240, 3000, 615, 495}, .picture = DesignPicture::LogoFrame1, .into = into<&sobre::Image3>},
    {.kind = K::Picture, .name = "Image4", .rect = {960, 3000, 615, 495}, .picture = DesignPicture::LogoFrame2, .into = into<&sobre::Image4>},
    {.kind = K::Picture, .name = "Image5", .rect = {1680, 3000, 615, 495}, .picture = DesignPicture::LogoFrame3, .into = into<&sobre::Image5>},
    {.kind = K::Panel3D, .name = "SSPanel1", .rect = {120, 120, 5175, 3135}, .points = 12, .back = Grey, .into = into<&sobre::SSPanel1>},
    {.kind = K::Panel3D, .name = "SSPanel2", .caption = "T E S S O R A !", .rect = {1200, 480, 2655, 495},
     .face = Times, .points = 18, .back = Grey, .fore = Black, .in = "SSPanel1", .into = into<&sobre::SSPanel2>},
    // The design keeps frame 3 here; the load puts frame 1 in before the window shows.
    {.kind = K::Picture, .name = "Image1", .rect = {4560, 120, 495, 495}, .picture = DesignPicture::LogoFrame3,
     .in = "SSPanel1", .into = into<&sobre::Image1>},
    // A little wider than designed, about the same centre: the metric-compatible face needs a few
    // pixels more for "Hungarian as a foreign language)" to stay on the second line.
    //: The subject under the name plate: the Hungarian words stay, the English words say them in
    //: the interface's language (two lines, about 34 letters each).
    {.kind = K::Label, .name = "Label5", .caption = QT_TRANSLATE_NOOP("sobre", "(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
     .rect = {1020, 960, 3255, 615}, .face = Times, .points = 12, .style = FontStyle::Regular,
     .alignment = Qt::AlignHCenter, .look = LabelLook::Transparent, .fore = Black, .in = "SSPanel1", .into = into<&sobre::Label5>},
    //: The course book the exercises follow; its title stays Hungarian (one line).
    {.kind = K::Label, .name = "Label1", .caption = QT_TRANSLATE_NOOP("sobre", "On the basis of the book: Tessora-tankönyv  "),
     .rect = {360, 1680, 3975, 255}, .face = Times, .points = 9, .style = FontStyle::Italic,
     .look = LabelLook::Transparent, .in = "SSPanel1", .into = into<&sobre::Label1>},
    {.kind = K::Label, .name = "Label4", .rect = {360, 2040, 1455, 615}, .face = Times, .points = 9,
     .style = FontStyle::Regular, .look = LabelLook::Transparent, .fore = Black, .in = "SSPanel1", .into = into<&sobre::Label4>},
    //: Beside the notepad picture that opens the information text (one line).
    {.kind = K::Label, .name = "Label6", .caption = QT_TRANSLATE_NOOP("sobre", "For more information click here:"), .rect = {1920, 2760, 2775, 255},
     .face = Times, .style = FontStyle::Italic, .look = LabelLook::Transparent, .fore = Black, .in = "SSPanel1", .into = into<&sobre::Label6>},
    {.kind = K::ClickablePicture, .name = "Image2", .rect = {4680, 2640, 360, 360},
     .picture = DesignPicture::Notepad, .in = "SSPanel1", .into = into<&sobre::Image2>},
    {.kind = K::Button, .name = "Command1", .caption = QT_TRANSLATE_NOOP("sobre", "&OK"), .rect = {360, 2760, 855, 375}, .back = Grey, .into = into<&sobre::Command1>},
};
// clang-format on

// Pictures are told apart by identity, as the animation needs, never by their pixels.
bool showsPictureOf(const QLabel* image, const QLabel* holder)
{
    return image->pixmap().cacheKey() == holder->pixmap().cacheKey();
}

QString informationText()
{
    // NewLine's value: the notepad can be clicked during the splash, before the menu sets NewLine.
    const QString lineBreak = QStringLiteral("\r\n");
    const QString indent(5, QLatin1Char(' '));
    const QString paragraph1 =
        indent
        //: The first paragraph of the information text: the names of the book, its authors and its
        //: publisher stay as they are.
        + sobre::tr("This program is the first, trial version of one component of a larger multimedia package "
                    "that is being developed on the basis of the course book \"Tessora-tankönyv\". The "
                    "book is a textbook of Hungarian for foreigners, written by Dóra Szélkiss and "
                    "Bence Hajnalvári and published by Kőhíd Kiadó, Budapest, in "
                    "1993-1995.");
    const QString paragraph2 =
        indent
        //: The second paragraph of the information text: %1 is the maker's name, %2 its web site.
        + sobre::tr("The program is free. It can be downloaded from the web site of %1 (%2), and it may be "
                    "copied and passed on freely, provided that it is passed on unchanged and free of charge. "
                    "It is an ordinary desktop application, started like any other program on your computer.")
              .arg(maker::StudioName, maker::WebSite);
    const QString paragraph3 =
        indent
        //: The last paragraph of the information text; the e-mail address follows on the next line.
        + sobre::tr("If you have any remarks or suggestions, or if you would just like to let us know that you "
                    "use this program, please write to us:  ");
    return paragraph1 + lineBreak + lineBreak + paragraph2 + lineBreak + lineBreak + paragraph3 + lineBreak
           + QString(49, QLatin1Char(' ')) + maker::Email;
}

}

sobre::sobre() : Form(FormId::sobre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("sobre"));
    //: The about box's title; the product name stays as it is.
    setWindowTitle(tr("  About Tessora!"));
    // Placed by its load; the design keeps no position for it.
    applyDesign({.rect = {0, 0, 5445, 3405},
                 .back = QColor(192, 192, 192),
                 .fore = SystemColor::WindowText,
                 .points = 12,
                 .fixedSize = true});
    setCursor(Qt::WaitCursor);

    buildControls(this, client(), translatedCaptions(Controls, "sobre"));
    for (QLabel* holder : {Image3, Image4, Image5})
        holder->hide();
    SSPanel2->setAccessibleName(QStringLiteral("Tessora!"));
    //: For screen readers: the animated picture in the corner; %1 is the maker's name.
    Image1->setAccessibleName(tr("%1 logo").arg(maker::StudioName));
    Image1->setAccessibleDescription(tr("Animated logo of the program's maker"));
    //: The authorship line (two short lines): %1 is the year, %2 the maker's name.
    Label4->setText(tr("Made in %1 by %2").arg(maker::Year, maker::StudioName));
    Image2->setEnterClicks(true);
    Image2->setFocusPolicy(Qt::NoFocus);  // a focus stop in about mode only
    //: For screen readers: the notepad picture that opens the information text.
    Image2->setAccessibleName(tr("More information"));
    Image2->setAccessibleDescription(tr("Notepad picture; click it, or press Space on it, to read about the program"));
    connect(Image2, &ClickablePicture::clicked, this, &sobre::Image2_Click);

    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &sobre::Command1_Click);
    setFocusOrder({Command1, Image2});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(800);
    // Coarse timers may fire 5 % late: the splash and each logo frame keep their exact times.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &sobre::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(700);
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, &sobre::Timer2_Timer);
}

void sobre::Form_Load()
{
    CenterForm(*this);
    setTopmost(this, true);
    Image1->setPixmap(Image3->pixmap());
    show();
    if (AboutSeen == SplashPending) {
        setCursor(Qt::WaitCursor);
        Command1->hide();
    } else {
        unsetCursor();
        Command1->show();
        Timer1->stop();
        Image2->setFocusPolicy(Qt::TabFocus);
    }
    // Timers count from the moment the window exists, as they do in the design.
    if (AboutSeen == SplashPending) {
        Timer1->start();
        forms::afterFirstFrame(this, [this] { startUpBehind(); });
    }
    Timer2->start();
}

void sobre::startUpBehind()
{
    if (std::exchange(startedUpBehind_, true))
        return;
    QApplication::setWindowIcon(applicationIcon());
    forms::prepare(FormId::hatter);
    forms::prepare(FormId::alap);
}

void sobre::Form_Unload() { AboutSeen = SplashOver; }

void sobre::Command1_Click() { forms::unload(this); }

void sobre::Image2_Click()
{
    //: The title of the information text; the product name stays as it is.
    feedback::message(this, informationText(), tr("About Tessora!"), MessageIcon::Information);
}

void sobre::Timer1_Timer()
{
    // Unloading the splash under its own open message box would destroy the box while it runs;
    // the splash ends at the first tick after the learner has closed it.
    if (forms::inNestedLoop(this))
        return;
    Timer1->stop();
    startUpBehind();
    forms::show(FormId::alap);
    forms::unload(this);
}

void sobre::Timer2_Timer()
{
    if (showsPictureOf(Image1, Image3))
        Image1->setPixmap(Image4->pixmap());
    else if (showsPictureOf(Image1, Image4))
        Image1->setPixmap(Image5->pixmap());
    else if (showsPictureOf(Image1, Image5))
        Image1->setPixmap(Image3->pixmap());
}

void openAboutBox()
{
    // A box the learner has minimised comes back restored; showing it then raises and activates it.
    if (Form* open = forms::find(FormId::sobre))
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
    auto* box = static_cast<sobre*>(forms::show(FormId::sobre));
    if (!box)
        return;
    box->Timer1->stop();
    box->unsetCursor();
    box->Command1->setEnabled(true);
    box->Command1->show();
    // Reachable by Tab only in about mode: during the splash a key press must not open the text.
    box->Image2->setFocusPolicy(Qt::TabFocus);
    box->Command1->setFocus();  // OK holds the focus, so Enter closes the box
}
