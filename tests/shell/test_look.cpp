// What the learner sees and hears of the windows: every control inside its window, every label's
// text within a screen reader's reach, button faces in their colours, the keyboard focus shown from
// the first moment, and message boxes as wide as their titles.
#include "app/program.h"
#include "exercises/registry.h"
#include "shell/alap.h"
#include "shell/design.h"
#include "shell/feedback.h"
#include "shell/sobre.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Opens the program's windows and inspects their widgets in the states a learner can bring about.
// Data rows name what to open; visitStates starts the program, gets to that window and hands it to
// a check lambda after each step. The layout and label checks only collect the names of offenders,
// so one run reports them together, and the assertion comes after the visit. Each test keeps a
// ProgramSession alive around its visit, and initTestCase must have registered the forms first.
QPushButton* buttonCaptioned(QWidget* window, const QString& caption)
{
    // The search goes through nested children too. text() keeps the mnemonic's ampersand, so a
    // caller has to pass "&Start", not "Start".
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Opens a window from the menu by its menu button's caption ("" for the menu itself, "about" for
// the about box), then calls check in each state that shows more of it: as opened, after Start, with the
// solution and the key legend shown.
void visitStates(const QString& opener, const std::function<void(Form*, const QString&)>& check)
{
    alap* menu = startToMenu();
    if (opener.isEmpty())
        return check(menu, QStringLiteral("menu"));
    if (opener == QLatin1String("about")) {
        menu->mnuabout->trigger();
        return check(forms::find(FormId::sobre), QStringLiteral("about box"));
    }
    buttonCaptioned(menu, opener)->click();
    settle();
    Form* w = nullptr;
    for (FormId id : exercises::windows())
        if (forms::find(id))
            w = forms::find(id);
    check(w, QStringLiteral("opened"));
    buttonCaptioned(w, QStringLiteral("&Start"))->click();
    settle();
    check(w, QStringLiteral("started"));
    for (const char* caption : {"So&lution", "S&olution"})
        if (QPushButton* solution = buttonCaptioned(w, QString::fromUtf8(caption)); solution && solution->isVisible())
            solution->click();
    buttonCaptioned(w, QStringLiteral("Cha&r"))->click();
    settle();
    check(w, QStringLiteral("solution and legend shown"));
}

// The menu, the about box, and every exercise the table offers, by its menu button's caption.
void addWindowRows()
{
    QTest::addColumn<QString>("opener");
    QTest::newRow("menu") << "";
    QTest::newRow("about") << "about";
    for (const ExerciseEntry& e : exercises::all())
        QTest::newRow(qPrintable(e.caption)) << e.caption;
}

// Names a culprit for the failure message, for example "Label6 (h02d1, started)" for an object
// Label6 in a window named h02d1.
QString where(const QWidget* w, const QString& state)
{
    return QStringLiteral("%1 (%2, %3)").arg(w->objectName(), w->window()->objectName(), state);
}

// Whether `area` (in the parent's coordinates) misses the text the control shows, for a label.
bool clearOfText(const QWidget* control, const QRect& area)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label)
        return false;
    // The rectangle is in the label's own coordinates and must be moved by pos() before it meets
    // `area`. Text at (0, 0, 60, 15) in a label at (100, 20) covers (100, 20, 60, 15) in the
    // parent.
    const QRect text = label->fontMetrics().boundingRect(label->contentsRect(),
                                                         int(label->alignment()) | Qt::TextWordWrap, label->text());
    return label->text().isEmpty() || !text.translated(label->pos()).intersects(area);
}

// Spaces and case aside: a spaced-out name plate is read as its word.
QString folded(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))).toCaseFolded(); }

// The face colour the learner sees: the right end of the button's middle row, clear of caption,
// picture and focus frame.
QColor faceColour(QPushButton* b)
{
    // On an image 81 wide and 33 high this reads pixel (77, 16), three columns in from the last
    // one.
    const QImage image = b->grab().toImage();
    return image.pixelColor(image.width() - 4, image.height() / 2);
}

}

class TestLook : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the tests need not set up the look or the forms
    // themselves.
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
    }

    void everyControlLiesInsideItsWindow_data() { addWindowRows(); }
    void everyControlLiesInsideItsWindow()
    {
        QFETCH(QString, opener);
        ProgramSession session;
        QStringList outside;
        visitStates(opener, [&](Form* window, const QString& state) {
            QWidget* client = window->client();
            // Two levels are checked: the client area against the window, then each descendant
            // against the client area.
            if (!window->rect().contains(client->geometry()))
                outside << where(client, state);
            for (QWidget* w : client->findChildren<QWidget*>()) {
                // A nested widget's geometry is relative to its own parent, so its corner is
                // mapped to the client area before the comparison.
                const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
                // Controls hidden in this state, such as the legend before its button is clicked,
                // are left out until a later state shows them.
                if (w->isVisibleTo(window) && !client->rect().contains(r))
                    outside << where(w, state);
            }
        });
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
    }

    // Controls side by side meet by one pixel at most (pieces and gaps overlap that much, so a line
    // reads as one strip); where the design lets one lie over a label, it stays clear of its text.
    void noControlHidesAnother_data() { addWindowRows(); }
    void noControlHidesAnother()
    {
        QFETCH(QString, opener);
        ProgramSession session;
        QStringList overlapping;
        visitStates(opener, [&](Form* window, const QString& state) {
            // Descendants serve as parents too, so overlaps inside nested containers are found; a
            // widget without children adds no pairs.
            QList<QWidget*> parents = window->client()->findChildren<QWidget*>();
            parents.prepend(window->client());
            for (QWidget* parent : parents) {
                QList<QWidget*> shown;
                // Only siblings are paired: their geometries share one coordinate system, whereas
                // a child naturally lies over its parent.
                for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (c->isVisibleTo(window))
                        shown << c;
                for (int i = 0; i < shown.size(); ++i)
                    for (int j = i + 1; j < shown.size(); ++j) {
                        // The intersection is empty for controls apart. If one spans x 0 to 49 and
                        // the next starts at 49, the common width is 1 and passes; a start at 48
                        // gives 2 and is reported if the common height also exceeds 1.
                        const QRect common = shown[i]->geometry() & shown[j]->geometry();
                        if (common.width() > 1 && common.height() > 1 && !clearOfText(shown[i], common)
                            && !clearOfText(shown[j], common))
                            overlapping << where(shown[i], state) + QStringLiteral(" and ") + shown[j]->objectName();
                    }
            }
        });
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral(", "))));
    }

    void everyLabelTellsItsTextToAScreenReader_data() { addWindowRows(); }
    void everyLabelTellsItsTextToAScreenReader()
    {
        QFETCH(QString, opener);
        ProgramSession session;
        QStringList silent;
        int read = 0;
        visitStates(opener, [&](Form* window, const QString& state) {
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || !label->isVisibleTo(window))
                    continue;
                // Qt keeps ownership of the interface, so it is not deleted here.
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
                // Name and description are joined because either may carry the text. Folding both
                // sides makes a label "K U L C S" match a name "kulcs".
                const QString heard = folded(accessible->text(QAccessible::Name) + QLatin1Char(' ')
                                             + accessible->text(QAccessible::Description));
                if (!heard.contains(folded(label->text())))
                    silent << where(label, state);
                ++read;
            }
        });
        // Without this count the test would pass on a window where no label was examined.
        QVERIFY(read > 0);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral(", "))));
    }

    void buttonFacesShowTheirColour_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("menu picture button") << ""
                                             << "Button3" << QColor(224, 224, 224);
        QTest::newRow("menu End") << ""
                                  << "Command1" << QColor(255, 255, 255);
        QTest::newRow("about OK") << "about"
                                  << "Command1" << QColor(192, 192, 192);
        QTest::newRow("exercise 3 Close") << "&3"
                                          << "Command3" << QColor(255, 255, 255);
        QTest::newRow("exercise 2 Char") << "2&a"
                                         << "Command11" << QColor(192, 192, 192);
        QTest::newRow("exercise 3 Next, disabled") << "&3"
                                                   << "Command2" << QColor(192, 192, 192);
    }
    void buttonFacesShowTheirColour()
    {
        QFETCH(QString, opener);
        QFETCH(QString, buttonName);
        QFETCH(QColor, colour);
        ProgramSession session;
        bool seen = false;
        visitStates(opener, [&](Form* window, const QString&) {
            if (seen)
                return;
            seen = true;
            auto* b = window->findChild<QPushButton*>(buttonName);
            QVERIFY(b);
            b->clearFocus();
            QCOMPARE(faceColour(b), colour);
        });
        QVERIFY(seen);
    }

    void theFocusShowsFromTheMomentAWindowOpens_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("menu, End") << "";
        QTest::newRow("about box, OK") << "about";
    }
    void theFocusShowsFromTheMomentAWindowOpens()
    {
        QFETCH(QString, opener);
        ProgramSession session;
        visitStates(opener, [&](Form* window, const QString&) {
            // Qt reports a focus widget only while a window of the program is active, so
            // activation comes first.
            QVERIFY(activate(window));
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QVERIFY(focused && focused->objectName() == QLatin1String("Command1"));
            // The picture with focus is taken before clearFocus; a single differing pixel is
            // enough to pass.
            const QImage withFocus = focused->grab().toImage();
            focused->clearFocus();
            QVERIFY(!focused->hasFocus());
            QVERIFY2(focused->grab().toImage() != withFocus, "the focused button looks like any other");
        });
    }

    void aMessageBoxIsAsWideAsItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("exercise title") << QStringLiteral("  Tessora!  ---  2. lecke: 1.");
        QTest::newRow("long title") << QStringLiteral("  Tessora!  ---  2. lecke: 2/b.     How to ...  and more");
    }
    void aMessageBoxIsAsWideAsItsTitle()
    {
        QFETCH(QString, title);
        ProgramSession session;
        // With no sink set, a real message box opens for the timer below to measure.
        feedback::setSink(nullptr);
        int width = 0;
        // The message call blocks, so the timer is queued beforehand and fires inside the box's
        // own event loop. accept() lets the call return; if no box is found, width stays 0 and the
        // check fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                width = box->width();
                box->accept();
            }
        });
        feedback::message(nullptr, QStringLiteral("kulcs, telefon"), title, MessageIcon::Information);
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        // With a title 300 pixels wide and a font height of 18, the box must be at least 336 wide.
        const QFontMetrics metrics(titleFont);
        // The title, and beside it at least the title bar's icon and close button.
        QVERIFY2(width >= metrics.horizontalAdvance(title) + 2 * metrics.height(), qPrintable(QString::number(width)));
    }
};

QTEST_MAIN(TestLook)
#include "test_look.moc"
