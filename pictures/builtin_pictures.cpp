#include "pictures/builtin_pictures.h"

#include "pictures/artwork.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QPoint>

#include <algorithm>
#include <cmath>

namespace {

// A built-in picture carries its name in its image's text, so whatever shows it can draw it anew;
// a drawing from a lesson's file carries the file's path.
const QString NameKey = QStringLiteral("Built-in picture");
const QString DrawingKey = QStringLiteral("Drawing");
// A lesson's bitmap, likely a photograph or a drawing with shades, is scaled smoothly.
const QString SmoothKey = QStringLiteral("Scaled smoothly");

// An SVG file drawn at `size`; null when it cannot be.
QImage drawnFromFile(const QString& path, QSize size)
{
    QImageReader reader(path, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(size);
    return reader.read();
}

// The build-time render of `name` at `size` device pixels, or a null image when there is none.
QImage buildTimeRender(const QString& name, QSize size)
{
    const QString path = QStringLiteral(":/pictures/%1/%2x%3.png").arg(name).arg(size.width()).arg(size.height());
    // Told the format, and asked for no file that is not there, the image reader loads no image
    // plugin: guessing, it would load them all, Qt SVG's included, at the program's start.
    if (!QFile::exists(path))
        return {};
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Pictures drawn at run time, for sizes the build has no render of: a picture is drawn once for
// each size it is shown at and kept, a byte a pixel (a scene at scale 1.5 about 100 KB; a null
// image when it could not be drawn).
QImage drawnAtRunTime(const QString& name, QSize size)
{
    static QHash<QString, QImage> drawn;
    const QString key = QStringLiteral("%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
    const auto found = drawn.constFind(key);
    if (found != drawn.constEnd())
        return *found;
    // About a million samples in all (a scene at scale 1.5 takes some 20 ms), so a large picture
    // costs no more time or memory than a small one; even a few votes a pixel keep its lines in place.
    const int oversample = std::clamp(int(std::sqrt(1e6 / (double(size.width()) * size.height()))), 2, 8);
    return *drawn.insert(key, drawArtwork(name, size, oversample));
}

// Every picture has a 1x and a 2x render of its design size. The 2x one is used on any screen with
// a ratio above 1 and marked as such, so it keeps the design size in device-independent pixels.
int screenRatio() { return qGuiApp && qGuiApp->devicePixelRatio() > 1 ? 2 : 1; }

// Decoded at each call: the pictures are small, and a learner's window loads only a few of them.
QPixmap resourcePixmap(const QString& name, QSize designSize, int ratio = screenRatio())
{
    QImage image = buildTimeRender(name, designSize * ratio);
    image.setText(NameKey, name);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

constexpr QSize IconSize(32, 32);

}  // namespace

std::optional<QPixmap> LoadBuiltInPicture(PictureKind kind, int number)
{
    const bool known = kind == PictureKind::Bitmap ? number >= 2 && number <= 18 : number >= 51 && number <= 54;
    if (!known)
        return std::nullopt;
    if (kind == PictureKind::Bitmap)
        return resourcePixmap(QStringLiteral("scene-%1").arg(number), QSize(240, 170));
    return resourcePixmap(QStringLiteral("person-%1").arg(number), IconSize);
}

std::optional<QPixmap> lessonPicture(const QString& builtInName, const QString& file)
{
    if (file.isEmpty()) {
        const QString kind = builtInName.section(QLatin1Char('-'), 0, 0);
        bool numbered = false;
        const int number = builtInName.section(QLatin1Char('-'), 1).toInt(&numbered);
        if (!numbered || builtInName != QStringLiteral("%1-%2").arg(kind).arg(number))
            return std::nullopt;
        if (kind == QLatin1String("scene"))
            return LoadBuiltInPicture(PictureKind::Bitmap, number);
        if (kind == QLatin1String("person"))
            return LoadBuiltInPicture(PictureKind::Icon, number);
        return std::nullopt;
    }
    const bool svg = file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    QImageReader reader(file, svg ? "svg" : "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    image.setText(svg ? DrawingKey : SmoothKey, file);
    return QPixmap::fromImage(std::move(image));
}

QPixmap designPicture(DesignPicture which)
{
    switch (which) {
    case DesignPicture::LogoFrame1:
        return resourcePixmap(QStringLiteral("logo-1"), IconSize);
    case DesignPicture::LogoFrame2:
        return resourcePixmap(QStringLiteral("logo-2"), IconSize);
    case DesignPicture::LogoFrame3:
        return resourcePixmap(QStringLiteral("logo-3"), IconSize);
    case DesignPicture::Notepad:
        return resourcePixmap(QStringLiteral("notepad"), IconSize);
    case DesignPicture::SpeakingHead:
        return resourcePixmap(QStringLiteral("speaking-head"), QSize(50, 46));
    case DesignPicture::WritingHand:
        return resourcePixmap(QStringLiteral("writing-hand"), IconSize);
    }
    return {};
}

QImage pictureAtSize(const QPixmap& picture, QSize devicePixels)
{
    const QImage image = picture.toImage();
    const QString name = image.text(NameKey);
    if (!name.isEmpty()) {
        QImage drawn = buildTimeRender(name, devicePixels);
        if (drawn.isNull())
            drawn = drawnAtRunTime(name, devicePixels);
        if (!drawn.isNull())
            return drawn;
    }
    if (const QString drawing = image.text(DrawingKey); !drawing.isEmpty())
        if (QImage drawn = drawnFromFile(drawing, devicePixels); !drawn.isNull())
            return drawn;
    return image.scaled(devicePixels, Qt::IgnoreAspectRatio,
                        image.text(SmoothKey).isEmpty() ? Qt::FastTransformation : Qt::SmoothTransformation);
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addPixmap(resourcePixmap(QStringLiteral("app-icon-16"), QSize(16, 16)));
    icon.addPixmap(resourcePixmap(QStringLiteral("app-icon"), IconSize));
    return icon;
}

// 16 and 32 are hand-tuned pixel images; other sizes come from the SVG.
QPixmap applicationIconPixmap(int size)
{
    if (size == 16)
        return resourcePixmap(QStringLiteral("app-icon-16"), QSize(16, 16), 1);
    if (size == 32)
        return resourcePixmap(QStringLiteral("app-icon"), IconSize, 1);
    if (size <= 0)
        return {};
    return QPixmap::fromImage(renderArtwork(QStringLiteral("app-icon"), QSize(size, size)));
}

// Qt's X11 platform makes the pointer from the picture's device pixels as they are and takes the
// hot spot for one of those pixels, whatever the picture's ratio; the other platforms take it in
// device-independent pixels and scale it with the picture.
QCursor pointingHandCursor()
{
    const QPixmap hand = resourcePixmap(QStringLiteral("pointer"), IconSize);
    const QPoint fingerTip(11, 0);
    const bool devicePixels = QGuiApplication::platformName() == QLatin1String("xcb");
    const QPoint hotSpot = devicePixels ? fingerTip * hand.devicePixelRatio() : fingerTip;
    return QCursor(hand, hotSpot.x(), hotSpot.y());
}
