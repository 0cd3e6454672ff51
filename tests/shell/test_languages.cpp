// The interface in each of its languages, English included: every caption of every window fits
// its control in the control's font, and every message box the learner meets shows all of its
// text and wraps it as the English boxes do.
#include "app/program.h"
#include "exercises/registry.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/frame.h"
#include "shell/module.h"
#include "shell/sobre.h"
#include "tests/support/learner.h"
#include "tests/support/testsupport.h"
#include "translations/language.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& l : QStringList{QStringLiteral("en")} + language::translated())
        QTest::newRow(qPrintable(l)) << l;
}

// The program in `language`: its windows registered anew, so that the built-in lesson's texts
// come in it too.
void speak(const QString& language)
{
    language::install({language});
    registerProgramForms();
}

// Where a label draws its text: inside its frame, less the indent that a framed label keeps.
QRect textArea(const QLabel* label)
{
    QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int indent = label->indent() >= 0      ? label->indent()
                       : label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                                 : 0;
    const Qt::Alignment align = label->alignment();
    area.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    return area;
}

// What of a control's caption is cut off, or nothing when all of it shows.
QString clipped(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control); button && !button->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(shownCaption(button->text()));
        if (needed > inside.width())
            return QStringLiteral("\"%1\" needs %2 pixels of %3").arg(button->text()).arg(needed).arg(inside.width());
    }
    if (const auto* label = qobject_cast<const QLabel*>(control);
        label && !label->text().isEmpty() && label->pixmap().isNull()) {
        const QRect area = textArea(label);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(area, flags, label->text());
        if (!area.contains(needed))
            return QStringLiteral("\"%1\" needs %2 x %3 pixels of %4 x %5")
                .arg(label->text())
                .arg(needed.width())
                .arg(needed.height())
                .arg(area.width())
                .arg(area.height());
    }
    return QString();
}

// Right answers, item after item, until Start reads Restart.
void complete(Form* w)
{
    QPushButton* start = w->exerciseFrame()->start;
    for (int i = 0; i < 300 && start->text() != ExerciseFrame::restartCaption(); ++i) {
        typeRightAnswer(w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

// Every window the learner meets, in each state that shows more of it: the splash, the menu and
// its instructions, the about box and its text, and every exercise as opened, started (with a
// wrong answer, the legend and the solution shown) and completed, and exercise 1 extended and
// with its example. `look` sees each.
void visitEveryState(const std::function<void(QWidget*, const QString&)>& look)
{
    forms::show(FormId::sobre);
    look(forms::find(FormId::sobre), QStringLiteral("splash"));
    alap* menu = startToMenu();
    look(menu, QStringLiteral("menu"));
    menu->mnuHow->trigger();
    openAboutBox();
    auto* about = forms::find<sobre>(FormId::sobre);
    look(about, QStringLiteral("about box"));
    about->Image2_Click();
    about->Command1->click();
    settle();
    for (const ExerciseEntry& entry : exercises::all()) {
        if (entry.variant)
            DrillVariant = entry.variant;
        Form* w = forms::show(entry.window);
        QVERIFY(activate(w));
        ExerciseFrame* frame = w->exerciseFrame();
        if (entry.variant)
            frame->gotoButtonOf(entry)->setEnabled(false);
        const QString name = QStringLiteral("exercise%1").arg(entry.titleSuffix);
        look(w, name + QStringLiteral(" opened"));
        frame->mnuHow->trigger();
        frame->mnuExplain->setChecked(true);
        frame->start->click();
        typeRightAnswer(w);
        // A letter too many, or in a sentence a small letter first and no full stop.
        if (auto* one = qobject_cast<h02d1*>(w))
            one->Text1->setText(one->Text1->text().left(1).toLower() + one->Text1->text().mid(1).chopped(1));
        else
            typeKeys(QStringLiteral("x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        frame->charButton->click();
        if (frame->solution->isEnabled() && frame->solution->isVisible())
            frame->solution->click();
        look(w, name + QStringLiteral(" started, the legend and the solution shown"));
        complete(w);
        look(w, name + QStringLiteral(" completed"));
        if (auto* one = qobject_cast<h02d1*>(w)) {
            one->Plusd1->click();
            look(w, name + QStringLiteral(" extended"));
            one->Modelo->click();
            look(w, name + QStringLiteral(" with its example"));
        }
        forms::unload(w);
        settle();
    }
}

// The messages the learner meets, in the language installed.
QList<RecordedMessage> messagesMet()
{
    ProgramSession session;
    visitEveryState([](QWidget*, const QString&) {});
    return session.feedback.messages;
}

struct ShownBox {
    int width = 0;
    QString cut;  // what of the text is cut off
    // The title and beside it at least the title bar's icon and close button; and the width the
    // box is given for its title.
    int titleNeeds = 0, titleGiven = 0;
};

// The message in a real box, as the learner sees it.
ShownBox shown(const RecordedMessage& m)
{
    ShownBox box;
    QTimer::singleShot(0, [&box] {
        auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!open)
            return;
        const auto* label = open->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        box.width = open->width();
        box.cut = label ? clipped(label) : QStringLiteral("no text");
        open->accept();
    });
    feedback::realSink().message(nullptr, m.text, m.title, m.icon);
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    box.titleNeeds = metrics.horizontalAdvance(m.title) + 2 * metrics.height();
    box.titleGiven = metrics.horizontalAdvance(m.title) + 4 * metrics.height();
    return box;
}

}

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyProgramLook(); }
    void cleanup() { language::install({}); }

    void everyCaptionFitsItsControl_data() { addLanguageRows(); }
    void everyCaptionFitsItsControl()
    {
        QFETCH(QString, language);
        speak(language);
        ProgramSession session;
        QStringList cut;
        int seen = 0;
        visitEveryState([&](QWidget* window, const QString& state) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(window))
                    continue;
                ++seen;
                if (const QString why = clipped(control); !why.isEmpty())
                    cut << QStringLiteral("%1, %2: %3").arg(state, control->objectName(), why);
            }
        });
        QVERIFY(seen > 200);
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void messageBoxesWrapAsInEnglish_data() { addLanguageRows(); }
    void messageBoxesWrapAsInEnglish()
    {
        QFETCH(QString, language);
        speak(QStringLiteral("en"));
        int englishWidest = 0;
        for (const RecordedMessage& m : messagesMet())
            englishWidest = std::max(englishWidest, shown(m).width);
        speak(language);
        const QList<RecordedMessage> met = messagesMet();
        QVERIFY(met.size() > 20);
        QStringList wrong;
        for (const RecordedMessage& m : met) {
            const ShownBox box = shown(m);
            if (!box.cut.isEmpty())
                wrong << QStringLiteral("cut off: ") + box.cut;
            // Wrapped where English wraps, but for a title that wants more room.
            const int widest = std::max(englishWidest, box.titleGiven);
            if (box.width > widest)
                wrong << QStringLiteral("%1 pixels wide, not %2: %3").arg(box.width).arg(widest).arg(m.text);
            if (box.width < box.titleNeeds)
                wrong << QStringLiteral("narrower than its title: ") + m.title;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
