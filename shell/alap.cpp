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
                          //: The menu's heading, above the exercises' buttons.
                          .caption = QT_TRANSLATE_NOOP("alap", "Choose an exercise and click the icon"),
                          .rect = {240, 240, 5415, 750},
                          .face = Times,
                          .points = 14.25,
                          .back = Grey,
                          .fore = QColor(0, 128, 128),
                          .into = into<&alap::Panel3D1>};
const ControlSpec End{.kind = K::Button,
                      .name = "Command1",
                      //: The menu's button that ends the program.
                      .caption = QT_TRANSLATE_NOOP("alap", "&End"),
                      .points = 12,
                      .back = SystemColor::WindowBackground,
                      .into = into<&alap::Command1>};

// Where the menu shows each exercise, in their order: its picture button and the two lines
// beside it. An exercise beyond these rows follows the last one at the step between the last two.
struct MenuRow {
    const char* button;
    TwipsRect buttonRect;
    // Ties the built widget to the form's member, such as Button1; null where the form has no
    // member for the row.
    ControlSpec::Bind buttonInto;
    const char* text;
    TwipsRect textRect;
    ControlSpec::Bind textInto;
    const char* note;
    TwipsRect noteRect;
    ControlSpec::Bind noteInto;
};
// clang-format off
const MenuRow Rows[] = {
    {"Button1", {240, 1320, 1095, 630}, into<&alap::Button1>, "Label1", {1440, 1200, 4455, 615}, into<&alap::Label1>,
     "Label5", {1440, 1800, 4335, 255}, into<&alap::Label5>},
    {"Button2", {240, 2280, 1095, 630}, into<&alap::Button2>, "Label2", {1440, 2280, 4095, 375}, into<&alap::Label2>,
     "Label6", {1440, 2640, 4455, 255}, into<&alap::Label6>},
    {"AniPushButton1", {240, 3120, 1095, 630}, into<&alap::AniPushButton1>, "Label10", {1440, 3120, 4095, 375},
     into<&alap::Label10>, "Label9", {1440, 3480, 4455, 255}, into<&alap::Label9>},
    {"Button3", {240, 3960, 1095, 630}, into<&alap::Button3>, "Label3", {1440, 3960, 4455, 615}, into<&alap::Label3>,
     "Label7", {1440, 4560, 4335, 255}, into<&alap::Label7>},
    {"Button4", {240, 4920, 1095, 630}, into<&alap::Button4>, "Label4", {1440, 4920, 4095, 375}, into<&alap::Label4>,
     "Label8", {1440, 5280, 2895, 255}, into<&alap::Label8>},
};
// clang-format on

// End stands this far below the last row's button, and the window ends this far below End.
constexpr int EndBelowLastRow = 6000 - 4920;
constexpr int WindowBelowEnd = 6915 - 6000;

MenuRow rowFor(std::size_t i)
{
    constexpr std::size_t n = std::size(Rows);
    if (i < n)
        return Rows[i];
    MenuRow row = Rows[n - 1];
    const int step = (Rows[n - 1].buttonRect.top - Rows[n - 2].buttonRect.top) * int(i - n + 1);
    for (TwipsRect* r : {&row.buttonRect, &row.textRect, &row.noteRect})
        r->top += step;
    row.noteRect.width = row.textRect.width;
    row.button = row.text = row.note = "";
    row.buttonInto = row.textInto = row.noteInto = nullptr;
    return row;
}

// End's place: below the last exercise's row.
TwipsRect endRect(std::size_t exercises)
{
    return {2280, rowFor(std::max<std::size_t>(exercises, 1) - 1).buttonRect.top + EndBelowLastRow, 1215, 495};
}

// The menu's controls: the heading, each exercise's row, End, in the order they lie over each other.
std::vector<ControlSpec> menuControls()
{
    std::vector<ControlSpec> table = translatedCaptions({&Heading, 1}, "alap");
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
                         .picture = e.picture,
                         .into = row.buttonInto});
        table.push_back({.kind = K::Label,
                         .name = row.text,
                         .caption = e.menuText,
                         .rect = row.textRect,
                         .face = Times,
                         .points = 12,
                         .into = row.textInto});
        table.push_back({.kind = K::Label,
                         .name = row.note,
                         .caption = e.menuNote,
                         .rect = row.noteRect,
                         .face = Times,
                         .style = FontStyle::Italic,
                         .into = row.noteInto});
    }
    ControlSpec end = translatedCaptions({&End, 1}, "alap").front();
    end.rect = endRect(entries.size());
    table.push_back(end);
    return table;
}

}

alap::alap() : Form(FormId::alap, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("alap"));

    QMenu* options = menuBar()->addMenu(ExerciseFrame::tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    mnuOntop = addOnTopItem(options, ExerciseFrame::tr("&OnTop"), this);
    QMenu* help = menuBar()->addMenu(ExerciseFrame::tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    //: An item of the menu's Help menu: the about box.
    mnuabout = help->addAction(tr("&About..."));
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
    //: An item of the menu's Help menu: how to choose an exercise.
    mnuHow = help->addAction(tr("&How to ..."));
    mnuHow->setObjectName(QStringLiteral("mnuHow"));
    applyDesign({.rect = {990, 1740, 5985, endRect(exercises::all().size()).top + WindowBelowEnd},
                 .back = QColor(192, 192, 192),
                 .fore = SystemColor::WindowText,
                 .fixedSize = true});

    const std::vector<QWidget*> built = buildControls(this, client(), menuControls());

    const QCursor pointer = pointingHandCursor();
    const std::span<const ExerciseEntry> entries = exercises::all();
    // End first, then the designed rows in their designed order, then any row beyond them.
    std::vector<QWidget*> order{Command1};
    for (QWidget* designed : {Button1, Button2, Button3, Button4, AniPushButton1})
        if (designed)
            order.push_back(designed);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* button = static_cast<PictureButton*>(built[1 + 3 * i]);  // after the heading, a row each
        const ExerciseEntry& target = entries[i];
        button->setCursor(pointer);
        //: For screen readers: a button of the menu; %1 is the exercise's caption ("1", "2a", ...).
        button->setAccessibleName(tr("Exercise %1").arg(button->text().remove('&')));
        button->setAccessibleDescription(target.description);
        connect(button, &QPushButton::clicked, this, [this, target] { exercises::goTo(this, target); });
        if (i >= std::size(Rows))
            order.push_back(button);
    }
    setFocusOrder(order);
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
        // By the time this runs the menu may be gone, or another form may stand under its id; then
        // nothing is shown. The call names Form::showForm because a plain showForm would land in
        // this override again and start the wait over.
        if (menu && forms::find(FormId::alap) == menu)
            menu->Form::showForm();
    });
}

void alap::Command1_Click() { forms::endProgram(); }

void alap::mnuHow_Click()
{
    QString text = exercises::lesson().howTo;
    if (text.isEmpty())
        //: The menu's instructions (How to ...), for a lesson without its own.
        text = tr("Select the exercise you want to work with by clicking on its number.");
    //: After the window's title in the title of the menu's instructions; the spaces are kept.
    feedback::message(this, text.replace(QLatin1Char('\n'), NewLine), TitleText + tr("     How to ..."),
                      MessageIcon::Information);
}
