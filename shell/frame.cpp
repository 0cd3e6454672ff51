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
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

// The legend of the keys that type the Hungarian accented letters.
constexpr const char* CharLegend =
    "á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )";

constexpr double GotoPoints = 13.5;

// Where the go-to buttons stand. While the exercises fit the designed row, in its places; beyond,
// the span from the row's first button to the window's edge is shared out evenly among them, the
// buttons overlapping by a pixel as the designed ones do, in as many rows, one under the other,
// as keep every caption whole.
std::vector<GotoSlot> gotoPlaces(std::span<const GotoSlot> row, std::span<const ExerciseEntry> targets)
{
    const std::size_t count = targets.size();
    if (count <= row.size())
        return {row.begin(), row.begin() + std::ptrdiff_t(count)};
    const QFontMetrics metrics(designFont(Face::MsSansSerif, GotoPoints, FontStyle::Bold));
    int widest = 1;
    for (const ExerciseEntry& e : targets)
        widest = std::max(widest, toTwips(metrics.horizontalAdvance(shownCaption(e.caption)) + 12));
    const TwipsRect first = row.front().rect;
    const int span = ExerciseClientWidth - first.left;
    const int fitting = std::clamp(span / widest, 1, int(count));
    const int rows = (int(count) + fitting - 1) / fitting;
    const int inRow = (int(count) + rows - 1) / rows;
    const int step = span / inRow / TwipsPerPixel * TwipsPerPixel;
    std::vector<GotoSlot> places;
    for (int i = 0; i < int(count); ++i) {
        const int column = i % inRow, left = first.left + column * step;
        const int width = column == inRow - 1 ? span - column * step : step + TwipsPerPixel;
        places.push_back({std::size_t(i) < row.size() ? row[std::size_t(i)].name : "",
                          {left, first.top + i / inRow * first.height, width, first.height}});
    }
    return places;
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
                           .caption = ExerciseFrame::tr(c.caption),
                           .rect = c.rect,
                           .back = coloured ? face : std::nullopt};
    };
    std::vector<ControlSpec> rows{topButton(d.start, true), topButton(d.close, true), topButton(d.solution, true)};
    const bool centred = d.gotoLabelLook != Look::Default;
    rows.push_back({.kind = K::Label,
                    .name = d.gotoLabel.name,
                    .caption = ExerciseFrame::tr(d.gotoLabel.caption),
                    .rect = d.gotoLabel.rect,
                    .face = Face::Arial,
                    .points = 12,
                    .alignment = centred ? Qt::AlignHCenter : Qt::AlignLeft,
                    .look = d.gotoLabelLook == Look::Transparent ? LabelLook::Transparent : LabelLook::Plain,
                    .back = d.gotoLabelLook == Look::Grey ? std::optional<QColor>(QColor(224, 224, 224)) : std::nullopt,
                    .fore = centred ? std::optional<QColor>(SystemColor::WindowText) : std::nullopt});
    const std::span<const ExerciseEntry> targets = exercises::all();
    const std::vector<GotoSlot> places = gotoPlaces(d.gotoButtons, targets);
    for (std::size_t i = 0; i < targets.size(); ++i)
        rows.push_back({.kind = K::Button,
                        .name = places[i].name,
                        .caption = targets[i].caption,
                        .rect = places[i].rect,
                        .points = GotoPoints,
                        .back = face});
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

// An Options item whose tick lasts for the run: the learner's tick or untick is kept in `ticked`,
// and the window shows the item so whenever it comes up. The tick is set quietly, ahead of the
// window's own handling of its being shown (Read aloud gets ready there when it is ticked): this
// filter is installed after the window's, so it runs first.
class TickedForTheRun final : public QObject {
public:
    TickedForTheRun(QAction* item, bool& ticked, QWidget* window) : QObject(window), item_(item), ticked_(ticked)
    {
        connect(item, &QAction::triggered, this, [this](bool on) { ticked_ = on; });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A disabled item (nothing to read aloud with) stays unticked.
        if (event->type() == QEvent::Show && item_->isEnabled()) {
            const QSignalBlocker quiet(item_);
            item_->setChecked(ticked_);
        }
        return false;
    }

private:
    QAction* item_;
    bool& ticked_;
};

}

const QString CharLegendText = QString::fromUtf8(CharLegend);

QString shownCaption(const QString& caption)
{
    QString shown = caption;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QChar(1), QLatin1Char('&'));
}

ExerciseFrame::ExerciseFrame(Form* window, const FrameDesign& d)
    : window_(window), designedGotoRow_(d.gotoButtons.size()), firstGotoPlace_(d.gotoButtons.front().rect)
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
        //: A go-to button's name for screen readers; %1 is the exercise's caption ("1", "2a", ...).
        b->setAccessibleName(tr("Go to exercise %1").arg(shownCaption(target.caption)));
        // The buttons of the window's own exercise navigate nowhere (exercise 2 switches its
        // variant with them).
        if (target.window != window->formId())
            QObject::connect(b, &QPushButton::clicked, window, [window, target] { exercises::goTo(window, target); });
        gotoButtons.push_back(b);
    }
    take(charButton);
    take(legend);
    //: The name, for screen readers, of the legend the Char button shows: which key types which
    //: Hungarian letter.
    legend->setAccessibleName(tr("Keys for the Hungarian letters"));
    // The name says what the legend is; a screen reader reads which key gives which letter here.
    legend->setAccessibleDescription(CharLegendText);
    legend->hide();

    //: A menu of the menu bar.
    QMenu* options = window->menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QString::fromUtf8(d.optionsMenuName));
    mnuOntop = addOnTopItem(options, tr(d.onTopCaption), window);
    readAloud = new ReadAloud(options, window);
    new TickedForTheRun(readAloud->item(), Module.ReadAloudOn, window);
    //: An item of the Options menu, ticked or not: a wrong answer's message also names the mistake.
    mnuExplain = options->addAction(tr("&Explain mistakes"));
    mnuExplain->setObjectName(QStringLiteral("mnuExplain"));
    mnuExplain->setCheckable(true);
    new TickedForTheRun(mnuExplain, Module.ExplainMistakesOn, window);
    //: A menu of the menu bar.
    QMenu* help = window->menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    //: An item of the Help menu: the exercise's instructions in a message.
    mnuHow = help->addAction(tr("&How to..."));
    mnuHow->setObjectName(QStringLiteral("mnuHow"));
    mnuAbout = help->addAction(tr(d.aboutCaption));
    mnuAbout->setObjectName(QString::fromUtf8(d.aboutName));

    QObject::connect(close, &QPushButton::clicked, window, [window] { goToMenu(window); });
    QObject::connect(charButton, &QPushButton::clicked, window, [this] { toggleLegend(); });
    focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, window, [this](QWidget* old, QWidget* now) {
        if (now == charButton)
            boxBeforeChar_ = old && old->window() == window_ ? qobject_cast<AnswerBox*>(old) : nullptr;
    });
    QObject::connect(mnuHow, &QAction::triggered, window, [this] { showHowTo(); });
    QObject::connect(mnuAbout, &QAction::triggered, window, [] { openAboutBox(); });
}

QString ExerciseFrame::restartCaption()
{
    //: The caption of Start once the exercise has been completed; it starts the exercise again.
    return tr("&Restart");
}

// Compares window and variant together, since entries can share a window. The position found in
// the registry is the button's index; an unregistered exercise gives nullptr.
QPushButton* ExerciseFrame::gotoButtonOf(const ExerciseEntry& exercise) const
{
    const std::span<const ExerciseEntry> all = exercises::all();
    const auto at = std::find_if(all.begin(), all.end(), [&](const ExerciseEntry& e) {
        return e.window == exercise.window && e.variant == exercise.variant;
    });
    return at == all.end() ? nullptr : gotoButtons.at(std::size_t(at - all.begin()));
}

void ExerciseFrame::finishLayout()
{
    // Rows of go-to buttons beyond the first push everything below the top row down.
    const TwipsRect first = firstGotoPlace_;
    int bottom = first.top + first.height;
    for (QPushButton* b : gotoButtons)
        bottom = std::max(bottom, toTwips(b->geometry().bottom() + 1));
    std::vector<QWidget*> row(gotoButtons.begin(), gotoButtons.end());
    window_->insertSpace(first.top + first.height, bottom - (first.top + first.height), row);
    // Buttons beyond the designed row follow its last button in the Tab order.
    if (gotoButtons.size() > designedGotoRow_) {
        QWidget* previous = gotoButtons[designedGotoRow_ - 1];
        for (std::size_t i = designedGotoRow_; i < gotoButtons.size(); ++i)
            QWidget::setTabOrder(std::exchange(previous, gotoButtons[i]), gotoButtons[i]);
    }
}

void ExerciseFrame::disableOwnButtons()
{
    const std::span<const ExerciseEntry> all = exercises::all();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].window == window_->formId())
            gotoButtons[i]->setEnabled(false);
}

ExerciseFrame::~ExerciseFrame() { QObject::disconnect(focusWatch_); }

// The leading :: is needed because the member of the same name hides the free function.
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
    // A window without a registry entry, or an entry without a text, shows nothing.
    if (entry && entry->howTo)
        feedback::message(window_, entry->howTo(), TitleText, MessageIcon::Information);
}

QString ExerciseFrame::wrongAnswerText(const QString& typed, const QStringList& accepted, AnswerCheck check) const
{
    const QString why = mnuExplain->isChecked() ? explainMistake(typed, accepted, check) : QString();
    return why.isEmpty() ? WrongAnswerText : WrongAnswerText + QStringLiteral("\n\n") + why;
}

void goToMenu(Form* from) { forms::navigate(from, FormId::alap); }

namespace howto {

// The pieces of the How-to messages; "Start", "Enter" and "Char" name the button, the key and the
// button as the window shows them.

QString startText1()
{
    //: The first line of exercise 1's instructions (How to...).
    return ExerciseFrame::tr("Click the \"Start\" button and put your solution. Then press the \"Enter\" key. Go on.");
}

QString startText2()
{
    //: The first line of exercise 2's instructions (How to...).
    return ExerciseFrame::tr(
        "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");
}

QString startText3()
{
    //: The first line of the instructions of the exercises with gaps in a text (How to...).
    return ExerciseFrame::tr("Click the \"Start\" button and put your solution in any of the gaps. Then press the "
                             "\"Enter\" key. Go on.");
}

QString pictureText()
{
    //: Exercise 1's instructions (How to...): a click on the picture shows the nouns of the sentence.
    return ExerciseFrame::tr("Click on the picture to see the nouns you have to use in the sentence.");
}

QString keyboardText()
{
    //: The last paragraph of every exercise's instructions (How to...). The designed English text
    //: misspells "disappear"; write the translation correctly.
    return ExerciseFrame::tr("If you want to see how to type the special Hungarian characters (á, é etc.) "
                             "on an English keyboard, click the \"Char\" button. If you want that information to "
                             "desappear, click again.");
}

}
