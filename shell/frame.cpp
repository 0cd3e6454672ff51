#include "shell/frame.h"

#include "shell/design.h"
#include "shell/exercises.h"
#include "shell/feedback.h"
#include "shell/module.h"
#include "shell/ontop.h"
#include "shell/readaloud.h"
#include "shell/sobre.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

const QString CharLegendText =
    QStringLiteral("\u00e1  ( ' );  \u00e9 ( ; );  \u00ed ( ` );  \u00f3 ( = );  \u00f6 ( 0 );  \u0151 ( [ );  "
                   "\u00fa ( ] );  \u00fc ( - );  \u0171 ( \\ )");

namespace {

QPushButton* frameButton(Form* window, const GotoSlot& place, const char* caption, const QFont& font, bool white)
{
    QPushButton* b = makeButton(window->client(), place.name, QString::fromUtf8(caption), place.rect, font);
    if (white)
        setBackColor(b, SystemColor::WindowBackground);
    return b;
}

QPushButton* frameButton(Form* window, const ControlDesign& d, const QFont& font, bool white)
{
    return frameButton(window, {d.name, d.rect}, d.caption, font, white);
}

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

}

ExerciseFrame::ExerciseFrame(Form* window, const FrameDesign& d) : window_(window)
{
    const QFont topRow = designFont(Face::MsSansSerif, 9.75, FontStyle::Bold);
    const QFont gotoRow = designFont(Face::MsSansSerif, 13.5, FontStyle::Bold);

    start = frameButton(window, d.start, topRow, d.whiteButtons);
    close = frameButton(window, d.close, topRow, d.whiteButtons);
    solution = frameButton(window, d.solution, topRow, d.whiteButtons);

    using Look = FrameDesign::GotoLabelLook;
    const bool centred = d.gotoLabelLook != Look::Default;
    gotoLabel = makeLabel(window->client(), d.gotoLabel.name, QString::fromUtf8(d.gotoLabel.caption), d.gotoLabel.rect,
                          designFont(Face::Arial, 12, FontStyle::Bold), centred ? Qt::AlignHCenter : Qt::AlignLeft,
                          d.gotoLabelLook == Look::Transparent ? LabelLook::Transparent : LabelLook::Plain);
    if (d.gotoLabelLook == Look::Grey)
        setBackColor(gotoLabel, QColor(224, 224, 224));
    if (centred)
        setForeColor(gotoLabel, SystemColor::WindowText);

    const std::span<const ExerciseEntry> targets = exercises::all();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const ExerciseEntry& target = targets[i];
        QPushButton* b = frameButton(window, gotoSlot(d.gotoButtons, i), target.caption, gotoRow, d.whiteButtons);
        b->setAccessibleName(QStringLiteral("Go to exercise %1").arg(QString::fromUtf8(target.caption).remove('&')));
        // The buttons of the window's own exercise navigate nowhere (exercise 2 switches its
        // variant with them).
        if (target.window != window->formId())
            QObject::connect(b, &QPushButton::clicked, window, [window, target] { exercises::goTo(window, target); });
        gotoButtons.push_back(b);
    }

    charButton = frameButton(window, d.charButton, topRow, false);
    legend = makeLabel(window->client(), d.legend.name, CharLegendText, d.legend.rect,
                       designFont(Face::MsSerif, 12, FontStyle::Bold), Qt::AlignHCenter, LabelLook::Bordered);
    legend->setWordWrap(d.legendWraps);
    setBackColor(legend, QColor(255, 255, 255));
    setForeColor(legend, QColor(64, 64, 64));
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
    if (legend->isVisible()) {
        legend->hide();
        return;
    }
    legend->show();
    if (legendFocusTarget_ && legendFocusTarget_->isVisible())
        legendFocusTarget_->setFocus(Qt::OtherFocusReason);
}

void ExerciseFrame::showHowTo()
{
    // Built at the click, from the texts of that moment.
    const ExerciseEntry* entry = exercises::entryOf(window_->formId());
    if (entry && entry->howTo)
        feedback::message(window_, entry->howTo(), TitleText, MessageIcon::Information);
}

void goToMenu(Form* from)
{
    forms::show(FormId::alap);
    forms::unload(from);
}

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
