#include "pictures/builtin_pictures.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTest>

namespace {

QSet<QRgb> coloursOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// The ratio the pictures must come at, from the environment the test was started in: the
// offscreen screen has ratio 1, so only QT_SCALE_FACTOR can raise it.
int expectedRatio() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() > 1 ? 2 : 1; }

// A picture for the screen: the render at the expected ratio, the design size in device-independent pixels.
void verifyScreenPicture(const QPixmap& picture, QSize designSize)
{
    const int ratio = expectedRatio();
    QCOMPARE(picture.size(), designSize * ratio);
    QCOMPARE(picture.devicePixelRatio(), qreal(ratio));
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(designSize));
}

bool fullyOpaque(const QSet<QRgb>& colours)
{
    return std::all_of(colours.begin(), colours.end(), [](QRgb c) { return qAlpha(c) == 255; });
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void numberedPicturesLoad_data();
    void numberedPicturesLoad();
    void unknownPicturesFail_data();
    void unknownPicturesFail();
    void scenesUseOnlyTheSceneColours();
    void swappedRiverScenes();
    void floorNumbersClearOfTheirFrame();
    void drawnForAnySize_data();
    void drawnForAnySize();
    void otherPicturesStretchedPixelByPixel();
    void designPictures_data();
    void designPictures();
    void applicationIcon();
    void pointer();
};

void TestPictures::initTestCase()
{
    // run at the ratio the environment asks for, or the checks below would not cover that render
    QCOMPARE(qGuiApp->devicePixelRatio() > 1 ? 2 : 1, expectedRatio());
}

void TestPictures::numberedPicturesLoad_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxColours");
    for (int n = 2; n <= 18; ++n)
        QTest::addRow("bitmap %d", n) << PictureKind::Bitmap << n << QSize(240, 170) << 256;
    for (int n = 51; n <= 54; ++n)
        QTest::addRow("icon %d", n) << PictureKind::Icon << n << QSize(32, 32) << 16;
}

void TestPictures::numberedPicturesLoad()
{
    QFETCH(PictureKind, kind);
    QFETCH(int, number);
    QFETCH(QSize, size);
    QFETCH(int, maxColours);
    const std::optional<QPixmap> picture = LoadBuiltInPicture(kind, number);
    QVERIFY(picture.has_value());
    verifyScreenPicture(*picture, size);
    const QSet<QRgb> colours = coloursOf(*picture);
    QVERIFY2(colours.size() <= maxColours, qPrintable(QString::number(colours.size())));
    QVERIFY(fullyOpaque(colours));
}

void TestPictures::unknownPicturesFail_data()
{
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<int>("number");
    for (int n : {-1, 0, 1, 19, 50, 51, 54, 32767})
        QTest::addRow("bitmap %d", n) << PictureKind::Bitmap << n;
    for (int n : {0, 2, 5, 18, 50, 55, -51})
        QTest::addRow("icon %d", n) << PictureKind::Icon << n;
}

void TestPictures::unknownPicturesFail()
{
    QFETCH(PictureKind, kind);
    QFETCH(int, number);
    QVERIFY(!LoadBuiltInPicture(kind, number).has_value());
}

void TestPictures::scenesUseOnlyTheSceneColours()
{
    const QSet<QRgb> palette = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(184, 136, 99), qRgb(0, 255, 0),
                                qRgb(192, 192, 192)};
    for (int n = 2; n <= 18; ++n) {
        const QSet<QRgb> colours = coloursOf(*LoadBuiltInPicture(PictureKind::Bitmap, n));
        QVERIFY2(palette.contains(colours), qPrintable(QStringLiteral("bitmap %1").arg(n)));
        // every scene has a subject in green and a reference object in brown
        QVERIFY(colours.contains(qRgb(0, 255, 0)) && colours.contains(qRgb(184, 136, 99)));
    }
}

// Scene 17 is scene 16 recoloured: same outlines, different subject.
void TestPictures::swappedRiverScenes()
{
    const QImage bridge = LoadBuiltInPicture(PictureKind::Bitmap, 16)->toImage().convertToFormat(QImage::Format_RGB32);
    const QImage church = LoadBuiltInPicture(PictureKind::Bitmap, 17)->toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < bridge.height(); ++y)
        for (int x = 0; x < bridge.width(); ++x)
            QCOMPARE(bridge.pixel(x, y) == black, church.pixel(x, y) == black);
    QVERIFY(bridge != church);
}

// The floor numbers above the lift door are lettering inside a frame: they keep a margin of two
// pixels to it, or the frame reads as touching them.
void TestPictures::floorNumbersClearOfTheirFrame()
{
    const QImage scene = LoadBuiltInPicture(PictureKind::Bitmap, 18)->toImage().convertToFormat(QImage::Format_RGB32);
    const int ratio = expectedRatio();
    const QRgb black = qRgb(0, 0, 0);
    const QPoint corner(22 * ratio, 26 * ratio);  // the frame's top left corner
    QCOMPARE(scene.pixel(corner), black);
    QPoint far = corner;  // and its bottom right one, found along the outline
    const auto outline = [&](QPoint p) { return scene.rect().contains(p) && scene.pixel(p) == black; };
    while (outline(far + QPoint(1, 0)))
        far.rx()++;
    while (outline(far + QPoint(0, 1)))
        far.ry()++;
    const QRect frame(corner, far);
    QVERIFY2(frame.width() > 90 * ratio && frame.height() > 12 * ratio, "the frame is where it is drawn");
    const QRect inside = frame.adjusted(ratio, ratio, -ratio, -ratio);
    const QRect lettering = inside.adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!lettering.contains(x, y))
                QVERIFY2(scene.pixel(x, y) != black, qPrintable(QStringLiteral("lettering at %1,%2").arg(x).arg(y)));
}

// At sizes the build has no render of (scale factors such as 1.25 and 1.5), a picture is drawn
// anew from its artwork, in its own colours only.
void TestPictures::drawnForAnySize_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRgb>>("colours");
    const QList<QRgb> scene = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(184, 136, 99), qRgb(0, 255, 0),
                               qRgb(192, 192, 192)};
    const QList<QRgb> person = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0)};
    const QList<QRgb> notepad = {qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(255, 0, 0),
                                 qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128)};
    QTest::newRow("scene at 1.25") << *LoadBuiltInPicture(PictureKind::Bitmap, 2) << QSize(328, 229) << scene;
    QTest::newRow("recoloured scene") << *LoadBuiltInPicture(PictureKind::Bitmap, 17) << QSize(393, 275) << scene;
    QTest::newRow("person at 1.5") << *LoadBuiltInPicture(PictureKind::Icon, 52) << QSize(70, 70) << person;
    QTest::newRow("notepad at 16") << designPicture(DesignPicture::Notepad) << QSize(16, 16) << notepad;
    QTest::newRow("notepad at 36") << designPicture(DesignPicture::Notepad) << QSize(36, 36) << notepad;
}

void TestPictures::drawnForAnySize()
{
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QFETCH(QList<QRgb>, colours);
    const QImage drawn = pictureAtSize(picture, size);
    QCOMPARE(drawn.size(), size);
    const QSet<QRgb> used = coloursOf(QPixmap::fromImage(drawn));
    QVERIFY2(QSet<QRgb>(colours.begin(), colours.end()).contains(used), qPrintable(QString::number(used.size())));
    QVERIFY(used.size() >= 3);                      // a drawing, not a blank
    QCOMPARE(pictureAtSize(picture, size), drawn);  // drawn once, the same each time
}

// A picture that is not built in keeps its pixels' colours, each pixel stretched to a block.
void TestPictures::otherPicturesStretchedPixelByPixel()
{
    QImage checks(2, 2, QImage::Format_RGB32);
    checks.setPixel(0, 0, qRgb(255, 0, 0));
    checks.setPixel(1, 1, qRgb(255, 0, 0));
    checks.setPixel(1, 0, qRgb(0, 0, 255));
    checks.setPixel(0, 1, qRgb(0, 0, 255));
    const QImage drawn = pictureAtSize(QPixmap::fromImage(checks), QSize(6, 6)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), QSize(6, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            QCOMPARE(drawn.pixel(x, y), checks.pixel(x / 3, y / 3));
}

// Every design picture stands on its control's background: the menu's buttons and the about box
// show through around it.
void TestPictures::designPictures_data()
{
    QTest::addColumn<DesignPicture>("which");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxColours");
    QTest::newRow("logo 1") << DesignPicture::LogoFrame1 << QSize(32, 32) << 16;
    QTest::newRow("logo 2") << DesignPicture::LogoFrame2 << QSize(32, 32) << 16;
    QTest::newRow("logo 3") << DesignPicture::LogoFrame3 << QSize(32, 32) << 16;
    QTest::newRow("notepad") << DesignPicture::Notepad << QSize(32, 32) << 16;
    QTest::newRow("speaking head") << DesignPicture::SpeakingHead << QSize(50, 46) << 256;
    QTest::newRow("writing hand") << DesignPicture::WritingHand << QSize(32, 32) << 16;
}

void TestPictures::designPictures()
{
    QFETCH(DesignPicture, which);
    QFETCH(QSize, size);
    QFETCH(int, maxColours);
    const QPixmap picture = designPicture(which);
    verifyScreenPicture(picture, size);
    QSet<QRgb> colours = coloursOf(picture);
    QVERIFY(colours.remove(qRgba(0, 0, 0, 0)));
    QVERIFY(colours.size() <= maxColours);
    QCOMPARE(qAlpha(picture.toImage().pixel(0, 0)), 0);
}

void TestPictures::applicationIcon()
{
    const QSet<QRgb> allowed = {qRgba(0, 0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128),
                                qRgb(192, 192, 192)};
    for (int size : {16, 32}) {
        const QPixmap pixmap = applicationIconPixmap(size);
        QCOMPARE(pixmap.size(), QSize(size, size));
        QVERIFY(allowed.contains(coloursOf(pixmap)));
        QCOMPARE(qAlpha(pixmap.toImage().pixel(0, 0)), 0);
    }
    const QIcon icon = ::applicationIcon();
    for (int size : {16, 32}) {
        const QPixmap pixmap = icon.pixmap(size);
        verifyScreenPicture(pixmap, {size, size});
        QVERIFY(allowed.contains(coloursOf(pixmap)));
        QCOMPARE(qAlpha(pixmap.toImage().pixel(0, 0)), 0);
    }
    // the 16 is a drawing of its own, not the 32 scaled down, and its 2x render is made of 2x2 blocks
    QImage blocks = applicationIconPixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    blocks = blocks.scaled(blocks.size() * expectedRatio());
    blocks.setDevicePixelRatio(expectedRatio());
    QCOMPARE(icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32), blocks);
    const QList<QSize> sizes = icon.availableSizes();  // in device pixels
    QVERIFY(sizes.contains(QSize(16, 16) * expectedRatio()) && sizes.contains(QSize(32, 32) * expectedRatio()));
    for (int size : {48, 256}) {
        const QImage large = applicationIconPixmap(size).toImage();
        QCOMPARE(large.size(), QSize(size, size));
        QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(large.pixel(size / 2, size * 3 / 4)), 255);  // the telephone body is drawn
    }
}

void TestPictures::pointer()
{
    const QCursor cursor = pointingHandCursor();
    verifyScreenPicture(cursor.pixmap(), {32, 32});
    const QImage image = cursor.pixmap().toImage();
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(cursor.hotSpot(), QPoint(11, 0));  // device-independent here, as on Wayland, whatever the ratio
    QCOMPARE(qAlpha(image.pixel(cursor.hotSpot() * expectedRatio())), 255);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
