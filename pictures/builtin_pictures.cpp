#include "pictures/builtin_pictures.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Every picture has a 1x and a 2x render. The 2x one is used on any screen with a ratio above 1
// and marked as such, so it keeps the design size in device-independent pixels.
int screenRatio() { return qGuiApp && qGuiApp->devicePixelRatio() > 1 ? 2 : 1; }

// Decoded at each call: the pictures are small, and a learner's window loads only a few of them.
QPixmap resourcePixmap(const QString& name, int ratio = screenRatio())
{
    QPixmap pixmap(QStringLiteral(":/pictures/") + name
                   + (ratio == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

std::optional<QPixmap> LoadBuiltInPicture(PictureKind kind, int number)
{
    const bool known = kind == PictureKind::Bitmap ? number >= 2 && number <= 18 : number >= 51 && number <= 54;
    if (!known)
        return std::nullopt;
    const QString prefix = kind == PictureKind::Bitmap ? QStringLiteral("scene-") : QStringLiteral("person-");
    return resourcePixmap(prefix + QString::number(number));
}

QPixmap designPicture(DesignPicture which)
{
    switch (which) {
    case DesignPicture::LogoFrame1:
        return resourcePixmap(QStringLiteral("logo-1"));
    case DesignPicture::LogoFrame2:
        return resourcePixmap(QStringLiteral("logo-2"));
    case DesignPicture::LogoFrame3:
        return resourcePixmap(QStringLiteral("logo-3"));
    case DesignPicture::Notepad:
        return resourcePixmap(QStringLiteral("notepad"));
    case DesignPicture::SpeakingHead:
        return resourcePixmap(QStringLiteral("speaking-head"));
    case DesignPicture::WritingHand:
        return resourcePixmap(QStringLiteral("writing-hand"));
    }
    return {};
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addPixmap(resourcePixmap(QStringLiteral("app-icon-16")));
    icon.addPixmap(resourcePixmap(QStringLiteral("app-icon")));
    return icon;
}

// 16 and 32 are hand-tuned pixel images; other sizes come from the SVG.
QPixmap applicationIconPixmap(int size)
{
    if (size == 16)
        return resourcePixmap(QStringLiteral("app-icon-16"), 1);
    if (size == 32)
        return resourcePixmap(QStringLiteral("app-icon"), 1);
    if (size <= 0)
        return {};
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/pictures/app-icon.svg"));
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}

// The hot spot is in device-independent pixels, so it holds for the 2x pointer too.
QCursor pointingHandCursor() { return QCursor(resourcePixmap(QStringLiteral("pointer")), 11, 0); }
