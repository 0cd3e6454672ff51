#include "shell/frame.h"

#include "input/answerbox.h"
#include "shell/controls.h"
#include "shell/design.h"
#include "shell/exercises.h"
#include "shell/feedback.h"
#include "shell/module.h"
#include "shell/ontop.h"
#include "shell/readaloud.h"
#include "shell/sobre.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

// The legend of the keys that type the Hungarian accented letters.
constexpr const char* CharLegend =
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )";

// The designed place of go-to button `i`; one beyond the row follows its last button at the step
// between the last two.
GotoSlot gotoSlot(std::span<const GotoSlot> row, std::size_t i)
{
    if (i < row.size())
        return row[i];
    const TwipsRect last = row.back().rect;
    const int step = row.size() > 1 ? last.left - row[row.size() - 2].rect.left : last.width;
    TwipsRect rect = last;
    rect.left += step * int(i - row.size() + 1);
    return {"", rect};
}

// The frame's controls as design rows, in the order they are made: the top row, the go-to label
// and row (one button an exercise), Char and its legend.
std::vector<ControlSpec> frameControls(const FrameDesign& d)
{
    using K = ControlSpec::Kind;
    using Look = FrameDesign::GotoLabelLook;
    const std::optional<QColor> face =
        d.whiteButtons ? std::optional<QColor>(SystemColor::WindowBackground) : std::nullopt;
    const auto topButton = [&face](const ControlDesign& c, bool coloured) {
        return ControlSpec{.kind = K::Button,
                           .name = c.name,
                           .caption = c.caption,
                           .rect = c.rect,
                           .back = coloured ? face : std::nullopt};
    };
    std::vector<ControlSpec> rows{topButton(d.start, true), topButton(d.close, true), topButton(d.solution, true)};
    const bool centred = d.gotoLabelLook != Look::Default;
    rows.push_back({.kind = K::Label,
                    .name = d.gotoLabel.name,
                    .caption = d.gotoLabel.caption,
                    .rect = d.gotoLabel.rect,
                    .face = Face::Arial,
                    .points = 12,
                    .alignment = centred ? Qt::AlignHCenter : Qt::AlignLeft,
                    .look = d.gotoLabelLook == Look::Transparent ? LabelLook::Transparent : LabelLook::Plain,
                    .back = d.gotoLabelLook == Look::Grey ? std::optional<QColor>(QColor(224, 224, 224)) : std::nullopt,
                    .fore = centred ? std::optional<QColor>(SystemColor::WindowText) : std::nullopt});
    const std::span<const ExerciseEntry> targets = exercises::all();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const GotoSlot place = gotoSlot(d.gotoButtons, i);
        rows.push_back({.kind = K::Button,
                        .name = place.name,
                        .caption = targets[i].caption,
                        .rect = place.rect,
                        .points = 13.5,
                        .back = face});
    }
    rows.push_back(topButton(d.charButton, false));
    rows.push_back({.kind = K::Label,
                    .name = d.legend.name,
                    .caption = CharLegend,
                    .rect = d.legend.rect,
                    .face = Face::MsSerif,
                    .points = 12,
                    .alignment = Qt::AlignHCenter,
                    .look = LabelLook::Bordered,
                    .wraps = d.legendWraps,
                    .back = QColor(255, 255, 255),
                    .fore = QColor(64, 64, 64)});
    return rows;
}

}

const QString CharLegendText = QString::fromUtf8(CharLegend);

ExerciseFrame::ExerciseFrame(Form* window, const FrameDesign& d) : window_(window)
{
    const std::vector<QWidget*> built = buildControls(window, window->client(), frameControls(d));
    auto next = built.begin();
    const auto take = [&next]<class T>(T*& member) { member = controls::as<T>(*next++); };
    take(start);
    take(close);
    take(solution);
    take(gotoLabel);
    const std::span<const ExerciseEntry> targets = exercises::all();
    for (const ExerciseEntry& target : targets) {
        auto* b = controls::as<QPushButton>(*next++);
        b->setAccessibleName(QStringLiteral("Go to exercise %1").arg(QString::fromUtf8(target.caption).remove('&')));
        // The buttons of the window's own exercise navigate nowhere (exercise 2 switches its
        // variant with them).
        if (target.window != window->formId())
            QObject::connect(b, &QPushButton::clicked, window, [window, target] { exercises::goTo(window, target); });
        gotoButtons.push_back(b);
    }
    take(charButton);
    take(legend);
    legend->setAccessibleName(QStringLiteral("Keys for the Hungarian letters"));
    // The name says what the legend is; a screen reader reads which key gives which letter here.
    legend->setAccessibleDescription(CharLegendText);
    legend->hide();

    QMenu* options = window->menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QString::fromUtf8(d.optionsMenuName));
    mnuOntop = addOnTopItem(options, QString::fromUtf8(d.onTopCaption), window);
    readAloud = new ReadAloud(options, window);
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuHow = help->addAction(QStringLiteral("&How to..."));
    mnuHow->setObjectName(QStringLiteral("mnuHow"));
    mnuAbout = help->addAction(QString::fromUtf8(d.aboutCaption));
    mnuAbout->setObjectName(QString::fromUtf8(d.aboutName));

    QObject::connect(close, &QPushButton::clicked, window, [window] { goToMenu(window); });
    QObject::connect(charButton, &QPushButton::clicked, window, [this] { toggleLegend(); });
    QObject::connect(qApp, &QApplication::focusChanged, window, [this](QWidget* old, QWidget* now) {
        if (now == charButton)
            boxBeforeChar_ = old && old->window() == window_ ? qobject_cast<AnswerBox*>(old) : nullptr;
    });
    QObject::connect(mnuHow, &QAction::triggered, window, [this] { showHowTo(); });
    QObject::connect(mnuAbout, &QAction::triggered, window, [] { openAboutBox(); });
}

QPushButton* ExerciseFrame::gotoButtonOf(const ExerciseEntry& exercise) const
{
    const std::span<const ExerciseEntry> all = exercises::all();
    const auto at = std::find_if(all.begin(), all.end(), [&](const ExerciseEntry& e) {
        return e.window == exercise.window && e.variant == exercise.variant;
    });
    return at == all.end() ? nullptr : gotoButtons.at(std::size_t(at - all.begin()));
}

void ExerciseFrame::onTopSwitch() { ::onTopSwitch(window_, mnuOntop); }

void ExerciseFrame::toggleLegend()
{
    const bool showing = !legend->isVisible();
    legend->setVisible(showing);
    if (showing && legendFocusTarget_ && legendFocusTarget_->isVisible())
        legendFocusTarget_->setFocus(Qt::OtherFocusReason);
    // A press that left the focus on Char gives it back to the answer box it came from, while that
    // is still open: what is typed next goes there, and Enter does not press Char again.
    if (window_->focusWidget() == charButton && boxBeforeChar_ && boxBeforeChar_->isVisible()
        && boxBeforeChar_->isEnabled() && !boxBeforeChar_->isReadOnly())
        boxBeforeChar_->setFocus(Qt::OtherFocusReason);
}

void ExerciseFrame::showHowTo()
{
    // Built at the click, from the texts of that moment.
    const ExerciseEntry* entry = exercises::entryOf(window_->formId());
    if (entry && entry->howTo)
        feedback::message(window_, entry->howTo(), TitleText, MessageIcon::Information);
}

void goToMenu(Form* from) { forms::navigate(from, FormId::alap); }

namespace howto {

QString startText1()
{
    return QStringLiteral("Click the \"Start\" button and put your solution. Then press the \"Enter\" key. Go on.");
}

QString startText2()
{
    return QStringLiteral(
        "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");
}

QString startText3()
{
    return QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then press the "
                          "\"Enter\" key. Go on.");
}

QString pictureText()
{
    return QStringLiteral("Click on the picture to see the nouns you have to use in the sentence.");
}

QString keyboardText()
{
    return QStringLiteral("If you want to see how to type the special Hungarian characters (\u00e1, \u00e9 etc.) "
                          "on an English keyboard, click the \"Char\" button. If you want that information to "
                          "desappear, click again.");
}

}
