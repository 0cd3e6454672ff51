// The pictures as the windows show them, at the scale factor the test runs at (QT_SCALE_FACTOR):
// drawn for their frames, in the colours of their picture table, with no in-between shades.
#include "app/program.h"
#include "exercises/conjugation/h02d2.h"
#include "exercises/sentences/h02d1.h"
#include "pictures/builtin_pictures.h"
#include "shell/alap.h"
#include "shell/clickablepicture.h"
#include "shell/design.h"
#include "shell/hatter.h"
#include "shell/module.h"
#include "shell/picturebutton.h"
#include "shell/sobre.h"
#include "tests/support/learner.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

const QRgb White = qRgb(255, 255, 255), Black = qRgb(0, 0, 0);
const QSet<QRgb> SceneColours{White, Black, qRgb(184, 136, 99), qRgb(0, 255, 0), qRgb(192, 192, 192)};
const QSet<QRgb> PersonColours{White, Black, qRgb(128, 0, 0), qRgb(0, 128, 0)};
const QSet<QRgb> Vga16Colours{Black,
                              qRgb(128, 0, 0),
                              qRgb(0, 128, 0),
                              qRgb(128, 128, 0),
                              qRgb(0, 0, 128),
                              qRgb(128, 0, 128),
                              qRgb(0, 128, 128),
                              qRgb(192, 192, 192),
                              qRgb(128, 128, 128),
                              qRgb(255, 0, 0),
                              qRgb(0, 255, 0),
                              qRgb(255, 255, 0),
                              qRgb(0, 0, 255),
                              qRgb(255, 0, 255),
                              qRgb(0, 255, 255),
                              White};
const QSet<QRgb> HeadColours{
    Black, qRgb(0, 64, 0), qRgb(0, 128, 0), qRgb(0, 192, 0), qRgb(0, 255, 0), qRgb(160, 255, 160), White};

// The device pixels of `area` (in the control's coordinates) as the window paints them, where
// the control stands in it, less the outermost pixel all round: at a fractional scale factor
// the edge pixels are shared with what lies beside the picture.
QImage shownPixels(QWidget* control, const QRect& area)
{
    QWidget* window = control->window();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    const QRectF logical(QPointF(control->mapTo(window, area.topLeft())), QSizeF(area.size()));
    const QRect device = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
    QImage shown = shot.copy(device.adjusted(1, 1, -1, -1));
    shown.setDevicePixelRatio(1);
    return shown;
}

// The share of the pixels outside `colours`. Where the picture is transparent its background
// shows through, so one more colour may be counted as the picture's when `background` is set.
double strayShare(const QImage& image, const QSet<QRgb>& colours, bool background)
{
    QHash<QRgb, int> strays;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!colours.contains(image.pixel(x, y)))
                ++strays[image.pixel(x, y)];
    int count = 0, mostCommon = 0;
    for (int n : std::as_const(strays)) {
        count += n;
        mostCommon = std::max(mostCommon, n);
    }
    if (background)
        count -= mostCommon;
    return double(count) / (image.width() * image.height());
}

// The most a picture may have; a picture smooth-scaled to its frame smears every outline and has
// several per cent.
constexpr double SmallShare = 0.01;

// The build's render of the picture `name` at the control's size on this screen; null when
// there is none, as at ratios other than 1 and 2, where the program draws the picture itself.
QImage buildTimeRender(const QString& name, QSize logicalSize)
{
    const QSize size = logicalSize * qGuiApp->devicePixelRatio();
    const QString path = QStringLiteral(":/pictures/%1/%2x%3.png").arg(name).arg(size.width()).arg(size.height());
    return QFile::exists(path) ? QImage(path).convertToFormat(QImage::Format_ARGB32) : QImage();
}

bool renderedRatio() { return qGuiApp->devicePixelRatio() == 1 || qGuiApp->devicePixelRatio() == 2; }

// At ratios 1 and 2 the build has rendered the picture `name` for its frame, and the control
// shows that render pixel for pixel wherever it is opaque (elsewhere the background shows).
void verifyBuildTimeRenderShown(const QString& name, const QImage& shown, QSize frame)
{
    if (!renderedRatio())
        return;
    const QImage render = buildTimeRender(name, frame);
    QVERIFY2(!render.isNull(), qPrintable(name));
    const QImage inside = render.copy(render.rect().adjusted(1, 1, -1, -1));
    QCOMPARE(shown.size(), inside.size());
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            if (qAlpha(inside.pixel(x, y)) == 255 && shown.pixel(x, y) != inside.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 differs at %2,%3").arg(name).arg(x).arg(y)));
}

// Where a control shows one picture after another of the same size.
enum class Turn { NextScene, NextPerson, NextLogoFrame };

// The control of a turn: a label, or exercise 1's scene.
struct PictureControl {
    QLabel* label = nullptr;
    ClickablePicture* scene = nullptr;
    QRect area;
    QPixmap picture() const { return label ? label->pixmap() : scene->pixmap(); }
    void setPicture(const QPixmap& p) const { label ? label->setPixmap(p) : scene->setPixmap(p); }
    QImage shown() const { return shownPixels(label ? static_cast<QWidget*>(label) : scene, area); }
};

// The window of the turn as it opens, and its control.
PictureControl openedFor(Turn turn)
{
    AboutSeen = 1;
    switch (turn) {
    case Turn::NextScene: {
        auto* w = static_cast<h02d1*>(forms::show(ExerciseWindow::h02d1));
        return {.scene = w->Image1, .area = w->Image1->rect()};
    }
    case Turn::NextPerson: {
        DrillVariant = Variant2b;
        auto* w = static_cast<h02d2*>(forms::show(ExerciseWindow::h02d2));
        w->Image1->show();
        return {.label = w->Image1, .area = w->Image1->contentsRect()};
    }
    case Turn::NextLogoFrame: {
        openAboutBox();
        auto* about = forms::find<sobre>(FormId::sobre);
        return {.label = about->Image1, .area = about->Image1->rect()};
    }
    }
    return {};
}

// The turn's next picture brought up as the learner or the program does: an exercise started and
// its first item answered right, or the logo's animation ticking on from the first frame.
void turnToNext(Turn turn, const std::function<void()>& firstShown)
{
    if (turn == Turn::NextLogoFrame) {
        firstShown();
        forms::find<sobre>(FormId::sobre)->Timer2_Timer();
        return;
    }
    Form* w = exercises::openWindow();
    QVERIFY(activate(w));  // the learner's keys go to it
    QTest::mouseClick(w->exerciseFrame()->start, Qt::LeftButton);
    firstShown();
    typeRightAnswer(w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

}

Q_DECLARE_METATYPE(Turn)

class TestShownPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyProgramLook();
        registerProgramForms();
        QCOMPARE(qGuiApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    }

    // Before the menu's menu bar, which makes Qt load every image plugin, the program shows the
    // splash: its pictures and the window icon are read as what they are, PNG, with no image
    // plugin loaded (Qt SVG's among them).
    void splashLoadsNoImagePlugin()
    {
        if (!renderedRatio())
            QSKIP("at other ratios the pictures are drawn from their artwork");
        ProgramSession session;
        applicationIcon().pixmap(32);
        forms::show(FormId::sobre)->grab();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("/imageformats/"));
    }

    void scenes_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 2; n <= 18; ++n)
            QTest::addRow("bitmap %d", n) << n;
    }
    void scenes()
    {
        QFETCH(int, number);
        ProgramSession session;
        auto* w = static_cast<h02d1*>(forms::show(ExerciseWindow::h02d1));
        w->Image1->setPixmap(*LoadBuiltInPicture(PictureKind::Bitmap, number));
        const QImage shown = shownPixels(w->Image1, w->Image1->rect());
        const double share = strayShare(shown, SceneColours, false);
        QVERIFY2(share <= SmallShare, qPrintable(QStringLiteral("%1 % of the pixels").arg(share * 100)));
        verifyBuildTimeRenderShown(QStringLiteral("scene-%1").arg(number), shown, w->Image1->size());
    }

    void persons_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 51; n <= 54; ++n)
            QTest::addRow("icon %d", n) << n;
    }
    void persons()
    {
        QFETCH(int, number);
        ProgramSession session;
        auto* w = static_cast<h02d2*>(forms::show(ExerciseWindow::h02d2));
        w->Image1->show();
        w->Image1->setPixmap(*LoadBuiltInPicture(PictureKind::Icon, number));
        const QImage shown = shownPixels(w->Image1, w->Image1->contentsRect());
        const double share = strayShare(shown, PersonColours, false);
        QVERIFY2(share <= SmallShare, qPrintable(QStringLiteral("%1 % of the pixels").arg(share * 100)));
        verifyBuildTimeRenderShown(QStringLiteral("person-%1").arg(number), shown, w->Image1->contentsRect().size());
        // The figure stands clear of the frame: the lowest rows of the picture are background.
        const int margin = qCeil(qGuiApp->devicePixelRatio());
        for (int y = shown.height() - margin; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y), White);
    }

    // A control given another picture of the same size shows the new one, pixel for pixel as a
    // control given it from the start, not what it drew before.
    void pictureShownInTurn_data()
    {
        QTest::addColumn<Turn>("turn");
        QTest::newRow("exercise 1: the scene after a right answer") << Turn::NextScene;
        QTest::newRow("exercise 2/b: the person after a right answer") << Turn::NextPerson;
        QTest::newRow("the about box: the logo's next frame") << Turn::NextLogoFrame;
    }
    void pictureShownInTurn()
    {
        QFETCH(Turn, turn);
        QImage first, next;
        QPixmap firstPicture, nextPicture;
        {
            ProgramSession session;
            session.scriptDraws({0.0, 0.5});  // items 0 and 3 of exercise 1, 0 and 12 of exercise 2
            const PictureControl control = openedFor(turn);
            turnToNext(turn, [&] {
                first = control.shown();  // drawn, and kept by the control
                firstPicture = control.picture();
            });
            next = control.shown();
            nextPicture = control.picture();
        }
        QVERIFY(nextPicture.cacheKey() != firstPicture.cacheKey());
        QCOMPARE(nextPicture.size(), firstPicture.size());
        QVERIFY(next != first);
        ProgramSession session;
        const PictureControl fresh = openedFor(turn);
        fresh.setPicture(nextPicture);
        QCOMPARE(next, fresh.shown());
    }

    // The menu's and the about box's pictures, over their controls' backgrounds; at ratios 1 and 2
    // the build has rendered each for the size it is shown at.
    void designPictures()
    {
        ProgramSession session;
        alap* menu = startToMenu();
        QVERIFY(menu);
        openAboutBox();
        auto* about = forms::find<sobre>(FormId::sobre);
        QVERIFY(about);
        const struct {
            const char* name;
            QWidget* control;
            QRect area;
            const QSet<QRgb>& colours;
        } pictures[] = {
            {"speaking-head", menu->Button1, menu->Button1->pictureRect(), HeadColours},
            {"writing-hand", menu->Button2, menu->Button2->pictureRect(), Vga16Colours},
            {"logo-1", about->Image1, about->Image1->rect(), Vga16Colours},
            {"notepad", about->Image2, about->Image2->rect(), Vga16Colours},
        };
        for (const auto& p : pictures) {
            const QImage shown = shownPixels(p.control, p.area);
            QVERIFY2(strayShare(shown, p.colours, true) <= SmallShare, p.name);
            verifyBuildTimeRenderShown(QString::fromLatin1(p.name), shown, p.area.size());
        }
    }
};

QTEST_MAIN(TestShownPictures)
#include "test_shown_pictures.moc"
