/*
 * Paints the frame, then the picture inside it, without calling QLabel's own painting.
 */
#include "shell/picturelabel.h"

#include <QPainter>

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

void PictureLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    shown_.paint(painter, contentsRect(), pixmap());
}
