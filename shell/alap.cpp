#include "shell/alap.h"

#include "pictures/builtin_pictures.h"
#include "shell/controls.h"
#include "shell/design.h"
#include "shell/exercises.h"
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

#include <span>
#include <utility>
#include <vector>

namespace {

using K = ControlSpec::Kind;
constexpr Face Times = Face::TimesNewRoman;
const QColor Grey(192, 192, 192);
const QColor ButtonGrey(224, 224, 224);
const QColor Black = SystemColor::WindowText;

// The menu's heading panel and End; the exercises' rows go between them.
const ControlSpec Heading{.kind = K::Panel3D,
                          .name = "Panel3D1",
                          .caption = "Choose an exercise and click the icon",
                          .rect = {240, 240, 5415, 750},
                          .face = Times,
                          .points = 14.25,
                          .back = Grey,
                          .fore = QColor(0, 128, 128)};
const ControlSpec End{.kind = K::Button,
                      .name = "Command1",
                      .caption = "&End",
                      .rect = {2280, 6000, 1215, 495},
                      .points = 12,
                      .back = SystemColor::WindowBackground};

// Where the menu shows each exercise, in their order: its picture button and the two lines
// beside it. An exercise beyond these rows follows the last one at the step between the last two.
struct MenuRow {
    const char* button;
    TwipsRect buttonRect;
    const char* text;
    TwipsRect textRect;
    const char* note;
    TwipsRect noteRect;
};
// clang-format off
const MenuRow Rows[] = {
    {"Button1", {240, 1320, 1095, 630}, "Label1", {1440, 1200, 4455, 615}, "Label5", {1440, 1800, 4335, 255}},
    {"Button2", {240, 2280, 1095, 630}, "Label2", {1440, 2280, 4095, 375}, "Label6", {1440, 2640, 4455, 255}},
    {"AniPushButton1", {240, 3120, 1095, 630}, "Label10", {1440, 3120, 4095, 375}, "Label9", {1440, 3480, 4455, 255}},
    {"Button3", {240, 3960, 1095, 630}, "Label3", {1440, 3960, 4455, 615}, "Label7", {1440, 4560, 4335, 255}},
    {"Button4", {240, 4920, 1095, 630}, "Label4", {1440, 4920, 4095, 375}, "Label8", {1440, 5280, 2895, 255}},
};
// clang-format on

MenuRow rowFor(std::size_t i)
{
    constexpr std::size_t n = std::size(Rows);
    if (i < n)
        return Rows[i];
    MenuRow row = Rows[n - 1];
    const int step = (Rows[n - 1].buttonRect.top - Rows[n - 2].buttonRect.top) * int(i - n + 1);
    for (TwipsRect* r : {&row.buttonRect, &row.textRect, &row.noteRect})
        r->top += step;
    row.button = row.text = row.note = "";
    return row;
}

// The menu's controls: the heading, each exercise's row, End, in the order they lie over each other.
std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> table{Heading};
    const std::span<const ExerciseEntry> entries = exercises::all();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ExerciseEntry& e = entries[i];
        const MenuRow row = rowFor(i);
        table.push_back({.kind = K::PictureButton,
                         .name = row.button,
                         .caption = e.caption,
                         .rect = row.buttonRect,
                         .face = Times,
                         .points = 14.25,
                         .back = ButtonGrey,
                         .fore = Black,
                         .picture = e.picture});
        table.push_back({.kind = K::Label,
                         .name = row.text,
                         .caption = e.menuText,
                         .rect = row.textRect,
                         .face = Times,
                         .points = 12});
        table.push_back({.kind = K::Label,
                         .name = row.note,
                         .caption = e.menuNote,
                         .rect = row.noteRect,
                         .face = Times,
                         .style = FontStyle::Italic});
    }
    table.push_back(End);
    return table;
}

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

    buildControls(client(), controls());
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
    const QList<PictureButton*> buttons = client()->findChildren<PictureButton*>(Qt::FindDirectChildrenOnly);
    const std::span<const ExerciseEntry> entries = exercises::all();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PictureButton* button = buttons.at(qsizetype(i));
        const ExerciseEntry& target = entries[i];
        button->setCursor(pointer);
        button->setAccessibleName(QStringLiteral("Exercise %1").arg(button->text().remove('&')));
        button->setAccessibleDescription(QString::fromUtf8(target.description));
        connect(button, &QPushButton::clicked, this, [this, target] { exercises::goTo(this, target); });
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
