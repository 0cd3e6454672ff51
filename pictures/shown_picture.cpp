#include "pictures/shown_picture.h"

#include "pictures/builtin_pictures.h"

#include <QPainter>

void ShownPicture::paint(QPainter& painter, const QRect& target, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    // The device pixels the rectangle covers, its edges rounded to whole pixels: at a fractional
    // scale factor a control need not start on one.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF mapped = toDevice.mapRect(QRectF(target));
    const QRect device(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                       QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
    if (device.isEmpty())
        return;
    if (picture.cacheKey() != pictureKey_ || drawn_.size() != device.size()) {
        drawn_ = QPixmap::fromImage(pictureAtSize(picture, device.size()));
        pictureKey_ = picture.cacheKey();
    }
    // Mapped back, the rectangle lands on those device pixels at a scale of one: a plain copy.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(toDevice.inverted().mapRect(QRectF(device)), drawn_, QRectF(drawn_.rect()));
    painter.restore();
}
