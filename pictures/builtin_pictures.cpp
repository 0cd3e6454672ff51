#include "pictures/builtin_pictures.h"

#include <QCursor>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

// Decoded on first use only; QPixmapCache keeps the result for later calls.
QPixmap resourcePixmap(const QString &name)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap) && pixmap.load(path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace

std::optional<QPixmap> LoadBuiltInPicture(PictureKind kind, int number)
{
    const bool known = kind == PictureKind::Bitmap ? number >= 2 && number <= 18 : number >= 51 && number <= 54;
    if (!known)
        return std::nullopt;
    const QString prefix = kind == PictureKind::Bitmap ? QStringLiteral("scene-") : QStringLiteral("person-");
    return resourcePixmap(prefix + QString::number(number) + QStringLiteral(".png"));
}

QPixmap designPicture(DesignPicture which)
{
    switch (which) {
    case DesignPicture::LogoFrame1: return resourcePixmap(QStringLiteral("logo-1.png"));
    case DesignPicture::LogoFrame2: return resourcePixmap(QStringLiteral("logo-2.png"));
    case DesignPicture::LogoFrame3: return resourcePixmap(QStringLiteral("logo-3.png"));
    case DesignPicture::Notepad: return resourcePixmap(QStringLiteral("notepad.png"));
    case DesignPicture::SpeakingHead: return resourcePixmap(QStringLiteral("speaking-head.png"));
    case DesignPicture::WritingHand: return resourcePixmap(QStringLiteral("writing-hand.png"));
    }
    return {};
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addPixmap(applicationIconPixmap(16));
    icon.addPixmap(applicationIconPixmap(32));
    return icon;
}

// 16 and 32 are hand-tuned pixel images; other sizes come from the SVG.
QPixmap applicationIconPixmap(int size)
{
    if (size == 16)
        return resourcePixmap(QStringLiteral("app-icon-16.png"));
    if (size == 32)
        return resourcePixmap(QStringLiteral("app-icon.png"));
    if (size <= 0)
        return {};
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/pictures/app-icon.svg"));
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}

QCursor pointingHandCursor()
{
    return QCursor(resourcePixmap(QStringLiteral("pointer.png")), 11, 0);
}
