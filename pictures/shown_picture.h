#pragma once
// How a control paints its picture stretched over a rectangle: drawn for exactly the device pixels
// the rectangle covers on this screen (pictureAtSize), and put there pixel for pixel, so no
// scaling blurs its lines at any scale factor. Keeps what it drew for the next paint.
#include <QPixmap>

class QPainter;
class QRect;

class ShownPicture {
public:
    void paint(QPainter& painter, const QRect& target, const QPixmap& picture);

private:
    qint64 pictureKey_ = 0;
    QPixmap drawn_;
};
