#include "shell/picturebutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

PictureButton::PictureButton(const QString& caption, const QPixmap& picture, QWidget* parent)
    : QPushButton(caption, parent), picture_(picture)
{
}

// The square left of the caption inside the button's frame, one pixel lower and to the right
// while the button is down.
QRect PictureButton::pictureArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int shift = isDown() ? 1 : 0;
    return QRect(inner.left() + 2 + shift, inner.top() + shift, inner.height(), inner.height());
}

// The picture stands in that square at its own size, shrunk at its own aspect only where it would
// not fit.
QRect PictureButton::pictureRect() const
{
    const QRect area = pictureArea();
    const QSize own = picture_.deviceIndependentSize().toSize();
    const QSize fitted = own.boundedTo(area.size()) == own ? own : own.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, option);

    shown_.paint(p, pictureRect(), picture_);
    // The caption takes the rest.
    const QRect inner = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QRect area = pictureArea();
    const QRect textRect(area.right() + 2, area.top(), inner.right() - area.right() - 2, inner.height());
    p.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                   QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
