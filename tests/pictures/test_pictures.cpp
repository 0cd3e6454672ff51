#include "pictures/builtin_pictures.h"

#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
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
    // ARGB32 is not premultiplied, so the values can be compared directly with qRgb and qRgba
    // constants. The loops run over device pixels, so a 2x render is examined in full.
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
    // A 240 by 170 design at ratio 2 must have 480 by 340 pixels and still report 240 by 170. A
    // scale factor of 1.25 also expects the 2x render. A failed QCOMPARE leaves just this helper,
    // so the calling test continues, already marked as failed.
    const int ratio = expectedRatio();
    QCOMPARE(picture.size(), designSize * ratio);
    QCOMPARE(picture.devicePixelRatio(), qreal(ratio));
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(designSize));
}

bool fullyOpaque(const QSet<QRgb>& colours)
{
    // An empty set counts as opaque.
    return std::all_of(colours.begin(), colours.end(), [](QRgb c) { return qAlpha(c) == 255; });
}

// A digest of the pixels' colours, whatever the image's format and colour table.
void addPixels(QCryptographicHash& hash, const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    hash.addData(QByteArray::number(argb.width()) + 'x' + QByteArray::number(argb.height()));
    for (int y = 0; y < argb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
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
    void drawnAsReviewed_data();
    void drawnAsReviewed();
    void applicationIcon();
    void pointer();
};

// Qt Test calls this once before the other slots and skips them if it fails.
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
    // Both ends are included, which gives 17 bitmaps here and 4 icons below.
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
    // A failed QVERIFY returns from the test, so the dereference below is reached only with a
    // picture.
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
    // Takes the numbers just outside the bitmap range, 1 and 19, and also 51 and 54, which exist
    // only as icons: each kind has numbers of its own.
    for (int n : {-1, 0, 1, 19, 50, 51, 54, 32767})
        QTest::addRow("bitmap %d", n) << PictureKind::Bitmap << n;
    // Likewise 2, 5 and 18 are bitmaps only, and -51 shows that the sign is not dropped.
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
        // With a set as its argument, contains is a subset test: the scene may leave palette
        // colours out but may not add one.
        QVERIFY2(palette.contains(colours), qPrintable(QStringLiteral("bitmap %1").arg(n)));
        // every scene has a subject in green and a reference object in brown
        QVERIFY(colours.contains(qRgb(0, 255, 0)) && colours.contains(qRgb(184, 136, 99)));
    }
}

// Scene 17 is scene 16 recoloured: same outlines, different subject.
void TestPictures::swappedRiverScenes()
{
    // RGB32 pixels read back with full alpha, so they can equal qRgb black.
    const QImage bridge = LoadBuiltInPicture(PictureKind::Bitmap, 16)->toImage().convertToFormat(QImage::Format_RGB32);
    const QImage church = LoadBuiltInPicture(PictureKind::Bitmap, 17)->toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb black = qRgb(0, 0, 0);
    // Only black against not black is compared, so fills may change colour but no outline pixel
    // may move. The second image is read at the first one's coordinates, which needs both to have
    // the same size.
    for (int y = 0; y < bridge.height(); ++y)
        for (int x = 0; x < bridge.width(); ++x)
            QCOMPARE(bridge.pixel(x, y) == black, church.pixel(x, y) == black);
    // Without this, two identical pictures would pass the loop.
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
    // The walk below starts here and would be meaningless if this pixel were not on the outline.
    QCOMPARE(scene.pixel(corner), black);
    QPoint far = corner;  // and its bottom right one, found along the outline
    // The bounds test comes first, so no pixel outside the image is read when the outline runs to
    // the edge.
    const auto outline = [&](QPoint p) { return scene.rect().contains(p) && scene.pixel(p) == black; };
    // Goes right along the top edge until the black ends, then down the right edge from there.
    while (outline(far + QPoint(1, 0)))
        far.rx()++;
    while (outline(far + QPoint(0, 1)))
        far.ry()++;
    // This constructor includes both corner points, so the width is far.x() - corner.x() + 1.
    const QRect frame(corner, far);
    // A gap in the outline would stop the walk early and leave a small rectangle with little to
    // check; this catches it.
    QVERIFY2(frame.width() > 90 * ratio && frame.height() > 12 * ratio, "the frame is where it is drawn");
    // Takes off the outline itself, one design pixel thick. At ratio 1 the frame starts at column
    // 22, the inside at 23 and the lettering area at 25, so columns 23 and 24 must hold no black.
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
    // The notepad has transparent parts, so fully transparent counts as one of its colours.
    const QList<QRgb> notepad = {qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(255, 0, 0),
                                 qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128)};
    // 328 by 229 lies between the 240 by 170 and 480 by 340 renders, so neither fits as it is.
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
    // Converted to a pixmap only because coloursOf takes one.
    const QSet<QRgb> used = coloursOf(QPixmap::fromImage(drawn));
    // Smooth scaling would mix neighbouring colours into shades missing from the list, and the
    // subset test would fail. The message gives the number of colours found.
    QVERIFY2(QSet<QRgb>(colours.begin(), colours.end()).contains(used), qPrintable(QString::number(used.size())));
    QVERIFY(used.size() >= 3);                      // a drawing, not a blank
    QCOMPARE(pictureAtSize(picture, size), drawn);  // drawn once, the same each time
}

// A picture that is not built in keeps its pixels' colours, each pixel stretched to a block.
void TestPictures::otherPicturesStretchedPixelByPixel()
{
    // A new QImage starts with undefined pixels, so all four are set before use.
    QImage checks(2, 2, QImage::Format_RGB32);
    checks.setPixel(0, 0, qRgb(255, 0, 0));
    checks.setPixel(1, 1, qRgb(255, 0, 0));
    checks.setPixel(1, 0, qRgb(0, 0, 255));
    checks.setPixel(0, 1, qRgb(0, 0, 255));
    const QImage drawn = pictureAtSize(QPixmap::fromImage(checks), QSize(6, 6)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), QSize(6, 6));
    // Each source pixel covers a 3 by 3 block. Pixel (4, 1) divides down to (1, 0) and must be
    // blue; smooth scaling would give purple along the block edges.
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

// Every picture as the build rendered it and as the program draws it at run time, pixel for pixel
// as it was last looked at: a change in the drawing (which colour a pixel's votes give on a tie,
// say) shows here even where the colours and shapes stay plausible.
void TestPictures::drawnAsReviewed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPixmap>("picture");  // null: never drawn at run time
    // The device sizes the windows show it at on screens of ratio 1.25 and 1.5, where the program
    // draws it itself.
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QString>("digest");
    const auto scene = [](int n) { return *LoadBuiltInPicture(PictureKind::Bitmap, n); };
    const auto person = [](int n) { return *LoadBuiltInPicture(PictureKind::Icon, n); };
    const QList<QSize> sceneSizes{{328, 228}, {393, 275}}, personSizes{{59, 59}, {70, 70}},
        logoSizes{{41, 41}, {50, 50}};
    const struct {
        const char* name;
        QPixmap picture;
        QList<QSize> sizes;
        const char* digest;
    } pictures[] = {
        {"scene-2", scene(2), sceneSizes, "b925859a373fac11"},
        {"scene-3", scene(3), sceneSizes, "6fef79b76bb94178"},
        {"scene-4", scene(4), sceneSizes, "a020a32cb3313e81"},
        {"scene-5", scene(5), sceneSizes, "0b9272d60c430a7c"},
        {"scene-6", scene(6), sceneSizes, "1be03683a673a940"},
        {"scene-7", scene(7), sceneSizes, "17f8b289eb3bf9eb"},
        {"scene-8", scene(8), sceneSizes, "07c1e374cfafb0e9"},
        {"scene-9", scene(9), sceneSizes, "b459ec974eefe165"},
        {"scene-10", scene(10), sceneSizes, "f8d8e905cd5b29b5"},
        {"scene-11", scene(11), sceneSizes, "792782d00b5f3ae3"},
        {"scene-12", scene(12), sceneSizes, "a351314256e00aa7"},
        {"scene-13", scene(13), sceneSizes, "bfd6ec6a5a00db9e"},
        {"scene-14", scene(14), sceneSizes, "b3dce497a451c953"},
        {"scene-15", scene(15), sceneSizes, "748983f81736fc20"},
        {"scene-16", scene(16), sceneSizes, "0ae55678bad08839"},
        {"scene-17", scene(17), sceneSizes, "6785791ec40e3ff4"},
        {"scene-18", scene(18), sceneSizes, "c2a7824fb6cf01cd"},
        {"person-51", person(51), personSizes, "42cd2c14718d9b3c"},
        {"person-52", person(52), personSizes, "43015e7f41a3f73d"},
        {"person-53", person(53), personSizes, "bdf43272caa38c1a"},
        {"person-54", person(54), personSizes, "a4a92324a213c2b3"},
        {"logo-1", designPicture(DesignPicture::LogoFrame1), logoSizes, "36534d7908c858e2"},
        {"logo-2", designPicture(DesignPicture::LogoFrame2), logoSizes, "ab31329491dc2337"},
        {"logo-3", designPicture(DesignPicture::LogoFrame3), logoSizes, "3003f434d13d8257"},
        {"notepad", designPicture(DesignPicture::Notepad), {{30, 30}, {36, 36}}, "f2da3ab906c2ac63"},
        {"speaking-head", designPicture(DesignPicture::SpeakingHead), {{50, 45}, {60, 54}}, "09e7f7d6140a15fe"},
        {"writing-hand", designPicture(DesignPicture::WritingHand), {{40, 40}, {48, 48}}, "1cd51ba829418475"},
        {"pointer", {}, {}, "cb11512001b92b28"},
        {"app-icon", {}, {}, "910fbe1736f7303d"},
        {"app-icon-16", {}, {}, "46aea3035d56a8c0"},
    };
    for (const auto& p : pictures)
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << p.picture << p.sizes << QString::fromLatin1(p.digest);
}

void TestPictures::drawnAsReviewed()
{
    QFETCH(QString, name);
    QFETCH(QPixmap, picture);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QString, digest);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QDir renders(QStringLiteral(":/pictures/") + name);
    const QStringList files = renders.entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        addPixels(hash, QImage(renders.filePath(file)));
    for (const QSize& size : sizes)
        addPixels(hash, pictureAtSize(picture, size));
    QVERIFY2(hash.result().toHex().left(16) == digest,
             qPrintable(QStringLiteral("%1 is drawn as %2: after a change meant to alter it, look at it with "
                                       "contact_sheet, then give the table this digest")
                            .arg(name, QString::fromLatin1(hash.result().toHex().left(16)))));
}

void TestPictures::applicationIcon()
{
    const QSet<QRgb> allowed = {qRgba(0, 0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128),
                                qRgb(192, 192, 192)};
    for (int size : {16, 32}) {
        // The size here is in real pixels and stays the same at every ratio, whereas QIcon::pixmap
        // below takes a device-independent size and returns 32 by 32 pixels for 16 at ratio 2.
        const QPixmap pixmap = applicationIconPixmap(size);
        QCOMPARE(pixmap.size(), QSize(size, size));
        QVERIFY(allowed.contains(coloursOf(pixmap)));
        QCOMPARE(qAlpha(pixmap.toImage().pixel(0, 0)), 0);
    }
    // The leading :: is needed because this slot has the same name and hides the free function.
    const QIcon icon = ::applicationIcon();
    for (int size : {16, 32}) {
        const QPixmap pixmap = icon.pixmap(size);
        verifyScreenPicture(pixmap, {size, size});
        QVERIFY(allowed.contains(coloursOf(pixmap)));
        QCOMPARE(qAlpha(pixmap.toImage().pixel(0, 0)), 0);
    }
    // the 16 is a drawing of its own, not the 32 scaled down, and its 2x render is made of 2x2 blocks
    QImage blocks = applicationIconPixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    // scaled() uses the fast transformation by default, which repeats pixels without blending. At
    // ratio 2 the 16 by 16 image becomes 32 by 32, each pixel a 2 by 2 block.
    blocks = blocks.scaled(blocks.size() * expectedRatio());
    // QCOMPARE on images also compares their device pixel ratio and format, so both must match
    // before the pixels count.
    blocks.setDevicePixelRatio(expectedRatio());
    QCOMPARE(icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32), blocks);
    const QList<QSize> sizes = icon.availableSizes();  // in device pixels
    QVERIFY(sizes.contains(QSize(16, 16) * expectedRatio()) && sizes.contains(QSize(32, 32) * expectedRatio()));
    for (int size : {48, 256}) {
        const QImage large = applicationIconPixmap(size).toImage();
        QCOMPARE(large.size(), QSize(size, size));
        QCOMPARE(qAlpha(large.pixel(0, 0)), 0);
        // The point scales with the icon: (24, 36) at 48 and (128, 192) at 256.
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
